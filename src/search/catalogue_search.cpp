#include "catalogue_search.h"

#include "catalogue_index.h"

#include "schema_tables.h"
#include "search_messages.h"
#include "search_text.h"
#include "text_cut.h"

#include <QCollator>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

using kodrix::db::huLower;

namespace kodrix {

namespace {

// The columns every mode returns around its own one.
QString standardColumns(const QString &own) {
    return QStringLiteral("szakj,raktj,konyv.szerzo,fc,kotszam,kotet,kiadev,konyv.sorszam,%1,konyv."
                          "doktipus,konyv.id")
        .arg(own);
}

// Letters A to Z lower-cased; accented capitals stay as typed.
QString asciiLower(const QString &s) {
    QString out = s;
    for (QChar &c : out)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = c.toLower();
    return out;
}

// A LIKE pattern made of typed text and the program's own wildcards. Typed characters match
// only themselves: a typed '%', '_' or '\' is escaped, so only the wildcards the search adds
// (and the author and title modes' apostrophe) match other characters.
class LikePattern {
public:
    LikePattern &any() {
        parts_.append({QLatin1Char('%'), true});
        return *this;
    }
    LikePattern &text(const QString &typed) {
        for (const QChar c : typed)
            parts_.append({c, false});
        return *this;
    }
    // The first typed `c` matches any one character.
    void wildcardFirst(QChar c) {
        for (Part &part : parts_)
            if (!part.wildcard && part.c == c) {
                part = {QLatin1Char('_'), true};
                return;
            }
    }
    // Keeps the first n characters, wildcards counted.
    void cut(int n) { parts_ = parts_.mid(0, n); }
    QString sql() const {
        QString out;
        for (const Part &part : parts_) {
            if (!part.wildcard &&
                (part.c == QLatin1Char('%') || part.c == QLatin1Char('_') || part.c == kEscape))
                out += kEscape;
            out += part.c;
        }
        return out;
    }
    // The typed text before the first wildcard.
    QString literalPrefix() const {
        QString out;
        for (const Part &part : parts_) {
            if (part.wildcard) break;
            out += part.c;
        }
        return out;
    }

private:
    static constexpr QChar kEscape = QLatin1Char('\\');
    struct Part {
        QChar c;
        bool wildcard;
    };
    QList<Part> parts_;
};

// "lower(col) like :p escape '\'", led by "lower(col) starting with :p_start" when the pattern
// begins with literal text: the same rows, found through the lower(...) index instead of a full
// scan. A second term gets no lead of its own, so that the main term's index drives the search.
QString lowerLike(const QString &column, const QString &param, const LikePattern &pattern,
                  db::Params &params, bool lead = true, bool lowered = true) {
    params.insert(param, pattern.sql());
    const QString expr = lowered ? QStringLiteral("lower(%1)").arg(column) : column;
    const QString like = QStringLiteral("%1 like :%2 escape '\\'").arg(expr, param);
    const QString start = pattern.literalPrefix();
    if (start.isEmpty() || !lead) return like;
    params.insert(param + QStringLiteral("_start"), start);
    return QStringLiteral("%1 starting with :%2_start and %3").arg(expr, param, like);
}

// The identity of a result row for "distinct": every value, NULL told apart from empty.
QString distinctKey(const QVariantList &values) {
    QString key;
    for (const QVariant &v : values) {
        key += v.isNull() ? QStringLiteral("\x01") : v.toString();
        key += QLatin1Char('\x1f');
    }
    return key;
}

int nameIndex(const QStringList &columns, const QString &name) {
    const QString bare = name.section(QLatin1Char('.'), -1);
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).compare(bare, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

} // namespace

const QStringList &CatalogueSearch::modeNames() {
    static const QStringList names = {QStringLiteral("Szerző, rendező, főszereplő"),
                                      QStringLiteral("Cím"),
                                      QStringLiteral("Tárgyszó"),
                                      QStringLiteral("Megjelenés"),
                                      QStringLiteral("Kiadási év"),
                                      QStringLiteral("Nyomda"),
                                      QStringLiteral("ETO"),
                                      QStringLiteral("ISBN"),
                                      QStringLiteral("ISSN"),
                                      QStringLiteral("TMT"),
                                      QStringLiteral("Nyelv"),
                                      QStringLiteral("Leltári szám"),
                                      QStringLiteral("Vonalkód"),
                                      QStringLiteral("Irodalmi műfaj"),
                                      QStringLiteral("Hangoskönyv lista"),
                                      QStringLiteral("Teljes lista")};
    return names;
}

bool CatalogueSearch::takesSecondTerm(int mode) {
    return mode == Author || mode == Title || mode == Subject || mode == Year ||
           mode == InventoryNumber;
}

bool CatalogueSearch::acceptable(const Request &r) {
    if (r.mode == InventoryNumber) return true;
    QString meaningful = r.text;
    meaningful.remove(QLatin1Char('%')).remove(QLatin1Char('_'));
    return meaningful.trimmed().size() >= 2;
}

QString CatalogueSearch::refusal(const Request &r) {
    if (!acceptable(r)) return msg::kSearchTooShort;
    if (r.mode == Year) {
        static const QRegularExpression year(QStringLiteral("^[0-9]{4}$"));
        const QString second = r.second.trimmed();
        if (!year.match(r.text.trimmed()).hasMatch() ||
            (!second.isEmpty() && !year.match(second).hasMatch()))
            return msg::kYearDigits;
    }
    return QString();
}

namespace {

// What a column holds, for the columns whose caption is not fixed by its position.
QString columnCaption(const QString &column) {
    static const QHash<QString, QString> captions = {
        {QStringLiteral("szakj"), QStringLiteral("Szakj.")},
        {QStringLiteral("raktj"), QStringLiteral("Rakt. j.")},
        {QStringLiteral("szerzo"), QStringLiteral("Szerző és szerzőségi adatok")},
        {QStringLiteral("fc"), QStringLiteral("Cím és egyéb címadatok")},
        {QStringLiteral("cim"), QStringLiteral("Cím és egyéb címadatok")},
        {QStringLiteral("kotszam"), QStringLiteral("Kötet")},
        {QStringLiteral("kotet"), QStringLiteral("Kötet adatok")},
        {QStringLiteral("kiadev"), QStringLiteral("Kiad.év")},
        {QStringLiteral("sorszam"), QStringLiteral("Sorozatszám")},
        {QStringLiteral("kiadas"), QStringLiteral("Megjelenés")},
        {QStringLiteral("tszo"), QStringLiteral("Tárgyszó")},
        {QStringLiteral("nyomda"), QStringLiteral("Nyomda")},
        {QStringLiteral("eto"), QStringLiteral("ETO")},
        {QStringLiteral("isbn"), QStringLiteral("ISBN")},
        {QStringLiteral("issn"), QStringLiteral("ISSN")},
        {QStringLiteral("tmt"), QStringLiteral("TMT")},
        {QStringLiteral("nyelv"), QStringLiteral("Nyelv")},
        {QStringLiteral("lszam"), QStringLiteral("Leltári szám")},
        {QStringLiteral("vonalkod"), QStringLiteral("Vonalkód")},
        {QStringLiteral("irmufaj"), QStringLiteral("Irodalmi műfaj")},
        {QStringLiteral("lhely"), QStringLiteral("Lelőhely")},
        {QStringLiteral("lbetu"), QStringLiteral("Leltári betűjel")},
        {QStringLiteral("ar"), QStringLiteral("Ár")},
        {QStringLiteral("pnem"), QStringLiteral("Pénznem")},
        {QStringLiteral("doktipus"), QStringLiteral("Dok. típus")},
        {QStringLiteral("id"), QStringLiteral("ID")},
    };
    const QString bare = column.section(QLatin1Char('.'), -1).toLower();
    return captions.value(bare, bare);
}

// Fixed captions by position (empty where the column's own caption is shown), then the others.
CatalogueSearch::Columns captionsFor(const QStringList &fixed, const QStringList &columns,
                                     const QList<int> &hidden) {
    CatalogueSearch::Columns out;
    out.hidden = hidden;
    for (int i = 0; i < std::max<int>(int(fixed.size()), int(columns.size())); ++i)
        out.captions.append(i < fixed.size() && !fixed.at(i).isEmpty()
                                ? fixed.at(i)
                                : columnCaption(columns.value(i)));
    return out;
}

} // namespace

CatalogueSearch::Columns CatalogueSearch::columnsOf(const Result &result, int mode, bool audio) {
    QStringList fixed = {QStringLiteral("Szakj."),
                         QStringLiteral("Rakt. j."),
                         QStringLiteral("Szerző és szerzőségi adatok"),
                         QStringLiteral("Cím és egyéb címadatok"),
                         QStringLiteral("Kötet"),
                         audio ? QStringLiteral("Terjedelem") : QStringLiteral("Kötet adatok"),
                         QStringLiteral("Kiad.év"),
                         QStringLiteral("Sorozatszám"),
                         QString(),
                         QStringLiteral("Dok. típus")};
    if (mode == AudiobookList) {
        fixed[4] = QStringLiteral("Kiad.év");
        fixed[5] = QStringLiteral("Terjedelem");
        fixed[6] = QStringLiteral("Előadó");
        return captionsFor(fixed, result.columns, {7});
    }
    return captionsFor(fixed, result.columns, {});
}

CatalogueSearch::Columns CatalogueSearch::newestColumns(const Result &result) {
    return captionsFor({QStringLiteral("Szakj."), QStringLiteral("Rakt. j."),
                        QStringLiteral("Szerző és szerzőségi adatok"),
                        QStringLiteral("Cím és egyéb címadatok"), QStringLiteral("Kiad. év"),
                        QStringLiteral("Dok. típus")},
                       result.columns, {6, 7});
}

CatalogueSearch::Columns CatalogueSearch::namedColumns(const Result &result) {
    return captionsFor({}, result.columns, {});
}

namespace {

// Rows as they come, made distinct: the same rows as "select distinct".
class DistinctRows {
public:
    explicit DistinctRows(CatalogueSearch::Result &result) : result_(result) { result_.ran = true; }
    void take(const db::Row &row) {
        if (result_.columns.isEmpty()) result_.columns = row.columns();
        QString key = distinctKey(row.values());
        if (seen_.contains(key)) return;
        seen_.insert(key);
        keys_.push_back(std::move(key));
        result_.rows.push_back(row.values());
    }
    // Orders the rows by the `order` columns in Hungarian alphabetical order. Rows equal in
    // those come by record key, then by their values: the order is the same however the
    // rows arrived.
    void sort(const QStringList &order);

private:
    CatalogueSearch::Result &result_;
    QSet<QString> seen_;
    std::vector<QString> keys_;
};

void DistinctRows::sort(const QStringList &order) {
    const int n = int(result_.rows.size());
    if (n < 2) return;
    QList<int> keys;
    for (const QString &o : order)
        if (const int i = nameIndex(result_.columns, o); i >= 0) keys.append(i);
    // Each order column's distinct values are ranked once with the collator; rows then sort by
    // their ranks, so the collator sees every value once instead of at every comparison.
    QCollator collator{QLocale(QLocale::Hungarian, QLocale::Hungary)};
    std::vector<std::vector<int>> ranks(keys.size(), std::vector<int>(n));
    for (size_t k = 0; k < size_t(keys.size()); ++k) {
        QHash<QString, int> distinct;
        QStringList values;
        for (int r = 0; r < n; ++r) {
            const QString v = result_.rows[r].at(keys[k]).toString();
            auto it = distinct.constFind(v);
            if (it == distinct.constEnd()) {
                it = distinct.insert(v, int(values.size()));
                values.append(v);
            }
            ranks[k][r] = it.value();
        }
        std::vector<QCollatorSortKey> sortKeys;
        sortKeys.reserve(values.size());
        for (const QString &v : values)
            sortKeys.push_back(collator.sortKey(v));
        std::vector<int> byValue(values.size());
        for (int i = 0; i < int(byValue.size()); ++i)
            byValue[i] = i;
        std::sort(byValue.begin(), byValue.end(),
                  [&](int a, int b) { return sortKeys[a].compare(sortKeys[b]) < 0; });
        std::vector<int> rankOf(values.size());
        for (int i = 0; i < int(byValue.size()); ++i)
            rankOf[byValue[i]] = i;
        for (int &r : ranks[k])
            r = rankOf[r];
    }
    const int idColumn = nameIndex(result_.columns, QStringLiteral("id"));
    std::vector<qint64> ids(n);
    for (int r = 0; r < n; ++r)
        ids[r] = idColumn >= 0 ? result_.rows[r].at(idColumn).toLongLong() : 0;
    std::vector<int> index(n);
    for (int i = 0; i < n; ++i)
        index[i] = i;
    std::sort(index.begin(), index.end(), [&](int a, int b) {
        for (size_t k = 0; k < ranks.size(); ++k)
            if (ranks[k][a] != ranks[k][b]) return ranks[k][a] < ranks[k][b];
        if (ids[a] != ids[b]) return ids[a] < ids[b];
        return keys_[a] < keys_[b];
    });
    std::vector<QVariantList> sorted;
    sorted.reserve(index.size());
    for (int i : index)
        sorted.push_back(std::move(result_.rows[i]));
    result_.rows = std::move(sorted);
}

// Record keys read by one run of a statement.
constexpr size_t kKeysPerStatement = 16;

} // namespace

CatalogueSearch::Result CatalogueSearch::query(const QString &sql, const db::Params &params,
                                               const QStringList &order) {
    // Rows come unsorted and are made distinct and ordered here, with a Hungarian collator:
    // the same rows as "select distinct ... order by", in Hungarian alphabetical order, without
    // the database sorting wide UTF8 records.
    Result result;
    DistinctRows rows(result);
    db_.forEachRow(sql, params, [&](const db::Row &row) { rows.take(row); });
    rows.sort(order);
    return result;
}

CatalogueSearch::Result CatalogueSearch::queryKeys(const QString &sql, const db::Params &params,
                                                   const QStringList &order,
                                                   const std::vector<int> &keys,
                                                   const QString &keyColumn) {
    Result result;
    DistinctRows rows(result);
    if (keys.empty()) return result;
    // One statement for a few keys at a time, prepared once and run for each group (the
    // last group repeats its last key): the engine prepares a long list of values slowly.
    QString list;
    for (size_t i = 0; i < kKeysPerStatement; ++i)
        list += (i > 0 ? QStringLiteral(",:key") : QStringLiteral(":key")) + QString::number(i);
    std::vector<db::Params> groups;
    groups.reserve(keys.size() / kKeysPerStatement + 1);
    for (size_t from = 0; from < keys.size(); from += kKeysPerStatement) {
        db::Params p = params;
        for (size_t i = 0; i < kKeysPerStatement; ++i)
            p.insert(QStringLiteral("key") + QString::number(i),
                     keys[std::min(from + i, keys.size() - 1)]);
        groups.push_back(std::move(p));
    }
    db_.forEachRowOf(sql + QStringLiteral(" and %1 in (%2)").arg(keyColumn, list), groups,
                     [&](const db::Row &row) { rows.take(row); });
    rows.sort(order);
    return result;
}

CatalogueSearch::Result CatalogueSearch::run(const Request &r) {
    using Field = CatalogueIndex::Field;
    const QString text = huLower(r.text).trimmed();
    LikePattern q;
    switch (r.match) {
    case Match::Anywhere:
        q.any().text(text).any();
        break;
    case Match::Exact:
        q.text(text);
        break;
    case Match::Prefix:
        q.text(text).any();
        break;
    }
    q.cut(32);
    const QString l =
        r.location.isEmpty() ? QStringLiteral("%") : db::cutText(r.location + QLatin1Char('%'), 20);
    const QString t = r.type.isEmpty() ? QStringLiteral("%") : db::cutText(r.type, 20);
    LikePattern c;
    c.text(huLower(r.second).trimmed()).any();
    const bool withSecond = takesSecondTerm(r.mode) && !r.second.trimmed().isEmpty();
    if (r.mode == Author || r.mode == Title) q.wildcardFirst(QLatin1Char('\''));
    // The index names the records; the statement, narrowed to them, gives the rows. The
    // "starting with" leads and the plan hints only serve the statement read alone.
    // A pattern that begins with typed text is found through the engine's own index of the
    // lower-cased column, where there is one; others make the engine read every row, and go
    // through the in-memory index.
    const auto fieldOf = [](int mode) -> std::optional<Field> {
        switch (mode) {
        case Author:
            return Field::Authors;
        case Title:
            return Field::Titles;
        case Subject:
            return Field::Subject;
        case Publication:
            return Field::Publication;
        case Printer:
            return Field::Printer;
        case Udc:
            return Field::Udc;
        case Isbn:
            return Field::Isbn;
        case Issn:
            return Field::Issn;
        case Tmt:
            return Field::Tmt;
        case Language:
            return Field::Language;
        case AudiobookList:
            return Field::Subject;
        default:
            return std::nullopt;
        }
    };
    const std::optional<Field> field = fieldOf(r.mode);
    const bool engineIndexed = field && *field != Field::Subject && *field != Field::Tmt;
    const bool indexed =
        field && (!engineIndexed || q.literalPrefix().isEmpty()) && index_ && index_->catchUp(db_);
    const bool lead = !indexed;

    db::Params p;
    const auto typeAndPlace = [&](bool place, bool type) {
        QString sql;
        if (type) {
            sql += QStringLiteral(" and konyv.doktipus like :t");
            p.insert(QStringLiteral("t"), t);
        }
        if (place) {
            sql += QStringLiteral(" and kpld.lhely like :l");
            p.insert(QStringLiteral("l"), l);
        }
        return sql + QStringLiteral(" and konyv.id=kpld.id");
    };
    // Modes whose condition is on the record: "+0" keeps the optimizer from walking every copy
    // and looking its record up; it reads the records and then their copies (same rows).
    const auto recordFirst = [](QString sql) {
        return sql.replace(QStringLiteral("konyv.id=kpld.id"),
                           QStringLiteral("konyv.id+0=kpld.id"));
    };
    // The statement alone, or narrowed to the records the index finds for `pattern`.
    // The author and title modes name the records through their index entries, which the
    // engine then reads by record key.
    const auto run = [&](const QString &sql, const QStringList &order, Field field,
                         const QString &pattern) {
        if (!indexed) return query(sql, p, order);
        const QString keyColumn = field == Field::Authors  ? QStringLiteral("kszerzo.id")
                                  : field == Field::Titles ? QStringLiteral("kcim.id")
                                                           : QStringLiteral("konyv.id");
        return queryKeys(sql, p, order, index_->find(field, pattern), keyColumn);
    };
    const auto simple = [&](const QString &column, Field field, const QStringList &order) {
        const QString sql =
            QStringLiteral("Select %1 from konyv, kpld where %2")
                .arg(standardColumns(column), lowerLike(column, QStringLiteral("q"), q, p, lead)) +
            typeAndPlace(true, true);
        return run(recordFirst(sql), order, field, q.sql());
    };

    switch (r.mode) {
    case Author: {
        QString sql =
            QStringLiteral(
                "Select szakj,raktj,kszerzo.szerzo,fc,kotszam,kotet,kiadev,konyv.sorszam,kiadas,"
                "konyv.doktipus,konyv.id,kpld.lhely from konyv, kszerzo, kpld where ") +
            lowerLike(QStringLiteral("kszerzo.szerzo"), QStringLiteral("q"), q, p, lead) +
            QStringLiteral(" and konyv.id=kszerzo.id");
        if (withSecond)
            sql += QStringLiteral(" and ") +
                   lowerLike(QStringLiteral("fc"), QStringLiteral("c"), c, p, false);
        sql += typeAndPlace(true, false);
        // Matching anywhere reads the whole author index: "+0" keeps the optimizer from
        // reading it once per record instead.
        if (q.literalPrefix().isEmpty() && !indexed)
            sql.replace(QStringLiteral("konyv.id=kszerzo.id"),
                        QStringLiteral("konyv.id=kszerzo.id+0"));
        return run(recordFirst(sql), {"kszerzo.szerzo", "fc", "kiadas"}, Field::Authors, q.sql());
    }
    case Title: {
        QString sql;
        if (withSecond)
            sql = QStringLiteral("Select "
                                 "szakj,raktj,konyv.szerzo,kcim.cim,fc,kotszam,kiadev,konyv."
                                 "sorszam,konyv.kiadas,"
                                 "konyv.doktipus,konyv.id from konyv, kcim, kpld, kszerzo where ") +
                  lowerLike(QStringLiteral("kcim.cim"), QStringLiteral("q"), q, p, lead) +
                  QStringLiteral(" and ") +
                  lowerLike(QStringLiteral("kszerzo.szerzo"), QStringLiteral("c"), c, p, false) +
                  QStringLiteral(" and konyv.id=kszerzo.id");
        else
            sql = QStringLiteral("Select "
                                 "szakj,raktj,konyv.szerzo,kcim.cim,kotszam,kotet,kiadev,konyv."
                                 "sorszam,konyv.kiadas,"
                                 "konyv.doktipus,konyv.id from konyv, kcim, kpld where ") +
                  lowerLike(QStringLiteral("kcim.cim"), QStringLiteral("q"), q, p, lead);
        sql += QStringLiteral(" and konyv.id=kcim.id") + typeAndPlace(true, true);
        if (q.literalPrefix().isEmpty() && !indexed)
            sql.replace(QStringLiteral("konyv.id=kcim.id"), QStringLiteral("konyv.id=kcim.id+0"));
        return run(recordFirst(sql), {"kcim.cim", "szerzo", "kiadas"}, Field::Titles, q.sql());
    }
    case Subject: {
        QString sql =
            QStringLiteral("Select %1 from konyv, kpld where lower(tszo) like :q escape '\\'")
                .arg(standardColumns("tszo"));
        p.insert(QStringLiteral("q"), q.sql());
        if (withSecond) {
            sql += QStringLiteral(" and lower(tszo) like :c escape '\\'");
            p.insert(QStringLiteral("c"),
                     LikePattern().any().text(huLower(r.second).trimmed()).any().sql());
        }
        Result result = run(recordFirst(sql + typeAndPlace(true, true)), {"tszo", "szerzo", "fc"},
                            Field::Subject, q.sql());
        if (!result.rows.empty()) return result;
        // A non-preferred term finds the records of its preferred heading.
        const auto heading =
            db_.selectFirst(QStringLiteral("Select * from targyszo where lower(szinonima)=:s;"),
                            {{QStringLiteral("s"), asciiLower(r.text)}});
        if (!heading) return result;
        db::Params again;
        p = again;
        LikePattern preferred;
        preferred.any().text(huLower(heading->text(QStringLiteral("targyszo")))).any().cut(32);
        p.insert(QStringLiteral("q"), preferred.sql());
        sql = QStringLiteral("Select %1 from konyv, kpld where lower(tszo) like :q escape '\\'")
                  .arg(standardColumns("tszo"));
        return run(recordFirst(sql + typeAndPlace(true, true)), {"tszo", "szerzo", "fc"},
                   Field::Subject, preferred.sql());
    }
    case Publication:
        return simple(QStringLiteral("kiadas"), Field::Publication, {"kiadas", "szerzo", "fc"});
    case Year: {
        // The year search reads records only: the copy's volume number has no source here.
        QString sql = QStringLiteral("Select %1 from konyv where ")
                          .arg(standardColumns("kiadas").replace(
                              QStringLiteral("kotszam"),
                              QStringLiteral("cast(null as varchar(30)) as kotszam")));
        // A year longer than the column equals no value of it and bounds no range of them.
        const auto fits = [](const QString &text) {
            return db::fitsColumn(QStringLiteral("konyv"), QStringLiteral("kiadev"), text);
        };
        if (!fits(r.text) || (withSecond && !fits(r.second))) {
            Result none;
            none.ran = true;
            return none;
        }
        p.insert(QStringLiteral("y"), r.text.trimmed());
        if (withSecond) {
            sql += QStringLiteral("kiadev>=:y and kiadev <=:y2");
            p.insert(QStringLiteral("y2"), r.second.trimmed());
        } else {
            sql += QStringLiteral("kiadev=:y");
        }
        return query(sql, p, {"szerzo", "fc"});
    }
    case Printer:
        return simple(QStringLiteral("nyomda"), Field::Printer, {"nyomda", "szerzo", "fc"});
    case Udc: {
        const QString sql =
            QStringLiteral("Select %1 from konyv, kpld where %2")
                .arg(standardColumns("eto"),
                     lowerLike(QStringLiteral("eto"), QStringLiteral("q"), q, p, lead, false)) +
            typeAndPlace(!r.location.isEmpty(), true);
        return run(recordFirst(sql), {"eto"}, Field::Udc, q.sql());
    }
    case Isbn:
        return simple(QStringLiteral("isbn"), Field::Isbn, {});
    case Issn:
        return simple(QStringLiteral("issn"), Field::Issn, {});
    case Tmt:
        return simple(QStringLiteral("tmt"), Field::Tmt, {"tmt", "szerzo", "fc"});
    case Language:
        return simple(QStringLiteral("nyelv"), Field::Language, {"fc", "szerzo"});
    case InventoryNumber: {
        bool ok = false;
        const int number = r.text.trimmed().toInt(&ok);
        // An inventory number is a number: anything else finds nothing.
        p.insert(QStringLiteral("n"), ok ? QVariant(number) : QVariant(-1));
        const QString sql = QStringLiteral("Select %1 from konyv, kpld where kpld.lszam=:n")
                                .arg(standardColumns("kpld.lszam")) +
                            typeAndPlace(!r.location.isEmpty(), true);
        return query(sql, p, {});
    }
    case Barcode: {
        p.insert(QStringLiteral("v"), r.text);
        return query(QStringLiteral("Select %1,kpld.vonalkod from konyv, kpld where "
                                    "kpld.vonalkod=:v and konyv.id=kpld.id")
                         .arg(standardColumns("kpld.lszam")),
                     p, {});
    }
    case Genre: {
        p.insert(QStringLiteral("g"), r.text);
        const QString sql = recordFirst(QStringLiteral(
            "Select konyv.szakj,konyv.raktj,konyv.szerzo,konyv.fc,kotszam,kotet,kiadev,"
            "konyv.sorszam,konyv.doktipus,konyv.id,irmufaj from konyv, kpld where "
            "irmufaj=:g and konyv.id=kpld.id"));
        // The genre column has an index of its own in the engine.
        return query(sql, p, {});
    }
    case AudiobookList: {
        const QString audiobook = QStringLiteral("Hangoskönyv");
        const QString sql =
            recordFirst(QStringLiteral("Select szakj,raktj,szerzo,fc,kiadev,ter,mt,konyv.doktipus,"
                                       "konyv.id from konyv, kpld where tszo='%1'")
                            .arg(audiobook) +
                        typeAndPlace(true, false));
        if (!indexed) return query(sql, p, {"szerzo"});
        // The index holds the subjects lower-cased: the records whose subject is the word in
        // any case, of which the statement keeps the exact ones.
        return queryKeys(sql, p, {"szerzo"}, index_->findEqual(Field::Subject, huLower(audiobook)));
    }
    case FullList: {
        if (r.location.isEmpty()) return Result{};
        return query(QStringLiteral(
                         "Select szakj,raktj,szerzo,fc,lbetu,lszam,ar,pnem,konyv.doktipus,konyv.id "
                         "from konyv, kpld "
                         "where 1=1") +
                         typeAndPlace(true, true),
                     p, {"szerzo", "fc"});
    }
    default:
        return Result{};
    }
}

CatalogueSearch::Result CatalogueSearch::newest(const QString &libraryCode, const QString &type,
                                                const QString &location) {
    // Read in inventory-number order straight from the index and stop at 100 distinct rows;
    // "distinct ... order by" would sort the whole stock first.
    const db::Params p = {
        {QStringLiteral("k"), libraryCode},
        {QStringLiteral("t"), type.isEmpty() ? QStringLiteral("%") : type},
        {QStringLiteral("l"), location.isEmpty() ? QStringLiteral("%") : location}};
    for (int limit = 400;; limit *= 4) {
        Result result;
        result.ran = true;
        const db::Rows rows = db_.select(
            QStringLiteral("select szakj,raktj,szerzo,fc,kiadev,konyv.doktipus,konyv.id,lszam from "
                           "konyv,kpld where lszam>0 "
                           "and lszam<300000 and tulaj=:k and konyv.id=kpld.id and konyv.doktipus "
                           "like :t and kpld.lhely "
                           "like :l order by lszam desc rows %1")
                .arg(limit),
            p);
        if (!rows.empty()) result.columns = rows.front().columns();
        QSet<QString> seen;
        for (const db::Row &row : rows) {
            const QString key = distinctKey(row.values());
            if (seen.contains(key)) continue;
            seen.insert(key);
            result.rows.push_back(row.values());
            if (result.rows.size() == 100) return result;
        }
        // Fewer than 100 distinct rows: either that is all there is, or read further.
        if (int(rows.size()) < limit) return result;
    }
}

void CatalogueSearch::count(const QDate &today, bool librarian) {
    db::Transaction tx(db_);
    const auto row = db_.selectFirst(QStringLiteral("select * from keresstat where datum=:d;"),
                                     {{QStringLiteral("d"), today}});
    if (row) {
        db_.exec(librarian
                     ? QStringLiteral("update keresstat set kerkt=coalesce(kerkt,0)+1 where id=:id")
                     : QStringLiteral(
                           "update keresstat set keresolv=coalesce(keresolv,0)+1 where id=:id"),
                 {{QStringLiteral("id"), row->value(QStringLiteral("id"))}});
    } else {
        db_.exec(
            QStringLiteral("insert into keresstat (id,datum,keresolv,kerkt) values (:id,:d,:o,:k)"),
            {{QStringLiteral("id"), db_.nextId(QStringLiteral("keresstat"))},
             {QStringLiteral("d"), today},
             {QStringLiteral("o"), librarian ? 0 : 1},
             {QStringLiteral("k"), librarian ? 1 : 0}});
    }
    tx.commit();
}

} // namespace kodrix
