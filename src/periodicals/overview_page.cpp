/*
 * Qt page that shows a year's received numbers of a periodical as a read-only grid of
 * kOverviewColumns columns. enter asks OverviewDesk for the years and subscriptions, fills the
 * year box and subscription grid, picks the first of each and calls list. list passes the chosen
 * year and subscription row to the desk, whose title and cells render then shows; choosing another
 * subscription lists again.
 */
#include "overview_page.h"

#include "cardex_desk.h"
#include "field_text.h"
#include "subscription_page.h"
#include "title_index.h"
#include "ui_overview_page.h"

namespace kodrix::periodicals {

namespace {

// Columns are headed 1 to kOverviewColumns, centred and 52 wide; row.value(c) gives an empty
// string past the end of a short row, so a partly filled last row shows blank cells.
std::vector<TextRowModel::Column> cellColumns() {
    std::vector<TextRowModel::Column> columns;
    for (int c = 0; c < kOverviewColumns; ++c)
        columns.push_back({QString::number(c + 1),
                           [c](const QStringList &row) { return row.value(c); }, Qt::AlignCenter,
                           52});
    return columns;
}

} // namespace

OverviewPage::OverviewPage(AppContext &app, PeriodicalsContext &ctx, QWidget *parent)
    : PeriodicalsPage(app, ctx, parent), ui(std::make_unique<Ui::OverviewPage>()),
      desk_(std::make_unique<OverviewDesk>(ctx)),
      subscriptions_(
          new RowModel<Subscription>(subscriptionColumns(QStringLiteral("Megőrzés dátum")), this)),
      cells_(new TextRowModel(cellColumns(), this)) {
    ui->setupUi(this);
    ui->subscriptionsGrid->setModel(subscriptions_);
    ui->overviewGrid->setModel(cells_);
    // Years are at most four digits.
    ui->year->lineEdit()->setMaxLength(4);
    connect(ui->listButton, &QPushButton::clicked, this, &OverviewPage::list);
    connect(ui->subscriptionsGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &OverviewPage::list);
    render();
}

OverviewPage::~OverviewPage() = default;

void OverviewPage::render() {
    showValue(ui->overviewTitle, desk_->title());
    cells_->setRows(desk_->cells());
}

void OverviewPage::enter() {
    guarded(ctx_.dialogs, [&] { desk_->enter(); });
    // Keeps filling and selecting the subscription grid from firing list through
    // currentRowChanged; list is called once, after everything is set.
    const QSignalBlocker quiet(ui->subscriptionsGrid->selectionModel());
    showItems(ui->year, desk_->years());
    ui->year->setCurrentIndex(0);
    subscriptions_->setRows(desk_->subscriptions());
    if (!desk_->subscriptions().empty())
        ui->subscriptionsGrid->setCurrentIndex(subscriptions_->index(0, 0));
    list();
}

void OverviewPage::list() {
    const QModelIndex sub = ui->subscriptionsGrid->currentIndex();
    // Empty or non-numeric year text reaches the desk as 0 through toInt; no current subscription
    // passes -1.
    run([&] { desk_->list(ui->year->currentText().toInt(), sub.isValid() ? sub.row() : -1); });
}

} // namespace kodrix::periodicals
