/*
 * Reads and writes periodicals (periodika) and the tables hanging off them: the title index pcim,
 * the editor index pszerzo, subscriptions pelofiz and issues pcardex. save writes the record
 * through storeStamped and rebuilds both indexes inside one transaction; remove deletes the
 * dependent rows before the periodical itself in another. The free functions give the supplier
 * list editor, the record's column list and the creator/modifier stamping the folder shares.
 */
#include "periodical_store.h"

#include "money.h"
#include "schema_tables.h"
#include "text_cut.h"
#include "title_index.h"

namespace kodrix::periodicals {

// Editable list over ceg: an integer id column and the company name, ordered by Hungarian
// collation with the key breaking ties.
std::unique_ptr<db::ListEditor> supplierList(db::Database &db) {
    return std::make_unique<db::ListEditor>(
        db, QStringLiteral("ceg"),
        QList<db::ListColumn>{
            {QStringLiteral("id"), QStringLiteral("id"), db::ListColumn::Kind::Integer},
            {QStringLiteral("cegnev"), QStringLiteral("Cégnév")}},
        QStringLiteral("select * from ceg order by cegnev collate HU_HU_ICU, id"));
}

namespace {

const QString kId = QStringLiteral("id");

// Turns a typed value into what its column stores: text blank after trimming becomes null;
// nyilvszam becomes an integer (toLongLong gives 0 for non-numeric text); elofizar goes through
// parseAmount and is null when that fails; every other column gets the untrimmed text cut to the
// column's width.
QVariant stored(const QString &column, const QVariant &value) {
    const QString text = value.toString().trimmed();
    if (text.isEmpty()) return {};
    if (column == QLatin1String("nyilvszam")) return text.toLongLong();
    if (column == QLatin1String("elofizar")) {
        const auto amount = db::parseAmount(text);
        return amount ? QVariant(*amount) : QVariant();
    }
    return db::cutToColumn(QStringLiteral("periodika"), column, value.toString());
}

} // namespace

// Key 0 means insert: a new key from nextId plus the creator (kvtaros1) and creation date
// (rdatum). Any other key updates that row and stamps the modifier (kvtaros2) and date (mdatum).
// The key stored is returned, so a caller passing 0 learns the new one.
qint64 storeStamped(db::Database &db, const QString &table, qint64 id, db::Params params,
                    QStringList assignments, const QString &librarian, const QDate &today) {
    // Table and column names are this folder's own, never typed text.
    if (id == 0) {
        id = db.nextId(table);
        params.insert(kId, id);
        params.insert(QStringLiteral("kvtaros1"), librarian);
        params.insert(QStringLiteral("rdatum"), today);
        // Column list and placeholders come from the same keys, so they line up; e.g. keys fc and
        // id give "insert into periodika (fc,id) values (:fc,:id)".
        const QStringList columns = params.keys();
        db.exec(QStringLiteral("insert into %1 (%2) values (:%3)")
                    .arg(table, columns.join(QLatin1Char(',')), columns.join(QStringLiteral(",:"))),
                params);
    } else {
        params.insert(kId, id);
        params.insert(QStringLiteral("kvtaros2"), librarian);
        params.insert(QStringLiteral("mdatum"), today);
        // The caller's assignments cover only its own columns, so the modifier stamps are added
        // here; id is bound for the where clause only.
        assignments << QStringLiteral("kvtaros2=:kvtaros2") << QStringLiteral("mdatum=:mdatum");
        db.exec(QStringLiteral("update %1 set %2 where id=:id")
                    .arg(table, assignments.join(QLatin1Char(','))),
                params);
    }
    return id;
}

// The 36 columns that save writes; each one gets a parameter and an assignment, so a column
// missing from this list is never stored.
const QStringList &recordColumns() {
    static const QStringList columns = {
        "nyilvkod",  "nyilvszam", "fc",        "ac",       "melleklap", "elozmeny",
        "folyt",     "pc",        "pac",       "szer",     "szerk",     "kiadjel",
        "szam",      "testulet",  "kiadas",    "kiado",    "ter",       "kiadev",
        "megszun",   "indev",     "gyujtvege", "megj",     "sc",        "issn",
        "tszo",      "eto",       "utalo",     "elofizar", "pnem",      "per",
        "beszerzes", "nyelv",     "orszag",    "hordozo",  "szallito",  "szlaszam"};
    return columns;
}

// Returns the matching keys, empty when the text cannot be used for the chosen way of searching.
std::vector<qint64> PeriodicalStore::search(SearchBy by, const QString &text) {
    std::vector<qint64> ids;
    const QString typed = text.trimmed();
    db::Rows rows;
    switch (by) {
    case SearchBy::Title:
        // Case-insensitive prefix match: the lowered text with % appended is cut to 30 characters
        // before binding.
        rows = db_.select(QStringLiteral("select id from periodika where lower(fc) like :p "
                                         "order by fc collate HU_HU_ICU, id"),
                          {{QStringLiteral("p"), db::cutText(typed.toLower() + '%', 30)}});
        break;
    case SearchBy::RegisterNumber:
    case SearchBy::Key: {
        bool ok = false;
        const qint64 n = typed.toLongLong(&ok);
        // Non-numeric text finds nothing, with no query run.
        if (!ok) return ids;
        rows = db_.select(by == SearchBy::Key
                              ? QStringLiteral("select id from periodika where id=:n")
                              : QStringLiteral("select id from periodika where nyilvszam=:n "
                                               "order by id"),
                          {{QStringLiteral("n"), n}});
        break;
    }
    case SearchBy::Barcode: {
        // A barcode that does not fit the vonalkod column finds nothing, with no query run.
        if (!db::fitsColumn(QStringLiteral("pcardex"), QStringLiteral("vonalkod"), typed))
            return ids;
        const db::Rows issues =
            db_.select(QStringLiteral("select ujsagid from pcardex where vonalkod=:v"),
                       {{QStringLiteral("v"), typed}});
        // Only a barcode held by exactly one issue leads to a periodical; a shared barcode finds
        // none.
        if (issues.size() != 1) return ids;
        rows = db_.select(QStringLiteral("select id from periodika where id=:id"),
                          {{kId, issues.front().value(QStringLiteral("ujsagid"))}});
        break;
    }
    }
    for (const db::Row &r : rows)
        ids.push_back(r.toLongLong(kId));
    return ids;
}

// Moves from a key or register number to the nearest one on the given side; going back stops at 1,
// and equal values fall to the lowest key. E.g. from 10 backwards it takes the greatest value
// below 10 that is at least 1.
std::optional<qint64> PeriodicalStore::step(SearchBy by, qint64 from, int direction) {
    const QString column = by == SearchBy::Key ? kId : QStringLiteral("nyilvszam");
    const QString sql =
        direction < 0
            ? QStringLiteral("select first 1 id from periodika where %1<:n and %1>=1 "
                             "order by %1 desc, id")
            : QStringLiteral("select first 1 id from periodika where %1>:n order by %1, id");
    const auto row = db_.selectFirst(sql.arg(column), {{QStringLiteral("n"), from}});
    if (!row) return std::nullopt;
    return row->toLongLong(kId);
}

std::optional<db::Row> PeriodicalStore::load(qint64 id) {
    return db_.selectFirst(QStringLiteral("select * from periodika where id=:id"), {{kId, id}});
}

qint64 PeriodicalStore::save(qint64 id, const QVariantMap &values, const QString &librarian,
                             const QDate &today) {
    // The record and its index rows are committed together.
    db::Transaction t(db_);
    db::Params params;
    QStringList assignments;
    // Every listed column is written; a column absent from values becomes null through stored.
    for (const QString &column : recordColumns()) {
        params.insert(column, stored(column, values.value(column)));
        assignments.append(column + QStringLiteral("=:") + column);
    }
    id = storeStamped(db_, QStringLiteral("periodika"), id, params, assignments, librarian, today);
    // The index is built from the typed values, not the converted ones, and uses the key
    // storeStamped returned, so a new record is indexed too.
    rebuildIndex(id, values);
    t.commit();
    return id;
}

void PeriodicalStore::rebuildIndex(qint64 id, const QVariantMap &v) {
    // Old index rows go first so rebuilding never leaves duplicates behind.
    db_.exec(QStringLiteral("delete from pcim where id=:id"), {{kId, id}});
    const auto text = [&](const char *column) { return v.value(QLatin1String(column)).toString(); };
    // The index entries are drawn from the seven title fields.
    const QStringList titles =
        titleIndex({text("fc"), text("ac"), text("melleklap"), text("elozmeny"), text("folyt"),
                    text("pc"), text("pac")});
    for (const QString &title : titles)
        db_.exec(
            QStringLiteral("insert into pcim (sorszam,id,cim) values (:s,:id,:cim)"),
            {{QStringLiteral("s"), db_.nextId(QStringLiteral("pcim"), QStringLiteral("sorszam"))},
             {kId, id},
             {QStringLiteral("cim"),
              db::cutToColumn(QStringLiteral("pcim"), QStringLiteral("cim"), title)}});
    // The editors make the periodical findable by author.
    db_.exec(QStringLiteral("delete from pszerzo where id=:id"), {{kId, id}});
    for (const QString &name : editorNames(text("szer")))
        db_.exec(QStringLiteral("insert into pszerzo (id,szerzo) values (:id,:s)"),
                 {{kId, id},
                  {QStringLiteral("s"),
                   db::cutToColumn(QStringLiteral("pszerzo"), QStringLiteral("szerzo"), name)}});
}

// Issues, subscriptions and both indexes go before the periodika row, all inside one transaction.
void PeriodicalStore::remove(qint64 id) {
    db::Transaction t(db_);
    for (const char *sql :
         {"delete from pcardex where ujsagid=:id", "delete from pelofiz where ujsagid=:id",
          "delete from pcim where id=:id", "delete from pszerzo where id=:id",
          "delete from periodika where id=:id"})
        db_.exec(QString::fromLatin1(sql), {{kId, id}});
    t.commit();
}

std::vector<IndexedTitle> PeriodicalStore::titles(qint64 id) {
    std::vector<IndexedTitle> out;
    for (const db::Row &r :
         db_.select(QStringLiteral("select sorszam,cim from pcim where id=:id order by sorszam"),
                    {{kId, id}}))
        out.push_back({r.toLongLong(QStringLiteral("sorszam")), r.text(QStringLiteral("cim"))});
    return out;
}

// A positive sorszam rewrites that index row's text; otherwise a new row with a fresh sorszam is
// added under the periodical's key.
void PeriodicalStore::storeTitle(qint64 id, const IndexedTitle &title) {
    const QString cim = db::cutToColumn(QStringLiteral("pcim"), QStringLiteral("cim"), title.cim);
    // The update matches on sorszam alone; id is not consulted here.
    if (title.sorszam > 0)
        db_.exec(QStringLiteral("update pcim set cim=:cim where sorszam=:s"),
                 {{QStringLiteral("cim"), cim}, {QStringLiteral("s"), title.sorszam}});
    else
        db_.exec(
            QStringLiteral("insert into pcim (sorszam,id,cim) values (:s,:id,:cim)"),
            {{QStringLiteral("s"), db_.nextId(QStringLiteral("pcim"), QStringLiteral("sorszam"))},
             {kId, id},
             {QStringLiteral("cim"), cim}});
}

void PeriodicalStore::removeTitle(qint64 sorszam) {
    db_.exec(QStringLiteral("delete from pcim where sorszam=:s"), {{QStringLiteral("s"), sorszam}});
}

std::vector<Subscription> PeriodicalStore::subscriptions(qint64 periodical) {
    std::vector<Subscription> out;
    for (const db::Row &r : db_.select(QStringLiteral("select * from pelofiz where ujsagid=:id "
                                                      "order by lhely collate HU_HU_ICU, id"),
                                       {{kId, periodical}}))
        out.push_back({r.toLongLong(kId), r.text(QStringLiteral("lhely")),
                       r.text(QStringLiteral("statusz")), r.text(QStringLiteral("megorzes")),
                       r.text(QStringLiteral("orzdatum"))});
    return out;
}

qint64 PeriodicalStore::saveSubscription(qint64 periodical, const Subscription &s) {
    // A value that is blank after cutting to the column is stored as null.
    const auto cut = [](const char *column, const QString &text) {
        const QString value =
            db::cutToColumn(QStringLiteral("pelofiz"), QLatin1String(column), text);
        return value.isEmpty() ? QVariant() : QVariant(value);
    };
    db::Params p = {{QStringLiteral("lhely"), cut("lhely", s.lhely)},
                    {QStringLiteral("statusz"), cut("statusz", s.statusz)},
                    {QStringLiteral("megorzes"), cut("megorzes", s.megorzes)},
                    {QStringLiteral("orzdatum"), cut("orzdatum", s.orzdatum)}};
    // A positive key updates the row in place; periodical is then unused, so an existing
    // subscription keeps its ujsagid.
    if (s.id > 0) {
        p.insert(kId, s.id);
        db_.exec(QStringLiteral("update pelofiz set lhely=:lhely,statusz=:statusz,"
                                "megorzes=:megorzes,orzdatum=:orzdatum where id=:id"),
                 p);
        return s.id;
    }
    const qint64 id = db_.nextId(QStringLiteral("pelofiz"));
    p.insert(kId, id);
    p.insert(QStringLiteral("u"), periodical);
    db_.exec(QStringLiteral("insert into pelofiz (id,ujsagid,lhely,statusz,megorzes,orzdatum) "
                            "values (:id,:u,:lhely,:statusz,:megorzes,:orzdatum)"),
             p);
    return id;
}

bool PeriodicalStore::hasIssues(qint64 subscription) {
    // True as soon as one issue is filed under the subscription.
    return db_.scalar(QStringLiteral("select count(*) from pcardex where elofizid=:id"),
                      {{kId, subscription}})
               .toLongLong() > 0;
}

void PeriodicalStore::removeSubscription(qint64 subscription) {
    db_.exec(QStringLiteral("delete from pelofiz where id=:id"), {{kId, subscription}});
}

QStringList PeriodicalStore::supplierNames() {
    QStringList names;
    // Empty names are left out, and "distinct" lists a name shared by several companies once.
    for (const db::Row &r : db_.select(QStringLiteral(
             "select distinct cegnev from ceg where cegnev<>'' order by cegnev collate HU_HU_ICU")))
        names.append(r.text(QStringLiteral("cegnev")));
    return names;
}

// With a year, only periodicals having at least one issue in that year are listed, "distinct"
// giving one row despite many issues, and current is ignored. Without a year, current keeps only
// periodicals whose megszun is null or blank.
std::vector<ListedPeriodical> PeriodicalStore::list(const std::optional<int> &year, bool current) {
    db::Rows rows;
    if (year)
        rows = db_.select(
            QStringLiteral("select distinct p.fc,p.indev,p.megszun,p.elofizar,p.id "
                           "from periodika p join pcardex c on c.ujsagid=p.id where c.ev=:ev "
                           "order by p.fc collate HU_HU_ICU, p.id"),
            {{QStringLiteral("ev"), *year}});
    else
        rows = db_.select(
            QStringLiteral("select fc,indev,megszun,elofizar,id from periodika%1 "
                           "order by fc collate HU_HU_ICU, id")
                .arg(current ? QStringLiteral(" where coalesce(trim(megszun),'')=''") : QString()));
    std::vector<ListedPeriodical> out;
    for (const db::Row &r : rows)
        out.push_back({r.toLongLong(kId), r.text(QStringLiteral("fc")),
                       r.text(QStringLiteral("indev")), r.text(QStringLiteral("megszun")),
                       r.value(QStringLiteral("elofizar"))});
    return out;
}

// The numbers come from every subscription of the periodical for that year, ordered by szam1, one
// entry per issue row.
std::vector<IssueNumber> PeriodicalStore::numbers(qint64 periodical, int year) {
    std::vector<IssueNumber> out;
    for (const db::Row &r :
         db_.select(QStringLiteral("select szam,szam1 from pcardex "
                                   "where ujsagid=:id and ev=:ev order by szam1"),
                    {{kId, periodical}, {QStringLiteral("ev"), year}}))
        out.push_back({r.text(QStringLiteral("szam")), r.toInt(QStringLiteral("szam1"))});
    return out;
}

} // namespace kodrix::periodicals
