/*
 * Reads and updates rows of the olvaso reader table through the database handle given at
 * construction. Each method runs a single statement, and the class keeps no state besides that
 * reference.
 */
#include "reader_store.h"

#include "schema_tables.h"

namespace kodrix::circulation {

std::optional<Record> ReaderStore::byId(qint64 id) {
    // Only the first matching row is used. No match gives nullopt, and a found row is converted
    // with toRecord.
    const auto row = db_.selectFirst(QStringLiteral("Select * from olvaso where id=:id;"),
                                     {{QStringLiteral("id"), id}});
    if (!row) return std::nullopt;
    return toRecord(*row);
}

bool ReaderStore::barcodeKnown(const QString &barcode) {
    // When fitsColumn refuses the barcode, the query never runs and the answer is false. Otherwise
    // the barcode is known if any row matches.
    return db::fitsColumn(QStringLiteral("olvaso"), QStringLiteral("vonalkod"), barcode) &&
           db_.selectFirst(QStringLiteral("Select id from olvaso where vonalkod=:v;"),
                           {{QStringLiteral("v"), barcode}});
}

void ReaderStore::storeDebt(qint64 id, const QString &amount) {
    // An empty amount binds a null QVariant, so the column becomes null rather than an empty text.
    db_.exec(QStringLiteral("update olvaso set tartozas=:t where id=:id"),
             {{QStringLiteral("t"), amount.isEmpty() ? QVariant() : QVariant(amount)},
              {QStringLiteral("id"), id}});
}

void ReaderStore::clearReminders(qint64 id) {
    db_.exec(QStringLiteral("update olvaso set keskod=0 where id=:id"),
             {{QStringLiteral("id"), id}});
}

} // namespace kodrix::circulation
