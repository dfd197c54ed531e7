/*
 * Holds the inventory page's entries and total text. list() fetches the entries in a clamped order
 * and bumps revision_; countAccessions() replaces only the total, which the printout also carries.
 */
#include "old_inventory_desk.h"

#include "oldbooks_messages.h"

#include <algorithm>

namespace kodrix {

void OldInventoryDesk::list(int order) {
    entries_ = lists_.inventory(OldBookLists::Order(std::clamp(order, 0, 2)));
    ++revision_;
    total_ = msg::kTotalText.arg(entries_.size());
}

void OldInventoryDesk::countAccessions(const QString &year) {
    total_ = msg::kTotalText.arg(lists_.accessions(year.trimmed()));
}

report::BandReport OldInventoryDesk::printout() const {
    return OldBookLists::printout(entries_, total_);
}

OldInventoryView OldInventoryDesk::view() const {
    return {&entries_, revision_, total_};
}

} // namespace kodrix
