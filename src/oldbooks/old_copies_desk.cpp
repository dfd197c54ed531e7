/*
 * Drives the copies page. It keeps the current book, that book's copies loaded from OldCopyStore,
 * the position of the copy shown, and the typed texts of that copy apart from its stored map.
 * Moving to another copy, adding one and leaving the page first go through leaveCopy, which asks
 * about typed changes and may save them. show() then passes through dropUnsavedNew before it
 * reloads the typed texts. Revision counters grow whenever the shown data changes, and view()
 * turns the state into what the page shows and which commands are enabled.
 */
#include "old_copies_desk.h"

#include "dialogs.h"
#include "library_lists.h"
#include "old_book_desk.h"
#include "oldbooks_messages.h"
#include "value_text.h"

namespace kodrix {

namespace {

const QString kId = QStringLiteral("id");

} // namespace

OldCopiesDesk::OldCopiesDesk(db::Database &db, Dialogs &dialogs)
    : store_(db), lists_(db), dialogs_(dialogs), db_(db),
      titles_(db, QStringLiteral("rcim"), {{QStringLiteral("cim"), QStringLiteral("Cím")}},
              QStringLiteral("select * from rcim where id=:id order by sorszam")) {}

// The page opens on the first copy, or on none when the book has no copies. titles_ is pointed at
// this book's rcim rows and given the book's id as a default value; with no book, the grid is
// emptied.
void OldCopiesDesk::enter(const std::optional<OldBook> &book, bool unsavedBook) {
    book_ = book;
    unsavedBook_ = unsavedBook;
    copies_.clear();
    position_ = -1;
    if (book_) {
        const qint64 id = book_->value(kId).toLongLong();
        copies_ = store_.copiesOf(id);
        titles_.setSelect(QStringLiteral("select * from rcim where id=:id order by sorszam"),
                          {{kId, id}});
        titles_.setDefaults({{kId, id}});
        titles_.load();
    } else {
        titles_.clear();
    }
    ++titlesRevision_;
    isNew_ = false;
    show(copies_.empty() ? -1 : 0);
    focus_ = Focus::Letter;
}

void OldCopiesDesk::open() {
    locations_ = locationNames(db_);
    owners_ = ownerCodes(db_);
}

bool OldCopiesDesk::leave() {
    if (!leaveCopy()) return false;
    book_.reset();
    copies_.clear();
    titles_.clear();
    ++titlesRevision_;
    position_ = -1;
    isNew_ = false;
    show(-1);
    focus_ = Focus::None;
    return true;
}

// dropUnsavedNew reads position_ and isNew_ before they are replaced, and isNew_ is cleared
// afterwards, so add() must set isNew_ only after its show() call. The typed texts are rebuilt
// from the stored copy, which discards any typing and clears dirty_.
void OldCopiesDesk::show(int position) {
    position = dropUnsavedNew(copies_, isNew_, position_, position);
    isNew_ = false;
    position_ = position;
    typed_ = shown() ? bookTexts(copies_.at(size_t(position_)), OldCopyStore::typedColumns())
                     : QVariantMap();
    dirty_ = false;
    ++revision_;
}

void OldCopiesDesk::edit(const QString &column, const QString &text) {
    // Typing the same text again does not mark the copy as changed.
    if (!shown() || typed_.value(column).toString() == text) return;
    typed_.insert(column, text);
    dirty_ = true;
    focus_ = Focus::None;
}

bool OldCopiesDesk::leaveCopy() {
    if (!dirty_) return true;
    // Yes saves, and the librarian stays on the copy if saving fails, e.g. on a bad number. Cancel
    // also keeps them on the copy.
    switch (dialogs_.ask(msg::kOldBookLeaveQuestion, true)) {
    case Dialogs::Answer::Yes:
        return store();
    case Dialogs::Answer::No:
        return true;
    case Dialogs::Answer::Cancel:
        break;
    }
    return false;
}

void OldCopiesDesk::previous() {
    focus_ = Focus::None;
    if (!view().commands.previous || !leaveCopy()) return;
    show(position_ - 1);
    focus_ = Focus::Letter;
}

void OldCopiesDesk::next() {
    focus_ = Focus::None;
    if (!view().commands.next || !leaveCopy()) return;
    show(position_ + 1);
    focus_ = Focus::Letter;
}

// The copy is appended before show() so that it takes the last position. isNew_ is set afterwards
// because show() clears it. book_ is present here because commands.add requires it.
void OldCopiesDesk::add() {
    focus_ = Focus::None;
    if (!view().commands.add || !leaveCopy()) return;
    OldCopy copy;
    copy.insert(QStringLiteral("lbetu"), QStringLiteral("R"));
    copy.insert(kId, book_->value(kId));
    copies_.push_back(copy);
    show(int(copies_.size()) - 1);
    isNew_ = true;
    focus_ = Focus::Number;
}

bool OldCopiesDesk::store() {
    // Every typed column is checked before any is written. A bad value in lszam or lszam2 shows
    // the message and leaves both the copy and the database unchanged; the message names lszam by
    // its label and lszam2 by "/".
    if (!shown() || !book_) return false;
    for (const QString &column : OldCopyStore::typedColumns())
        if (!storedValue(column, typed_.value(column))) {
            dialogs_.message(msg::kOldBookNumberNeeded.arg(column == QLatin1String("lszam")
                                                               ? QStringLiteral("Leltári szám:")
                                                               : QStringLiteral("/"),
                                                           typed_.value(column).toString()));
            return false;
        }
    OldCopy copy = copies_.at(size_t(position_));
    for (const QString &column : OldCopyStore::typedColumns())
        copy.insert(column, storedValue(column, typed_.value(column)).value());
    copy.insert(kId, book_->value(kId));
    store_.save(copy, isNew_);
    copies_[size_t(position_)] = copy;
    isNew_ = false;
    dirty_ = false;
    return true;
}

void OldCopiesDesk::save() {
    focus_ = Focus::None;
    if (!view().commands.save || !store()) return;
    // resting_ keeps Save disabled until wake() is called.
    resting_ = true;
    // "Mentés" rests: the cursor goes back to the copy, never on to "Törlés".
    focus_ = Focus::Letter;
}

bool OldCopiesDesk::saveTyped() {
    return !dirty_ || store();
}

void OldCopiesDesk::wake() {
    resting_ = false;
    focus_ = Focus::None;
}

void OldCopiesDesk::remove() {
    focus_ = Focus::None;
    if (!view().commands.remove) return;
    // A new copy has no row yet, so only a stored copy is deleted, by its sorszam. Typed changes
    // are discarded without asking.
    if (!isNew_)
        store_.remove(copies_.at(size_t(position_)).value(QStringLiteral("sorszam")).toLongLong());
    copies_.erase(copies_.begin() + position_);
    isNew_ = false;
    // The next copy shown is the one that took its place, or the new last copy. With three copies,
    // deleting position 2 shows position 1. position_ is reset because the erased index no longer
    // names a copy.
    const int at = std::min(position_, int(copies_.size()) - 1);
    position_ = -1;
    show(at);
    focus_ = Focus::Letter;
}

void OldCopiesDesk::listStatistics(int choice) {
    focus_ = Focus::None;
    // An out-of-range choice is clamped: -1 gives the first statistic, and 5 gives the third.
    const auto statistic = OldBookLists::Statistic(std::clamp(choice, 0, 2));
    statistics_ = lists_.statistics(statistic);
    yearStatistics_ = statistic == OldBookLists::Statistic::Year;
    ++statisticsRevision_;
}

OldCopiesView OldCopiesDesk::view() const {
    OldCopiesView v;
    if (book_) {
        v.szerzo = book_->value(QStringLiteral("szerzo")).toString();
        v.cim = book_->value(QStringLiteral("fc")).toString();
        v.jelzet = book_->value(QStringLiteral("jelzet")).toString();
        v.nyilvszam = db::numberText(book_->value(QStringLiteral("nyilvszam")));
    }
    // An empty entry comes first so that the field can be left blank.
    v.locations = QStringList{QString()} + locations_;
    v.owners = QStringList{QString()} + owners_;
    if (unsavedBook_) v.notice = msg::kSaveBookFirst;
    v.fields = typed_;
    v.revision = revision_;
    v.count = msg::kCountText.arg(copies_.size());
    v.statistics = &statistics_;
    v.yearStatistics = yearStatistics_;
    v.statisticsRevision = statisticsRevision_;
    v.titlesRevision = titlesRevision_;
    v.commands.add = book_.has_value();
    v.commands.save = shown() && !resting_;
    v.commands.remove = shown();
    v.commands.previous = shown() && position_ > 0;
    v.commands.next = shown() && position_ + 1 < int(copies_.size());
    v.commands.edit = shown();
    v.focus = focus_;
    return v;
}

} // namespace kodrix
