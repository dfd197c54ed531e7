/*
 * Shows the editable supplier list of the "Kiadás elsz." page in a ListPanel. The constructor
 * loads the list once. enter() reloads it when the tab is chosen again, unless the list has
 * pending rows.
 */
#include "supplier_page.h"

#include "periodical_store.h"

#include "list_editor.h"
#include "list_panel.h"
#include "ui_supplier_page.h"

#include <QVBoxLayout>

namespace kodrix::periodicals {

SupplierPage::SupplierPage(AppContext &app, PeriodicalsContext &ctx, QWidget *parent)
    : PeriodicalsPage(app, ctx, parent), ui(std::make_unique<Ui::SupplierPage>()),
      list_(supplierList(ctx.db)) {
    ui->setupUi(this);
    auto *grid = new ListGrid(*list_, QStringLiteral("Szállítók"), this);
    grid->setObjectName(QStringLiteral("suppliersGrid"));
    // Only the company name can be edited in the grid.
    grid->listModel()->setEditableColumns({QStringLiteral("cegnev")});
    grid->setColumnWidth(0, 50);
    panel_ = new ListPanel(grid, ctx.dialogs, ListPanelOptions{}, ui->supplierPanel);
    auto *layout = new QVBoxLayout(ui->supplierPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel_);
    ui->lbl_suppliers->setBuddy(grid);
    guarded(ctx.dialogs, [&] { list_->load(); });
    grid->refresh();
}

SupplierPage::~SupplierPage() = default;

void SupplierPage::enter() {
    // While rows are pending, the list and grid are left as they are rather than loaded again.
    if (list_->hasPendingRows()) return;
    guarded(ctx_.dialogs, [&] { list_->load(); });
    panel_->grid()->refresh();
}

} // namespace kodrix::periodicals
