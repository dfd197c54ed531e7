/*
 * Keeps the state behind the "Előfiz. adatok" page for the periodical in ctx_.shown: its
 * subscription rows and searchable titles read through PeriodicalStore, the last typed input and
 * the editing and pause flags. Each command works on input_ as take() last set it, may write
 * through store_, and then reload() refreshes both lists and raises listRevision_. view() hands
 * that revision on, so the page refills its grids only when it changed, and derives from the flags
 * which buttons are enabled.
 */
#include "subscription_desk.h"

#include "dialogs.h"
#include "library_lists.h"
#include "periodicals_messages.h"

namespace kodrix::periodicals {

SubscriptionDesk::SubscriptionDesk(PeriodicalsContext &ctx) : ctx_(ctx), store_(ctx.db) {}

QStringList SubscriptionDesk::locations() {
    return locationNames(ctx_.db);
}

void SubscriptionDesk::take(const SubscriptionInput &typed) {
    input_ = typed;
    focus_ = Focus::None;
}

void SubscriptionDesk::reload() {
    // With no periodical shown, id 0, both lists are emptied without asking the store.
    rows_ = ctx_.shown.id ? store_.subscriptions(ctx_.shown.id) : std::vector<Subscription>{};
    titles_ = ctx_.shown.id ? store_.titles(ctx_.shown.id) : std::vector<IndexedTitle>{};
    // Raised on every reload, even when the rows are the same, so the page always refills after a
    // command that reloads.
    ++listRevision_;
}

void SubscriptionDesk::enter() {
    reload();
    editing_ = !rows_.empty(); // the first row is the current one, ready for editing
    input_.row = rows_.empty() ? -1 : 0;
    input_.fields = rows_.empty() ? Subscription{} : rows_.front();
    input_.titleRow = -1;
    input_.title.clear();
    // With no periodical shown the focus stays None, as take() left it.
    if (ctx_.shown.id) focus_ = rows_.empty() ? Focus::NewSubscription : Focus::Subscriptions;
}

void SubscriptionDesk::chooseRow() {
    // A row of -1, no current row, or one past the list is ignored.
    if (input_.row < 0 || input_.row >= int(rows_.size())) return;
    input_.fields = rows_.at(size_t(input_.row));
    editing_ = true;
}

void SubscriptionDesk::newSubscription() {
    if (!ctx_.shown.id) return;
    input_.fields = {};
    // Row -1 leaves no grid row current, so "Törlés" stays disabled for the new subscription.
    input_.row = -1;
    editing_ = true;
    focus_ = Focus::Location;
}

void SubscriptionDesk::save() {
    // The pause blocks a second save until pauseOver() is called.
    if (!ctx_.shown.id || !editing_ || paused_) return;
    const qint64 id = store_.saveSubscription(ctx_.shown.id, input_.fields);
    reload();
    // Reloading gives fresh rows, so the saved id is looked up again to keep its row current; if
    // it is not found, the row stays as it was.
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_.at(i).id == id) {
            input_.row = int(i);
            input_.fields = rows_.at(i);
        }
    paused_ = true;
    ++pauses_;
    // "Mentés" rests: the cursor goes back to the list.
    focus_ = Focus::Subscriptions;
}

void SubscriptionDesk::remove() {
    if (input_.row < 0 || input_.row >= int(rows_.size())) return;
    const qint64 id = rows_.at(size_t(input_.row)).id;
    // A subscription with issues is refused before the delete confirmation is even asked.
    if (store_.hasIssues(id)) {
        ctx_.dialogs.message(msg::kSubscriptionHasIssues);
        return;
    }
    if (!ctx_.dialogs.confirmDelete()) return;
    store_.removeSubscription(id);
    reload();
    input_.row = rows_.empty() ? -1 : 0;
    input_.fields = rows_.empty() ? Subscription{} : rows_.front();
    // After a delete the first row is shown but not edited, so "Mentés" stays disabled until a row
    // is chosen or "Új" is used.
    editing_ = false;
    focus_ = rows_.empty() ? Focus::NewSubscription : Focus::Subscriptions;
}

void SubscriptionDesk::chooseTitle() {
    if (input_.titleRow < 0 || input_.titleRow >= int(titles_.size())) return;
    input_.title = titles_.at(size_t(input_.titleRow)).cim;
}

void SubscriptionDesk::storeTitle() {
    if (!ctx_.shown.id || input_.title.trimmed().isEmpty()) return;
    const bool onRow = input_.titleRow >= 0 && input_.titleRow < int(titles_.size());
    // With a current title row its sorszam is passed to the store, otherwise 0.
    store_.storeTitle(ctx_.shown.id, {onRow ? titles_.at(size_t(input_.titleRow)).sorszam : 0,
                                      input_.title.trimmed()});
    reload();
}

void SubscriptionDesk::removeTitle() {
    if (input_.titleRow < 0 || input_.titleRow >= int(titles_.size())) return;
    store_.removeTitle(titles_.at(size_t(input_.titleRow)).sorszam);
    reload();
    input_.titleRow = -1;
    input_.title.clear();
    focus_ = Focus::Titles;
}

void SubscriptionDesk::pauseOver() {
    paused_ = false;
}

SubscriptionView SubscriptionDesk::view() const {
    SubscriptionView v;
    v.title = ctx_.shown.title;
    v.registerNo = ctx_.shown.registerNo;
    v.fields = input_.fields;
    v.rows = rows_;
    v.titles = titles_;
    v.currentRow = input_.row;
    v.listRevision = listRevision_;
    v.titleText = input_.title;
    v.pauses = pauses_;
    // Saving needs a shown periodical, a row or new subscription being edited and no running
    // pause.
    v.commands.save = ctx_.shown.id && editing_ && !paused_;
    v.commands.remove = input_.row >= 0 && input_.row < int(rows_.size());
    // These commands also enable "Új" on the page, so all of them need a shown periodical.
    v.commands.titleCommands = ctx_.shown.id > 0;
    v.focus = focus_;
    return v;
}

} // namespace kodrix::periodicals
