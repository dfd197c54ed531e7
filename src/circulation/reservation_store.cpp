/*
 * Holds the SQL for the elojegyz reservations table, and for the reader, record and loan lookups
 * that reservations need. Each method runs one statement on the database the store was built with
 * and binds its arguments as named parameters. list is put together from a fixed head that joins
 * each reservation to its reader, an optional letter filter, and a tail per order taken from
 * shapeOf.
 */
#include "reservation_store.h"

#include "schema_tables.h"

#include <algorithm>
#include <iterator>

namespace kodrix::circulation {

namespace {

// How the list is read in an order: the column the typed letters filter (none where the order
// takes no letters), and the end of the statement.
struct ListShape {
    // The qualified column that the lower-cased letter filter applies to, or null when the order
    // takes no letters.
    const char *letters;
    // The text appended after the where clause: an optional extra condition, then the order by.
    const char *rest;
};

const ListShape &shapeOf(ReservationOrder order) {
    // The rows follow the ReservationOrder enumerators one for one, Date first and Newest last, so
    // a new enumerator needs a row in the same place. InLibrary's tail starts with an extra
    // condition, so it lists only rows with vissza='1', ordered by title.
    static const ListShape shapes[] = {
        {nullptr, " order by elojegyz.datum desc, elojegyz.id desc"},
        {"elojegyz.szerzo",
         " order by elojegyz.szerzo collate HU_HU_ICU, elojegyz.cim collate HU_HU_ICU"},
        {"elojegyz.cim", " order by elojegyz.cim collate HU_HU_ICU"},
        {"olvaso.nev", " order by olvaso.nev collate HU_HU_ICU, elojegyz.szerzo collate HU_HU_ICU"},
        {nullptr, " and elojegyz.vissza='1' order by elojegyz.cim collate HU_HU_ICU"},
        {nullptr, " order by elojegyz.id desc"}};
    // A value outside the enum's range is clamped to the first or last shape; for example, int 9
    // selects the Newest shape.
    return shapes[std::clamp(int(order), 0, int(std::size(shapes)) - 1)];
}

} // namespace

bool ReservationStore::takesLetters(ReservationOrder order) {
    return shapeOf(order).letters != nullptr;
}

db::Rows ReservationStore::list(ReservationOrder order, const QString &pattern) {
    QString sql = QStringLiteral(
        "select olvaso.nev, olvaso.vonalkod, elojegyz.szerzo, elojegyz.cim, elojegyz.doktipus, "
        "elojegyz.kotet, elojegyz.datum, elojegyz.vissza, elojegyz.id from elojegyz, olvaso "
        "where olvaso.id=elojegyz.olvid");
    const ListShape &shape = shapeOf(order);
    db::Params params;
    // The filter is added only when a pattern is given and the order names a column. For Date,
    // InLibrary and Newest the pattern is ignored.
    if (!pattern.isEmpty() && shape.letters) {
        // The column is lower-cased in SQL while the pattern is bound as given, so the caller
        // passes it in lower case. For example, Title with pattern p gives "… and
        // lower(elojegyz.cim) like :p order by elojegyz.cim collate HU_HU_ICU".
        sql += QStringLiteral(" and lower(%1) like :p").arg(QLatin1String(shape.letters));
        params.insert(QStringLiteral("p"), pattern);
    }
    // The tail comes after the filter, so InLibrary's "and vissza='1'" still falls inside the
    // where clause, ahead of its order by.
    return db_.select(sql + QLatin1String(shape.rest), params);
}

db::Rows ReservationStore::readersByBarcode(const QString &barcode) {
    // A text longer than the column is turned away before any query and yields no readers, the
    // same as no match.
    if (!db::fitsColumn(QStringLiteral("olvaso"), QStringLiteral("vonalkod"), barcode)) return {};
    return db_.select(QStringLiteral("Select * from olvaso where vonalkod=:v;"),
                      {{QStringLiteral("v"), barcode}});
}

db::Rows ReservationStore::readersByName(const QString &name) {
    if (!db::fitsColumn(QStringLiteral("olvaso"), QStringLiteral("nev"), name)) return {};
    return db_.select(QStringLiteral("Select * from olvaso where nev=:n;"),
                      {{QStringLiteral("n"), name}});
}

std::optional<db::Row> ReservationStore::copyRecord(const QString &barcode) {
    // Gives nothing when no copy has the barcode or its konyv record is missing; only the first
    // row found is taken.
    return db_.selectFirst(
        QStringLiteral("select szerzo,fc,ac,kotszam from konyv,kpld where kpld.vonalkod=:v and "
                       "konyv.id=kpld.id;"),
        {{QStringLiteral("v"), barcode}});
}

std::optional<db::Row> ReservationStore::titleRecord(const QString &title) {
    return db_.selectFirst(QStringLiteral("select szerzo,ac from konyv where fc=:f;"),
                           {{QStringLiteral("f"), title}});
}

// The pattern is used with like exactly as given, so the caller supplies any wildcards. "first 1"
// stops at one row, because only existence is asked.
bool ReservationStore::titleOnLoan(const QString &pattern) {
    return db_
        .selectFirst(QStringLiteral("select first 1 id from kolcson where cim like :p;"),
                     {{QStringLiteral("p"), pattern}})
        .has_value();
}

std::optional<db::Row> ReservationStore::byId(qint64 id) {
    return db_.selectFirst(QStringLiteral("select * from elojegyz where id=:id;"),
                           {{QStringLiteral("id"), id}});
}

qint64 ReservationStore::nextId() {
    return db_.nextId(QStringLiteral("elojegyz"));
}

void ReservationStore::insert(const db::Params &values) {
    db_.exec(
        QStringLiteral("insert into elojegyz (id,olvid,szerzo,cim,alcim,kotet,doktipus,megj,datum,"
                       "vissza) values (:id,:olvid,:szerzo,:cim,:alcim,:kotet,:doktipus,:megj,"
                       ":datum,:vissza)"),
        values);
}

void ReservationStore::update(const db::Params &values) {
    db_.exec(
        QStringLiteral("update elojegyz set olvid=:olvid, szerzo=:szerzo, cim=:cim, alcim=:alcim, "
                       "kotet=:kotet, doktipus=:doktipus, megj=:megj, vissza=:vissza where id=:id"),
        values);
}

void ReservationStore::remove(qint64 id) {
    db_.exec(QStringLiteral("delete from elojegyz where id=:id"), {{QStringLiteral("id"), id}});
}

db::Rows ReservationStore::ofType(const QString &loanType) {
    return db_.select(QStringLiteral("select id, olvid, szerzo, cim, megj from elojegyz where "
                                     "doktipus=:d order by datum, id"),
                      {{QStringLiteral("d"), loanType}});
}

db::Rows ReservationStore::ofReader(qint64 reader) {
    return db_.select(
        QStringLiteral("select szerzo, cim, megj from elojegyz where olvid=:o order by datum, id"),
        {{QStringLiteral("o"), reader}});
}

db::Rows ReservationStore::idsOf(const QString &title, qint64 reader) {
    return db_.select(QStringLiteral("select id from elojegyz where cim=:c and olvid=:o"),
                      {{QStringLiteral("c"), title}, {QStringLiteral("o"), reader}});
}

// The titles come trimmed and earliest first, by datum and then id.
QStringList ReservationStore::titlesBackFor(qint64 reader) {
    QStringList titles;
    for (const db::Row &r :
         db_.select(QStringLiteral("select cim from elojegyz where olvid=:id and vissza='1' "
                                   "order by datum, id"),
                    {{QStringLiteral("id"), reader}}))
        titles << r.text(QStringLiteral("cim")).trimmed();
    return titles;
}

// Setting vissza to '1' is what puts the reservation into the InLibrary list.
void ReservationStore::markBack(qint64 id) {
    db_.exec(QStringLiteral("update elojegyz set vissza='1' where id=:id"),
             {{QStringLiteral("id"), id}});
}

void ReservationStore::removeOfReader(qint64 reader) {
    db_.exec(QStringLiteral("delete from elojegyz where olvid=:id"),
             {{QStringLiteral("id"), reader}});
}

} // namespace kodrix::circulation
