/*
 * Runs a stock audit against the copies in kpld: scan() stores each barcode as a row of alell,
 * recordScanned() and recordLent() stamp the audit year into kpld.alldatum for scanned and lent
 * copies, stockList() and missingList() read in-stock copies with and without that year,
 * makeDiscardList() turns a missing list into discard-list items in selejtj, and printout() lays
 * an AuditList out in fixed columns. missingList() takes copies whose alldatum is not the year, so
 * it reflects what was recorded before it. alell grows scan by scan until startNewAudit() empties
 * it.
 */
#include "stock_audit.h"

#include "character_report.h"
#include "dates.h"
#include "dialogs.h"
#include "discard_list.h"
#include "discard_run.h"
#include "inventory_book.h"
#include "library_settings.h"
#include "schema_tables.h"
#include "stock_messages.h"
#include "text_cut.h"
#include "text_ranks.h"
#include "value_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <numeric>

namespace kodrix {

namespace {

// Written as torles on each item made from a missing list; makeDiscardList() treats items without
// it as typed by hand.
const QString kReason = QStringLiteral("Áll. ell. hiány");
// The proposed list number is the current year followed by this suffix, so year Y gives "Y/ZELK".
const QString kListSuffix = QStringLiteral("/ZELK");

// Ends in "where " so each list appends its own conditions; the columns are read back by
// AuditRow::fromRow.
const QString kListColumns = QStringLiteral(
    "select konyv.id, konyv.doktipus, kpld.sorszam, kpld.lbetu, kpld.lszam, kpld.lszam2, "
    "kpld.vonalkod, konyv.szakj, konyv.raktj, konyv.szerzo, konyv.fc, konyv.ar, kpld.alldatum, "
    "kpld.statusz, kpld.lhely, kpld.kotszam, kpld.tulaj, kpld.kat "
    "from konyv join kpld on kpld.id=konyv.id where ");

// A copy counts as in stock unless it is discarded; a copy without a status is in stock.
const QString kInStock = QStringLiteral("(kpld.statusz is null or kpld.statusz<>:selejtezve)");

// Blank or whitespace-only text becomes NULL; other text is kept untrimmed.
QVariant textOrNull(const QString &text) {
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text);
}

// Prefix, number and second number: "AB", 12 and 3 give "AB 12/3"; without a number "AB/3", and a
// second number of 0 is left out.
QString inventoryNumber(const AuditRow &row) {
    QString out = row.lbetu.trimmed();
    if (row.lszam) {
        if (!out.isEmpty()) out += QLatin1Char(' ');
        out += QString::number(*row.lszam);
    }
    if (row.lszam2 > 0) out += QLatin1Char('/') + QString::number(row.lszam2);
    return out;
}

} // namespace

QString AuditList::countText() const {
    return QString::number(count()) + QStringLiteral(" db");
}

QString AuditList::sumText() const {
    return QStringLiteral("Összeg: ") + db::listAmountText(sum) + QStringLiteral(",-Ft");
}

// A stored scan needs attention unless it matched exactly one copy; an empty scan never does.
bool AuditScan::needsAttention() const {
    switch (outcome) {
    case Outcome::Empty:
        return false;
    case Outcome::Duplicate:
    case Outcome::TooLong:
        return true;
    case Outcome::Stored:
        return copies != 1;
    }
    return false;
}

// Checks run in this order and the first match wins: a single copy both on loan and discarded is
// shown as on loan.
QString AuditScan::mark() const {
    switch (outcome) {
    case Outcome::Empty:
        return QString();
    case Outcome::Duplicate:
        return msg::kScanDuplicate.arg(barcode);
    case Outcome::TooLong:
        return msg::kScanTooLong.arg(barcode);
    case Outcome::Stored:
        break;
    }
    if (copies == 0) return msg::kScanUnknown.arg(barcode);
    if (copies > 1) return msg::kScanSeveral.arg(barcode);
    if (onLoan) return msg::kScanOnLoan.arg(barcode);
    if (discarded) return msg::kScanDiscarded.arg(barcode);
    return msg::kScanStored.arg(barcode);
}

