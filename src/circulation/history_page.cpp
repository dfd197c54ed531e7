/*
 * Qt widget for the loan-history page: it copies its widgets into a HistoryInput, hands each
 * command to HistoryDesk through CirculationPage's run(), and redraws from the HistoryView the
 * desk returns. take() and render() override CirculationPage members and are the only places the
 * widgets and the desk exchange state. The grid is refilled only when the desk's list revision
 * changes, so renders that only update the typed fields keep the grid as it is.
 */
#include "history_page.h"

#include "field_text.h"
#include "history_desk.h"
#include "report_preview.h"
#include "ui_history_page.h"

#include <QKeyEvent>

namespace kodrix::circulation {

HistoryPage::HistoryPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                         QWidget *parent)
    : CirculationPage(app, ctx, reader, parent), ui(std::make_unique<Ui::HistoryPage>()),
      desk_(std::make_unique<HistoryDesk>(ctx, reader)) {
    ui->setupUi(this);
    // The combo indexes are cast straight to the enums in take() and back in render(), so each
    // choice list must keep its enum's order.
    ui->readerBy->addItems(historyReaderChoices());
    ui->readerOrder->addItems(historyOrderChoices());
    ui->documentBy->addItems(historyDocumentChoices());
    ui->month->addItems(historyMonthChoices());
    // Parented to the page, which owns it; it starts with no columns until the first list is
    // shown.
    model_ = new TextRowModel({}, this);
    ui->historyGrid->setModel(model_);
    ui->readerText->setMaxLength(50);

    connect(ui->readerSearchButton, &QPushButton::clicked, this, &HistoryPage::searchReader);
    connect(ui->readerText, &QLineEdit::returnPressed, this, &HistoryPage::searchReader);
    connect(ui->documentSearchButton, &QPushButton::clicked, this, &HistoryPage::searchDocument);
    connect(ui->documentText, &QLineEdit::returnPressed, this, &HistoryPage::searchDocument);
    connect(ui->periodSearchButton, &QPushButton::clicked, this, &HistoryPage::searchPeriod);
    connect(ui->printButton, &QPushButton::clicked, this, &HistoryPage::printList);
    connect(ui->saveButton, &QPushButton::clicked, this, &HistoryPage::saveList);
    connect(ui->mostBorrowedButton, &QPushButton::clicked, this, &HistoryPage::listMostBorrowed);
    connect(ui->mostBorrowedPrintButton, &QPushButton::clicked, this,
            &HistoryPage::printMostBorrowed);
    connect(ui->activeReadersButton, &QPushButton::clicked, this, &HistoryPage::listActiveReaders);
    connect(ui->closeButton, &QPushButton::clicked, this, &HistoryPage::closeWindow);
    // A combo box has no returnPressed signal, so Enter in the month list is caught here instead.
    ui->month->installEventFilter(this);
    // Shows the desk's starting input: the current year and the previous month's index, e.g. index
    // 2 in March.
    render();
}

HistoryPage::~HistoryPage() = default;

bool HistoryPage::eventFilter(QObject *watched, QEvent *event) {
    // Enter in the month list runs its search.
    if (watched == ui->month && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            searchPeriod();
            // Returning true consumes the key so the combo box does not also act on it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HistoryPage::take() {
    HistoryInput in;
    // A combo with no current item reports -1; std::max turns that into 0, the enum's first value.
    in.readerBy = HistoryReaderBy(std::max(0, ui->readerBy->currentIndex()));
    in.readerText = ui->readerText->text();
    in.order = HistoryOrder(std::max(0, ui->readerOrder->currentIndex()));
    in.documentBy = HistoryDocumentBy(std::max(0, ui->documentBy->currentIndex()));
    in.documentText = ui->documentText->text();
    in.year = ui->year->value();
    // Sent as the raw index, so the whole-year entry reaches the desk as its index in the list.
    in.month = std::max(0, ui->month->currentIndex());
    desk_->take(in);
}

void HistoryPage::render() {
    render(desk_->view());
}

void HistoryPage::render(const HistoryView &v) {
    ui->readerBy->setCurrentIndex(int(v.typed.readerBy));
    showText(ui->readerText, v.typed.readerText);
    ui->readerOrder->setCurrentIndex(int(v.typed.order));
    ui->documentBy->setCurrentIndex(int(v.typed.documentBy));
    showText(ui->documentText, v.typed.documentText);
    ui->year->setValue(v.typed.year);
    ui->month->setCurrentIndex(v.typed.month);
    // shownList_ starts at -1 and the desk's revision at 0, so the first render always fills the
    // grid.
    if (v.listRevision != shownList_) {
        shownList_ = v.listRevision;
        // The widths come from the captions, not from the texts, so a long list is filled without
        // measuring its rows.
        model_->setRows(textColumns(v.list.captions, v.widths), v.list.rows);
    }
    ui->countLabel->setText(v.count);
    // HistoryDesk::Commands defaults both to true and view() leaves them so, so printing and
    // saving stay enabled.
    ui->printButton->setEnabled(v.commands.print);
    ui->saveButton->setEnabled(v.commands.save);
}

void HistoryPage::enter() {
    run([&] { desk_->enter(); });
}

void HistoryPage::searchReader() {
    run([&] { desk_->searchReader(); });
}

void HistoryPage::searchDocument() {
    run([&] { desk_->searchDocument(); });
}

void HistoryPage::searchPeriod() {
    run([&] { desk_->searchPeriod(); });
}

void HistoryPage::printList() {
    // The report is built from the list shown now, not by a new query.
    run([&] { report::previewReport(desk_->listReport(), ctx_.dialogs, ctx_.workDir, this); });
}

void HistoryPage::saveList() {
    run([&] { desk_->saveList(); });
}

void HistoryPage::listMostBorrowed() {
    run([&] { desk_->listMostBorrowed(); });
}

void HistoryPage::printMostBorrowed() {
    run([&] {
        report::previewReport(desk_->mostBorrowedReport(), ctx_.dialogs, ctx_.workDir, this);
    });
}

void HistoryPage::listActiveReaders() {
    run([&] { desk_->listActiveReaders(); });
}

} // namespace kodrix::circulation
