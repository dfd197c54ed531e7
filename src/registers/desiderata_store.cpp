/*
 * Reads and writes the desiderata table desid, the acquisition place table beszhely and the
 * department table reszleg, and writes the first catalogue record (table konyv) of an arrived
 * item. Every query goes through the held db::Database. Rows come in through fromRow, which turns
 * one result row into a Desideratum, and go out through paramsOf, which binds every column by
 * name, so insert and modify share one mapping. Text searches lower-case the typed text and wrap
 * it in % through pattern. List orders pass through the safeOrder whitelist before they are pasted
 * into a statement.
 */
#include "desiderata_store.h"

#include "index_rebuild.h"
#include "list_editor.h"

#include "database.h"

namespace kodrix {

// Builds an editor over beszhely with an integer id column and the place name column, filled by a
// select sorted by name; the caller owns the returned editor.
std::unique_ptr<db::ListEditor> acquisitionPlaceList(db::Database &db) {
    return std::make_unique<db::ListEditor>(
        db, QStringLiteral("beszhely"),
        QList<db::ListColumn>{
            {QStringLiteral("id"), QStringLiteral("ID"), db::ListColumn::Kind::Integer},
            {QStringLiteral("beszhely"), QStringLiteral("Beszerzési hely")}},
        QStringLiteral("select * from beszhely order by beszhely"));
}

namespace {

// Copies every desid column into a Desideratum by name. id, db and ar stay variants, so a null
// column stays null, and stored is set to mark the result as read from the table.
Desideratum fromRow(const db::Row &r) {
    Desideratum d;
    d.id = r.value(QStringLiteral("id"));
    d.doktipus = r.text(QStringLiteral("doktipus"));
    d.szerzo = r.text(QStringLiteral("szerzo"));
    d.cim = r.text(QStringLiteral("cim"));
    d.kiado = r.text(QStringLiteral("kiado"));
    d.kiadev = r.text(QStringLiteral("kiadev"));
    d.beszhely = r.text(QStringLiteral("beszhely"));
    d.megj = r.text(QStringLiteral("megj"));
    d.datum = r.date(QStringLiteral("datum"));
    d.lhely = r.text(QStringLiteral("lhely"));
    d.statusz = r.text(QStringLiteral("statusz"));
    d.db = r.value(QStringLiteral("db"));
    d.ar = r.value(QStringLiteral("ar"));
    d.kvtaros = r.text(QStringLiteral("kvtaros"));
    d.arhiv = r.text(QStringLiteral("arhiv"));
    d.stored = true;
    return d;
}

// Keeps the query's result order, one Desideratum per row; an empty result gives an empty vector.
std::vector<Desideratum> rowsOf(const db::Rows &rows) {
    std::vector<Desideratum> out;
    for (const db::Row &r : rows)
        out.push_back(fromRow(r));
    return out;
}

// Empty text is bound as null, so a blank field is stored as NULL rather than as an empty string.
QVariant textOrNull(const QString &text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Binds all fifteen columns under the names the insert and update statements use. An invalid date
// is bound as null, and db and ar are bound as they are, so they may be null too.
db::Params paramsOf(const Desideratum &d) {
    return {{QStringLiteral("id"), d.id},
            {QStringLiteral("doktipus"), textOrNull(d.doktipus)},
            {QStringLiteral("szerzo"), textOrNull(d.szerzo)},
            {QStringLiteral("cim"), textOrNull(d.cim)},
            {QStringLiteral("kiado"), textOrNull(d.kiado)},
            {QStringLiteral("kiadev"), textOrNull(d.kiadev)},
            {QStringLiteral("beszhely"), textOrNull(d.beszhely)},
            {QStringLiteral("megj"), textOrNull(d.megj)},
            {QStringLiteral("datum"), d.datum.isValid() ? QVariant(d.datum) : QVariant()},
            {QStringLiteral("lhely"), textOrNull(d.lhely)},
            {QStringLiteral("statusz"), textOrNull(d.statusz)},
            {QStringLiteral("db"), d.db},
            {QStringLiteral("ar"), d.ar},
            {QStringLiteral("kvtaros"), textOrNull(d.kvtaros)},
            {QStringLiteral("arhiv"), textOrNull(d.arhiv)}};
}

// Turns the text into a substring pattern for like against a lower()'d column: "Egri" becomes
// "%egri%". Empty text gives "%%", which matches every non-null value.
QString pattern(const QString &text) {
    return QLatin1Char('%') + text.toLower() + QLatin1Char('%');
}

// The orders a list may be asked in; anything else is not pasted into the statement.
QString safeOrder(const QString &order) {
    // The whitelist compares the exact text, spaces included. "doktipus, cim" passes unchanged,
    // while "doktipus,cim" or any other text falls back to "doktipus, cim".
    static const QStringList allowed = {
        QStringLiteral("doktipus, szerzo"),   QStringLiteral("doktipus, cim"),
        QStringLiteral("doktipus, beszhely"), QStringLiteral("doktipus, datum, szerzo"),
        QStringLiteral("doktipus, lhely"),    QStringLiteral("kvtaros, doktipus, cim"),
        QStringLiteral("datum desc")};
    return allowed.contains(order) ? order : QStringLiteral("doktipus, cim");
}

} // namespace

// The text is trimmed before it becomes a pattern. Archived rows are not filtered out, and the
// result is sorted by the searched column.
std::vector<Desideratum> DesiderataStore::search(Field field, const QString &text) {
    const QString sql = field == Field::Title
                            ? QStringLiteral("Select * from desid where lower(cim) like :p "
                                             "order by cim")
                            : QStringLiteral("Select * from desid where lower(szerzo) like :p "
                                             "order by szerzo");
    return rowsOf(db_.select(sql, {{QStringLiteral("p"), pattern(text.trimmed())}}));
}

// Matches only rows whose datum is later than after and whose doktipus equals the given type
// exactly; a row with a null datum never passes the comparison. Unlike search, the text goes into
// the pattern untrimmed.
std::vector<Desideratum> DesiderataStore::similar(const QString &text, const QString &doktipus,
                                                  const QDate &after) {
    return rowsOf(db_.select(QStringLiteral("Select * from desid where lower(cim) like :p and "
                                            "datum>:after and doktipus=:t"),
                             {{QStringLiteral("p"), pattern(text)},
                              {QStringLiteral("after"), after},
                              {QStringLiteral("t"), doktipus}}));
}

// For each matching konyv record, one extra query fetches its copies in sorszam order, so each
// CatalogueMatch carries its inventory numbers and statuses. A record with no copies gets an empty
// copies list.
std::vector<CatalogueMatch> DesiderataStore::catalogueMatches(const QString &text,
                                                              const QString &doktipus) {
    std::vector<CatalogueMatch> out;
    for (const db::Row &r :
         db_.select(QStringLiteral("Select id,szerzo,fc,doktipus from konyv where lower(fc) "
                                   "like :p and doktipus=:t"),
                    {{QStringLiteral("p"), pattern(text)}, {QStringLiteral("t"), doktipus}})) {
        CatalogueMatch m{r.text(QStringLiteral("szerzo")), r.text(QStringLiteral("fc")), {}};
        for (const db::Row &c :
             db_.select(QStringLiteral("Select lszam,statusz from kpld where id=:id order by "
                                       "sorszam"),
                        {{QStringLiteral("id"), r.value(QStringLiteral("id"))}}))
            m.copies.emplace_back(c.toLongLong(QStringLiteral("lszam")),
                                  c.text(QStringLiteral("statusz")));
        out.push_back(m);
    }
    return out;
}

// arhiv is null marks a row still on the wish list; archive sets it to 'i'.
std::vector<Desideratum> DesiderataStore::wishListOf(const QString &librarian) {
    return rowsOf(db_.select(QStringLiteral("Select * from desid where arhiv is null and "
                                            "kvtaros=:k order by datum desc"),
                             {{QStringLiteral("k"), librarian}}));
}

// The order reaches the statement only through safeOrder, so an unknown order text sorts by
// "doktipus, cim".
std::vector<Desideratum> DesiderataStore::wishList(const QString &order) {
    return rowsOf(db_.select(QStringLiteral("Select * from desid where arhiv is null order by ") +
                             safeOrder(order)));
}

// Uses the same whitelist as the wish list and returns only rows with arhiv='i'.
std::vector<Desideratum> DesiderataStore::archived(const QString &order) {
    return rowsOf(db_.select(QStringLiteral("Select * from desid where arhiv='i' order by ") +
                             safeOrder(order)));
}

// Each field searches its own column among archived rows. Author and title results are sorted by
// that column, and librarian results come newest first. The text is not trimmed here.
std::vector<Desideratum> DesiderataStore::searchArchive(ArchiveField field, const QString &text) {
    QString sql;
    switch (field) {
    case ArchiveField::Author:
        sql = QStringLiteral("Select * from desid where lower(szerzo) like :p and arhiv='i' "
                             "order by szerzo");
        break;
    case ArchiveField::Librarian:
        sql = QStringLiteral("Select * from desid where lower(kvtaros) like :p and arhiv='i' "
                             "order by datum desc");
        break;
    case ArchiveField::Title:
        sql = QStringLiteral("Select * from desid where lower(cim) like :p and arhiv='i' "
                             "order by cim");
        break;
    }
    return rowsOf(db_.select(sql, {{QStringLiteral("p"), pattern(text)}}));
}

double DesiderataStore::priceTotal() {
    return db_.scalar(QStringLiteral("select sum(ar) from desid")).toDouble();
}

qint64 DesiderataStore::nextId() {
    return db_.nextId(QStringLiteral("desid"));
}

void DesiderataStore::insert(const Desideratum &row) {
    db_.exec(QStringLiteral("insert into desid (id, doktipus, szerzo, cim, kiado, kiadev, "
                            "beszhely, megj, datum, lhely, statusz, db, ar, kvtaros, arhiv) "
                            "values (:id, :doktipus, :szerzo, :cim, :kiado, :kiadev, :beszhely, "
                            ":megj, :datum, :lhely, :statusz, :db, :ar, :kvtaros, :arhiv)"),
             paramsOf(row));
}

// Writes every column, arhiv and kvtaros included, so the row passed must carry their current
// values or they are overwritten.
void DesiderataStore::modify(const Desideratum &row) {
    db_.exec(QStringLiteral("update desid set doktipus=:doktipus, szerzo=:szerzo, cim=:cim, "
                            "kiado=:kiado, kiadev=:kiadev, beszhely=:beszhely, megj=:megj, "
                            "datum=:datum, lhely=:lhely, statusz=:statusz, db=:db, ar=:ar, "
                            "kvtaros=:kvtaros, arhiv=:arhiv where id=:id"),
             paramsOf(row));
}

void DesiderataStore::remove(qint64 id) {
    db_.exec(QStringLiteral("delete from desid where id=:id"), {{QStringLiteral("id"), id}});
}

// Runs one update statement per id; an empty list changes nothing.
void DesiderataStore::archive(const QList<qint64> &ids) {
    for (qint64 id : ids)
        db_.exec(QStringLiteral("update desid set arhiv='i' where id=:id"),
                 {{QStringLiteral("id"), id}});
}

// Counts every row, archived or not, whose datum is before day; rows with a null datum are not
// counted.
int DesiderataStore::countOlderThan(const QDate &day) {
    return db_
        .scalar(QStringLiteral("select count(*) from desid where datum<:d"),
                {{QStringLiteral("d"), day}})
        .toInt();
}

// Deletes the same rows countOlderThan counts, archived and non-archived alike, so a caller can
// show that count before deleting.
int DesiderataStore::removeOlderThan(const QDate &day) {
    return db_.exec(QStringLiteral("delete from desid where datum<:d"),
                    {{QStringLiteral("d"), day}});
}

// Skips rows with an empty name. The query has no order by, so the names come in whatever order
// the database returns.
QStringList DesiderataStore::places() {
    QStringList out;
    for (const db::Row &r : db_.select(QStringLiteral("select beszhely from beszhely")))
        if (!r.text(QStringLiteral("beszhely")).isEmpty())
            out.append(r.text(QStringLiteral("beszhely")));
    return out;
}

// Requires an exact match on the whole name.
bool DesiderataStore::hasPlace(const QString &place) {
    return db_.scalar(QStringLiteral("select count(*) from beszhely where beszhely=:b"),
                      {{QStringLiteral("b"), place}})
               .toInt() > 0;
}

// Takes the key from db_.nextId for beszhely. The check for an existing name belongs to hasPlace,
// not to this method.
void DesiderataStore::addPlace(const QString &place) {
    db_.exec(QStringLiteral("insert into beszhely (id, beszhely) values (:id, :b)"),
             {{QStringLiteral("id"), db_.nextId(QStringLiteral("beszhely"))},
              {QStringLiteral("b"), place}});
}

// A name that is blank after trimming is skipped, but a kept name is appended untrimmed.
QStringList DesiderataStore::departments() {
    QStringList out;
    for (const db::Row &r : db_.select(QStringLiteral("select reszleg from reszleg")))
        if (!r.text(QStringLiteral("reszleg")).trimmed().isEmpty())
            out.append(r.text(QStringLiteral("reszleg")));
    return out;
}

// Both the title (fc) and the year must match exactly.
bool DesiderataStore::inCatalogue(const QString &title, const QString &year) {
    return db_.scalar(QStringLiteral("select count(*) from konyv where fc=:c and kiadev=:y"),
                      {{QStringLiteral("c"), title}, {QStringLiteral("y"), year}})
               .toInt() > 0;
}

// Writes the new konyv row and its index entries inside one db::Transaction, which is committed
// only after both. The document type is always "Könyv" whatever the wish's doktipus. The publisher
// goes into kiadas, the wish's date into rdatum and the librarian into kvtaros1.
qint64 DesiderataStore::addCatalogueRecord(const Desideratum &item, const QString &librarian) {
    db::Transaction transaction(db_);
    const qint64 id = db_.nextId(QStringLiteral("konyv"));
    db_.exec(QStringLiteral("insert into konyv (id, doktipus, fc, szerzo, kiadas, kiadev, ar, "
                            "rdatum, kvtaros1) values (:id, :t, :fc, :szerzo, :kiadas, :kiadev, "
                            ":ar, :rdatum, :k)"),
             {{QStringLiteral("id"), id},
              {QStringLiteral("t"), QStringLiteral("Könyv")},
              {QStringLiteral("fc"), item.cim},
              {QStringLiteral("szerzo"), textOrNull(item.szerzo)},
              {QStringLiteral("kiadas"), textOrNull(item.kiado)},
              {QStringLiteral("kiadev"), textOrNull(item.kiadev)},
              {QStringLiteral("ar"), item.ar},
              {QStringLiteral("rdatum"), item.datum.isValid() ? QVariant(item.datum) : QVariant()},
              {QStringLiteral("k"), librarian}});
    // The new record is found by its author and title at once, as a catalogued one is.
    AuthorFields authors;
    // Only the author and the title are filled in; every other part of the two index structures
    // stays default.
    authors.szerzo = item.szerzo;
    TitleFields titles;
    titles.fc = item.cim;
    rebuildIndexEntries(db_, id, QStringLiteral("Könyv"), authors, titles, true, true);
    // The commit comes last, so the returned key belongs to a record whose index entries were
    // written in the same transaction.
    transaction.commit();
    return id;
}

} // namespace kodrix
