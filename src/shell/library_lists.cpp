/*
 * Supplies the library's own lookup lists to the windows in two forms: plain name lists read
 * through namesOf, and db::ListEditor grids for the library data window. The location and
 * owner-code lists share one select statement between both forms, so the offered names and the
 * editable grid come out in the same order. Each editor is handed its table, its columns and its
 * select. The catalogue server editor is also given defaults for new rows.
 */
#include "library_lists.h"

namespace kodrix {

namespace {

// Both selects sort with the HU_HU_ICU collation, so accented names fall in Hungarian alphabetical
// order rather than code-point order. The same text feeds the name list and the editor.
const QString kLocations = QStringLiteral("select * from lhely order by lhely collate HU_HU_ICU;");
const QString kOwnerCodes =
    QStringLiteral("select * from kvtarkod order by kvtarkod collate HU_HU_ICU;");

// A list of names of one column named as its table, shown with its "ID".
std::unique_ptr<db::ListEditor> keyedNames(db::Database &db, const QString &table,
                                           const QString &caption, int width,
                                           const QString &select) {
    using Kind = db::ListColumn::Kind;
    // The grid has two columns: the integer "id" key, captioned "ID", and a text column whose
    // database name equals the table's. So lhely and kvtarkod each keep their names in a column of
    // their own name, and `width` sizes that column only.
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
    // Rows keep the statement's order and a row with an empty value adds nothing, so rows "A", "",
    // "B" give ["A", "B"].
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

std::unique_ptr<db::ListEditor> catalogueServerList(db::Database &db) {
    using Kind = db::ListColumn::Kind;
    // The "id" column is captioned "Sorrend" and the select orders by it, so the ID typed into a
    // row sets where that server stands in the list.
    auto list = std::make_unique<db::ListEditor>(
        db, QStringLiteral("katszerver"),
        QList<db::ListColumn>{
            {QStringLiteral("id"), QStringLiteral("Sorrend"), Kind::Integer},
            {QStringLiteral("host"), QStringLiteral("Kiszolgáló"), Kind::Text, 100},
            {QStringLiteral("port"), QStringLiteral("Port"), Kind::Integer},
            {QStringLiteral("adatbazis"), QStringLiteral("Adatbázis"), Kind::Text, 100},
            {QStringLiteral("formatum"), QStringLiteral("Rekordformátum"), Kind::Text, 10},
            {QStringLiteral("karakter"), QStringLiteral("Karakterkészlet"), Kind::Text, 10},
            {QStringLiteral("protokoll"), QStringLiteral("Protokoll"), Kind::Text, 10}},
        QStringLiteral("select * from katszerver order by id;"));
    list->setDefaults({{QStringLiteral("port"), 210},
                       {QStringLiteral("formatum"), QStringLiteral("USMARC")},
                       {QStringLiteral("karakter"), QStringLiteral("UTF-8")},
                       {QStringLiteral("protokoll"), QStringLiteral("Z39.50")}});
    return list;
}

std::unique_ptr<db::ListEditor> locationList(db::Database &db) {
    return keyedNames(db, QStringLiteral("lhely"), QStringLiteral("Lelőhely"), 60, kLocations);
}

} // namespace kodrix
