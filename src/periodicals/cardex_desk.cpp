/*
 * Runs the "Cardexlap" and "Cardex" pages over the pcardex issue rows of one periodical. The page
 * hands CardexDesk its input through take. Commands then change the issue grid held in a
 * db::ListEditor, and view reports buttons, focus and a revision counter. revision_ grows whenever
 * the rows change as a whole, so the page reloads the grid only then. An issue row is checked and
 * stamped in saveRow before it is stored. OverviewDesk places the numbers received in a year into
 * a fixed grid of texts.
 */
#include "cardex_desk.h"

#include "dates.h"
#include "dialogs.h"
#include "money.h"
#include "periodicals_messages.h"
#include "title_index.h"

#include <QCollator>

namespace kodrix::periodicals {

namespace {

using Kind = db::ListColumn::Kind;

// Only the year, number and inventory number columns are integers. The others are edited as text
// and turned into prices and dates in saveRow.
QList<db::ListColumn> issueColumns() {
    return {{QStringLiteral("ev"), QStringLiteral("Év"), Kind::Integer},
            {QStringLiteral("evfolyam"), QStringLiteral("Évfolyam")},
            {QStringLiteral("szam1"), QStringLiteral("Szám"), Kind::Integer},
            {QStringLiteral("szam"), QStringLiteral("Szám (összevont)")},
            {QStringLiteral("ar"), QStringLiteral("Ár")},
            {QStringLiteral("vonalkod"), QStringLiteral("Vonalkód")},
            {QStringLiteral("megj"), QStringLiteral("Megjegyzés")},
            {QStringLiteral("elldatum"), QStringLiteral("Ellenőrzés")},
            {QStringLiteral("lbetu"), QStringLiteral("Leltári betű")},
            {QStringLiteral("lszam1"), QStringLiteral("Leltári szám"), Kind::Integer},
            {QStringLiteral("kvtaros"), QStringLiteral("Könyvtáros")},
            {QStringLiteral("datum"), QStringLiteral("Dátum")}};
}

const QString kId = QStringLiteral("id");

} // namespace

CardexDesk::CardexDesk(PeriodicalsContext &ctx)
    : ctx_(ctx), periodicals_(ctx.db), store_(ctx.db),
      issues_(ctx.db, QStringLiteral("pcardex"), issueColumns(), QString()) {
    input_.year = ctx.today.year();
}

void CardexDesk::take(const CardexInput &typed) {
    input_ = typed;
    currentRow_ = typed.row;
    // A focus asked for by the last command is dropped, so it is repeated only when the next
    // command asks again.
    focus_ = Focus::None;
}

qint64 CardexDesk::subscription() const {
    // Key 0 means "no subscription". Every command that needs one tests for it.
    if (input_.subscriptionRow < 0 || input_.subscriptionRow >= int(subscriptions_.size()))
        return 0;
    return subscriptions_.at(size_t(input_.subscriptionRow)).id;
}

void CardexDesk::enter() {
    // Typed rows that are not yet stored survive re-entering the page for the same periodical. A
    // different periodical discards them.
    if (issues_.hasPendingRows() && listedPeriodical_ == ctx_.shown.id) return;
    listedPeriodical_ = ctx_.shown.id;
    subscriptions_ =
        ctx_.shown.id ? periodicals_.subscriptions(ctx_.shown.id) : std::vector<Subscription>{};
    issues_.clear();
    listed_ = false;
    ++revision_;
    status_.clear();
    input_.subscriptionRow = subscriptions_.empty() ? -1 : 0;
    if (!ctx_.shown.id) return;
    if (subscriptions_.empty()) {
        status_ = msg::kNoSubscription;
        return;
    }
    open(true);
    // With a single subscription there is nothing to choose, so the cursor goes straight to "Új
    // lap".
    focus_ = subscriptions_.size() > 1 ? Focus::Subscriptions : Focus::NewIssue;
}

void CardexDesk::open(bool byVolume) {
    // With byVolume true, rows go by volume ascending and then by number descending. Otherwise
    // they go by number descending only.
    issues_.setSelect(QStringLiteral("select * from pcardex where ujsagid=:u and elofizid=:e and "
                                     "ev=:ev order by %1szam1 desc")
                          .arg(byVolume ? QStringLiteral("evfolyam, ") : QString()),
                      {{QStringLiteral("u"), ctx_.shown.id},
                       {QStringLiteral("e"), subscription()},
                       {QStringLiteral("ev"), input_.year}});
    issues_.load();
    issues_.setDefaults({{QStringLiteral("ev"), input_.year}});
    listed_ = true;
    // The subscription and year are remembered, so newIssue can tell whether the rows shown still
    // match what is chosen.
    listedSubscription_ = subscription();
    listedYear_ = input_.year;
    ++revision_;
    currentRow_ = issues_.rowCount() > 0 ? 0 : -1;
}

void CardexDesk::chooseSubscription() {
    if (!subscription()) return;
    open(true);
}

void CardexDesk::list() {
    if (!subscription()) return;
    open(true);
    canSave_ = true;
    focus_ = issues_.rowCount() > 0 ? Focus::Issues : Focus::NewIssue;
}

int CardexDesk::modelRow() const {
    // The last issue received: the highest number of the latest volume. Volumes are compared
    // as numbers where they are numbers, so a year that runs into a new volume goes on there.
    QCollator numeric;
    numeric.setNumericMode(true);
    int best = -1;
    for (int r = 0; r < issues_.rowCount(); ++r) {
        if (issues_.isNew(r)) continue;
        if (best < 0) {
            best = r;
            continue;
        }
        // With numeric mode, volume "10" sorts after "9", where plain text order would put "9"
        // last. A tie on volume goes to the higher number.
        const int byVolume = numeric.compare(issues_.value(r, "evfolyam").toString(),
                                             issues_.value(best, "evfolyam").toString());
        if (byVolume > 0 || (byVolume == 0 && issues_.value(r, "szam1").toInt() >
                                                  issues_.value(best, "szam1").toInt()))
            best = r;
    }
    // Gives -1 when every row is new or the list is empty.
    return best;
}

void CardexDesk::newIssue() {
    if (!ctx_.shown.id || !subscription()) return;
    // What is typed in the grid is stored first, so the next number follows it.
    if (issues_.hasPendingRows()) {
        for (int r = 0; r < issues_.rowCount(); ++r)
            if ((issues_.isNew(r) || issues_.isDirty(r)) && !saveRow(r)) return;
    }
    // The next number follows the year and subscription chosen now, not the list shown before.
    if (!listed_ || listedYear_ != input_.year || listedSubscription_ != subscription())
        open(false);
    const int model = modelRow();
    // With no stored issue to follow, an unsaved row numbered 1 for the chosen year is offered for
    // typing.
    if (model < 0) {
        currentRow_ = issues_.append(ctx_.db.nextId(QStringLiteral("pcardex")));
        issues_.setValue(currentRow_, QStringLiteral("ev"), input_.year);
        issues_.setValue(currentRow_, QStringLiteral("szam1"), 1);
        ++revision_;
        canSave_ = true;
        focus_ = Focus::Issues;
        return;
    }
    const auto value = [&](const char *column) { return issues_.value(model, column); };
    // The key is taken before the row is saved, so the row can be found again after the list is
    // read anew.
    const int row = issues_.append(ctx_.db.nextId(QStringLiteral("pcardex")));
    issues_.setValue(row, QStringLiteral("ev"), value("ev").isNull() ? input_.year : value("ev"));
    if (!value("evfolyam").toString().isEmpty())
        issues_.setValue(row, QStringLiteral("evfolyam"), value("evfolyam"));
    // From the last issue, say volume "3" number 12, the new row gets volume "3" and number 13. It
    // also copies the combined number text and, when positive, the price with its currency.
    issues_.setValue(row, QStringLiteral("szam1"), value("szam1").toInt() + 1);
    if (!value("szam").toString().isEmpty())
        issues_.setValue(row, QStringLiteral("szam"), value("szam"));
    if (value("ar").toDouble() > 0) {
        issues_.setValue(row, QStringLiteral("ar"), value("ar"));
        issues_.setValue(row, QStringLiteral("pnem"), value("pnem"));
    }
    // The proposed issue is stored at once. A refusal, such as a barcode already in use, keeps it
    // in the grid unsaved.
    if (!saveRow(row)) return;
    const QVariant key = issues_.value(row, kId);
    open(true);
    for (int r = 0; r < issues_.rowCount(); ++r)
        if (issues_.value(r, kId) == key) currentRow_ = r;
    focus_ = Focus::NewIssue;
}

void CardexDesk::insertRow() {
    if (!ctx_.shown.id || !subscription()) return;
    currentRow_ = issues_.append();
    issues_.setValue(currentRow_, QStringLiteral("ev"), input_.year);
    ++revision_;
    canSave_ = true;
    focus_ = Focus::Issues;
}

bool CardexDesk::saveRow(int row) {
    const QString barcode = issues_.value(row, QStringLiteral("vonalkod")).toString().trimmed();
    if (!barcode.isEmpty()) {
        // The row's own key is passed, so the row does not clash with its own barcode.
        if (const auto other = store_.barcodeOwner(barcode, issues_.value(row, kId))) {
            ctx_.dialogs.message(msg::kBarcodeInUse.arg(*other));
            currentRow_ = row;
            focus_ = Focus::Issues;
            return false;
        }
    }
    const QVariant price = issues_.value(row, QStringLiteral("ar"));
    // Only a price still held as typed text is parsed. A blank price becomes null, and unreadable
    // text refuses the whole row.
    if (price.typeId() == QMetaType::QString) {
        const QString text = price.toString().trimmed();
        const auto amount = db::parseAmount(text);
        if (!text.isEmpty() && !amount) {
            ctx_.dialogs.message(msg::kBadIssuePrice);
            currentRow_ = row;
            focus_ = Focus::Issues;
            return false;
        }
        issues_.setValue(row, QStringLiteral("ar"), amount ? QVariant(*amount) : QVariant());
    }
    const QVariant checked = issues_.value(row, QStringLiteral("elldatum"));
    if (checked.typeId() == QMetaType::QString) {
        // An unreadable check date becomes null rather than refusing the row.
        const QDate day = db::parseDateText(checked.toString().trimmed());
        issues_.setValue(row, QStringLiteral("elldatum"),
                         day.isValid() ? QVariant(day) : QVariant());
    }
    // A price without a currency takes the context's currency.
    if (issues_.value(row, QStringLiteral("pnem")).toString().isEmpty() &&
        !issues_.value(row, QStringLiteral("ar")).isNull())
        issues_.setValue(row, QStringLiteral("pnem"), ctx_.currency);
    issues_.setValue(row, QStringLiteral("vonalkod"), barcode.isEmpty() ? QVariant() : barcode);
    // Every stored row is stamped with the librarian, today's date, the periodical and the
    // subscription. This overwrites whatever the grid held.
    issues_.setValue(row, QStringLiteral("kvtaros"), ctx_.librarian);
    issues_.setValue(row, QStringLiteral("datum"), ctx_.today);
    issues_.setValue(row, QStringLiteral("ujsagid"), ctx_.shown.id);
    issues_.setValue(row, QStringLiteral("elofizid"), subscription());
    issues_.saveRow(row, true);
    ++revision_;
    return true;
}

void CardexDesk::save() {
    // paused_ blocks a second "Mentés" until pauseOver is called.
    if (!ctx_.shown.id || !subscription() || !canSave_ || paused_) return;
    // Saving stops at the first refused row, so later rows stay pending and the pause does not
    // start.
    for (int r = 0; r < issues_.rowCount(); ++r)
        if ((issues_.isNew(r) || issues_.isDirty(r)) && !saveRow(r)) return;
    paused_ = true;
    // The view carries pauses_, so the page can tell each new save apart.
    ++pauses_;
    // "Mentés" rests: the cursor goes back to the issues.
    focus_ = Focus::Issues;
}

void CardexDesk::remove() {
    if (currentRow_ < 0 || currentRow_ >= issues_.rowCount()) return;
    if (!ctx_.dialogs.confirmDelete()) return;
    issues_.removeRow(currentRow_);
    // When the last row is removed, the cursor moves up one. Removing the only row leaves -1.
    currentRow_ = std::min(currentRow_, issues_.rowCount() - 1);
    ++revision_;
    canSave_ = true;
    focus_ = issues_.rowCount() > 0 ? Focus::Issues : Focus::NewIssue;
}

void CardexDesk::removeAll() {
    if (issues_.rowCount() == 0) return;
    if (!ctx_.dialogs.confirmDelete()) return;
    while (issues_.rowCount() > 0)
        issues_.removeRow(issues_.rowCount() - 1);
    currentRow_ = -1;
    ++revision_;
    canSave_ = true;
    focus_ = Focus::NewIssue;
}

void CardexDesk::help() {
    ctx_.dialogs.message(msg::kCardexHelp);
}

void CardexDesk::removePeriodical() {
    // The periodical can be deleted only after its access code has been typed.
    if (!ctx_.shown.id || input_.deleteCode != msg::kDeleteCode) return;
    if (!ctx_.dialogs.confirmDelete()) return;
    periodicals_.remove(ctx_.shown.id);
    ctx_.shown = {};
    input_.deleteCode.clear();
    // shown is now empty, so enter clears the subscriptions and issues, and any typed rows go with
    // them.
    enter();
}

void CardexDesk::pauseOver() {
    paused_ = false;
}

void CardexDesk::edited() {
    canSave_ = true;
}

std::optional<QVariant> CardexDesk::issueToLend() {
    if (!ctx_.shown.id || !subscription() || currentRow_ < 0 || currentRow_ >= issues_.rowCount()) {
        ctx_.dialogs.message(msg::kChooseIssue);
        focus_ = Focus::Issues;
        return std::nullopt;
    }
    const int row = currentRow_;
    // A chosen row with typing is stored first, so lending refers to a stored key.
    if ((issues_.isNew(row) || issues_.isDirty(row)) && !saveRow(row)) return std::nullopt;
    return issues_.value(row, kId);
}

void CardexDesk::issueLent(const QVariant &issue) {
    // Rows typed into and not stored yet stay as they are.
    if (issues_.hasPendingRows()) return;
    open(true);
    for (int r = 0; r < issues_.rowCount(); ++r)
        if (issues_.value(r, kId) == issue) currentRow_ = r;
}

CardexView CardexDesk::view() const {
    CardexView v;
    v.title = ctx_.shown.title;
    v.registerNo = ctx_.shown.registerNo;
    v.subscriptions = subscriptions_;
    v.subscriptionRow = input_.subscriptionRow;
    v.issuesRevision = revision_;
    v.currentRow = currentRow_;
    v.status = status_;
    v.pauses = pauses_;
    // Most commands need both a periodical and a valid subscription row.
    const bool ready = ctx_.shown.id && subscription();
    v.commands.list = ready;
    v.commands.newIssue = ready;
    v.commands.save = ready && canSave_ && !paused_;
    v.commands.remove = ready && currentRow_ >= 0 && currentRow_ < issues_.rowCount();
    v.commands.removeAll = ready && issues_.rowCount() > 0;
    v.commands.removePeriodical = ctx_.shown.id && input_.deleteCode == msg::kDeleteCode;
    v.focus = focus_;
    return v;
}

OverviewDesk::OverviewDesk(PeriodicalsContext &ctx)
    : ctx_(ctx), periodicals_(ctx.db), store_(ctx.db), cells_(overviewCells({})) {}

void OverviewDesk::enter() {
    years_.clear();
    subscriptions_.clear();
    cells_ = overviewCells({});
    // This year is always offered, even with no issues. The years are sorted as text, which for
    // four-digit years puts the newest first.
    const QString thisYear = QString::number(ctx_.today.year());
    years_.append(thisYear);
    if (!ctx_.shown.id) return;
    for (int year : store_.years(ctx_.shown.id))
        if (QString::number(year) != thisYear) years_.append(QString::number(year));
    std::sort(years_.begin(), years_.end(), std::greater<>());
    subscriptions_ = periodicals_.subscriptions(ctx_.shown.id);
}

void OverviewDesk::list(int year, int subscriptionRow) {
    // A subscription row out of range, or no periodical shown, gives the empty grid.
    if (!ctx_.shown.id || subscriptionRow < 0 || subscriptionRow >= int(subscriptions_.size())) {
        cells_ = overviewCells({});
        return;
    }
    cells_ = overviewCells(
        store_.numbers(ctx_.shown.id, subscriptions_.at(size_t(subscriptionRow)).id, year));
}

std::vector<QStringList> overviewCells(const std::vector<int> &numbers) {
    // Every cell starts as an empty text, so numbers not received show as blanks.
    std::vector<QStringList> cells(kOverviewRows, QStringList(kOverviewColumns, QString()));
    for (int n : numbers) {
        const OverviewCell at = overviewCell(n);
        // Numbers for which overviewCell gives a negative row are left out. A number listed twice
        // just writes the same cell again.
        if (at.row >= 0) cells[size_t(at.row)][at.column] = QString::number(n);
    }
    return cells;
}

} // namespace kodrix::periodicals
