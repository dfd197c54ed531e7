#pragma once

#include "list_editor.h"

namespace kodrix::periodicals {

// The periodical purchases (perkiadas): the rows of a year as the purchase grid edits them,
// and the running numbers within a year. A purchase belongs to the year of its date, from
// 1 January to 31 December, both included.
class PurchaseStore {
public:
    explicit PurchaseStore(db::Database &db);

    db::ListEditor &list() { return list_; }
    const db::ListEditor &list() const { return list_; }

    // The purchases of a year, by their running number.
    void loadYear(int year);
    // The number the next purchase of a year gets: the highest one of the year + 1.
    qint64 nextNumber(int year);
    qint64 nextId();

private:
    db::Database &db_;
    db::ListEditor list_;
};

} // namespace kodrix::periodicals
