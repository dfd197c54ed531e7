/*
 * Builds the purchase page: a purchase grid over the desk's list and an editable supplier list
 * panel, each set into a placeholder of the form. Each button runs its desk command through run()
 * and then refreshes the grid. The year box chooses the year to list; add moves the box to the
 * year the desk listed without firing the box's signals. Delete, save and the text list are
 * enabled only while rows are listed.
 */
#include "purchase_page.h"

#include "field_text.h"
#include "list_editor.h"
#include "list_panel.h"
#include "periodical_store.h"
#include "purchase_desk.h"
#include "ui_purchase_page.h"

#include <QVBoxLayout>

namespace kodrix::periodicals {

namespace {

// Fills a placeholder of the form with one content widget, edge to edge.
void fill(QWidget *panel, QWidget *content) {
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

} // namespace

PurchasePage::PurchasePage(AppContext &app, PeriodicalsContext &ctx, QWidget *parent)
    : PeriodicalsPage(app, ctx, parent), ui(std::make_unique<Ui::PurchasePage>()),
      desk_(std::make_unique<PurchaseDesk>(ctx)), suppliers_(supplierList(ctx.db)) {
    ui->setupUi(this);
    ui->year->setValue(ctx.today.year());

    purchases_ = new ListGrid(desk_->list(), QStringLiteral("Kiadások"), ui->purchasePanel);
    purchases_->setObjectName(QStringLiteral("purchasesGrid"));
    purchases_->listModel()->setEditableColumns({QStringLiteral("datum"), QStringLiteral("sorszam"),
                                                 QStringLiteral("szallito"),
                                                 QStringLiteral("szlaszam"), QStringLiteral("ar")});
    purchases_->listModel()->setAmountColumns({QStringLiteral("ar")});
    // Widths follow the list's columns: date, number, supplier, invoice number, price. add()
    // relies on column 2 being the supplier, and save() relies on column 4 being the price.
    const QList<int> widths = {90, 70, 260, 140, 90};
    for (int c = 0; c < widths.size(); ++c)
        purchases_->setColumnWidth(c, widths.at(c));
    fill(ui->purchasePanel, purchases_);
    setTabOrder(ui->saveListButton, purchases_);
    setTabOrder(purchases_, ui->total);

    auto *grid = new ListGrid(*suppliers_, QStringLiteral("Szállítók"), this);
    grid->setObjectName(QStringLiteral("suppliersGrid"));
    grid->listModel()->setEditableColumns({QStringLiteral("cegnev")});
    grid->setColumnWidth(0, 50);
    ListPanelOptions options;
    options.name = QStringLiteral("supplier");
    supplierPanel_ = new ListPanel(grid, ctx.dialogs, options, ui->supplierPanel);
    fill(ui->supplierPanel, supplierPanel_);
    ui->lbl_suppliers->setBuddy(grid);
    setTabOrder(ui->total, grid);

    connect(ui->listButton, &QPushButton::clicked, this, &PurchasePage::list);
    connect(ui->totalButton, &QPushButton::clicked, this, &PurchasePage::computeTotal);
    connect(ui->addButton, &QPushButton::clicked, this, &PurchasePage::add);
    connect(ui->saveButton, &QPushButton::clicked, this, &PurchasePage::save);
    connect(ui->deleteButton, &QPushButton::clicked, this, &PurchasePage::remove);
    connect(ui->saveListButton, &QPushButton::clicked, this, &PurchasePage::saveText);
    // The first loads run inside guarded(), and the grids are refreshed after it whether or not
    // the loads succeeded.
    guarded(ctx.dialogs, [&] {
        suppliers_->load();
        desk_->list(ctx.today.year());
    });
    grid->refresh();
    purchases_->refresh();
    render();
}

PurchasePage::~PurchasePage() = default;

void PurchasePage::render() {
    showValue(ui->total, desk_->totalText());
    const bool rows = desk_->list().rowCount() > 0;
    ui->deleteButton->setEnabled(rows);
    ui->saveButton->setEnabled(rows);
    ui->saveListButton->setEnabled(rows);
}

void PurchasePage::enter() {
    // Suppliers are reloaded on entering only when no typed rows are pending, so switching tabs
    // loses no unsaved supplier.
    if (!suppliers_->hasPendingRows()) {
        guarded(ctx_.dialogs, [&] { suppliers_->load(); });
        supplierPanel_->grid()->refresh();
    }
}

void PurchasePage::list() {
    // Typing not stored yet is stored first, so that listing loses nothing.
    run([&] {
        // When a typed row is refused nothing is reloaded: the grid keeps the old year, though the
        // box already shows the new one.
        if (desk_->save()) desk_->list(ui->year->value());
    });
    purchases_->refresh();
    purchases_->setFocus();
}

void PurchasePage::computeTotal() {
    run([&] { desk_->computeTotal(); });
}

void PurchasePage::add() {
    int row = -1;
    run([&] { row = desk_->add(); });
    purchases_->refresh();
    // -1 means the desk refused earlier typing; the grid has still been refreshed to show it.
    if (row < 0) return;
    // Blocked so that setting the box fires none of its signals.
    const QSignalBlocker quiet(ui->year);
    ui->year->setValue(desk_->listedYear());
    // The supplier is typed first: date and number are given.
    purchases_->setCurrentIndex(purchases_->model()->index(row, 2));
    purchases_->setFocus();
    purchases_->edit(purchases_->currentIndex());
}

void PurchasePage::save() {
    int bad = -1;
    run([&] { desk_->save(&bad); });
    purchases_->refresh();
    // The refused row's price cell, column 4, becomes current.
    if (bad >= 0) purchases_->setCurrentIndex(purchases_->model()->index(bad, 4));
    purchases_->setFocus();
}

void PurchasePage::remove() {
    // The grid's current row is passed on; the desk ignores a row outside the list.
    const int row = purchases_->currentEditorRow();
    run([&] { desk_->remove(row); });
    purchases_->refresh();
    purchases_->setFocus();
}

void PurchasePage::saveText() {
    run([&] { desk_->saveText(); });
}

} // namespace kodrix::periodicals
