/*
 * Reads and writes the kolcson rows of the current loans and the kolcsdok rows of the loan
 * history, through `db_` with named parameters. A loan row is created by `insert` under an id from
 * `nextId`, changed by `storeRenewal`, `setAside` and `backToRunning`, and deleted by `remove`.
 * `addHistory` appends history rows and `lentBefore` reads them. Texts are cut before storing and
 * empty texts go in as null. Nothing here opens a transaction, so callers group the writes.
 */
#include "loan_store.h"

#include "loan_rules.h"
#include "text_cut.h"

namespace kodrix::circulation {

namespace {

// Empty text becomes a null QVariant, so optional columns hold NULL rather than an empty string.
QVariant orNull(const QString &text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

// Both orders sort by the two dates and then the author. They differ only in which date leads. The
// `desc` applies to `szerzo` alone.
std::vector<Loan> LoanStore::loansOf(qint64 reader, Order order) {
    const QString sql =
        order == Order::ByLoanDate
            ? QStringLiteral("Select * from kolcson where olvid=:id order by kolcsdatum,lejardatum,"
                             "szerzo collate HU_HU_ICU desc;")
            : QStringLiteral("Select * from kolcson where olvid=:id order by lejardatum,kolcsdatum,"
                             "szerzo collate HU_HU_ICU desc;");
    std::vector<Loan> loans;
    for (const db::Row &r : db_.select(sql, {{QStringLiteral("id"), reader}}))
        loans.push_back(Loan::from(r));
    return loans;
}

std::optional<Loan> LoanStore::find(DocumentBy by, const QString &text) {
    // When `documentKey` gives no key for the text, no query runs. Otherwise only the first
    // matching row is used.
    const auto key = documentKey(by, text, QStringLiteral("lszam"), QStringLiteral("vonalkod"));
    if (!key) return std::nullopt;
    const auto row = db_.selectFirst(
        QStringLiteral("Select * from kolcson where %1;").arg(key->condition), key->params);
    if (!row) return std::nullopt;
    return Loan::from(*row);
}

void LoanStore::insert(Loan &loan) {
    // The new id is written back into `loan`, so callers read `loan.id` after the call. `kotet`
    // and `elteve` are always inserted as null, so a new loan is never set aside.
    loan.id = db_.nextId(QStringLiteral("kolcson"));
    db_.exec(
        QStringLiteral(
            "insert into kolcson (id,olvid,vonalkod,statusz,kolcsdatum,lejardatum,doktipus,szerzo,"
            "cim,kotet,lszam,elteve,kvtaros) values (:id,:olvid,:vonalkod,:statusz,:kolcsdatum,"
            ":lejardatum,:doktipus,:szerzo,:cim,null,:lszam,null,:kvtaros)"),
        {{QStringLiteral("id"), loan.id},
         {QStringLiteral("olvid"), loan.olvid},
         {QStringLiteral("vonalkod"), loan.vonalkod},
         {QStringLiteral("statusz"), QString::number(loan.statusz)},
         {QStringLiteral("kolcsdatum"), loan.kolcsdatum},
         {QStringLiteral("lejardatum"), loan.lejardatum},
         {QStringLiteral("doktipus"), orNull(loan.doktipus)},
         {QStringLiteral("szerzo"), orNull(db::cutText(loan.szerzo, 200))},
         {QStringLiteral("cim"), orNull(db::cutText(loan.cim, 250))},
         {QStringLiteral("lszam"), loan.lszam},
         {QStringLiteral("kvtaros"), orNull(db::cutText(loan.kvtaros, 40))}});
}

// Only `statusz` and `lejardatum` are written, so the caller must already have raised the count
// and set the new date in `loan`.
void LoanStore::storeRenewal(const Loan &loan) {
    db_.exec(QStringLiteral("update kolcson set statusz=:s, lejardatum=:d where id=:id"),
             {{QStringLiteral("s"), QString::number(loan.statusz)},
              {QStringLiteral("d"), loan.lejardatum},
              {QStringLiteral("id"), loan.id}});
}

void LoanStore::setAside(qint64 loan) {
    db_.exec(QStringLiteral("update kolcson set elteve='i' where id=:id"),
             {{QStringLiteral("id"), loan}});
}

// Resets `elteve` to null, the same value `insert` gives, and writes the new due date in the same
// statement.
void LoanStore::backToRunning(qint64 loan, const QDate &due) {
    db_.exec(QStringLiteral("update kolcson set lejardatum=:d, elteve=null where id=:id"),
             {{QStringLiteral("d"), due}, {QStringLiteral("id"), loan}});
}

void LoanStore::remove(qint64 loan) {
    db_.exec(QStringLiteral("delete from kolcson where id=:id"), {{QStringLiteral("id"), loan}});
}

void LoanStore::addHistory(const Loan &loan, const HistoryRow &row) {
    const db::Params same = {{QStringLiteral("o"), loan.olvid},
                             {QStringLiteral("d"), row.day},
                             {QStringLiteral("v"), loan.vonalkod}};
    // The duplicate check keys on reader, day and barcode. For example, a copy lent and then
    // renewed on the same day keeps only the lending row, and the renewal ("h") row is skipped.
    if (db_.selectFirst(
            QStringLiteral(
                "select first 1 id from kolcsdok where olvid=:o and datum=:d and dokvkod=:v;"),
            same))
        return;
    // An empty barcode is stored as a null `dokvkod`. The check above compares `dokvkod` with an
    // empty string, which never matches null, so loans without a barcode are never held back by
    // it.
    db_.exec(
        QStringLiteral(
            "insert into kolcsdok (id,olvid,olvkat,datum,doktipus,dokvkod,lszam,kat,szerzo,cim,kh) "
            "values (:id,:olvid,:olvkat,:datum,:doktipus,:dokvkod,:lszam,:kat,:szerzo,:cim,:kh)"),
        {{QStringLiteral("id"), db_.nextId(QStringLiteral("kolcsdok"))},
         {QStringLiteral("olvid"), loan.olvid},
         {QStringLiteral("olvkat"), row.child ? QStringLiteral("g") : QStringLiteral("f")},
         {QStringLiteral("datum"), row.day},
         {QStringLiteral("doktipus"), orNull(loan.doktipus)},
         {QStringLiteral("dokvkod"), orNull(loan.vonalkod)},
         {QStringLiteral("lszam"), loan.lszam},
         {QStringLiteral("kat"), orNull(row.category)},
         {QStringLiteral("szerzo"), orNull(db::cutText(withoutApostrophes(row.author), 200))},
         {QStringLiteral("cim"), orNull(db::cutText(withoutApostrophes(loan.cim), 250))},
         {QStringLiteral("kh"), row.renewal ? QStringLiteral("h") : QStringLiteral("k")}});
}

// Looks only at the history, so a barcode counts as lent before even after the loan row has been
// removed.
bool LoanStore::lentBefore(qint64 reader, const QString &barcode) {
    return db_
        .selectFirst(
            QStringLiteral("Select first 1 id from kolcsdok where olvid=:o and dokvkod=:v;"),
            {{QStringLiteral("o"), reader}, {QStringLiteral("v"), barcode}})
        .has_value();
}

} // namespace kodrix::circulation
