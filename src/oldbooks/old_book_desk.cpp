/*
 * Keeps the state behind the old-book record page: the books found, the position of the one shown,
 * its typed texts, and flags for new, changed and resting. Each command changes this state, and
 * the page then reads view() again. Any move away from a book first goes through leaveBook, which
 * may ask whether to save. show() reloads the typed texts from the stored book, bumps the revision
 * and drops a new book that was left unsaved. store() checks every typed column before it writes
 * any of them. focus_ and toTop_ are one-shot hints that most commands reset.
 */
#include "old_book_desk.h"

#include "dates.h"
#include "dialogs.h"
#include "old_book_description.h"
#include "oldbooks_messages.h"
#include "record_store.h"
#include "session.h"
#include "value_text.h"

namespace kodrix {

namespace {

const QString kId = QStringLiteral("id");

// The caption of an integer field, for the message that refuses a text in it.
QString captionOf(const QString &column) {
    // Any other column falls back to its own name.
    if (column == QLatin1String("nyilvszam")) return QStringLiteral("Nyilv. szám:");
    if (column == QLatin1String("lszam")) return QStringLiteral("Leltári szám:");
    return column;
}

} // namespace

QVariantMap bookTexts(const OldBook &book, const QStringList &columns) {
    QVariantMap texts;
    for (const QString &c : columns) {
        const QVariant v = book.value(c);
        // Integer columns are turned into text through numberText, so typed_ holds only texts for
        // the page.
        texts.insert(c, isIntegerColumn(c) ? db::numberText(v) : v.toString());
    }
    return texts;
}

const QStringList &OldBookDesk::criterionNames() {
    static const QStringList n = {QStringLiteral("Nyilv. szám"), QStringLiteral("Szerző"),
                                  QStringLiteral("Főcím"), QStringLiteral("Leltári szám"),
                                  QStringLiteral("Sorszám")};
    return n;
}

OldBookDesk::OldBookDesk(db::Database &db, const db::Clock &clock, Dialogs &dialogs,
                         const Session &session)
    : store_(db), copies_(db), clock_(clock), dialogs_(dialogs), session_(session),
      count_(msg::kCountText.arg(0)) {}

void OldBookDesk::edit(const QString &column, const QString &text) {
    // Typing is ignored when no book is shown. Typing the same text again does not mark the book
    // dirty, but typing back the original after a change leaves it dirty.
    if (!shown() || typed_.value(column).toString() == text) return;
    typed_.insert(column, text);
    dirty_ = true;
    focus_ = Focus::None;
    toTop_ = false;
}

void OldBookDesk::typeSearch(const QString &text) {
    search_ = text;
    focus_ = Focus::None;
    toTop_ = false;
}

void OldBookDesk::chooseCriterion(int index) {
    // A negative index is clamped to 0; there is no upper bound here.
    criterion_ = std::max(0, index);
}

bool OldBookDesk::leaveBook() {
    if (!dirty_) return true;
    switch (dialogs_.ask(msg::kOldBookLeaveQuestion, true)) {
    case Dialogs::Answer::Yes:
        // "Igen" saves, and a refused save returns false, so the book stays shown with its typing.
        return store();
    case Dialogs::Answer::No:
        return true;
    case Dialogs::Answer::Cancel:
        break;
    }
    return false;
}

void OldBookDesk::show(int position) {
    // A new book left unsaved leaves the result.
    position = dropUnsavedNew(books_, isNew_, position_, position);
    isNew_ = false;
    position_ = position;
    // Any typing on the previous book is discarded, and with no book shown the texts are empty.
    typed_ = shown() ? bookTexts(books_.at(size_t(position_)), OldBookStore::typedColumns())
                     : QVariantMap();
    dirty_ = false;
    resting_ = false;
    // The revision grows even when the same position is shown again, as after a save, so the page
    // reloads the fields.
    ++revision_;
    search_.clear();
    count_ = msg::kCountText.arg(books_.size());
    toTop_ = true;
}

void OldBookDesk::find() {
    focus_ = Focus::None;
    toTop_ = false;
    if (!leaveBook()) return;
    // Every criterion except RegisterNumber is passed through to FindBy as the same integer.
    const auto found = store_.find(Criterion(criterion_) == Criterion::RegisterNumber
                                       ? OldBookStore::FindBy::RegisterNumber
                                       : OldBookStore::FindBy(criterion_),
                                   search_);
    // An empty optional, unlike an empty list, shows a message and keeps the current result and
    // book.
    if (!found) {
        dialogs_.message(msg::kNoOldCopyNumber);
        focus_ = Focus::Search;
        return;
    }
    isNew_ = false;
    books_ = *found;
    // position_ is reset before show, so dropUnsavedNew sees no row to drop from the new result.
    position_ = -1;
    show(books_.empty() ? -1 : 0);
    focus_ = Focus::Search;
}

void OldBookDesk::previous() {
    focus_ = Focus::None;
    // The availability check comes first, so no question is asked at either end of the result.
    if (!view().commands.previous || !leaveBook()) return;
    show(position_ - 1);
}

void OldBookDesk::next() {
    focus_ = Focus::None;
    if (!view().commands.next || !leaveBook()) return;
    show(position_ + 1);
}

void OldBookDesk::newBook() {
    focus_ = Focus::None;
    if (!leaveBook()) return;
    // The new book goes at the end of the result. isNew_ is set after show because show clears it.
    books_.push_back(OldBook());
    show(int(books_.size()) - 1);
    isNew_ = true;
    focus_ = Focus::ShelfMark;
}

bool OldBookDesk::store() {
    if (!shown()) return false;
    // All values are checked before any is written, so a refused value leaves the book unchanged,
    // and the message names the first column that failed.
    for (const QString &column : OldBookStore::typedColumns())
        if (!storedValue(column, typed_.value(column))) {
            dialogs_.message(
                msg::kOldBookNumberNeeded.arg(captionOf(column), typed_.value(column).toString()));
            return false;
        }
    OldBook book = books_.at(size_t(position_));
    for (const QString &column : OldBookStore::typedColumns())
        book.insert(column, storedValue(column, typed_.value(column)).value());
    // The book is saved with the librarian's name and today's date; OldBookStore decides which of
    // the two stamps they fill.
    store_.save(book, isNew_, session_.librarianName, clock_.today());
    books_[size_t(position_)] = book;
    isNew_ = false;
    dirty_ = false;
    return true;
}

void OldBookDesk::save() {
    focus_ = Focus::None;
    if (!view().commands.save || !store()) return;
    const int at = position_;
    // show() reloads the typed texts from the saved book. resting_ is set afterwards because show
    // clears it, and it keeps "Mentés" disabled until wake() is called.
    show(at);
    count_ = msg::kCountText.arg(books_.size());
    resting_ = true;
    // "Mentés" rests: the cursor goes back to the top of the record, not on to "Bezár".
    focus_ = Focus::ShelfMark;
}

bool OldBookDesk::saveTyped() {
    // With no typed changes, this succeeds without saving anything.
    return !dirty_ || store();
}

void OldBookDesk::wake() {
    resting_ = false;
    focus_ = Focus::None;
    toTop_ = false;
}

void OldBookDesk::copyBook() {
    focus_ = Focus::None;
    if (!shown()) return;
    if (isNew_) {
        dialogs_.message(msg::kCopyOfUnsaved);
        return;
    }
    // The copy holds what the page shows, whatever becomes of the typing on the book left.
    OldBook copy;
    // The texts are captured before leaveBook, because leaving may save or drop them and show()
    // then replaces typed_. nyilvszam is left out of the copy.
    for (const QString &column : OldBookStore::typedColumns())
        if (column != QLatin1String("nyilvszam")) copy.insert(column, typed_.value(column));
    if (!leaveBook()) return;
    books_.push_back(OldBook());
    show(int(books_.size()) - 1);
    isNew_ = true;
    // After show(), the typed texts become the captured ones, with nyilvszam blank, and the new
    // book is marked dirty so that leaving it asks first.
    typed_ = bookTexts(copy, OldBookStore::typedColumns());
    typed_.insert(QStringLiteral("nyilvszam"), QString());
    dirty_ = true;
    focus_ = Focus::ShelfMark;
}

std::optional<DisplayLines> OldBookDesk::description() {
    focus_ = Focus::None;
    toTop_ = false;
    const auto book = savedBook();
    if (!book) return std::nullopt;
    // Only a saved book has a stored id, and that id is what the copies are looked up by.
    return describeOldBook(*book, copies_.copiesOf(book->value(kId).toLongLong()));
}

std::optional<OldBook> OldBookDesk::savedBook() const {
    if (!shown() || isNew_) return std::nullopt;
    return books_.at(size_t(position_));
}

OldBookView OldBookDesk::view() const {
    OldBookView v;
    v.fields = typed_;
    v.revision = revision_;
    if (shown()) {
        const OldBook &book = books_.at(size_t(position_));
        v.id = db::numberText(book.value(kId));
        v.created = stampText(book, "kvtaros1", "rdatum");
        v.modified = stampText(book, "kvtaros2", "mdatum");
    }
    v.newBook = isNew_;
    v.search = search_;
    v.criterion = criterion_;
    v.count = count_;
    // The commands come from the state alone: stepping is limited to the ends of the result, and
    // "Mentés" is off while resting.
    v.commands.save = shown() && !resting_;
    v.commands.previous = shown() && position_ > 0;
    v.commands.next = shown() && position_ + 1 < int(books_.size());
    v.commands.copy = shown();
    v.focus = focus_;
    v.toTop = toTop_;
    return v;
}

} // namespace kodrix
