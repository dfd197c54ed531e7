#pragma once

#include "cardex_store.h"
#include "list_editor.h"
#include "periodical_store.h"
#include "periodicals_context.h"

namespace kodrix::periodicals {

// What the librarian has typed and chosen on the "Cardexlap" page.
struct CardexInput {
    int year = 0;
    int subscriptionRow = -1;
    int row = -1; // the issue grid's current row
    QString deleteCode;
};

struct CardexView;

// The "Cardexlap" page: the issues of one subscription and year, checked in one by one as they
// come ("Új lap" proposes the next number from the last one and stores it at once), corrected in
// the grid, deleted; and deleting the whole periodical behind its access code.
class CardexDesk {
public:
    enum class Focus { None, Subscriptions, NewIssue, Issues };
    struct Commands {
        bool list = false;
        bool newIssue = false;
        bool save = false;
        bool remove = false;
        bool removeAll = false;
        bool removePeriodical = false;
    };

    explicit CardexDesk(PeriodicalsContext &ctx);

    // The issue grid's rows.
    db::ListEditor &issues() { return issues_; }

    void take(const CardexInput &typed);
    CardexView view() const;

    // Choosing the page: the shown periodical's subscriptions, the first one's issues. Rows
    // typed and not saved yet stay while the periodical is the same.
    void enter();
    bool hasUnsavedIssues() const { return issues_.hasPendingRows(); }
    void chooseSubscription(); // a subscription row became the current one
    void list();               // "Lista"
    void newIssue();           // "Új lap"
    void insertRow();          // the grid's insert key
    void save();               // "Mentés"
    void remove();             // "Törlés"
    void removeAll();          // "Törlés mind"
    void help();               // "Súgó"
    void removePeriodical();   // "Periodika törlése"
    void pauseOver();
    // The grid was clicked or typed into: "Mentés" can be used.
    void edited();
    // The key of the issue chosen for lending, stored first when it holds typing; nothing
    // (said why) when no issue is chosen or storing it was refused.
    std::optional<QVariant> issueToLend();
    // An issue was lent: the list is read again with its note, the same issue chosen.
    void issueLent(const QVariant &issue);

private:
    qint64 subscription() const;
    void open(bool byVolume);
    bool saveRow(int row);
    int modelRow() const;

    PeriodicalsContext &ctx_;
    PeriodicalStore periodicals_;
    CardexStore store_;
    db::ListEditor issues_;
    CardexInput input_;
    std::vector<Subscription> subscriptions_;
    qint64 listedPeriodical_ = 0;
    bool listed_ = false;
    // The subscription and year of the issues listed.
    qint64 listedSubscription_ = 0;
    int listedYear_ = 0;
    bool canSave_ = false;
    bool paused_ = false;
    int pauses_ = 0;
    int revision_ = 0;
    int currentRow_ = -1;
    QString status_;
    Focus focus_ = Focus::None;
};

struct CardexView {
    QString title, registerNo;
    std::vector<Subscription> subscriptions;
    int subscriptionRow = -1;
    int issuesRevision = 0; // grows whenever the issue rows changed as a whole
    int currentRow = -1;
    QString status;
    int pauses = 0;
    CardexDesk::Commands commands;
    CardexDesk::Focus focus = CardexDesk::Focus::None;
};

// The "Cardex" page: the numbers received of a subscription in a year, 25 to a row.
class OverviewDesk {
public:
    explicit OverviewDesk(PeriodicalsContext &ctx);

    // Choosing the page: the years with issues (the current one first when it has none) and
    // the subscriptions of the shown periodical.
    void enter();
    // "Cardex lista": the cells of the year for the subscription of the row.
    void list(int year, int subscriptionRow);

    const QStringList &years() const { return years_; }
    const std::vector<Subscription> &subscriptions() const { return subscriptions_; }
    // 15 rows of 25 texts.
    const std::vector<QStringList> &cells() const { return cells_; }
    QString title() const { return ctx_.shown.title; }

private:
    PeriodicalsContext &ctx_;
    PeriodicalStore periodicals_;
    CardexStore store_;
    QStringList years_;
    std::vector<Subscription> subscriptions_;
    std::vector<QStringList> cells_;
};

// The cells of the overview for the numbers received: number n at row (n-1)/25, column
// (n-1)%25.
std::vector<QStringList> overviewCells(const std::vector<int> &numbers);

} // namespace kodrix::periodicals