StockAudit::StockAudit(db::Database &db, Dialogs &dialogs, const db::Clock &clock)
    : db_(db), dialogs_(dialogs), clock_(clock) {}

StockAudit::Library StockAudit::library() {
    const LibraryAddress library = LibrarySettings(db_).address();
    Library l;
    l.code = library.kvtkod;
    l.name = library.kvtnev;
    return l;
}

QStringList StockAudit::locations() {
    return InventoryBook(db_).locations();
}

const QStringList &StockAudit::documentTypes() {
    return DiscardList::documentTypes();
}

QString StockAudit::proposedListNumber(const QDate &today) {
    return QString::number(today.year()) + kListSuffix;
}

// An empty barcode returns before any database work, with no outcome set.
AuditScan StockAudit::scan(const QString &barcode, const QString &librarian) {
    AuditScan s;
    s.barcode = barcode.trimmed();
    if (s.barcode.isEmpty()) return s;
    // A barcode longer than kBarcodeLength characters is reported and not stored.
    if (db::charCount(s.barcode) > kBarcodeLength) {
        s.outcome = AuditScan::Outcome::TooLong;
        return s;
    }
    const db::Params code = {{QStringLiteral("vonalkod"), s.barcode}};
    // The check and the row commit together: the scan is kept even if the program ends
    // before the next one.
    db::Transaction tx(db_);
    // A barcode already in alell, scanned by anyone, is reported as a duplicate and nothing is
    // written.
    if (db_.selectFirst(QStringLiteral("select first 1 id from alell where vonalkod=:vonalkod"),
                        code)) {
        s.outcome = AuditScan::Outcome::Duplicate;
        return s;
    }
    // "first 2" is enough to tell no copy, one copy and several; copies is then 0, 1 or 2, with 2
    // standing for two or more.
    const db::Rows copies = db_.select(
        QStringLiteral("select first 2 kpld.statusz, (select count(*) from kolcson where "
                       "kolcson.vonalkod=kpld.vonalkod) as kolcson from kpld where "
                       "kpld.vonalkod=:vonalkod"),
        code);
    s.copies = int(copies.size());
    // Loan and discard state are read only for a unique copy; with none or several they stay at
    // their defaults.
    if (s.copies == 1) {
        s.onLoan = copies.front().toLongLong(QStringLiteral("kolcson")) > 0;
        s.discarded =
            copies.front().text(QStringLiteral("statusz")).trimmed() == DiscardRun::kStatus;
    }
    // The scan is stored even when no copy or several copies match, so unknownScannedBy() can
    // count it later; the librarian is cut to the column's width and stored as NULL when blank.
    db_.exec(QStringLiteral("insert into alell (id, vonalkod, kvtaros, datum) values (:id, "
                            ":vonalkod, :kvtaros, :datum)"),
             {{QStringLiteral("id"), db_.nextId(QStringLiteral("alell"))},
              {QStringLiteral("vonalkod"), s.barcode},
              {QStringLiteral("kvtaros"),
               textOrNull(
                   db::cutToColumn(QStringLiteral("alell"), QStringLiteral("kvtaros"), librarian))},
              {QStringLiteral("datum"), clock_.today()}});
    tx.commit();
    s.outcome = AuditScan::Outcome::Stored;
    return s;
}

// The librarian is cut exactly as on insert so the comparison matches what was stored; a blank
// librarian was stored as NULL and so matches no row.
qint64 StockAudit::scannedBy(const QString &librarian) {
    return db_
        .scalar(QStringLiteral("select count(*) from alell where kvtaros=:kvtaros"),
                {{QStringLiteral("kvtaros"),
                  db::cutToColumn(QStringLiteral("alell"), QStringLiteral("kvtaros"), librarian)}})
        .toLongLong();
}

