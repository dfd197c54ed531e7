#pragma once

#include "database.h"

#include <QSqlDatabase>
#include <functional>
#include <vector>

namespace kodrix::db {

// Reads a select's rows through the engine's own client interface on the connection the Qt
// driver holds, in a read-only transaction of its own: long lists are read several times faster
// than through the driver, which converts each value twice. The rows are the ones the driver
// would give, with the same value types (texts as QString, integers as int or qlonglong,
// numbers with decimals as double, DATE as QDate, TIMESTAMP as QDateTime, BLOB text as
// QString, NULL as an invalid QVariant); columns are named in lower case.
// False, with nothing read, when the connection is not one this can read through (the caller
// then reads through the driver); a failure of the statement throws DbError.
bool forEachNativeRow(const QSqlDatabase &connection, const QString &sql, const Params &params,
                      const std::function<void(const Row &)> &take);
// The same for one statement run once with each set of values, prepared once: reading many
// records by key costs one preparation, not one for each.
bool forEachNativeRowOf(const QSqlDatabase &connection, const QString &sql,
                        const std::vector<Params> &paramSets,
                        const std::function<void(const Row &)> &take);

// The statement with each ":name" placeholder (outside quoted text) replaced by "?", and the
// names in the order they stand; a name may stand more than once.
struct PositionalSql {
    QString sql;
    QStringList names;
};
PositionalSql positionalSql(const QString &sql);

} // namespace kodrix::db
