#include "postal_desk.h"

namespace kodrix::circulation {

PostalDesk::PostalDesk(db::Database &db, Dialogs &dialogs) : book_(db, dialogs) {}

PostalView PostalDesk::view() const {
    PostalView v;
    v.rowsRevision = rowsRevision_;
    return v;
}

void PostalDesk::enter() {
    // Edits not saved yet stay on the page; saving reads the book again.
    if (book_.list().hasPendingRows()) return;
    ++rowsRevision_;
    book_.load();
}

void PostalDesk::save() {
    ++rowsRevision_;
    book_.save();
}

void PostalDesk::clearBook() {
    ++rowsRevision_;
    book_.clear();
}

} // namespace kodrix::circulation
