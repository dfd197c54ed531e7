#pragma once

#include "old_book_store.h"
#include "record_display.h"

#include <optional>

namespace kodrix {

class Dialogs;
struct Session;
namespace db {
class Clock;
}
struct OldBookView;

// The record page of the old-book cataloguing: the book shown and what is typed into it,
// searching and stepping through the books found, a new book, saving (stamps and the title
// index) and copying. Leaving a book with typed changes asks first. The page shows view() and
// hands on what is typed and pressed.
class OldBookDesk {
public:
    enum class Criterion { RegisterNumber, Author, Title, InventoryNumber, Id };
    enum class Focus { None, Search, ShelfMark };
    struct Commands {
        bool save = false;
        bool previous = false;
        bool next = false;
        bool copy = false;
    };

    static const QStringList &criterionNames();

    OldBookDesk(db::Database &db, const db::Clock &clock, Dialogs &dialogs, const Session &session);

    // What is typed.
    void edit(const QString &column, const QString &text);
    void typeSearch(const QString &text);
    void chooseCriterion(int index);

    // Commands; one that cannot be used does nothing.
    void find();
    void previous();
    void next();
    void newBook();
    void save();
    void copyBook();
    // "Nyomtatás": the description of the saved book shown, with its copies.
    std::optional<DisplayLines> description();
    // "Mentés" rests a moment after a save; the page wakes it.
    void wake();

    // The saved book shown (none for a new book not saved yet, or none shown).
    std::optional<OldBook> savedBook() const;
    // Closing: typed changes, and saving them (false when the save was refused).
    bool hasTypedChanges() const { return dirty_; }
    bool saveTyped();

    OldBookView view() const;

private:
    // Whether the shown book may be left: typed changes are saved ("Igen"), dropped ("Nem"), or
    // kept with nothing done ("Mégsem").
    bool leaveBook();
    bool store();
    void show(int position);
    bool shown() const { return position_ >= 0 && position_ < int(books_.size()); }

    OldBookStore store_;
    OldCopyStore copies_;
    const db::Clock &clock_;
    Dialogs &dialogs_;
    const Session &session_;

    std::vector<OldBook> books_; // the result; the book shown is books_[position_]
    int position_ = -1;
    OldBook typed_; // the texts of the page
    bool isNew_ = false;
    bool dirty_ = false;
    bool resting_ = false;
    int revision_ = 0;
    QString search_;
    int criterion_ = 0;
    QString count_;
    Focus focus_ = Focus::None;
    bool toTop_ = false;
};

// What the record page shows.
struct OldBookView {
    QVariantMap fields; // the typed texts by column
    int revision = 0;   // grows whenever another book (or none) is shown
    QString id;         // "Sorszám:"
    QString created;    // "Katalogizálta:"
    QString modified;   // "Módosította:"
    bool newBook = false;
    QString search;
    int criterion = 0;
    QString count; // "<n> db"
    OldBookDesk::Commands commands;
    OldBookDesk::Focus focus = OldBookDesk::Focus::None;
    bool toTop = false;
};

// A book's stored values as the page's texts.
QVariantMap bookTexts(const OldBook &book, const QStringList &columns);

// Moving off a new row left unsaved drops it from the rows; returns the position moved to,
// counted after the drop.
template <typename Row> int dropUnsavedNew(std::vector<Row> &rows, bool isNew, int from, int to) {
    if (!isNew || from < 0 || from >= int(rows.size()) || from == to) return to;
    rows.erase(rows.begin() + from);
    return to > from ? to - 1 : to;
}

} // namespace kodrix
