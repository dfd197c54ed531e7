/*
 * Moves the copies of a discard list's items out of the stock, or reports which items still stand
 * in the way. Both run() and pending() read the list's items through items() and match each one to
 * a copy through copyOf(). run() changes only items matched to exactly one copy that is not on
 * loan, and does all its updates in one transaction committed at the end. When the last copy of a
 * record still in stock is marked, run() also deletes the record's kszerzo and kcim rows.
 * pending() only reads.
 */
#include "discard_run.h"

#include "discard_output.h"
#include "stock_messages.h"

namespace kodrix {

namespace {

// A prefix counts only when it sorts at or after "A": a digit or a blank typed there is no
// prefix.
QString countedPrefix(const QString &prefix) {
    // "K" and lower-case letters compare at or after "A" and are kept. "7" or a blank compares
    // before it and becomes an empty string, so no lbetu condition is added.
    const QString p = prefix.trimmed();
    return !p.isEmpty() && p.compare(QLatin1String("A")) >= 0 ? p : QString();
}

} // namespace

// For example, sorszam " 12 " becomes 12, while "12a" or a number of more than 18 digits becomes
// null. insertImported in the group registers also uses this expression for max().
const QString &DiscardRun::itemNumberExpression() {
    // A number typed by hand may be anything; only whole numbers take part in the order and
    // in the next number, the rest come last.
    static const QString e = QStringLiteral(
        "iif(trim(sorszam) similar to '[0-9]{1,18}', cast(trim(sorszam) as bigint), null)");
    return e;
}

DiscardRun::DiscardRun(db::Database &db) : db_(db) {}

db::Rows DiscardRun::items(const QString &listNumber) {
    // Items with a numeric item number come first in ascending order, the rest follow, and ties
    // are broken by id.
    return db_.select(QStringLiteral("select id, sorszam, doktipus, lbetu, lszam, lszam2, kpld "
                                     "from selejtj where jegyzek=:jegyzek order by ") +
                          itemNumberExpression() + QStringLiteral(" nulls last, id"),
                      {{QStringLiteral("jegyzek"), listNumber}});
}

DiscardRun::Match DiscardRun::copyOf(const db::Row &item) {
    // A positive kpld link finds the copy by its own key. Otherwise lszam and lszam2 are matched,
    // and a null kpld.lszam2 is read as 0 through coalesce.
    db::Rows copies;
    const qint64 link = item.toLongLong(QStringLiteral("kpld"));
    if (link > 0) {
        copies = db_.select(
            QStringLiteral("select sorszam, id, statusz from kpld where sorszam=:sorszam"),
            {{QStringLiteral("sorszam"), link}});
    } else {
        // Without a link the inventory number finds the copy, within the item's document type
        // when it has one: inventory numbers run per type.
        db::Params p = {{QStringLiteral("lszam"), item.toLongLong(QStringLiteral("lszam"))},
                        {QStringLiteral("lszam2"), item.toLongLong(QStringLiteral("lszam2"))}};
        QString sql = QStringLiteral("select kpld.sorszam, kpld.id, kpld.statusz from kpld "
                                     "join konyv on konyv.id=kpld.id "
                                     "where kpld.lszam=:lszam and coalesce(kpld.lszam2,0)=:lszam2");
        // The prefix and the document type each narrow the match only when the item has them, so
        // an item without them can match copies of several types.
        if (const QString prefix = countedPrefix(item.text(QStringLiteral("lbetu")));
            !prefix.isEmpty()) {
            sql += QStringLiteral(" and kpld.lbetu=:lbetu");
            p.insert(QStringLiteral("lbetu"), prefix);
        }
        if (const QString type = item.text(QStringLiteral("doktipus")); !type.isEmpty()) {
            sql += QStringLiteral(" and konyv.doktipus=:doktipus");
            p.insert(QStringLiteral("doktipus"), type);
        }
        copies = db_.select(sql, p);
    }
    // The first row supplies the key, the record and the status. count tells callers whether the
    // match was unique. Loans are looked up only for a single match.
    Match m;
    m.count = int(copies.size());
    if (!copies.empty()) {
        m.copyKey = copies.front().toLongLong(QStringLiteral("sorszam"));
        m.recordId = copies.front().toLongLong(QStringLiteral("id"));
        m.status = copies.front().text(QStringLiteral("statusz"));
        m.lent = m.count == 1 && borrowerOf(m.copyKey).has_value();
    }
    return m;
}

// The earliest loan by k.id is taken. Copies with a blank barcode are excluded so they cannot pair
// with loans that also carry a blank barcode.
std::optional<QString> DiscardRun::borrowerOf(qint64 copyKey) {
    // A loan names its copy by the copy's barcode.
    const auto loan = db_.selectFirst(
        QStringLiteral("select first 1 k.olvid, o.nev from kolcson k join kpld p on "
                       "p.vonalkod=k.vonalkod left join olvaso o on o.id=k.olvid where "
                       "p.sorszam=:sorszam and trim(p.vonalkod)<>'' order by k.id"),
        {{QStringLiteral("sorszam"), copyKey}});
    if (!loan) return std::nullopt;
    const QString name = loan->text(QStringLiteral("nev")).trimmed();
    // When the reader has no name on record, the reader number formatted into kReaderNumber names
    // them instead.
    return name.isEmpty() ? msg::kReaderNumber.arg(loan->toLongLong(QStringLiteral("olvid")))
                          : name;
}

QString DiscardRun::itemText(const db::Row &item) {
    // The item's trimmed item number and its printed inventory number, e.g. "3" and "K 123/4",
    // fill kItemText.
    return msg::kItemText.arg(item.text(QStringLiteral("sorszam")).trimmed(),
                              discardInventoryNumber(item.text(QStringLiteral("lbetu")),
                                                     item.value(QStringLiteral("lszam")),
                                                     item.value(QStringLiteral("lszam2"))));
}

DiscardRun::Result DiscardRun::run(const QString &listNumber) {
    Result result;
    // The note written on every marked copy names the list, e.g. "Selejtjegyzék: 2024/1".
    const QString note = QStringLiteral("Selejtjegyzék: ") + listNumber;
    db::Transaction tx(db_);
    for (const db::Row &item : items(listNumber)) {
        const Match m = copyOf(item);
        // Missing, ambiguous and lent items each add one problem line and leave their copy
        // untouched. The rest of the list still runs.
        if (m.count != 1) {
            result.problems.append(
                (m.count == 0 ? msg::kItemNoCopy : msg::kItemSeveralCopies).arg(itemText(item)));
            continue;
        }
        if (m.lent) {
            result.problems.append(msg::kItemOnLoan.arg(itemText(item)));
            continue;
        }
        // The status is not checked first, so a copy already marked by an earlier run is marked
        // again and counted in marked.
        db_.exec(
            QStringLiteral("update kpld set statusz=:statusz, megj=:megj where sorszam=:sorszam"),
            {{QStringLiteral("statusz"), kStatus},
             {QStringLiteral("megj"), note},
             {QStringLiteral("sorszam"), m.copyKey}});
        ++result.marked;
        // The record stays findable by author and title while any copy of it is in stock.
        const qint64 inStock =
            db_.scalar(
                   QStringLiteral("select count(*) from kpld where id=:id and sorszam<>:sorszam "
                                  "and (statusz is null or statusz<>:statusz)"),
                   {{QStringLiteral("id"), m.recordId},
                    {QStringLiteral("sorszam"), m.copyKey},
                    {QStringLiteral("statusz"), kStatus}})
                .toLongLong();
        if (inStock == 0) {
            const db::Params record = {{QStringLiteral("id"), m.recordId}};
            db_.exec(QStringLiteral("delete from kszerzo where id=:id"), record);
            db_.exec(QStringLiteral("delete from kcim where id=:id"), record);
        }
    }
    // The commit comes after the whole loop, so the item updates and index deletions are stored
    // together.
    tx.commit();
    return result;
}

// Unlike run(), this does not look at loans. A single matched copy is listed whenever its status
// differs from kStatus, including a null status.
QStringList DiscardRun::pending(const QString &listNumber) {
    QStringList out;
    for (const db::Row &item : items(listNumber)) {
        const Match m = copyOf(item);
        if (m.count == 0)
            out.append(msg::kItemNoCopy.arg(itemText(item)));
        else if (m.count > 1)
            out.append(msg::kItemSeveralCopies.arg(itemText(item)));
        else if (m.status != kStatus)
            out.append(msg::kItemNotDiscarded.arg(itemText(item)));
    }
    return out;
}

} // namespace kodrix
