#pragma once

#include "periodical_store.h"
#include "periodicals_page.h"
#include "row_model.h"

#include <memory>

namespace Ui {
class CardexPage;
}

namespace kodrix {
class ListModel;
namespace circulation {
class IssueLendingDesk;
}
} // namespace kodrix

namespace kodrix::periodicals {

class CardexDesk;

// The "Cardexlap" page: checking in the issues of a subscription, correcting and deleting
// them, and deleting the whole periodical. CardexDesk does the work.
class CardexPage : public PeriodicalsPage {
    Q_OBJECT
public:
    CardexPage(AppContext &app, PeriodicalsContext &ctx, QWidget *parent = nullptr);
    ~CardexPage() override;

    void enter() override;
    // Issues typed into the grid and not saved; saving them (false when a check refused one).
    bool hasUnsavedIssues() const;
    bool saveIssues();

public Q_SLOTS:
    void chooseSubscription();
    void list();
    void newIssue();
    void insertRow();
    void save();
    void remove();
    void removeAll();
    void help();
    void removePeriodical();
    // The reader panel: Enter in the reader field shows the reader, "Kölcsönzés" lends him
    // the issue chosen.
    void findReader();
    void lend();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void take() override;
    void render() override;
    void commitGridEdit();
    void renderReader();

    std::unique_ptr<Ui::CardexPage> ui;
    std::unique_ptr<CardexDesk> desk_;
    std::unique_ptr<circulation::IssueLendingDesk> lending_;
    RowModel<Subscription> *subscriptions_;
    ListModel *issues_;
    int shownRevision_ = -1;
    bool committing_ = false; // a cell being typed into is taken over
};

} // namespace kodrix::periodicals
