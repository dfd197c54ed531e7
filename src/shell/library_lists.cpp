#include "library_lists.h"

namespace kodrix {

namespace {

const QString kLocations = QStringLiteral("select * from lhely order by lhely collate HU_HU_ICU;");
const QString kOwnerCodes =
    QStringLiteral("select * from kvtarkod order by kvtarkod collate HU_HU_ICU;");

// A list of names of one column named as its table, shown with its "ID".
std::unique_ptr<db::ListEditor> keyedNames(db::Database &db, const QString &table,
                                           const QString &caption, int width,
                                           const QString &select) {
    using Kind = db::ListColumn::Kind;
    return std::make_unique<db::ListEditor>(
        db, table,
        QList<db::ListColumn>{{QStringLiteral("id"), QStringLiteral("ID"), Kind::Integer},
                              {table, caption, Kind::Text, width}},
        select);
}

} // namespace

QStringList namesOf(db::Database &db, const QString &sql, const QString &column,
                    const db::Params &params) {
    QStringList names;
    for (const db::Row &r : db.select(sql, params))
        if (!r.text(column).isEmpty()) names.append(r.text(column));
    return names;
}

QStringList locationNames(db::Database &db) {
    return namesOf(db, kLocations, QStringLiteral("lhely"));
}

QStringList ownerCodes(db::Database &db) {
    return namesOf(db, kOwnerCodes, QStringLiteral("kvtarkod"));
}

std::unique_ptr<db::ListEditor> ownerCodeList(db::Database &db) {
    return keyedNames(db, QStringLiteral("kvtarkod"), QStringLiteral("Könyvtárkód"), 20,
                      kOwnerCodes);
}

std::unique_ptr<db::ListEditor> locationList(db::Database &db) {
    return keyedNames(db, QStringLiteral("lhely"), QStringLiteral("Lelőhely"), 60, kLocations);
}

} // namespace kodrix
