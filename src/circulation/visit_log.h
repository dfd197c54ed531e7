#pragma once

#include "reader_record.h"

#include <QDate>

namespace kodrix::circulation {

// The visitor register as circulation fills it: one row per reader name and day, counted in
// the age band of the reader's age by year.
class VisitLog {
public:
    explicit VisitLog(db::Database &db) : db_(db) {}

    // Writes the day's visit of the reader unless a visit of that name is already there.
    // Returns true when a row was written.
    bool record(const Record &reader, const QDate &today);

private:
    db::Database &db_;
};

} // namespace kodrix::circulation
