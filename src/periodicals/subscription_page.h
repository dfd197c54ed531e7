#pragma once

#include "periodical_store.h"
#include "periodicals_page.h"
#include "row_model.h"

#include <memory>

namespace Ui {
class SubscriptionPage;
}

namespace kodrix::periodicals {

class SubscriptionDesk;

// The "Előfiz. adatok" page: the subscriptions of the periodical shown and its searchable
// titles. SubscriptionDesk does the work.
class SubscriptionPage : public PeriodicalsPage {
    Q_OBJECT
public:
    SubscriptionPage(AppContext &app, PeriodicalsContext &ctx, QWidget *parent = nullptr);
    ~SubscriptionPage() override;

    void enter() override;

public Q_SLOTS:
    void chooseRow();
    void newSubscription();
    void save();
    void remove();
    void chooseTitle();
    void storeTitle();
    void removeTitle();

private:
    void take() override;
    void render() override;

    std::unique_ptr<Ui::SubscriptionPage> ui;
    std::unique_ptr<SubscriptionDesk> desk_;
    RowModel<Subscription> *rows_;
    RowModel<IndexedTitle> *titles_;
    int shownRevision_ = -1;
};

// The columns of a subscription grid ("Lelőhely", "Kölcsönzési státusz", "Megőrzés" and the
// keeping day under the caption given).
std::vector<RowModel<Subscription>::Column> subscriptionColumns(const QString &dayCaption);

} // namespace kodrix::periodicals
