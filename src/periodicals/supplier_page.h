#pragma once

#include "periodicals_page.h"

#include <memory>

namespace Ui {
class SupplierPage;
}

namespace kodrix {
namespace db {
class ListEditor;
}
class ListPanel;
} // namespace kodrix

namespace kodrix::periodicals {

// The "Kiadás elsz." page: for now the supplier list ("Szállítók:"), new suppliers taking the
// next key. The purchases join it later.
class SupplierPage : public PeriodicalsPage {
    Q_OBJECT
public:
    SupplierPage(AppContext &app, PeriodicalsContext &ctx, QWidget *parent = nullptr);
    ~SupplierPage() override;

    void enter() override;
    ListPanel *suppliers() const { return panel_; }

private:
    std::unique_ptr<Ui::SupplierPage> ui;
    std::unique_ptr<db::ListEditor> list_;
    ListPanel *panel_;
};

} // namespace kodrix::periodicals
