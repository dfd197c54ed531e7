/*
 * Reads the received issues (pcardex) for the cardex pages: whether another issue already holds a
 * barcode, the numbers of one subscription's issues in a year, and the years that have issues at
 * all. Each method runs a single parameterised query and returns plain values, so the callers
 * never see database rows.
 */
#include "cardex_store.h"

namespace kodrix::periodicals {

// except is the key of the issue being edited; a null key is replaced by -1, so for a new row the
// "id<>" test leaves every stored issue in play. With "first 1" and "order by id", the
// lowest-keyed other holder is the one returned.
std::optional<qint64> CardexStore::barcodeOwner(const QString &barcode, const QVariant &except) {
    const auto row = db_.selectFirst(
        QStringLiteral("select first 1 id from pcardex where vonalkod=:v and id<>:id order by id"),
        {{QStringLiteral("v"), barcode}, {QStringLiteral("id"), except.isNull() ? -1 : except}});
    // No other issue carries the barcode.
    if (!row) return std::nullopt;
    return row->toLongLong(QStringLiteral("id"));
}

std::vector<int> CardexStore::numbers(qint64 periodical, qint64 subscription, int year) {
    std::vector<int> out;
    for (const db::Row &r : db_.select(
             QStringLiteral("select szam1 from pcardex where ujsagid=:u and elofizid=:e and ev=:ev "
                            "order by szam1"),
             {{QStringLiteral("u"), periodical},
              {QStringLiteral("e"), subscription},
              {QStringLiteral("ev"), year}}))
        out.push_back(r.toInt(QStringLiteral("szam1")));
    return out;
}

std::vector<int> CardexStore::years(qint64 periodical) {
    std::vector<int> out;
    // Issues whose year is null add no entry, and "distinct" gives each year once even when it has
    // many issues.
    for (const db::Row &r :
         db_.select(QStringLiteral("select distinct ev from pcardex where "
                                   "ujsagid=:u and ev is not null order by ev desc"),
                    {{QStringLiteral("u"), periodical}}))
        out.push_back(r.toInt(QStringLiteral("ev")));
    return out;
}

} // namespace kodrix::periodicals
