/*
 * Reads and marks periodical issues for lending. issueOf turns a pcardex row into an Issue, which
 * find and byId return; periodical and categoryOf read the periodika row behind an issue; markLent
 * and markReturned write or clear the loan mark in the issue's megj column.
 */
#include "issue_store.h"

namespace kodrix::periodicals {

namespace {

// Shared by find and byId so both give the same shape; the barcode is trimmed of padding.
Issue issueOf(const db::Row &row) {
    Issue i;
    i.id = row.value(QStringLiteral("id"));
    i.periodical = row.value(QStringLiteral("ujsagid"));
    i.barcode = row.text(QStringLiteral("vonalkod")).trimmed();
    i.inventory = row.toLongLong(QStringLiteral("lszam1"));
    // A null ev leaves year empty instead of turning it into "0".
    if (!row.isNull(QStringLiteral("ev")))
        i.year = QString::number(row.toInt(QStringLiteral("ev")));
    i.number = row.toInt(QStringLiteral("szam1"));
    i.numberText = row.text(QStringLiteral("szam"));
    return i;
}

} // namespace

std::vector<Issue> IssueStore::find(DocumentBy by, const QString &text) {
    std::vector<Issue> issues;
    // documentKey builds the where-condition and its parameters on either the inventory column
    // (lszam1) or the barcode column (vonalkod); when it gives no key, no query runs and the
    // result is empty.
    const auto key = documentKey(by, text, QStringLiteral("lszam1"), QStringLiteral("vonalkod"));
    if (!key) return issues;
    for (const db::Row &row : db_.select(
             QStringLiteral("Select * from pcardex where %1;").arg(key->condition), key->params))
        issues.push_back(issueOf(row));
    return issues;
}

std::optional<Issue> IssueStore::byId(const QVariant &id) {
    const auto row = db_.selectFirst(QStringLiteral("select * from pcardex where id=:id"),
                                     {{QStringLiteral("id"), id}});
    if (!row) return std::nullopt;
    return issueOf(*row);
}

std::optional<Periodical> IssueStore::periodical(const QVariant &id) {
    const db::Rows rows = db_.select(QStringLiteral("Select * from periodika where id=:id;"),
                                     {{QStringLiteral("id"), id}});
    // Zero rows and several rows both count as no periodical.
    if (rows.size() != 1) return std::nullopt;
    return Periodical{rows.front().text(QStringLiteral("fc")),
                      rows.front().text(QStringLiteral("kat"))};
}

std::optional<QString> IssueStore::categoryOf(const QString &barcode) {
    // Several issues may share a barcode; selectFirst then takes whichever joined row comes first.
    const auto row = db_.selectFirst(
        QStringLiteral(
            "select p.kat from pcardex c join periodika p on p.id=c.ujsagid where c.vonalkod=:v"),
        {{QStringLiteral("v"), barcode}});
    if (!row) return std::nullopt;
    return row->text(QStringLiteral("kat"));
}

void IssueStore::markLent(const QVariant &issue, qint64 reader) {
    // The mark is "Sorszám: " followed by the reader's number, e.g. reader 42 gives "Sorszám: 42",
    // and it replaces whatever megj held.
    db_.exec(QStringLiteral("update pcardex set megj=:m where id=:id"),
             {{QStringLiteral("m"), QStringLiteral("Sorszám: %1").arg(reader)},
              {QStringLiteral("id"), issue}});
}

void IssueStore::markReturned(const QString &barcode) {
    const db::Rows issues = db_.select(QStringLiteral("Select id from pcardex where vonalkod=:v;"),
                                       {{QStringLiteral("v"), barcode}});
    // With zero or several issues on the barcode nothing is cleared, since the one taken back
    // cannot be told apart.
    if (issues.size() == 1)
        db_.exec(QStringLiteral("update pcardex set megj=null where id=:id"),
                 {{QStringLiteral("id"), issues.front().value(QStringLiteral("id"))}});
}

} // namespace kodrix::periodicals
