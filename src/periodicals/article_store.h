#pragma once

#include "database.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <vector>

namespace kodrix::periodicals {

// The columns of an article the librarian types, in the order of the form.
const QStringList &articleColumns();

// The articles of periodicals (cikk) with their author index (cszerzo). Every value is bound.
class ArticleStore {
public:
    enum class SearchBy { Title, Author, Key };

    explicit ArticleStore(db::Database &db) : db_(db) {}

    // The keys of the articles found: by the beginning of the title or of the author field
    // (case aside), or by key; in Hungarian order of what was searched.
    std::vector<qint64> search(SearchBy by, const QString &text);
    // The article with the nearest key below or above `from`.
    std::optional<qint64> step(qint64 from, int direction);
    std::optional<db::Row> load(qint64 id);

    // Stores an article (a new one when id is 0) with the librarian's stamp and its author
    // index, in one transaction. The periodical's key goes with it when its title is the main
    // title of a periodical. Gives the key.
    qint64 save(qint64 id, const QVariantMap &values, const QString &librarian, const QDate &today);
    void remove(qint64 id);

    // Every article title, in Hungarian order ("Cikk lista").
    QStringList titles();
    // The main titles of the periodicals, for the periodical-title chooser.
    QStringList periodicalTitles();

private:
    db::Database &db_;
};

// The authors of an article's "Szerző(k):" field, split at "#".
QStringList articleAuthors(const QString &szerzo);

} // namespace kodrix::periodicals
