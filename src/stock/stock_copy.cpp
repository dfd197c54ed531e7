/*
 * Fills a StockCopy from one database row: the catalogue texts through readText first, then the
 * stock columns, each read by name.
 */
#include "stock_copy.h"

namespace kodrix {

void StockCopy::readCopy(const db::Row &row) {
    readText(row);
    recordId = row.toLongLong(QStringLiteral("id"));
    copyKey = row.toLongLong(QStringLiteral("sorszam"));
    doktipus = row.text(QStringLiteral("doktipus"));
    ar = row.toDouble(QStringLiteral("ar"));
    // Only lszam tells a null apart: a null leaves the optional without a value instead of giving
    // it a number.
    if (!row.isNull(QStringLiteral("lszam"))) lszam = row.toLongLong(QStringLiteral("lszam"));
    lszam2 = row.toLongLong(QStringLiteral("lszam2"));
    kotszam = row.text(QStringLiteral("kotszam"));
}

} // namespace kodrix