// Counted at query time: a scan whose barcode gains a copy later stops counting as unknown.
qint64 StockAudit::unknownScannedBy(const QString &librarian) {
    return db_
        .scalar(QStringLiteral("select count(*) from alell a where a.kvtaros=:kvtaros and not "
                               "exists (select 1 from kpld p where p.vonalkod=a.vonalkod)"),
                {{QStringLiteral("kvtaros"),
                  db::cutToColumn(QStringLiteral("alell"), QStringLiteral("kvtaros"), librarian)}})
        .toLongLong();
}

qint64 StockAudit::scannedCount() {
    return db_.scalar(QStringLiteral("select count(*) from alell")).toLongLong();
}

// Asks with the current count, then deletes the scans of all librarians.
bool StockAudit::startNewAudit() {
    const qint64 scanned = scannedCount();
    if (!dialogs_.confirmDelete(msg::kNewAuditQuestion.arg(scanned))) return false;
    db_.exec(QStringLiteral("delete from alell"));
    return true;
}

// Exactly four digits after trimming: a padded four-digit year passes, "24" fails and shows the
// message. recordScanned, recordLent, stockList and missingList all check it first.
bool StockAudit::validYear(const QString &year) {
    static const QRegularExpression digits(QStringLiteral("^\\d{4}$"));
    if (digits.match(year.trimmed()).hasMatch()) return true;
    dialogs_.message(msg::kNeedsAuditYear);
    return false;
}

// Reads every non-empty barcode of table with the number of kpld copies sharing it, in the given
// order, which is pasted into the SQL. Only a barcode with exactly one copy is passed to mark, and
// its result is added to written; one with none goes to problems through none with the barcode,
// one with several through several with the barcode and the count.
StockAudit::Recording StockAudit::markCopies(const QString &table, const QString &order,
                                             const QString &none, const QString &several,
                                             const std::function<int(const QString &)> &mark,
                                             const std::function<void(int, int)> &progress) {
    const db::Rows barcodes = db_.select(
        QStringLiteral("select %1.vonalkod, (select count(*) from kpld where "
                       "kpld.vonalkod=%1.vonalkod) as darab from %1 where %1.vonalkod is not "
                       "null and %1.vonalkod<>'' order by ")
            .arg(table) +
        order);
    Recording r;
    const int total = int(barcodes.size());
    if (progress) progress(0, total);
    int done = 0;
    for (const db::Row &row : barcodes) {
        const QString barcode = row.text(QStringLiteral("vonalkod"));
        const qint64 copies = row.toLongLong(QStringLiteral("darab"));
        if (copies == 1)
            r.written += mark(barcode);
        else
            r.problems.append(copies == 0 ? none.arg(barcode) : several.arg(barcode).arg(copies));
        // Progress goes out at 0, after each thousand rows and at the end: 2500 rows report 0,
        // 1000, 2000 and 2500.
        if (progress && ++done % 1000 == 0) progress(done, total);
    }
    if (progress) progress(total, total);
    return r;
}

std::optional<StockAudit::Recording>
StockAudit::recordScanned(const QString &year, const std::function<void(int, int)> &progress) {
    if (!validYear(year)) return std::nullopt;
    const QString ev = year.trimmed();
    // The copies are written kBatch barcodes a statement, all in one transaction: an audit of
    // a whole library is some hundred thousand scans. Unused places repeat the first barcode.
    constexpr int kBatch = 100;
    // Builds ":v0,:v1,...,:v99", the placeholders of one prepared statement reused for every
    // batch.
    QString places;
    for (int i = 0; i < kBatch; ++i)
        places += (i ? QStringLiteral(",:v") : QStringLiteral(":v")) + QString::number(i);
    db::Transaction tx(db_);
    db::Statement write(db_, QStringLiteral("update kpld set alldatum=:ev where vonalkod in (") +
                                 places + QLatin1Char(')'));
    QStringList batch;
    // A short last batch fills its unused places with its first barcode, which leaves the set of
    // updated rows unchanged: 230 barcodes run as two full batches and one of 30 plus 70 repeats.
    const auto flush = [&] {
        if (batch.isEmpty()) return;
        db::Params params = {{QStringLiteral("ev"), ev}};
        for (int i = 0; i < kBatch; ++i)
            params.insert(QStringLiteral("v") + QString::number(i), batch.value(i, batch.front()));
        write.exec(params);
        batch.clear();
    };
    // Each barcode with a single copy is queued and counted once, so written counts such barcodes,
    // not updated rows.
    const Recording r = markCopies(
        QStringLiteral("alell"), QStringLiteral("alell.id"), msg::kScannedNoCopy,
        msg::kScannedSeveralCopies,
        [&](const QString &barcode) {
            batch.append(barcode);
            if (batch.size() == kBatch) flush();
            return 1;
        },
        progress);
    // Writes the remainder that did not fill a batch.
    flush();
    // The library's settings keep the year of the audit under way.
    LibrarySettings(db_).setAuditYear(ev);
    tx.commit();
    dialogs_.message(msg::kAuditRecorded);
    return r;
}

