/*
 * Writes at most one visitor-register row per name and day, inside a transaction, and marks the
 * reader's age-band column when his birth date gives one.
 */
#include "visit_log.h"

#include "reader_dates.h"

namespace kodrix::circulation {

bool VisitLog::record(const Record &reader, const QDate &today) {
    const QString name = reader.value(QStringLiteral("nev")).toString();
    // A reader without a name is never recorded.
    if (name.isEmpty()) return false;
    db::Transaction tx(db_);
    if (db_.selectFirst(QStringLiteral("select * from latogato where datum=:d and nev=:n;"),
                        {{QStringLiteral("d"), today}, {QStringLiteral("n"), name}})) {
        // Nothing to write; a command that records the visit inside its own transaction
        // must not see it rolled back.
        tx.commit();
        return false;
    }
    db::Params p = {{QStringLiteral("id"), db_.nextId(QStringLiteral("latogato"))},
                    {QStringLiteral("d"), today},
                    {QStringLiteral("n"), name}};
    QString sql = QStringLiteral("insert into latogato (id, datum, nev) values (:id, :d, :n)");
    // With no birth date, or an age that maps to no band, the row gets only id, day and name.
    const auto age = ageByYear(reader.value(QStringLiteral("szulido")).toDate(), today);
    const QString band = age ? ageBandColumn(*age) : QString();
    // The band column name is put straight into the SQL text, while the values stay bound
    // parameters.
    if (!band.isEmpty())
        sql = QStringLiteral("insert into latogato (id, datum, nev, %1) values (:id, :d, :n, 1)")
                  .arg(band);
    db_.exec(sql, p);
    tx.commit();
    return true;
}

} // namespace kodrix::circulation
