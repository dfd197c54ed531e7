/*
 * Writes a record's kszerzo and kcim rows together under one transaction. Only the record's own
 * rows are counted, deleted or compared: kOwnRows leaves out those of the analytic index type.
 * Author rows are replaced on a stored record when they changed or the rules demand it. Title rows
 * are replaced unless their count reaches the keep threshold, in which case only texts not yet
 * stored are added. Inserted rows take consecutive sorszam values.
 */
#include "index_rebuild.h"

#include "analytic_store.h"

namespace kodrix {

namespace {

// The record's own rows: those of its analytic entries are left out.
const QString kOwnRows = QStringLiteral("id=:id and coalesce(doktipus,'')<>:an");

db::Params ownRows(const QVariant &recordId) {
    return {{QStringLiteral("id"), recordId}, {QStringLiteral("an"), kAnalyticIndexType}};
}

// Used only to find the texts a kept record already has, so they are not added twice.
QStringList ownTexts(db::Database &db, const QString &table, const QString &column,
                     const QVariant &recordId) {
    QStringList out;
    for (const db::Row &r :
         db.select(QStringLiteral("select %1 from %2 where %3").arg(column, table, kOwnRows),
                   ownRows(recordId)))
        out.append(r.text(column));
    return out;
}

void addRows(db::Database &db, const QString &table, const QString &column,
             const QVariant &recordId, const QString &documentType, QStringList texts,
             const QStringList &present = {}) {
    // Texts already stored are dropped, but duplicates among the new texts themselves are all
    // inserted.
    texts.removeIf([&present](const QString &t) { return present.contains(t); });
    if (texts.isEmpty()) return;
    // sorszam goes up by one per inserted row, starting from the value nextId returns.
    qint64 next = db.nextId(table, QStringLiteral("sorszam"));
    const QString sql =
        QStringLiteral(
            "insert into %1 (sorszam,doktipus,id,%2) values (:sorszam,:doktipus,:id,:text)")
            .arg(table, column);
    for (const QString &text : texts)
        db.exec(sql, {{QStringLiteral("sorszam"), next++},
                      {QStringLiteral("doktipus"), documentType},
                      {QStringLiteral("id"), recordId},
                      {QStringLiteral("text"), text}});
}

int countRows(db::Database &db, const QString &table, const QVariant &recordId) {
    return db
        .scalar(QStringLiteral("select count(*) from %1 where %2").arg(table, kOwnRows),
                ownRows(recordId))
        .toInt();
}

void deleteRows(db::Database &db, const QString &table, const QVariant &recordId) {
    db.exec(QStringLiteral("delete from %1 where %2").arg(table, kOwnRows), ownRows(recordId));
}

} // namespace

void rebuildIndexEntries(db::Database &db, const QVariant &recordId, const QString &documentType,
                         const AuthorFields &authors, const TitleFields &titles, bool isNew,
                         bool authorsChanged, const IndexRules &rules) {
    db::Transaction tx(db);
    const QString kszerzo = QStringLiteral("kszerzo");
    const QString kcim = QStringLiteral("kcim");

    // A new record keeps any author rows it has and gets nothing added. For example, a new record
    // holding 3 copied rows ends with those 3.
    int authorRows = countRows(db, kszerzo, recordId);
    if (!isNew && (authorsChanged || rules.rebuildAuthors) && authorRows > 0) {
        deleteRows(db, kszerzo, recordId);
        authorRows = 0;
    }
    if (authorRows == 0)
        addRows(db, kszerzo, QStringLiteral("szerzo"), recordId, documentType,
                authorEntries(authors, rules));

    int titleRows = countRows(db, kcim, recordId);
    // A record with very many title rows (most of them typed by hand) keeps them, and gets
    // the titles it does not have yet beside them.
    const bool keep = rules.keepTitlesFrom > 0 && titleRows >= rules.keepTitlesFrom;
    if (!isNew && titleRows > 0 && !keep) {
        deleteRows(db, kcim, recordId);
        titleRows = 0;
    }
    // A new record that already has title rows, fewer than the threshold, gets no titles added.
    if (titleRows == 0 || keep)
        addRows(db, kcim, QStringLiteral("cim"), recordId, documentType,
                titleEntries(titles, rules),
                keep ? ownTexts(db, kcim, QStringLiteral("cim"), recordId) : QStringList());
    // Nothing written above is committed before this point.
    tx.commit();
}

} // namespace kodrix
