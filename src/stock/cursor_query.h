#pragma once

#include "database.h"

#include <QSqlQuery>
#include <functional>

namespace kodrix {

// Runs a select whose rows are read straight from the cursor, one after the other: a list of
// a whole library is some hundred thousand rows, too many to hold as db::Rows first.
// Throws db::DbError with the database's message when the statement fails.
QSqlQuery cursorQuery(db::Database &db, const QString &sql, const db::Params &params);

// Runs a select through cursorQuery and hands each row to `take` as it is read.
void forEachRow(db::Database &db, const QString &sql, const db::Params &params,
                const std::function<void(const db::Row &)> &take);

} // namespace kodrix
