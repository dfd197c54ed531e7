#pragma once

#include "periodical_store.h"
#include "periodicals_context.h"

namespace kodrix::periodicals {

// What the librarian has typed on the "Előfiz. adatok" page.
struct SubscriptionInput {
    Subscription fields; // the subscription's fields; its id is the one being edited
    int row = -1;        // the subscription grid's current row
    int titleRow = -1;   // the current row of "Kereshető címek"
    QString title;       // the title typed for that row
};

struct SubscriptionView;

// The "Előfiz. adatok" page: the subscriptions of the shown periodical (one per copy that
// comes) and its searchable titles.
class SubscriptionDesk {
public:
    enum class Focus { None, Location, Subscriptions, NewSubscription, Titles };
    struct Commands {
        bool save = false;
        bool remove = false;
        bool titleCommands = false;
    };

    explicit SubscriptionDesk(PeriodicalsContext &ctx);

    QStringList locations();
    void take(const SubscriptionInput &typed);
    SubscriptionView view() const;

    // Choosing the page lists the shown periodical's subscriptions and titles.
    void enter();
    void chooseRow();       // a subscription row became the current one
    void newSubscription(); // "Új"
    void save();            // "Mentés"
    void remove();          // "Törlés"
    void chooseTitle();     // a title row became the current one
    void storeTitle();      // stores the title typed for the current row
    void removeTitle();     // deletes the current title row
    void pauseOver();

private:
    void reload();

    PeriodicalsContext &ctx_;
    PeriodicalStore store_;
    SubscriptionInput input_;
    std::vector<Subscription> rows_;
    std::vector<IndexedTitle> titles_;
    bool editing_ = false;
    bool paused_ = false;
    int pauses_ = 0;
    int listRevision_ = 0;
    Focus focus_ = Focus::None;
};

struct SubscriptionView {
    QString title, registerNo;
    Subscription fields;
    std::vector<Subscription> rows;
    std::vector<IndexedTitle> titles;
    int currentRow = -1;
    int listRevision = 0;
    QString titleText;
    int pauses = 0;
    SubscriptionDesk::Commands commands;
    SubscriptionDesk::Focus focus = SubscriptionDesk::Focus::None;
};

} // namespace kodrix::periodicals
