#pragma once

#include "list_editor.h"

#include <QDate>
#include <array>
#include <vector>

namespace kodrix {

// The counts of one entry of the inter-library loan register, as read for the summary.
struct InterlibraryCounts {
    QDate datum;
    std::array<qint64, 7>
        counts{}; // beerk, kulder, kuldnyomt, kuldeforma, kaper, kapnyomt, kapeforma
};

// The inter-library loan register (table `kvkozi`): the rows its grid edits and the counts of
// a year.
class InterlibraryStore {
public:
    explicit InterlibraryStore(db::Database &db);

    db::ListEditor &list() { return list_; }
    static const QStringList &countColumns();

    // The entries of a year, 1 January and 31 December included, by date.
    void loadYear(int year);
    // The counts of the entries from one day to another, both included.
    std::vector<InterlibraryCounts> counts(const QDate &first, const QDate &last);

private:
    db::Database &db_;
    db::ListEditor list_;
};

} // namespace kodrix
