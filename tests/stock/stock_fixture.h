#pragma once

#include "database.h"

#include <QStringList>
#include <QVariantMap>

namespace kodrix::test {

// Writes a row with the given columns (names from the test itself, values bound).
inline void insertRow(db::Database &db, const QString &table, const QVariantMap &fields) {
    QStringList names, places;
    db::Params params;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        names.append(it.key());
        places.append(QLatin1Char(':') + it.key());
        params.insert(it.key(), it.value());
    }
    db.exec(QStringLiteral("insert into %1 (%2) values (%3)")
                .arg(table, names.join(QLatin1Char(',')), places.join(QLatin1Char(','))),
            params);
}

// A record (konyv) with the given id and fields; a book unless the fields say otherwise.
inline void addRecord(db::Database &db, int id, QVariantMap fields) {
    fields.insert(QStringLiteral("id"), id);
    if (!fields.contains(QStringLiteral("doktipus")))
        fields.insert(QStringLiteral("doktipus"), QStringLiteral("Könyv"));
    insertRow(db, QStringLiteral("konyv"), fields);
}

// A copy (kpld) of record `id` with the given key and fields.
inline void addCopy(db::Database &db, int sorszam, int id, QVariantMap fields) {
    fields.insert(QStringLiteral("sorszam"), sorszam);
    fields.insert(QStringLiteral("id"), id);
    insertRow(db, QStringLiteral("kpld"), fields);
}

// The sample records most stock tests share; `fields` adds columns or overrides these.
// Record 1: Arany János: Toldi, subject 894.
inline void addToldi(db::Database &db, QVariantMap fields) {
    fields.insert(QStringLiteral("szerzo"), fields.value(QStringLiteral("szerzo"), "Arany János"));
    fields.insert(QStringLiteral("fc"), fields.value(QStringLiteral("fc"), "Toldi"));
    fields.insert(QStringLiteral("szakj"), fields.value(QStringLiteral("szakj"), "894"));
    addRecord(db, 1, fields);
}

// Record 2: Csáth Géza: Ópium.
inline void addOpium(db::Database &db, QVariantMap fields = {}) {
    fields.insert(QStringLiteral("szerzo"), fields.value(QStringLiteral("szerzo"), "Csáth Géza"));
    fields.insert(QStringLiteral("fc"), fields.value(QStringLiteral("fc"), "Ópium"));
    addRecord(db, 2, fields);
}

// Record 3: an AV document, Film, priced 2000.
inline void addFilm(db::Database &db, QVariantMap fields = {}) {
    fields.insert(QStringLiteral("doktipus"), QStringLiteral("AV"));
    fields.insert(QStringLiteral("fc"), QStringLiteral("Film"));
    fields.insert(QStringLiteral("ar"), fields.value(QStringLiteral("ar"), 2000));
    addRecord(db, 3, fields);
}

} // namespace kodrix::test