// Lent barcodes are read in descending order and updated one by one, with no progress; written
// adds what each update returns.
std::optional<StockAudit::Recording> StockAudit::recordLent(const QString &year) {
    if (!validYear(year)) return std::nullopt;
    const QString ev = year.trimmed();
    db::Transaction tx(db_);
    const Recording r = markCopies(
        QStringLiteral("kolcson"), QStringLiteral("kolcson.vonalkod desc"), msg::kLentNoCopy,
        msg::kLentSeveralCopies, [&](const QString &barcode) {
            // Skips copies already stamped with the year, discarded copies and those whose gynyt
            // contains "/21"; ev and ev2 carry the same year.
            return db_.exec(
                QStringLiteral("update kpld set alldatum=:ev where vonalkod=:vonalkod and "
                               "(alldatum is null or alldatum<>:ev2) and (statusz is null or "
                               "statusz<>:selejtezve) and (gynyt is null or gynyt not containing "
                               ":jel)"),
                {{QStringLiteral("ev"), ev},
                 {QStringLiteral("ev2"), ev},
                 {QStringLiteral("vonalkod"), barcode},
                 {QStringLiteral("selejtezve"), DiscardRun::kStatus},
                 {QStringLiteral("jel"), QStringLiteral("/21")}});
        });
    tx.commit();
    dialogs_.message(msg::kAuditRecorded);
    return r;
}

// readCopy fills the common copy fields; the columns only audits use are read here.
AuditRow AuditRow::fromRow(const db::Row &row) {
    AuditRow r;
    r.readCopy(row);
    r.vonalkod = row.text(QStringLiteral("vonalkod"));
    r.alldatum = row.text(QStringLiteral("alldatum"));
    r.statusz = row.text(QStringLiteral("statusz"));
    r.tulaj = row.text(QStringLiteral("tulaj"));
    r.kat = row.text(QStringLiteral("kat"));
    return r;
}

std::vector<AuditRow> StockAudit::fetch(const QString &sql, const db::Params &params) {
    std::vector<AuditRow> rows;
    db_.forEachRow(sql, params,
                   [&rows](const db::Row &row) { rows.push_back(AuditRow::fromRow(row)); });
    return rows;
}

// The left join keeps scans with no matching copy; rows come by inventory number, then in scan
// order.
std::vector<AuditRow> StockAudit::scannedList() {
    std::vector<AuditRow> out;
    for (const db::Row &row : db_.select(QStringLiteral(
             "select alell.vonalkod, kpld.sorszam, kpld.lbetu, kpld.lszam, kpld.lszam2 from alell "
             "left join kpld on kpld.vonalkod=alell.vonalkod order by kpld.lszam, alell.id")))
        out.push_back(AuditRow::fromRow(row));
    return out;
}

