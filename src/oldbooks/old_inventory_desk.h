#pragma once

#include "old_book_lists.h"
#include "oldbooks_messages.h"

namespace kodrix {

struct OldInventoryView;

// The inventory page of the old-book cataloguing: every copy with its book in a chosen order,
// the accession count of a year, and the printed list with the total shown.
class OldInventoryDesk {
public:
    explicit OldInventoryDesk(db::Database &db) : lists_(db) {}

    // "Lista": no order chosen lists by the first.
    void list(int order);
    // "Gyarapodás".
    void countAccessions(const QString &year);
    report::BandReport printout() const;
    OldInventoryView view() const;

private:
    OldBookLists lists_;
    std::vector<OldBookLists::Entry> entries_;
    int revision_ = 0;
    QString total_ = msg::kTotalLabel;
};

struct OldInventoryView {
    const std::vector<OldBookLists::Entry> *entries = nullptr;
    int revision = 0;
    QString total;
};

} // namespace kodrix
