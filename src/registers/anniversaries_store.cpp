/*
 * Reads and writes rows of the `evfordulo` table through the shared database object. Each query's
 * result goes through rowsOf, which turns it into Anniversary values marked as stored. insert and
 * modify both bind the same named parameters built by paramsOf, where an empty text is bound as
 * null. Keys come from the database's nextId for this table, and insert binds whatever id the row
 * holds at that moment.
 */
#include "anniversaries_store.h"

#include "database.h"

namespace kodrix {

namespace {

// Every row read here is marked stored because it came from the table. id keeps the column's
// QVariant as it is, while each text column is read through db::Row::text.
std::vector<Anniversary> rowsOf(const db::Rows &rows) {
    std::vector<Anniversary> out;
    for (const db::Row &r : rows) {
        Anniversary a;
        a.id = r.value(QStringLiteral("id"));
        a.kategoria = r.text(QStringLiteral("kategoria"));
        a.nev = r.text(QStringLiteral("nev"));
        a.ev = r.text(QStringLiteral("ev"));
        a.ho = r.text(QStringLiteral("ho"));
        a.nap = r.text(QStringLiteral("nap"));
        a.leiras = r.text(QStringLiteral("leiras"));
        a.kepfile = r.text(QStringLiteral("kepfile"));
        a.forras = r.text(QStringLiteral("forras"));
        a.stored = true;
        out.push_back(a);
    }
    return out;
}

// A blank field is stored as NULL rather than as an empty string. A text of only spaces is not
// empty, so it is stored as it stands.
QVariant textOrNull(const QString &text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// insert and modify share these nine names; modify uses id only in its where clause.
db::Params paramsOf(const Anniversary &a) {
    return {{QStringLiteral("id"), a.id},
            {QStringLiteral("kategoria"), textOrNull(a.kategoria)},
            {QStringLiteral("nev"), textOrNull(a.nev)},
            {QStringLiteral("ev"), textOrNull(a.ev)},
            {QStringLiteral("ho"), textOrNull(a.ho)},
            {QStringLiteral("nap"), textOrNull(a.nap)},
            {QStringLiteral("leiras"), textOrNull(a.leiras)},
            {QStringLiteral("kepfile"), textOrNull(a.kepfile)},
            {QStringLiteral("forras"), textOrNull(a.forras)}};
}

} // namespace

// Both sides are lowered, so the case does not matter. Example: start "Kis" binds "kis%", which
// matches "Kiss" and "KISFALUDY". An empty start binds "%" and returns every row, and a "%" or "_"
// typed into start acts as a wildcard.
std::vector<Anniversary> AnniversaryStore::byName(const QString &start) {
    return rowsOf(db_.select(QStringLiteral("Select * from evfordulo where lower(nev) like :p "
                                            "order by nev"),
                             {{QStringLiteral("p"), start.toLower() + QLatin1Char('%')}}));
}

std::vector<Anniversary> AnniversaryStore::all() {
    return rowsOf(db_.select(QStringLiteral("Select * from evfordulo order by ev, ho, nap")));
}

// Example: first 3 and second 8 bind "%3" and "%8", which match years such as 1873 and 1928. The
// test is on the last character of ev as stored.
std::vector<Anniversary> AnniversaryStore::yearsEndingIn(int first, int second) {
    return rowsOf(
        db_.select(QStringLiteral("Select * from evfordulo where ev like :a or ev like :b "
                                  "order by ev, ho, nap"),
                   {{QStringLiteral("a"), QStringLiteral("%%1").arg(first)},
                    {QStringLiteral("b"), QStringLiteral("%%1").arg(second)}}));
}

// A key that is not in the table gives an empty vector.
std::vector<Anniversary> AnniversaryStore::byId(qint64 id) {
    return rowsOf(db_.select(QStringLiteral("select * from evfordulo where id=:id"),
                             {{QStringLiteral("id"), id}}));
}

qint64 AnniversaryStore::nextId() {
    return db_.nextId(QStringLiteral("evfordulo"));
}

void AnniversaryStore::insert(const Anniversary &row) {
    db_.exec(QStringLiteral("insert into evfordulo (id, kategoria, nev, ev, ho, nap, leiras, "
                            "kepfile, forras) values (:id, :kategoria, :nev, :ev, :ho, :nap, "
                            ":leiras, :kepfile, :forras)"),
             paramsOf(row));
}

void AnniversaryStore::modify(const Anniversary &row) {
    db_.exec(QStringLiteral("Update evfordulo set kategoria=:kategoria, nev=:nev, ev=:ev, "
                            "ho=:ho, nap=:nap, leiras=:leiras, kepfile=:kepfile, "
                            "forras=:forras where id=:id"),
             paramsOf(row));
}

void AnniversaryStore::remove(qint64 id) {
    db_.exec(QStringLiteral("delete from evfordulo where id=:id"), {{QStringLiteral("id"), id}});
}

} // namespace kodrix