std::optional<AuditList> StockAudit::stockList(const ListQuery &query) {
    if (!validYear(query.year)) return std::nullopt;
    const QString ev = query.year.trimmed();
    // No location, or the whole-library entry, means no location filter.
    const bool everywhere =
        query.location.isEmpty() || query.location == InventoryBook::kWholeLibrary;
    db::Params params = {{QStringLiteral("selejtezve"), DiscardRun::kStatus},
                         {QStringLiteral("ev"), ev},
                         {QStringLiteral("doktipus"), query.documentType}};
    // In-stock copies of the document type that were stamped with the audit year.
    QString where =
        kInStock + QStringLiteral(" and kpld.alldatum=:ev and konyv.doktipus=:doktipus");
    if (!everywhere) {
        where += QStringLiteral(" and kpld.lhely=:lhely");
        params.insert(QStringLiteral("lhely"), query.location);
    }
    AuditList list;
    list.kind = AuditList::Kind::Stock;
    list.title = QStringLiteral("Állománylista ") + ev;
    list.location = everywhere ? InventoryBook::kWholeLibrary : query.location;
    list.documentType = query.documentType;
    list.rows = fetch(kListColumns + where, params);
    // By inventory number; copies without one first, as the database sorts an empty value.
    std::sort(list.rows.begin(), list.rows.end(), [](const AuditRow &a, const AuditRow &b) {
        // A missing number maps to the smallest value so it sorts first; equal numbers fall back
        // to the copy key.
        const qint64 x = a.lszam.value_or(std::numeric_limits<qint64>::min());
        const qint64 y = b.lszam.value_or(std::numeric_limits<qint64>::min());
        return x != y ? x < y : a.copyKey < b.copyKey;
    });
    // Zero and negative prices are left out of the sum.
    for (const AuditRow &r : list.rows)
        if (r.ar > 0) list.sum += r.ar;
    return list;
}

std::optional<AuditList> StockAudit::missingList(const ListQuery &query) {
    if (!validYear(query.year)) return std::nullopt;
    // The owner is required; a closing date is optional but must parse when given.
    if (query.owner.trimmed().isEmpty()) {
        dialogs_.message(msg::kNeedsOwner);
        return std::nullopt;
    }
    QDate closing;
    if (!query.closingDate.trimmed().isEmpty()) {
        closing = db::parseDateText(query.closingDate.trimmed());
        if (!closing.isValid()) {
            dialogs_.message(msg::kBadClosingDate);
            return std::nullopt;
        }
    }
    const QString ev = query.year.trimmed();
    db::Params params = {{QStringLiteral("selejtezve"), DiscardRun::kStatus},
                         {QStringLiteral("ev"), ev},
                         {QStringLiteral("tulaj"), query.owner.trimmed()},
                         {QStringLiteral("doktipus"), query.documentType}};
    // Copies not stamped with the year, still in stock, of the owner, with a positive inventory
    // number and of the type.
    QString where = QStringLiteral("(kpld.alldatum is null or kpld.alldatum<>:ev) and ") +
                    kInStock +
                    QStringLiteral(" and kpld.tulaj=:tulaj and kpld.lszam>0 and "
                                   "konyv.doktipus=:doktipus");
    // With a closing date, only copies whose rdatum is before it or unset.
    if (closing.isValid()) {
        where += QStringLiteral(" and (kpld.rdatum<:lezaro or kpld.rdatum is null)");
        params.insert(QStringLiteral("lezaro"), closing);
    }
    AuditList list;
    list.kind = AuditList::Kind::Missing;
    list.title = QStringLiteral("Hiánylista ") + ev;
    list.location = InventoryBook::kWholeLibrary;
    list.documentType = query.documentType;
    list.rows = fetch(kListColumns + where, params);

    // By location, prefix, subject notation and shelf mark in Hungarian order; then by number.
    TextRanks ranks;
    struct Key {
        int lhely, lbetu, szakj, raktj;
    };
    std::vector<Key> keys;
    keys.reserve(list.rows.size());
    // Each text is registered with ranks and later compared by the rank that ranks() assigns to
    // its index.
    for (const AuditRow &r : list.rows)
        keys.push_back(
            {ranks.add(r.lhely), ranks.add(r.lbetu), ranks.add(r.szakj), ranks.add(r.raktj)});
    const std::vector<int> rank = ranks.ranks();
    // An index permutation is sorted so keys[i] stays paired with rows[i]; the rows are moved into
    // that order afterwards.
    std::vector<size_t> order(list.rows.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Key &x = keys[a], &y = keys[b];
        for (const auto &[p, q] : {std::pair{x.lhely, y.lhely},
                                   {x.lbetu, y.lbetu},
                                   {x.szakj, y.szakj},
                                   {x.raktj, y.raktj}})
            if (rank[size_t(p)] != rank[size_t(q)]) return rank[size_t(p)] < rank[size_t(q)];
        const AuditRow &ra = list.rows[a], &rb = list.rows[b];
        // Ties on all four texts fall back to the number, then the copy key.
        if (ra.lszam != rb.lszam) return ra.lszam < rb.lszam;
        return ra.copyKey < rb.copyKey;
    });
    std::vector<AuditRow> sorted;
    sorted.reserve(order.size());
    for (const size_t i : order)
        sorted.push_back(std::move(list.rows[i]));
    list.rows = std::move(sorted);
    for (const AuditRow &r : list.rows)
        if (r.ar > 0) list.sum += r.ar;
    return list;
}

