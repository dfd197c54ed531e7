#include "reader_search.h"

#include "search_text.h"

namespace kodrix::circulation {

const QStringList& searchChoices() {
    static const QStringList choices = {QStringLiteral("Vonalkód szerint"), QStringLiteral("Név szerint"),
                                        QStringLiteral("Nyilv. szám szerint"), QStringLiteral("Sorszám szerint"),
                                        QStringLiteral("E-mail cím")};
    return choices;
}

ReaderSearch::ReaderSearch(db::Database& db, SearchRules rules) : db_(db), rules_(rules) {}

QString ReaderSearch::pattern(const QString& text) const {
    const QString t = text.trimmed();
    const QString p = rules_.anywhere ? db::anywherePattern(t) : db::prefixPattern(t);
    return p.left(rules_.patternLength);
}

int ReaderSearch::run(SearchBy by, const QString& text) {
    by_ = by;
    rows_.clear();
    position_ = -1;
    const QString typed = text.trimmed();
    const auto number = [&](bool* ok) { return typed.toLongLong(ok); };
    switch (by) {
    case SearchBy::Barcode:
        rows_ = db_.select(QStringLiteral("Select * from olvaso where vonalkod=:t;"), {{QStringLiteral("t"), typed}});
        break;
    case SearchBy::Name:
        rows_ = db_.select(QStringLiteral("Select * from olvaso where lower(nev) like :p order by nev collate HU_HU_ICU;"),
                           {{QStringLiteral("p"), pattern(text)}});
        break;
    case SearchBy::RegNumber:
    case SearchBy::Id: {
        // A text that is no number matches no reader.
        bool ok = false;
        const qint64 n = number(&ok);
        if (!ok) break;
        rows_ = db_.select(by == SearchBy::Id ? QStringLiteral("Select * from olvaso where id=:t;")
                                              : QStringLiteral("Select * from olvaso where nyilvszam=:t;"),
                           {{QStringLiteral("t"), n}});
        break;
    }
    case SearchBy::Email:
        if (rules_.exactEmail)
            rows_ = db_.select(QStringLiteral("Select * from olvaso where email=:t;"), {{QStringLiteral("t"), typed}});
        else
            rows_ = db_.select(QStringLiteral("Select * from olvaso where email like :p;"),
                               {{QStringLiteral("p"), pattern(text)}});
        break;
    }
    if (!rows_.empty()) position_ = 0;
    return count();
}

std::optional<Record> ReaderSearch::current() const {
    if (position_ < 0 || position_ >= count()) return std::nullopt;
    return toRecord(rows_.at(position_));
}

std::optional<Record> ReaderSearch::stepInResult(bool forward) {
    const int next = position_ + (forward ? 1 : -1);
    if (position_ < 0 || next < 0 || next >= count()) return std::nullopt;
    position_ = next;
    return current();
}

std::optional<Record> ReaderSearch::step(bool forward, const Record& shown, bool* notFound) {
    if (notFound) *notFound = false;
    if (by_ != SearchBy::RegNumber && by_ != SearchBy::Id) return stepInResult(forward);
    const QString column = by_ == SearchBy::Id ? QStringLiteral("id") : QStringLiteral("nyilvszam");
    const qint64 n = shown.value(column).toLongLong();
    if ((!forward && n < 2) || (forward && n <= 0)) return stepInResult(forward);
    const auto row = db_.selectFirst(QStringLiteral("Select * from olvaso where %1=:n;").arg(column),
                                     {{QStringLiteral("n"), forward ? n + 1 : n - 1}});
    if (!row) {
        if (notFound) *notFound = true;
        return std::nullopt;
    }
    return toRecord(*row);
}

} // namespace kodrix::circulation
