#include "cursor_query.h"

#include <QSqlError>
#include <QSqlRecord>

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

void forEachRow(db::Database &db, const QString &sql, const db::Params &params,
                const std::function<void(const db::Row &)> &take) {
    QSqlQuery q = cursorQuery(db, sql, params);
    const QSqlRecord record = q.record();
    const auto columns = std::make_shared<QStringList>();
    // Lower-case names, as the readers ask for them: a column is then found at the first
    // comparison, which counts on lists of a hundred thousand rows.
    for (int i = 0; i < record.count(); ++i)
        columns->append(record.fieldName(i).toLower());
    while (q.next()) {
        QVariantList values;
        values.reserve(columns->size());
        for (int i = 0; i < columns->size(); ++i)
            values.append(q.value(i));
        take(db::Row(columns, std::move(values)));
    }
    if (q.lastError().isValid()) throw db::DbError(q.lastError().databaseText());
}

} // namespace kodrix