// Refuses, in this order, a blank number, a list that is not a missing list, a number with a
// closed list, and a list of this type whose copies were already discarded.
bool StockAudit::makeDiscardList(const AuditList &missing, const QString &number,
                                 const QString &documentType) {
    const QString jegyzek = number.trimmed();
    if (jegyzek.isEmpty()) {
        dialogs_.message(msg::kNeedsDiscardListNumber);
        return false;
    }
    if (missing.kind != AuditList::Kind::Missing) {
        dialogs_.message(msg::kNeedsMissingList);
        return false;
    }
    const db::Params list = {{QStringLiteral("jegyzek"), jegyzek},
                             {QStringLiteral("doktipus"), documentType}};
    // A closed list is a statutory document; a list whose copies were discarded by it must
    // keep its items too.
    if (db_.selectFirst(QStringLiteral("select first 1 id from selejtj where jegyzek=:jegyzek "
                                       "and lezart=:lezart"),
                        {{QStringLiteral("jegyzek"), jegyzek},
                         {QStringLiteral("lezart"), QStringLiteral("i")}})) {
        // The closed check ignores the document type, so one closed list blocks the number for
        // every type.
        dialogs_.message(msg::kDiscardListClosed.arg(jegyzek));
        return false;
    }
    if (db_.selectFirst(
            QStringLiteral("select first 1 selejtj.id from selejtj join kpld on "
                           "kpld.sorszam=selejtj.kpld where selejtj.jegyzek=:jegyzek and "
                           "selejtj.doktipus=:doktipus and kpld.statusz=:selejtezve"),
            {{QStringLiteral("jegyzek"), jegyzek},
             {QStringLiteral("doktipus"), documentType},
             {QStringLiteral("selejtezve"), DiscardRun::kStatus}})) {
        dialogs_.message(msg::kDiscardListUsed.arg(jegyzek));
        return false;
    }
    if (missing.rows.empty()) {
        // An earlier run's items would stay on the list and could be discarded later, though
        // nothing is missing now.
        const qint64 earlier =
            db_.scalar(QStringLiteral("select count(*) from selejtj where jegyzek=:jegyzek and "
                                      "doktipus=:doktipus"),
                       list)
                .toLongLong();
        // Nothing missing and nothing earlier: nothing to do. Otherwise the earlier items are
        // removed only after a yes.
        if (earlier == 0) {
            dialogs_.message(msg::kMissingListEmpty);
            return false;
        }
        if (dialogs_.ask(msg::kMissingListEmptyQuestion.arg(jegyzek).arg(earlier)) !=
            Dialogs::Answer::Yes)
            return false;
        db_.exec(
            QStringLiteral("delete from selejtj where doktipus=:doktipus and jegyzek=:jegyzek"),
            list);
        dialogs_.message(msg::kDiscardListEmptied.arg(jegyzek));
        return true;
    }
    // Items put on the list by hand would be lost with the earlier run's: ask first.
    const qint64 typed =
        db_.scalar(QStringLiteral("select count(*) from selejtj where jegyzek=:jegyzek and "
                                  "doktipus=:doktipus and (torles is null or torles<>:ok)"),
                   {{QStringLiteral("jegyzek"), jegyzek},
                    {QStringLiteral("doktipus"), documentType},
                    {QStringLiteral("ok"), kReason}})
            .toLongLong();
    // Items whose torles is NULL or differs from kReason count as typed by hand; with none of them
    // no question is asked.
    if (typed > 0 &&
        dialogs_.ask(msg::kTypedItemsQuestion.arg(jegyzek).arg(typed)) != Dialogs::Answer::Yes)
        return false;

    // The delete and every insert share one transaction, committed after the last insert.
    db::Transaction tx(db_);
    // This type's items go first, so the maximum read next comes from other types; a result of 0
    // or less starts at 0. With other items up to 40, the first new item is 41.
    db_.exec(QStringLiteral("delete from selejtj where doktipus=:doktipus and jegyzek=:jegyzek"),
             list);
    // Items of other document types on the same list keep their numbers; these follow them.
    qint64 itemNumber = std::max<qint64>(
        0, db_.scalar(QStringLiteral("select max(") + DiscardRun::itemNumberExpression() +
                          QStringLiteral(") from selejtj where jegyzek=:jegyzek"),
                      {{QStringLiteral("jegyzek"), jegyzek}})
               .toLongLong());
    // Ids continue from a single nextId call, one per inserted item.
    qint64 id = db_.nextId(QStringLiteral("selejtj"));
    db::Statement insert(
        db_, QStringLiteral(
                 "insert into selejtj (id, sorszam, jegyzek, doktipus, lbetu, lszam, lszam2, "
                 "szerzo, cim, db, ar, pnem, szakj, raktj, lhely, kotszam, torles, kpld, kat) "
                 "values (:id, :sorszam, :jegyzek, :doktipus, :lbetu, :lszam, :lszam2, :szerzo, "
                 ":cim, :db, :ar, :pnem, :szakj, :raktj, :lhely, :kotszam, :torles, :kpld, :kat)"));
    for (const AuditRow &r : missing.rows) {
        // Each item is one piece; a price of 0 or less becomes 100, the currency is HUF, and
        // torles is set to kReason so the next run recognizes the item as its own.
        insert.exec({{QStringLiteral("id"), id++},
                     {QStringLiteral("sorszam"), QString::number(++itemNumber)},
                     {QStringLiteral("jegyzek"), jegyzek},
                     {QStringLiteral("doktipus"), documentType},
                     {QStringLiteral("lbetu"), textOrNull(r.lbetu)},
                     {QStringLiteral("lszam"), r.lszam ? QVariant(*r.lszam) : QVariant()},
                     {QStringLiteral("lszam2"), r.lszam2 > 0 ? QVariant(r.lszam2) : QVariant()},
                     {QStringLiteral("szerzo"), textOrNull(r.szerzo)},
                     {QStringLiteral("cim"), textOrNull(r.fc)},
                     {QStringLiteral("db"), 1},
                     {QStringLiteral("ar"), r.ar > 0 ? r.ar : 100.0},
                     {QStringLiteral("pnem"), QStringLiteral("HUF")},
                     {QStringLiteral("szakj"), textOrNull(r.szakj)},
                     {QStringLiteral("raktj"), textOrNull(r.raktj)},
                     {QStringLiteral("lhely"), textOrNull(r.lhely)},
                     {QStringLiteral("kotszam"), textOrNull(r.kotszam)},
                     {QStringLiteral("torles"), kReason},
                     {QStringLiteral("kpld"), r.copyKey},
                     {QStringLiteral("kat"), textOrNull(DiscardList::itemCategory(r.kat))}});
    }
    tx.commit();
    dialogs_.message(msg::kDiscardListMade);
    return true;
}

