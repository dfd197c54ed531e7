#pragma once

#include "postal_book.h"

namespace kodrix::circulation {

struct PostalView;

// The "&Postakönyv" page's state: the book listed for editing, which commands can be used
// and where the cursor goes. PostalBook does the work on the database; the page shows view()
// after each command.
class PostalDesk {
public:
    // No command of the page moves the cursor.
    enum class Focus { None };
    struct Commands {
        bool save = true;
        bool clear = true;
        bool print = true;
    };

    PostalDesk(db::Database &db, Dialogs &dialogs);

    // The book's rows, for the page's table model.
    db::ListEditor &rows() { return book_.list(); }
    PostalView view() const;

    // Entering the page: the book is read again, unless edits are waiting to be saved.
    void enter();
    void save();                                                   // "&Mentés"
    void clearBook();                                              // "Lista &törlése"
    report::BandReport listReport() { return book_.listReport(); } // "&Nyomtatás"

private:
    PostalBook book_;
    int rowsRevision_ = 0;
};

// What the "&Postakönyv" page shows.
struct PostalView {
    // Grows whenever the book was read again.
    int rowsRevision = 0;
    PostalDesk::Commands commands;
    PostalDesk::Focus focus = PostalDesk::Focus::None;
};

} // namespace kodrix::circulation
