/*
 * Keeps the articles of periodicals in the cikk table, with their author index in cszerzo. It
 * finds their keys by title, author or key, steps to a neighbouring key, and loads, saves and
 * deletes them. It also lists every article title and every distinct periodical main title. stored
 * turns each typed value into what is bound for its column. save writes the article, links it to a
 * periodical, and rewrites the author index before committing.
 */
#include "article_store.h"

#include "library_lists.h"
#include "periodical_store.h"
#include "schema_tables.h"
#include "text_cut.h"
#include "title_index.h"

namespace kodrix::periodicals {

namespace {

const QString kId = QStringLiteral("id");

// A blank or whitespace-only value is stored as null. The year column ev becomes an integer, so
// "abc" gives 0. Any other column goes through db::cutToColumn for the cikk table.
QVariant stored(const QString &column, const QVariant &value) {
    const QString text = value.toString().trimmed();
    if (text.isEmpty()) return {};
    if (column == QLatin1String("ev")) return text.toInt();
    return db::cutToColumn(QStringLiteral("cikk"), column, value.toString());
}

} // namespace

const QStringList &articleColumns() {
    static const QStringList columns = {"szerzo", "ccim", "cac",  "alnev", "ujsagcim",
                                        "szam",   "ev",   "ter",  "tft",   "annotacio",
                                        "nyelv",  "megj", "tszo", "lhely", "filenev"};
    return columns;
}

QStringList articleAuthors(const QString &szerzo) {
    return editorNames(szerzo);
}

std::vector<qint64> ArticleStore::search(SearchBy by, const QString &text) {
    std::vector<qint64> ids;
    const QString typed = text.trimmed();
    db::Rows rows;
    if (by == SearchBy::Key) {
        bool ok = false;
        const qint64 n = typed.toLongLong(&ok);
        // A key that is not a whole number finds nothing, so no query is run.
        if (!ok) return ids;
        rows = db_.select(QStringLiteral("select id from cikk where id=:n"),
                          {{QStringLiteral("n"), n}});
    } else {
        const QString column =
            by == SearchBy::Title ? QStringLiteral("ccim") : QStringLiteral("szerzo");
        // The prefix is lowercased and '%' is added, so "Ab" becomes the pattern "ab%" against
        // lower(column). An empty text gives "%", which matches every row whose column is not
        // null. Rows with the same title or author fall back to key order.
        rows = db_.select(QStringLiteral("select id from cikk where lower(%1) like :p "
                                         "order by %1 collate HU_HU_ICU, id")
                              .arg(column),
                          {{QStringLiteral("p"), db::cutText(typed.toLower() + '%', 250)}});
    }
    for (const db::Row &r : rows)
        ids.push_back(r.toLongLong(kId));
    return ids;
}

std::optional<qint64> ArticleStore::step(qint64 from, int direction) {
    // The key is at least 1 going down. Any direction of 0 or more goes up, so from 10 the step
    // gives 9 or 11 when those keys exist.
    const QString sql =
        direction < 0
            ? QStringLiteral("select first 1 id from cikk where id<:n and id>=1 order by id desc")
            : QStringLiteral("select first 1 id from cikk where id>:n order by id");
    const auto row = db_.selectFirst(sql, {{QStringLiteral("n"), from}});
    if (!row) return std::nullopt;
    return row->toLongLong(kId);
}

std::optional<db::Row> ArticleStore::load(qint64 id) {
    return db_.selectFirst(QStringLiteral("select * from cikk where id=:id"), {{kId, id}});
}

qint64 ArticleStore::save(qint64 id, const QVariantMap &values, const QString &librarian,
                          const QDate &today) {
    db::Transaction t(db_);
    db::Params params;
    QStringList assignments;
    // Every typed column is bound and assigned, blank ones as null, so saving clears fields that
    // were emptied.
    for (const QString &column : articleColumns()) {
        params.insert(column, stored(column, values.value(column)));
        assignments.append(column + QStringLiteral("=:") + column);
    }
    // The article belongs to the periodical whose main title it names.
    QVariant periodical;
    if (const QString title = values.value(QStringLiteral("ujsagcim")).toString().trimmed();
        !title.isEmpty()) {
        // The title must equal fc exactly after trimming. When several periodicals share it, the
        // one with the lowest key wins. When none matches, or the title is blank, ujsagid is
        // stored as null.
        if (const auto p = db_.selectFirst(
                QStringLiteral("select first 1 id from periodika where fc=:fc order by id"),
                {{QStringLiteral("fc"), title}}))
            periodical = p->value(kId);
    }
    params.insert(QStringLiteral("ujsagid"), periodical);
    assignments.append(QStringLiteral("ujsagid=:ujsagid"));
    // The key from storeStamped is used from here on, so a new article's author rows get its real
    // key.
    id = storeStamped(db_, QStringLiteral("cikk"), id, params, assignments, librarian, today);
    // The author index makes the article findable by each of its authors.
    db_.exec(QStringLiteral("delete from cszerzo where id=:id"), {{kId, id}});
    for (const QString &name : articleAuthors(values.value(QStringLiteral("szerzo")).toString()))
        db_.exec(QStringLiteral("insert into cszerzo (id,szerzo) values (:id,:s)"),
                 {{kId, id},
                  {QStringLiteral("s"),
                   db::cutToColumn(QStringLiteral("cszerzo"), QStringLiteral("szerzo"), name)}});
    t.commit();
    return id;
}

void ArticleStore::remove(qint64 id) {
    db::Transaction t(db_);
    // The author rows go before the article row, inside the same transaction.
    db_.exec(QStringLiteral("delete from cszerzo where id=:id"), {{kId, id}});
    db_.exec(QStringLiteral("delete from cikk where id=:id"), {{kId, id}});
    t.commit();
}

QStringList ArticleStore::titles() {
    return namesOf(db_, QStringLiteral("select ccim from cikk order by ccim collate HU_HU_ICU, id"),
                   QStringLiteral("ccim"));
}

QStringList ArticleStore::periodicalTitles() {
    QStringList titles =
        namesOf(db_, QStringLiteral("select fc from periodika order by fc collate HU_HU_ICU"),
                QStringLiteral("fc"));
    // Several periodicals may share a main title, so the chooser shows each title once.
    titles.removeDuplicates();
    return titles;
}

} // namespace kodrix::periodicals
