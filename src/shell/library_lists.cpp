#include "library_lists.h"

namespace kodrix {

namespace {

const QString kLocations = QStringLiteral("select * from lhely order by lhely collate HU_HU_ICU;");
const QString kOwnerCodes = QStringLiteral("select * from kvtarkod order by kvtarkod collate HU_HU_ICU;");

} // namespace

QStringList namesOf(db::Database& db, const QString& sql, const QString& column, const db::Params& params) {
    QStringList names;
    for (const db::Row& r : db.select(sql, params))
        if (!r.text(column).isEmpty()) names.append(r.text(column));
    return names;
}

QStringList locationNames(db::Database& db) { return namesOf(db, kLocations, QStringLiteral("lhely")); }

QStringList ownerCodes(db::Database& db) { return namesOf(db, kOwnerCodes, QStringLiteral("kvtarkod")); }

std::unique_ptr<db::ListEditor> ownerCodeList(db::Database& db) {
    using Kind = db::ListColumn::Kind;
    return std::make_unique<db::ListEditor>(
        db, QStringLiteral("kvtarkod"),
        QList<db::ListColumn>{{QStringLiteral("id"), QStringLiteral("ID"), Kind::Integer},
                              {QStringLiteral("kvtarkod"), QStringLiteral("Könyvtárkód"), Kind::Text, 20}},
        kOwnerCodes);
}

std::unique_ptr<db::ListEditor> locationList(db::Database& db) {
    using Kind = db::ListColumn::Kind;
    return std::make_unique<db::ListEditor>(
        db, QStringLiteral("lhely"),
        QList<db::ListColumn>{{QStringLiteral("id"), QStringLiteral("ID"), Kind::Integer},
                              {QStringLiteral("lhely"), QStringLiteral("Lelőhely"), Kind::Text, 60}},
        kLocations);
}

} // namespace kodrix
