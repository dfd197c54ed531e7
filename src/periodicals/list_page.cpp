/*
 * Qt page for the "Lista" tab. The constructor builds a four-column row model, puts today's year
 * in both year fields and wires the buttons, Enter in the year field, the current row and the spin
 * box to the slots. Each slot hands one PeriodicalListDesk call to run; take copies the widgets
 * into a ListInput for the desk, and render shows the desk's state, refilling the grid only when
 * the desk's revision has moved.
 */
#include "list_page.h"

#include "field_text.h"
#include "periodical_list_desk.h"
#include "report_preview.h"
#include "ui_list_page.h"
#include "value_text.h"

namespace kodrix::periodicals {

ListPage::ListPage(AppContext &app, PeriodicalsContext &ctx, QWidget *parent)
    : PeriodicalsPage(app, ctx, parent), ui(std::make_unique<Ui::ListPage>()),
      desk_(std::make_unique<PeriodicalListDesk>(ctx)),
      rows_(new RowModel<ListedPeriodical>(
          {{QStringLiteral("Főcím"), [](const ListedPeriodical &p) { return p.fc; }, {}, 420},
           {QStringLiteral("Induló év"), [](const ListedPeriodical &p) { return p.indev; }, {}, 90},
           {QStringLiteral("Megszűn év"),
            [](const ListedPeriodical &p) { return p.megszun; },
            {},
            90},
           {QStringLiteral("Ár"),
            [](const ListedPeriodical &p) {
                // A null price leaves the cell empty instead of going through amountText.
                return p.elofizar.isNull() ? QString() : db::amountText(p.elofizar);
            },
            Qt::AlignRight | Qt::AlignVCenter}},
          this)) {
    ui->setupUi(this);
    // The list year is free text, the numbers year a spin box; both start at the context's today.
    ui->year->setText(QString::number(ctx.today.year()));
    ui->numbersYear->setValue(ctx.today.year());
    ui->listGrid->setModel(rows_);
    connect(ui->listButton, &QPushButton::clicked, this, &ListPage::list);
    connect(ui->year, &QLineEdit::returnPressed, this, &ListPage::list);
    connect(ui->printButton, &QPushButton::clicked, this, &ListPage::print);
    connect(ui->saveButton, &QPushButton::clicked, this, &ListPage::saveList);
    connect(ui->listGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ListPage::chooseRow);
    // Changing the numbers year recomputes the received and missing texts for the same current
    // row.
    connect(ui->numbersYear, &QSpinBox::valueChanged, this, &ListPage::chooseRow);
    // The desk starts at revision 0 and shownRevision_ at -1, so this first render always loads
    // the (empty) rows and disables print and save.
    render();
}

ListPage::~ListPage() = default;

void ListPage::take() {
    ListInput in;
    in.year = ui->year->text();
    in.current = ui->currentBox->isChecked();
    const QModelIndex row = ui->listGrid->currentIndex();
    // -1 when no row is current; the desk ignores any row outside its list.
    in.row = row.isValid() ? row.row() : -1;
    in.numbersYear = ui->numbersYear->value();
    desk_->take(in);
}

void ListPage::render() {
    if (desk_->revision() != shownRevision_) {
        shownRevision_ = desk_->revision();
        // Resetting the rows would otherwise fire currentRowChanged and call chooseRow in the
        // middle of rendering.
        const QSignalBlocker quiet(ui->listGrid->selectionModel());
        rows_->setRows(desk_->rows());
    }
    ui->countLabel->setText(desk_->count());
    showValue(ui->received, desk_->received());
    showValue(ui->missing, desk_->missing());
    // Print and save are offered only when there is a list to print or save.
    ui->printButton->setEnabled(!desk_->rows().empty());
    ui->saveButton->setEnabled(!desk_->rows().empty());
}

void ListPage::list() {
    run([&] { desk_->list(); });
}

void ListPage::chooseRow() {
    run([&] { desk_->chooseRow(); });
}

void ListPage::print() {
    run([&] { report::previewReport(desk_->printout(), ctx_.dialogs, ctx_.workDir, this); });
}

void ListPage::saveList() {
    run([&] { desk_->saveList(); });
}

} // namespace kodrix::periodicals
