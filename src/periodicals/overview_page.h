#pragma once

#include "periodical_store.h"
#include "periodicals_page.h"
#include "row_model.h"

#include <memory>

namespace Ui {
class OverviewPage;
}

namespace kodrix::periodicals {

class OverviewDesk;

// The "Cardex" page: the numbers received in a year, 25 to a row, read only.
class OverviewPage : public PeriodicalsPage {
    Q_OBJECT
public:
    OverviewPage(AppContext &app, PeriodicalsContext &ctx, QWidget *parent = nullptr);
    ~OverviewPage() override;

    void enter() override;

public Q_SLOTS:
    void list();

private:
    void render() override;

    std::unique_ptr<Ui::OverviewPage> ui;
    std::unique_ptr<OverviewDesk> desk_;
    RowModel<Subscription> *subscriptions_;
    TextRowModel *cells_;
};

} // namespace kodrix::periodicals
