/*
 * Reads and writes the bibliographic records of one document type in konyv, together with their
 * copies in kpld and their searchable author and title rows in kszerzo and kcim. Rows come back as
 * Record maps with lower-case keys through toRecord. find builds a query for each mode and may
 * load the record behind a found copy. createRecord, save, copyRecord and deleteRecord each work
 * inside one transaction and commit after all their statements. The Rules picked from the document
 * type at construction switch on the audio type's differences.
 */
#include "record_store.h"

#include "catalogue_messages.h"
#include "editable_table.h"
#include "index_rebuild.h"
#include "platform_messages.h"
#include "schema.h"
#include "schema_tables.h"
#include "search_text.h"
#include "text_cut.h"
#include "vocabulary.h"

namespace kodrix {

// Lower-casing the column names lets every lookup below use lower-case keys such as "fc", whatever
// case the driver reports, so a column FC becomes the key fc.
Record toRecord(const db::Row &row) {
    Record r;
    for (int i = 0; i < row.count(); ++i)
        r.insert(row.columns().at(i).toLower(), row.value(i));
    return r;
}

// trimmed() drops the joining blank when one part is empty. A name with no date gives only the
// name, and two empty parts give an empty string.
QString stampText(const Record &r, const char *who, const char *when) {
    const QString name = r.value(QLatin1String(who)).toString();
    const QString date = db::dateText(r.value(QLatin1String(when)).toDate());
    return (name + QLatin1Char(' ') + date).trimmed();
}

std::vector<Record> toRecords(const db::Rows &rows) {
    std::vector<Record> out;
    out.reserve(rows.size());
    for (const db::Row &r : rows)
        out.push_back(toRecord(r));
    return out;
}

namespace {

const QString kKpldTable = QStringLiteral("kpld");

QString text(const Record &r, const char *column) {
    return r.value(QLatin1String(column)).toString();
}

AuthorFields authorFields(const Record &r) {
    return {text(r, "szerzo"), text(r, "tft"), text(r, "mt"), text(r, "utalo")};
}

TitleFields titleFields(const Record &r) {
    return {text(r, "fc"),  text(r, "ac"),  text(r, "pc"),      text(r, "pac"),
            text(r, "sc1"), text(r, "sc2"), text(r, "tartmeg"), text(r, "kotet")};
}

} // namespace

// Every type except vocab::kAudio keeps the defaults of Rules. The audio type drops the title
// requirement and the no-author message, lists title searches by author, and uses its own index
// rules. It also copies only the listed columns, which leaves its index rows out of copies.
RecordStore::Rules RecordStore::rulesFor(const QString &documentType) {
    Rules r;
    if (documentType != vocab::kAudio) return r;
    r.titleRequired = false;
    r.noAuthorMessage = true;
    r.titlesByAuthor = true;
    r.index.cut = 30;
    r.index.referenceHeadings = false;
    r.index.rebuildAuthors = true;
    r.index.keepTitlesFrom = 50;
    r.copyColumns = {"szakj", "raktj", "szerzo", "fc",    "ac",   "pc",   "szerad", "kiadas",
                     "ter",   "sc1",   "isbn",   "ar",    "eto",  "tft",  "mt",     "tartmeg",
                     "tszo",  "megj",  "kiadev", "kotes", "pnem", "nyelv"};
    return r;
}

RecordStore::RecordStore(db::Database &db, const db::Clock &clock, const QString &documentType,
                         const QString &librarian)
    : db_(db), clock_(clock), type_(documentType), librarian_(librarian),
      rules_(rulesFor(documentType)) {}

const QStringList &RecordStore::descriptionColumns() {
    static const QStringList columns = {
        "szakj", "raktj",   "irmufaj", "szemtest", "szerzo", "kiegadat", "fc",  "ac",  "pc",
        "pac",   "szerad",  "kiadjel", "kiadas",   "kiadev", "nyomda",   "ter", "sc1", "issn",
        "sc2",   "sorszam", "megj",    "tartmeg",  "isbn",   "kotes",    "ar",  "tmt", "kotet",
        "eto",   "tft",     "tszo",    "nyelv",    "mt",     "utalo",    "pnem"};
    return columns;
}

// Each mode fills records, and the copy modes also fill copies. The message is set only when
// nothing was found and the mode has a message to give. Every query is limited to this store's
// document type, except the load of a found copy's record.
RecordStore::Found RecordStore::find(FindMode mode, const QString &typed) {
    Found f;
    // A text longer than the searched column finds nothing, and is not sent.
    const auto pattern = [&](const char *column) {
        return db::fittingPrefixPattern(
            typed.trimmed(), db::columnWidth(QStringLiteral("konyv"), QLatin1String(column)));
    };
    // Adds the store's type as :t to a query's parameters, so each konyv and kpld query below
    // stays within this type.
    const auto withType = [&](db::Params p) {
        p.insert(QStringLiteral("t"), type_);
        return p;
    };
    bool ok = false;
    switch (mode) {
    case FindMode::Title:
        // With titlesByAuthor set, the audio rule, matches are listed by author. Otherwise they
        // are listed by title. Both orders use the Hungarian collation.
        if (const auto p = pattern("fc"))
            f.records = toRecords(
                db_.select(rules_.titlesByAuthor
                               ? QStringLiteral("Select * from konyv where lower(fc) like :p and "
                                                "doktipus=:t order by szerzo collate HU_HU_ICU;")
                               : QStringLiteral("Select * from konyv where lower(fc) like :p and "
                                                "doktipus=:t order by fc collate HU_HU_ICU;"),
                           withType({{QStringLiteral("p"), *p}})));
        break;
    case FindMode::Author:
        if (const auto p = pattern("szerzo"))
            f.records = toRecords(db_.select(
                QStringLiteral("Select * from konyv where lower(szerzo) like :p and doktipus=:t "
                               "order by szerzo collate HU_HU_ICU, fc collate HU_HU_ICU;"),
                withType({{QStringLiteral("p"), *p}})));
        // Chosen whenever nothing matched, including when the pattern did not fit and no query ran
        // at all.
        if (f.records.empty() && !rules_.noAuthorMessage) f.message = msg::kNoSuchAuthor;
        break;
    case FindMode::InventoryNumber:
    case FindMode::Barcode: {
        const bool byNumber = mode == FindMode::InventoryNumber;
        // Keys and inventory numbers are integer columns: a larger number finds nothing (the
        // driver would bind it cut to 32 bits), and so does a barcode longer than the column.
        const int number = typed.toInt(&ok);
        // Text that does not parse as an int, such as "12a" or a number beyond the int range,
        // leaves ok false. Then no query runs and the not-found message follows.
        if (byNumber && ok)
            f.copies = toRecords(
                db_.select(QStringLiteral("Select * from kpld where lszam=:v and doktipus=:t;"),
                           withType({{QStringLiteral("v"), number}})));
        else if (!byNumber && db::fitsColumn(kKpldTable, QStringLiteral("vonalkod"), typed))
            f.copies = toRecords(
                db_.select(QStringLiteral("Select * from kpld where vonalkod=:v and doktipus=:t;"),
                           withType({{QStringLiteral("v"), typed}})));
        // Only the first copy's record is loaded, by that copy's id column and without the type
        // filter. RecordCursor steps through the remaining copies later.
        if (!f.copies.empty()) {
            if (auto r = load(f.copies.front().value(QStringLiteral("id"))))
                f.records.push_back(*r);
        }
        if (f.records.empty())
            f.message = byNumber ? msg::kNoSuchInventoryNumber : msg::kNoSuchBarcode;
        break;
    }
    case FindMode::Id: {
        // Blank text gives neither records nor a message.
        if (typed.trimmed().isEmpty()) break;
        const int id = typed.trimmed().toInt(&ok);
        if (ok) {
            // Unlike the copy modes, a key search insists on this store's type. A key that belongs
            // to another type's record is therefore reported as not found.
            if (auto r = load(id, true)) f.records.push_back(*r);
        }
        if (f.records.empty()) f.message = msg::kNoSuchRecordId;
        break;
    }
    }
    return f;
}

std::optional<Record> RecordStore::load(const QVariant &id, bool sameType) {
    const auto row =
        sameType
            ? db_.selectFirst(QStringLiteral("Select * from konyv where id=:id and doktipus=:t;"),
                              {{QStringLiteral("id"), id}, {QStringLiteral("t"), type_}})
            : db_.selectFirst(QStringLiteral("Select * from konyv where id=:id;"),
                              {{QStringLiteral("id"), id}});
    if (!row) return std::nullopt;
    return toRecord(*row);
}

// Only the first row is used. Keys of other types are skipped by the doktipus filter, so stepping
// forward from 10 lands on 14 when keys 11 to 13 belong to other types.
std::optional<Record> RecordStore::neighbour(const QVariant &id, bool forward) {
    const auto row = db_.selectFirst(
        forward ? QStringLiteral(
                      "select first 1 * from konyv where id>:id and doktipus=:t order by id;")
                : QStringLiteral(
                      "select first 1 * from konyv where id<:id and doktipus=:t order by id desc;"),
        {{QStringLiteral("id"), id}, {QStringLiteral("t"), type_}});
    if (!row) return std::nullopt;
    return toRecord(*row);
}

db::ListEditor RecordStore::titleEntries() {
    return db::ListEditor(db_, QStringLiteral("kcim"),
                          {{QStringLiteral("cim"), QStringLiteral("Kereshető címek"),
                            db::ListColumn::Kind::Text, 250}},
                          QString());
}

db::ListEditor RecordStore::authorEntries() {
    return db::ListEditor(db_, QStringLiteral("kszerzo"),
                          {{QStringLiteral("szerzo"), QStringLiteral("Kereshető szerzők"),
                            db::ListColumn::Kind::Text, 200}},
                          QString());
}

// A null key empties the list instead of running a query. The two lists are told apart by their
// first column, cim for the title list. The defaults give rows newly typed into the list this
// record's key and type.
void RecordStore::showEntries(db::ListEditor &entries, const QVariant &recordId) {
    if (recordId.isNull()) {
        entries.clear();
        return;
    }
    const bool titles = entries.columns().value(0).name == QLatin1String("cim");
    entries.setSelect(titles
                          ? QStringLiteral("select * from kcim where id=:id order by sorszam;")
                          : QStringLiteral("select * from kszerzo where id=:id order by sorszam;"),
                      {{QStringLiteral("id"), recordId}});
    entries.setDefaults({{QStringLiteral("id"), recordId}, {QStringLiteral("doktipus"), type_}});
    entries.load();
}

qint64 RecordStore::maxId() {
    return db_.scalar(QStringLiteral("select max(id) from konyv;")).toLongLong();
}

// The key is taken from nextId at once, but nothing is written. createRecord and save may replace
// it before the row is stored.
Record RecordStore::newRecord(const QString &currency) {
    Record r = db::emptyRow(QStringLiteral("konyv"));
    r.insert(QStringLiteral("id"), db_.nextId(QStringLiteral("konyv")));
    r.insert(QStringLiteral("szemtest"), QStringLiteral("s"));
    r.insert(QStringLiteral("nyelv"), QStringLiteral("magyar"));
    r.insert(QStringLiteral("pnem"), currency);
    r.insert(QStringLiteral("doktipus"), type_);
    r.insert(QStringLiteral("kvtaros1"), librarian_);
    r.insert(QStringLiteral("rdatum"), clock_.today());
    return r;
}

Record RecordStore::createRecord(const QString &currency) {
    Record r = newRecord(currency);
    db::Transaction tx(db_);
    // A fresh key is taken inside the transaction, just before the insert, and it replaces the key
    // newRecord proposed.
    r.insert(QStringLiteral("id"), db_.nextId(QStringLiteral("konyv")));
    db::EditableTable(db_, QStringLiteral("konyv")).insert(r);
    tx.commit();
    return r;
}

// MissingTitle returns before anything is written and leaves record untouched. On success, record
// receives the row as written, including a replaced key and the new stamps.
RecordStore::SaveResult RecordStore::save(Record &record, bool isNew, bool authorsChanged,
                                          bool stored) {
    if (rules_.titleRequired && record.value(QStringLiteral("fc")).toString().isEmpty())
        return SaveResult::MissingTitle;
    Record row = record;
    // A new record names the librarian logged in when it is saved, not when it was started.
    const bool insert = isNew && !stored;
    if (insert) row.insert(QStringLiteral("kvtaros1"), librarian_);
    // A save by someone other than the creator stamps kvtaros2 and mdatum. For example, a record
    // whose kvtaros1 is A, saved while B is logged in, gets kvtaros2 B and today's date. An insert
    // has just set kvtaros1 to the current librarian, so it never gets the modifier stamp.
    if (row.value(QStringLiteral("kvtaros1")).toString() != librarian_) {
        row.insert(QStringLiteral("kvtaros2"), librarian_);
        row.insert(QStringLiteral("mdatum"), clock_.today());
    }
    db::Transaction tx(db_);
    db::EditableTable konyv(db_, QStringLiteral("konyv"));
    if (insert) {
        // The key was proposed when the record was started; another window may have used it.
        if (db_.scalar(QStringLiteral("select count(*) from konyv where id=:id"),
                       {{QStringLiteral("id"), row.value(QStringLiteral("id"))}})
                .toInt() > 0)
            row.insert(QStringLiteral("id"), db_.nextId(QStringLiteral("konyv")));
        konyv.insert(row);
    } else {
        konyv.modify(row);
    }
    // The index rows are rebuilt from the row as written, so they carry its final key. This
    // happens before the commit, in the same transaction as the record.
    rebuildIndexEntries(db_, row.value(QStringLiteral("id")), type_, authorFields(row),
                        titleFields(row), isNew, authorsChanged, rules_.index);
    tx.commit();
    record = row;
    return SaveResult::Saved;
}

// Null or empty values are skipped, so the copy keeps emptyRow's values for them, and szemtest
// falls back to "s". The copy gets its own key, this store's type and a creation stamp by the
// current librarian dated today.
Record RecordStore::copyRecord(const Record &source, bool *treatAsNew) {
    Record copy = db::emptyRow(QStringLiteral("konyv"));
    const bool withIndex = rules_.copyColumns.isEmpty();
    for (const QString &c : withIndex ? descriptionColumns() : rules_.copyColumns) {
        const QVariant v = source.value(c);
        if (!v.isNull() && !v.toString().isEmpty()) copy.insert(c, v);
    }
    if (copy.value(QStringLiteral("szemtest")).toString().isEmpty())
        copy.insert(QStringLiteral("szemtest"), QStringLiteral("s"));
    db::Transaction tx(db_);
    copy.insert(QStringLiteral("id"), db_.nextId(QStringLiteral("konyv")));
    copy.insert(QStringLiteral("doktipus"), type_);
    copy.insert(QStringLiteral("kvtaros1"), librarian_);
    copy.insert(QStringLiteral("rdatum"), clock_.today());
    db::EditableTable(db_, QStringLiteral("konyv")).insert(copy);
    // With a fixed column list no index rows are copied and missing starts out true. The caller is
    // therefore always told to treat such a copy as new.
    bool missing = !withIndex;
    const db::Params sourceId = {{QStringLiteral("id"), source.value(QStringLiteral("id"))}};
    for (const auto &[table, column] : {std::pair{"kszerzo", "szerzo"}, {"kcim", "cim"}}) {
        if (!withIndex) break;
        const db::Rows rows =
            db_.select(QStringLiteral("select * from %1 where id=:id order by sorszam;")
                           .arg(QLatin1String(table)),
                       sourceId);
        if (rows.empty()) missing = true;
        // One table's rows get consecutive sorszam values, counted up from what nextId returns and
        // in the source's sorszam order. If nextId gives 500 and there are three source rows, they
        // get 500, 501 and 502.
        qint64 next = db_.nextId(QLatin1String(table), QStringLiteral("sorszam"));
        for (const db::Row &r : rows)
            db_.exec(QStringLiteral("insert into %1 (sorszam,doktipus,id,%2) values (:s,:t,:id,:v)")
                         .arg(QLatin1String(table), QLatin1String(column)),
                     {{QStringLiteral("s"), next++},
                      {QStringLiteral("t"), type_},
                      {QStringLiteral("id"), copy.value(QStringLiteral("id"))},
                      {QStringLiteral("v"), r.value(QLatin1String(column))}});
    }
    tx.commit();
    // Set only after the commit. A null pointer is accepted and simply gets nothing.
    if (treatAsNew) *treatAsNew = missing;
    return copy;
}

// The dependent rows go first (copies, then author and title index rows) and the konyv row goes
// last, all in one transaction.
void RecordStore::deleteRecord(const QVariant &id) {
    db::Transaction tx(db_);
    const db::Params p = {{QStringLiteral("id"), id}};
    db_.exec(QStringLiteral("delete from kpld where id=:id"), p);
    db_.exec(QStringLiteral("delete from kszerzo where id=:id"), p);
    db_.exec(QStringLiteral("delete from kcim where id=:id"), p);
    db_.exec(QStringLiteral("delete from konyv where id=:id"), p);
    tx.commit();
}

} // namespace kodrix
