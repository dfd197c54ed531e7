#pragma once

#include "database.h"

#include <QString>

namespace kodrix::db {

// The catalogue texts of a copy that panels and lists show: the record's author, title,
// subject notation and shelf mark, and the copy's inventory letters and location.
struct CopyText {
    QString szerzo, fc, szakj, raktj, lbetu, lhely;

    // Reads the columns of the same names from a konyv row joined with its kpld row.
    void readText(const Row &row);
};

} // namespace kodrix::db
