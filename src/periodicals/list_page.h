#pragma once

#include "periodical_store.h"
#include "periodicals_page.h"
#include "row_model.h"

#include <memory>

namespace Ui {
class ListPage;
}

namespace kodrix::periodicals {

class PeriodicalListDesk;

// The "Lista" page: lists of periodicals, printed or saved, and the numbers received of one.
class ListPage : public PeriodicalsPage {
    Q_OBJECT
public:
    ListPage(AppContext &app, PeriodicalsContext &ctx, QWidget *parent = nullptr);
    ~ListPage() override;

public Q_SLOTS:
    void list();
    void chooseRow();
    void print();
    void saveList();

private:
    void take() override;
    void render() override;

    std::unique_ptr<Ui::ListPage> ui;
    std::unique_ptr<PeriodicalListDesk> desk_;
    RowModel<ListedPeriodical> *rows_;
    int shownRevision_ = -1;
};

} // namespace kodrix::periodicals
