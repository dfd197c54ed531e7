#include "history_page.h"

#include "loan_history.h"
#include "report_preview.h"
#include "shown_reader.h"
#include "ui_history_page.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace kodrix::circulation {

namespace {

// A column as wide as its texts usually are: reading the widest text of a long list would
// take longer than the search.
int widthFor(const QString &caption) {
    if (caption == QStringLiteral("Cím")) return 320;
    if (caption == QStringLiteral("Szerző") || caption == QStringLiteral("Név") ||
        caption == QStringLiteral("Olvasó neve") || caption == QStringLiteral("Lakcím"))
        return 190;
    if (caption == QStringLiteral("Olvasó sorszáma")) return 120;
    return 95;
}

} // namespace

HistoryPage::HistoryPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                         QWidget *parent)
    : CirculationPage(app, ctx, reader, parent), ui(std::make_unique<Ui::HistoryPage>()),
      logic_(std::make_unique<LoanHistory>(ctx.db, ctx.dialogs, ctx.today)) {
    ui->setupUi(this);
    ui->readerBy->addItems(historyReaderChoices());
    ui->readerBy->setCurrentIndex(int(HistoryReaderBy::Barcode));
    ui->readerOrder->addItems(historyOrderChoices());
    ui->documentBy->addItems(historyDocumentChoices());
    ui->month->addItems(historyMonthChoices());
    ui->month->setCurrentIndex(ctx_.today.month() - 1);
    ui->year->setValue(ctx_.today.year());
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
    ui->month->installEventFilter(this);
}

HistoryPage::~HistoryPage() = default;

bool HistoryPage::eventFilter(QObject *watched, QEvent *event) {
    // Enter in the month list runs its search.
    if (watched == ui->month && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            searchPeriod();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HistoryPage::showList(TextTable list) {
    list_ = std::move(list);
    showTable(*model_, list_);
    for (int c = 0; c < list_.captions.size(); ++c)
        ui->historyGrid->setColumnWidth(c, widthFor(list_.captions.at(c)));
    ui->countLabel->setText(LoanHistory::countText(list_.rowCount()));
}

void HistoryPage::enter() {
    if (!reader_.isStored()) return;
    guarded(ctx_.dialogs, [&] {
        const auto order = HistoryOrder(std::max(0, ui->readerOrder->currentIndex()));
        // A reader without a barcode is listed by his key: a search by an empty barcode
        // would find nobody.
        if (reader_.barcode().isEmpty()) {
            ui->readerText->clear();
            showList(logic_->readerLoans(reader_.id(), order));
            return;
        }
        ui->readerBy->setCurrentIndex(int(HistoryReaderBy::Barcode));
        ui->readerText->setText(reader_.barcode());
        if (auto list = logic_->readerLoans(HistoryReaderBy::Barcode, reader_.barcode(), order))
            showList(std::move(*list));
    });
}

void HistoryPage::searchReader() {
    guarded(ctx_.dialogs, [&] {
        const int by = ui->readerBy->currentIndex();
        const auto order = HistoryOrder(std::max(0, ui->readerOrder->currentIndex()));
        auto list = logic_->readerLoans(by < 0 ? HistoryReaderBy::Barcode : HistoryReaderBy(by),
                                        ui->readerText->text(), order);
        if (!list) {
            // No such reader: the previous reader's loans are not left standing under the search.
            list = list_;
            list->rows.clear();
        }
        showList(std::move(*list));
    });
}

void HistoryPage::searchDocument() {
    guarded(ctx_.dialogs, [&] {
        const auto by = HistoryDocumentBy(std::max(0, ui->documentBy->currentIndex()));
        showList(logic_->documentHistory(by, ui->documentText->text()));
    });
}

void HistoryPage::searchPeriod() {
    guarded(ctx_.dialogs, [&] {
        showList(logic_->periodLoans(ui->year->value(), std::max(0, ui->month->currentIndex())));
    });
}

void HistoryPage::printList() {
    guarded(ctx_.dialogs, [&] {
        report::previewReport(LoanHistory::listReport(list_), ctx_.dialogs, ctx_.workDir, this);
    });
}

void HistoryPage::saveList() {
    guarded(ctx_.dialogs, [&] { logic_->saveList(list_, ctx_.workDir); });
}

void HistoryPage::listMostBorrowed() {
    guarded(ctx_.dialogs, [&] { showList(logic_->mostBorrowed()); });
}

void HistoryPage::printMostBorrowed() {
    guarded(ctx_.dialogs, [&] {
        report::previewReport(logic_->mostBorrowedReport(), ctx_.dialogs, ctx_.workDir, this);
    });
}

void HistoryPage::listActiveReaders() {
    guarded(ctx_.dialogs, [&] { showList(logic_->mostActiveReaders()); });
}

} // namespace kodrix::circulation
