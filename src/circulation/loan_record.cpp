/*
 * Turns database rows into the circulation's value types: a kolcson row into a Loan, and a copy
 * row into a CopyView built on its record text. Number columns of the copy become text, and a null
 * column gives empty text rather than 0.
 */
#include "loan_record.h"

#include "loan_rules.h"
#include "schema_tables.h"
#include "search_text.h"
#include "value_text.h"

namespace kodrix::circulation {

namespace {

QString numberText(const db::Row &row, const QString &column) {
    return row.isNull(column) ? QString() : QString::number(row.toLongLong(column));
}

} // namespace

// A loan is an issue only when its document type equals the periodical term exactly.
bool Loan::isIssue() const {
    return doktipus == vocab::kPeriodical;
}

Loan Loan::from(const db::Row &row) {
    Loan l;
    l.id = row.toLongLong(QStringLiteral("id"));
    l.olvid = row.toLongLong(QStringLiteral("olvid"));
    l.vonalkod = row.text(QStringLiteral("vonalkod"));
    // The renewal count is stored as text; it is trimmed and converted, and text that is not a
    // number gives 0.
    l.statusz = row.text(QStringLiteral("statusz")).trimmed().toInt();
    l.kolcsdatum = row.date(QStringLiteral("kolcsdatum"));
    l.lejardatum = row.date(QStringLiteral("lejardatum"));
    l.doktipus = row.text(QStringLiteral("doktipus"));
    l.szerzo = row.text(QStringLiteral("szerzo"));
    l.cim = row.text(QStringLiteral("cim"));
    l.kotet = row.text(QStringLiteral("kotet"));
    // The inventory number stays a raw value; the loan grid formats it with numberText.
    l.lszam = row.value(QStringLiteral("lszam"));
    l.elteve = db::isFlagSet(row.value(QStringLiteral("elteve")));
    l.kvtaros = row.text(QStringLiteral("kvtaros"));
    return l;
}

CopyView CopyView::from(const db::Row &row) {
    CopyView c;
    c.readText(row);
    c.doktipus = row.text(QStringLiteral("doktipus"));
    c.lszam = numberText(row, QStringLiteral("lszam"));
    // lszam2 and kotszam are read only when the row has those columns; otherwise they stay empty.
    if (row.has(QStringLiteral("lszam2"))) c.lszam2 = numberText(row, QStringLiteral("lszam2"));
    if (row.has(QStringLiteral("kotszam"))) c.kotszam = row.text(QStringLiteral("kotszam"));
    // Only the barcode is trimmed; the other text fields keep their spaces.
    c.vonalkod = row.text(QStringLiteral("vonalkod")).trimmed();
    c.statusz = row.text(QStringLiteral("statusz"));
    c.megj = row.text(QStringLiteral("megj"));
    return c;
}

} // namespace kodrix::circulation
