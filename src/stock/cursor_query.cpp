#include "cursor_query.h"

#include <QSqlError>

namespace kodrix {

QSqlQuery cursorQuery(db::Database &db, const QString &sql, const db::Params &params) {
    QSqlQuery q(db.handle());
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw db::DbError(q.lastError().databaseText());
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), it.value());
    if (!q.exec()) throw db::DbError(q.lastError().databaseText());
    return q;
}

} // namespace kodrix
