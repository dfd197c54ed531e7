/*
 * Finds readers by one of five keys and keeps only their ids in result order, with a position that
 * is -1 when nothing was found. Rows are read one at a time when current() or a step asks for
 * them. Name searches sort the ids by Hungarian collation in the program, while other searches
 * keep the order the database returns. Stepping by registration number or id goes to the
 * neighbouring number in the table, not within the result.
 */
#include "reader_search.h"

#include "schema_tables.h"
#include "search_text.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace kodrix::circulation {

const QStringList &searchChoices() {
    static const QStringList choices = {
        QStringLiteral("Vonalkód szerint"), QStringLiteral("Név szerint"),
        QStringLiteral("Nyilv. szám szerint"), QStringLiteral("Sorszám szerint"),
        QStringLiteral("E-mail cím")};
    return choices;
}

ReaderSearch::ReaderSearch(db::Database &db, SearchRules rules) : db_(db), rules_(rules) {}

QString ReaderSearch::pattern(const QString &text) const {
    const QString t = text.trimmed();
    // The pattern is cut after the wildcards are added, so they count toward patternLength.
    const QString p = rules_.anywhere ? db::anywherePattern(t) : db::prefixPattern(t);
    return p.left(rules_.patternLength);
}

int ReaderSearch::run(SearchBy by, const QString &text) {
    by_ = by;
    ids_.clear();
    position_ = -1;
    const QString typed = text.trimmed();
    db::Rows rows;
    switch (by) {
    case SearchBy::Barcode:
        // A barcode longer than the column holds can match no row, so no query runs and the result
        // stays empty.
        if (!db::fitsColumn(QStringLiteral("olvaso"), QStringLiteral("vonalkod"), typed)) break;
        rows = db_.select(QStringLiteral("Select id from olvaso where vonalkod=:t;"),
                          {{QStringLiteral("t"), typed}});
        break;
    case SearchBy::Name: {
        // The narrow copy of the names (kept lower-case by the database) is read unsorted and
        // put in Hungarian order here: sorting thousands of rows in the database costs more
        // than the search.
        rows = db_.select(QStringLiteral("Select id, nev from olvnev where nev like :p;"),
                          {{QStringLiteral("p"), pattern(text)}});
        QCollator collator{QLocale(QLocale::Hungarian, QLocale::Hungary)};
        std::vector<std::pair<QCollatorSortKey, qint64>> keyed;
        keyed.reserve(rows.size());
        for (const db::Row &r : rows)
            keyed.emplace_back(collator.sortKey(r.text(QStringLiteral("nev"))),
                               r.toLongLong(QStringLiteral("id")));
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
        for (const auto &k : keyed)
            ids_.append(k.second);
        // rows is cleared so the common loop below does not add these ids a second time.
        rows.clear();
        break;
    }
    case SearchBy::RegNumber:
    case SearchBy::Id: {
        // A text that is no number, or a number larger than the column holds, matches no reader.
        const auto n = db::typedNumber(typed);
        if (!n) break;
        rows = db_.select(by == SearchBy::Id
                              ? QStringLiteral("Select id from olvaso where id=:t;")
                              : QStringLiteral("Select id from olvaso where nyilvszam=:t;"),
                          {{QStringLiteral("t"), *n}});
        break;
    }
    case SearchBy::Email:
        // With exactEmail, the typed text is compared whole, and no query runs when it is longer
        // than the column. Otherwise a like pattern is used as for names, left unsorted.
        if (rules_.exactEmail) {
            if (!db::fitsColumn(QStringLiteral("olvnev"), QStringLiteral("email"), typed)) break;
            rows = db_.select(QStringLiteral("Select id from olvnev where email=:t;"),
                              {{QStringLiteral("t"), typed}});
        } else {
            rows = db_.select(QStringLiteral("Select id from olvnev where email like :p;"),
                              {{QStringLiteral("p"), pattern(text)}});
        }
        break;
    }
    for (const db::Row &r : rows)
        ids_.append(r.toLongLong(QStringLiteral("id")));
    // position_ stays -1 on an empty result, which current() and stepInResult treat as nothing
    // shown.
    if (!ids_.isEmpty()) position_ = 0;
    return count();
}

std::optional<Record> ReaderSearch::load(qint64 id) {
    const auto row = db_.selectFirst(QStringLiteral("Select * from olvaso where id=:id;"),
                                     {{QStringLiteral("id"), id}});
    if (!row) return std::nullopt;
    return toRecord(*row);
}

std::optional<Record> ReaderSearch::current() {
    if (position_ < 0 || position_ >= count()) return std::nullopt;
    return load(ids_.at(position_));
}

std::optional<Record> ReaderSearch::stepInResult(bool forward) {
    const int next = position_ + (forward ? 1 : -1);
    // For example, with 3 ids at position 2, a forward step gives next 3 and returns nothing
    // without moving.
    if (position_ < 0 || next < 0 || next >= count()) return std::nullopt;
    position_ = next;
    return current();
}

std::optional<Record> ReaderSearch::step(bool forward, const Record &shown, bool *notFound) {
    if (notFound) *notFound = false;
    if (by_ != SearchBy::RegNumber && by_ != SearchBy::Id) return stepInResult(forward);
    const QString column = by_ == SearchBy::Id ? QStringLiteral("id") : QStringLiteral("nyilvszam");
    const qint64 n = shown.value(column).toLongLong();
    // For example, number 1 stepping back, or 0 stepping forward, falls back to the result; number
    // 5 stepping forward looks for 6 directly, whether or not the search found that reader.
    if ((!forward && n < 2) || (forward && n <= 0)) return stepInResult(forward);
    const auto row =
        db_.selectFirst(QStringLiteral("Select * from olvaso where %1=:n;").arg(column),
                        {{QStringLiteral("n"), forward ? n + 1 : n - 1}});
    // A gap in the numbering stops the step and sets notFound; a numbered step never changes
    // position_.
    if (!row) {
        if (notFound) *notFound = true;
        return std::nullopt;
    }
    return toRecord(*row);
}

} // namespace kodrix::circulation
