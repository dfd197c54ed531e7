#pragma once

#include "library_builder.h"

namespace kodrix::test {

// The sample records most stock tests share; `more` adds columns or overrides these.
// Record 1: Arany János: Toldi, subject 894.
inline Book toldi(QVariantMap more = {}) {
    more.insert(QStringLiteral("szakj"), more.value(QStringLiteral("szakj"), "894"));
    return {.id = 1,
            .author = QStringLiteral("Arany János"),
            .title = QStringLiteral("Toldi"),
            .more = more};
}

// Record 2: Csáth Géza: Ópium.
inline Book opium(QVariantMap more = {}) {
    return {.id = 2,
            .author = QStringLiteral("Csáth Géza"),
            .title = QStringLiteral("Ópium"),
            .more = more};
}

// Record 3: an AV document, Film, priced 2000.
inline Book film(QVariantMap more = {}) {
    more.insert(QStringLiteral("ar"), more.value(QStringLiteral("ar"), 2000));
    return {.id = 3, .type = QStringLiteral("AV"), .title = QStringLiteral("Film"), .more = more};
}

// The same written at once, a row at a time.
inline void insertRow(db::Database &db, const QString &table, const QVariantMap &fields) {
    LibraryBuilder(db).row(table, fields);
}
inline void addRecord(db::Database &db, int id, const QVariantMap &fields) {
    LibraryBuilder(db).book({.id = id, .more = fields});
}
inline void addCopy(db::Database &db, int sorszam, int id, const QVariantMap &fields) {
    LibraryBuilder(db).copy({.key = sorszam, .book = id, .more = fields});
}
inline void addToldi(db::Database &db, const QVariantMap &fields) {
    LibraryBuilder(db).book(toldi(fields));
}
inline void addOpium(db::Database &db, const QVariantMap &fields = {}) {
    LibraryBuilder(db).book(opium(fields));
}
inline void addFilm(db::Database &db, const QVariantMap &fields = {}) {
    LibraryBuilder(db).book(film(fields));
}

} // namespace kodrix::test
