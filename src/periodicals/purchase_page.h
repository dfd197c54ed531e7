#pragma once

#include "periodicals_page.h"

#include <memory>

namespace Ui {
class PurchasePage;
}

namespace kodrix {
namespace db {
class ListEditor;
}
class ListGrid;
class ListPanel;
} // namespace kodrix

namespace kodrix::periodicals {

class PurchaseDesk;

// The "Kiadás elsz." page: the periodical purchases of a year with their total and the text
// list, and the supplier list ("Szállítók:"), new suppliers taking the next key.
class PurchasePage : public PeriodicalsPage {
    Q_OBJECT
public:
    PurchasePage(AppContext &app, PeriodicalsContext &ctx, QWidget *parent = nullptr);
    ~PurchasePage() override;

    void enter() override;

public Q_SLOTS:
    void list();
    void computeTotal();
    void add();
    void save();
    void remove();
    void saveText();

private:
    void render() override;

    std::unique_ptr<Ui::PurchasePage> ui;
    std::unique_ptr<PurchaseDesk> desk_;
    ListGrid *purchases_;
    std::unique_ptr<db::ListEditor> suppliers_;
    ListPanel *supplierPanel_;
};

} // namespace kodrix::periodicals
