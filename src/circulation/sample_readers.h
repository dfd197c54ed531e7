#pragma once

#include "database.h"

#include <QDate>
#include <functional>

namespace kodrix::circulation {

// Sample readers for trying the program and for measuring it: Hungarian names with accents,
// married forms and a few very common surnames, addresses, categories, barcodes, registration
// numbers and e-mail addresses; plus occupations, workplaces and postal codes when those
// lists are empty.
struct SampleReaders {
    int readers = 300;
    unsigned seed = 20260415;
    QDate today = QDate::currentDate();
    std::function<void(int)> progress;

    void fill(db::Database &db) const;
};

// Sample loans of the catalogue's copies to the sample readers, about half of them past
// their due date, and the three overdue reminder texts when the settings have none.
struct SampleLoans {
    int loans = 80;
    unsigned seed = 20261212;
    QDate today = QDate::currentDate();

    void fill(db::Database &db) const;
};

} // namespace kodrix::circulation