// The printout's columns are placed where each caption starts in this line, so moving a caption
// moves its column.
const QString &StockAudit::captionLine() {
    static const QString line = QStringLiteral(
        "Lelőhely     Leltári szám Szakj  Raktj     Szerző                                  Főcím "
        "                                             Ár Sorszám");
    return line;
}

report::BandReport StockAudit::printout(const AuditList &list, const QString &libraryName) {
    using report::boldLabel;
    using report::Field;
    using report::rightAligned;
    // An empty title falls back to "Hiánylista".
    report::BandReport r =
        report::characterReport(list.title.isEmpty() ? QStringLiteral("Hiánylista") : list.title,
                                report::Orientation::Portrait, 6.3, 10);

    const QString &captions = captionLine();
    // Column of a caption's first character in captionLine().
    const auto at = [&](const char *caption) {
        return double(captions.indexOf(QString::fromUtf8(caption)));
    };
    r.pageHeader.fields = {
        boldLabel(0, 0, r.title, 0, 11),
        rightAligned(Field::label(0, 0, QStringLiteral("{page}. oldal"))),
        Field::label(0, 1.8, db::cutText(libraryName, 90)),
        Field::label(0, 3, QStringLiteral("Lelőhely: ") + list.location),
        Field::label(40, 3, QStringLiteral("Dokumentum típus: ") + list.documentType),
        Field::label(0, 4.5, captions)};
    r.pageHeader.ruleBelow = true;

    enum Value { Place, Number, Subject, Shelf, Author, Title, Price, Record };
    const double price = at("Ár");
    // Each column runs to one before the next caption; the title stops 9 before "Ár". The price
    // starts 8 before "Ár" and is 10 wide, so right-aligned amounts end just after the two letters
    // of the caption.
    r.detail.fields = {Field::value(0, 0.2, Place, at("Leltári") - 1),
                       Field::value(at("Leltári"), 0.2, Number, at("Szakj") - at("Leltári") - 1),
                       Field::value(at("Szakj"), 0.2, Subject, at("Raktj") - at("Szakj") - 1),
                       Field::value(at("Raktj"), 0.2, Shelf, at("Szerző") - at("Raktj") - 1),
                       Field::value(at("Szerző"), 0.2, Author, at("Főcím") - at("Szerző") - 1),
                       Field::value(at("Főcím"), 0.2, Title, price - 9 - at("Főcím"), true),
                       rightAligned(Field::value(price - 8, 0.2, Price, 10)),
                       rightAligned(Field::value(at("Sorszám"), 0.2, Record, 7))};

    r.rows.reserve(list.rows.size());
    for (const AuditRow &row : list.rows) {
        // Eight values, one per enum entry, indexed by it.
        QStringList v(Record + 1);
        v[Place] = row.lhely;
        v[Number] = inventoryNumber(row);
        v[Subject] = row.szakj;
        v[Shelf] = row.raktj;
        v[Author] = row.szerzo;
        v[Title] = row.fc;
        // A negative price prints as 0, matching the sum, which skips it.
        v[Price] = db::listAmountText(std::max(0.0, row.ar)) + QStringLiteral(",-Ft");
        v[Record] = QString::number(row.recordId);
        r.rows.push_back(v);
    }

    // The total starts at price-14 with width 16, so it ends where the price column ends; the copy
    // count sits below "Összesen:".
    r.summary.fields = {
        boldLabel(at("Főcím"), 0.5, QStringLiteral("Összesen:")),
        rightAligned(
            boldLabel(price - 14, 0.5, db::listAmountText(list.sum) + QStringLiteral(",-Ft"), 16)),
        boldLabel(at("Főcím"), 1.6, list.countText())};
    r.summary.minHeight = 3;
    return r;
}

} // namespace kodrix
