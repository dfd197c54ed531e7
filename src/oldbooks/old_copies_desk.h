#pragma once

#include "list_editor.h"
#include "old_book_lists.h"
#include "old_book_store.h"

#include <optional>

namespace kodrix {

class Dialogs;
struct OldCopiesView;

// The copies page of the old-book cataloguing: the copies of the book shown one at a time,
// a new copy, saving and deleting it; the book's searchable titles; the statistics of all
// old books. A book not saved yet has no copies: the page says to save it first.
class OldCopiesDesk {
public:
    enum class Focus { None, Letter, Number };
    struct Commands {
        bool add = false;
        bool save = false;
        bool remove = false;
        bool previous = false;
        bool next = false;
        bool edit = false; // the copy fields take typing
    };

    OldCopiesDesk(db::Database &db, Dialogs &dialogs);

    // The rows of the "Kereshető címek:" grid.
    db::ListEditor &titles() { return titles_; }

    // As the window opens: the locations and owner codes the copy fields offer.
    void open();
    // The page is shown with this book (none: a new book not saved yet, or none at all).
    void enter(const std::optional<OldBook> &book, bool unsavedBook);
    // The page is left: the lists close. Typed changes of the copy are asked about first;
    // false when the librarian stays.
    bool leave();

    void edit(const QString &column, const QString &text);
    void previous();
    void next();
    void add();
    void save();
    void remove();
    void wake();
    // "Lista" beside the statistics chooser; no choice counts by the first.
    void listStatistics(int choice);

    bool hasTypedChanges() const { return dirty_; }
    bool saveTyped();
    OldCopiesView view() const;

private:
    bool leaveCopy();
    bool store();
    void show(int position);
    bool shown() const { return position_ >= 0 && position_ < int(copies_.size()); }

    OldCopyStore store_;
    OldBookLists lists_;
    Dialogs &dialogs_;
    db::Database &db_;
    db::ListEditor titles_;
    QStringList locations_, owners_;

    std::optional<OldBook> book_;
    bool unsavedBook_ = false;
    std::vector<OldCopy> copies_;
    int position_ = -1;
    QVariantMap typed_;
    bool isNew_ = false;
    bool dirty_ = false;
    bool resting_ = false;
    int revision_ = 0;
    std::vector<OldBookLists::Count> statistics_;
    bool yearStatistics_ = false;
    int statisticsRevision_ = 0;
    int titlesRevision_ = 0;
    Focus focus_ = Focus::None;
};

// What the copies page shows.
struct OldCopiesView {
    // The book: "Szerző:", "Cím:", "Jelzet:", "Nyilv. szám:".
    QString szerzo, cim, jelzet, nyilvszam;
    QString notice;                // why no copy can be added
    QStringList locations, owners; // after an empty one
    QVariantMap fields;
    int revision = 0;
    QString count; // "<n> db"
    int titlesRevision = 0;
    const std::vector<OldBookLists::Count> *statistics = nullptr;
    bool yearStatistics = false; // the first column is titled "Kiad év"
    int statisticsRevision = 0;
    OldCopiesDesk::Commands commands;
    OldCopiesDesk::Focus focus = OldCopiesDesk::Focus::None;
};

} // namespace kodrix
