/*
 * Reads, stores and deletes rows of kv_an, the analytic entries tied to a host record through
 * konyvid, and counts them for a year. save writes the entry and the index rows that make its
 * authors (kszerzo) and titles (kcim) findable under the host, all in one transaction. It stamps
 * the date from the clock and the librarian name the store holds. setLibrarian changes that name
 * for later saves only. dailyCataloguing sits beside the class but counts konyv rows, not analytic
 * entries.
 */
#include "analytic_store.h"

#include "editable_table.h"
#include "schema.h"
#include "schema_tables.h"

#include <QDate>

namespace kodrix {

namespace {
const QString kKvAn = QStringLiteral("kv_an");
} // namespace

AnalyticStore::AnalyticStore(db::Database &db, const db::Clock &clock, const QString &librarian)
    : db_(db), clock_(clock), librarian_(librarian) {}

// Built once, on the first call, as a function-local static, so the returned reference stays valid
// for the rest of the program.
const QStringList &AnalyticStore::descriptionColumns() {
    static const QStringList columns = {"szerzo", "fc",   "ac",    "pc",  "pac",  "szerad",
                                        "sc",     "ter",  "megj",  "ann", "tmt",  "eto",
                                        "tft",    "tszo", "nyelv", "mt",  "utalo"};
    return columns;
}

std::vector<Record> AnalyticStore::entriesOf(const QVariant &hostId) {
    return toRecords(
        db_.select(QStringLiteral("select * from kv_an where konyvid=:id order by id;"),
                   {{QStringLiteral("id"), hostId}}));
}

std::vector<Record> AnalyticStore::findByTitle(const QString &title) {
    // When db::fitsColumn rejects the title, an empty list comes back without any query being run.
    if (!db::fitsColumn(kKvAn, QStringLiteral("fc"), title)) return {};
    return toRecords(db_.select(QStringLiteral("select * from kv_an where fc=:fc order by id;"),
                                {{QStringLiteral("fc"), title}}));
}

// The entry gets no id and no stamps here; save adds them when isNew is true.
Record AnalyticStore::newEntry(const QVariant &hostId, const QString &documentType) {
    Record e = db::emptyRow(kKvAn);
    e.insert(QStringLiteral("konyvid"), hostId);
    e.insert(QStringLiteral("doktipus"), documentType);
    return e;
}

// The work is done on a copy, row. The caller's entry receives the new id and stamps only after
// tx.commit() has been reached.
void AnalyticStore::save(Record &entry, bool isNew) {
    Record row = entry;
    db::Transaction tx(db_);
    db::EditableTable table(db_, kKvAn);
    if (isNew) {
        // A new entry gets its id and creation stamps (rdatum, kvtaros). A changed entry gets
        // mdatum and kvtaros2 instead, and keeps whatever creation stamps it already carries.
        row.insert(QStringLiteral("id"), db_.nextId(kKvAn));
        row.insert(QStringLiteral("rdatum"), clock_.today());
        row.insert(QStringLiteral("kvtaros"), librarian_);
        table.insert(row);
    } else {
        row.insert(QStringLiteral("mdatum"), clock_.today());
        row.insert(QStringLiteral("kvtaros2"), librarian_);
        table.modify(row);
    }
    // Collects the named columns' values in the given order; a missing column reads as an empty
    // string.
    const auto texts = [&row](std::initializer_list<const char *> columns) {
        QStringList out;
        for (const char *c : columns)
            out.append(row.value(QLatin1String(c)).toString());
        return out;
    };
    // The host is read from the row itself, so the index rows follow the konyvid stored in the
    // entry.
    const QVariant host = row.value(QStringLiteral("konyvid"));
    // Author-like fields (szerzo, tft, mt) feed kszerzo.szerzo, and the title fields feed
    // kcim.cim. Both run inside the same transaction as the entry.
    addIndexRows(host, QStringLiteral("kszerzo"), QStringLiteral("szerzo"),
                 texts({"szerzo", "tft", "mt"}));
    addIndexRows(host, QStringLiteral("kcim"), QStringLiteral("cim"),
                 texts({"fc", "ac", "pc", "pac", "sc"}));
    tx.commit();
    entry = row;
}

void AnalyticStore::addIndexRows(const QVariant &hostId, const QString &table,
                                 const QString &column, const QStringList &texts) {
    // nextId is asked once per call, and the number then grows locally for each inserted row. For
    // example, if nextId returns 57 and three texts are new, they get 57, 58 and 59. Skipped texts
    // use no number.
    qint64 next = db_.nextId(table, QStringLiteral("sorszam"));
    for (const QString &typed : texts) {
        const QString text = db::cutToColumn(table, column, typed);
        if (text.isEmpty()) continue;
        // Only the host's own rows count: the same name under another record does not make
        // this entry findable under its host.
        if (db_.scalar(QStringLiteral("select count(*) from %1 where id=:id and %2=:t")
                           .arg(table, column),
                       {{QStringLiteral("id"), hostId}, {QStringLiteral("t"), text}})
                .toInt() > 0)
            continue;
        // Because the existence check runs again for every text, a name that appears in both
        // szerzo and tft is inserted only once. table and column come only from the fixed names
        // passed by save.
        db_.exec(QStringLiteral("insert into %1 (sorszam,id,doktipus,%2) values (:s,:id,:d,:t)")
                     .arg(table, column),
                 {{QStringLiteral("s"), next++},
                  {QStringLiteral("id"), hostId},
                  {QStringLiteral("d"), kAnalyticIndexType},
                  {QStringLiteral("t"), text}});
    }
}

// Only the kv_an row is removed here; the index rows that save added are left as they are.
void AnalyticStore::remove(const QVariant &id) {
    db::EditableTable(db_, kKvAn).remove(id);
}

// accession counts rows with rdatum from 1 January to 31 December of the year, both ends included.
// stock uses count(id), so it counts rows whose id is not null.
AnalyticStore::Holdings AnalyticStore::holdings(int year) {
    Holdings h;
    h.accession = db_.scalar(QStringLiteral("select count(*) from kv_an where rdatum>=:a and "
                                            "rdatum<=:b"),
                             {{QStringLiteral("a"), QDate(year, 1, 1)},
                              {QStringLiteral("b"), QDate(year, 12, 31)}})
                      .toLongLong();
    h.stock = db_.scalar(QStringLiteral("select count(id) from kv_an;")).toLongLong();
    return h;
}

// Reads konyv (not kv_an) and filters on kvtaros1. The vector has one slot per day of the month,
// for example 29 for February 2024. The query's upper bound is the month's last day.
std::vector<int> dailyCataloguing(db::Database &db, int year, int month, const QString &librarian) {
    const QDate first(year, month, 1);
    std::vector<int> counts(first.daysInMonth(), 0);
    const db::Rows rows = db.select(
        QStringLiteral("select rdatum, count(id) as n from konyv where rdatum>=:a and rdatum<=:b "
                       "and kvtaros1=:k group by rdatum"),
        {{QStringLiteral("a"), first},
         {QStringLiteral("b"), first.addDays(first.daysInMonth() - 1)},
         {QStringLiteral("k"), librarian}});
    for (const db::Row &r : rows) {
        const QDate day = r.value(QStringLiteral("rdatum")).toDate();
        // Each grouped date writes its count to slot day-1. Days with no row stay 0, and rows with
        // an invalid date are skipped.
        if (day.isValid()) counts[day.day() - 1] = r.value(QStringLiteral("n")).toInt();
    }
    return counts;
}

} // namespace kodrix
