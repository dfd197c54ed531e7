/*
 * Searches old books by one of sixteen criteria and turns the rows found into hits, a
 * pipe-separated list file or a printout. Each criterion index selects a Rule that says how to
 * search. Exact criteria take a whole number, and the others build a LIKE pattern over one or more
 * rkonyv columns; Title searches rcim instead, and InventoryNumber joins the copies. The rows are
 * then sorted with Hungarian collation by the rule's order columns and mapped to hits, and
 * duplicates are skipped except for the two number criteria. listFile then looks up the copies of
 * each hit that carries no inventory number of its own.
 */
#include "old_book_search.h"

#include "grid_print.h"
#include "row_model.h"
#include "schema_tables.h"
#include "value_text.h"

#include <QCollator>
#include <QLocale>
#include <QSet>
#include <algorithm>

namespace kodrix {

namespace {

enum class Match { Exact, Begins, Contains };

// How a criterion searches: the columns compared (lower-cased unless `plain`), how they match,
// the order of the result, and the column shown in the criterion's own place.
struct Rule {
    // For example, Author compares szerzo and eszerz by their beginning and orders the result by
    // szerzo, eszerz and fc.
    QStringList columns;
    Match match;
    // An empty order keeps the rows in the order the database returned them.
    QStringList order;
    QString extra; // the column under the criterion's caption
    bool plain = false;
};

const Rule &rule(int criterion) {
    // The index into this table is the criterion, in the same order as criterionNames. rules.at
    // throws for an index out of range.
    static const std::vector<Rule> rules = {
        {{"nyilvszam"}, Match::Exact, {}, "kiadev2"},
        {{"jelzet"}, Match::Contains, {}, "kiadev2"},
        {{"szerzo", "eszerz"}, Match::Begins, {"szerzo", "eszerz", "fc"}, "kiadev2"},
        {{"cim"}, Match::Contains, {"cim", "szerzo"}, "kiadev2"},
        {{"kiadas", "ekiadas"}, Match::Begins, {"kiadas", "szerzo", "fc"}, "kiadev2"},
        {{"kiado", "ekiado"}, Match::Begins, {"kiado", "szerzo", "fc"}, "kiadev2"},
        {{"nyomda", "enyomda"}, Match::Begins, {"nyomda", "szerzo", "fc"}, "nyomda"},
        {{"nyomdasz", "enyomdasz"},
         Match::Begins,
         {"nyomdasz", "enyomdasz", "szerzo", "fc"},
         "nyomdasz"},
        {{"kiadev2"}, Match::Begins, {"kiadev2", "szerzo", "fc"}, "kiadev2", true},
        {{"nyelv"}, Match::Contains, {"nyelv", "szerzo", "fc"}, "nyelv"},
        {{"posesor", "epos"}, Match::Begins, {"posesor", "szerzo", "fc"}, "posesor"},
        {{"exlibris", "elib"}, Match::Begins, {"exlibris", "szerzo", "fc"}, "exlibris"},
        {{"pecset", "epecs"}, Match::Begins, {"pecset", "szerzo", "fc"}, "pecset"},
        {{"kotes"}, Match::Contains, {"kotes", "szerzo", "fc"}, "kotes"},
        {{"targy"}, Match::Contains, {"targy", "szerzo", "fc"}, "targy"},
        {{"lszam"}, Match::Exact, {}, "lszam"},
    };
    return rules.at(size_t(criterion));
}

// The widest of the columns a criterion compares: a longer text matches none of them.
int widest(int criterion) {
    int width = 0;
    for (const QString &c : rule(criterion).columns) {
        // Title is measured in rcim and every other criterion in rkonyv.
        const int w = db::columnWidth(criterion == OldBookSearch::Title ? QStringLiteral("rcim")
                                                                        : QStringLiteral("rkonyv"),
                                      c);
        // A single column without a limit makes the whole criterion unlimited.
        if (w <= 0) return 0; // BLOB text: no limit
        width = std::max(width, w);
    }
    return width;
}

std::optional<qint64> wholeNumber(const QString &text) {
    bool ok = false;
    // Surrounding whitespace is ignored: "12 " is a number, while "12a" is not. Numbers outside
    // the 32-bit range are refused as well.
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok || n > std::numeric_limits<qint32>::max() || n < std::numeric_limits<qint32>::min())
        return std::nullopt;
    return n;
}

} // namespace

const QStringList &OldBookSearch::criterionNames() {
    static const QStringList n = {"Nyilv. szám",  "Jelzet",     "Szerző",    "Cím",
                                  "Kiadás helye", "Kiadó neve", "Nyomda",    "Nyomdász",
                                  "Kiadási év",   "Nyelv",      "Possessor", "Ex libris",
                                  "Pecsét",       "Kötés",      "Tárgy",     "Leltári szám"};
    return n;
}

QString OldBookSearch::columnCaption(int criterion) {
    // The nine criteria listed show their own name. The others show "Év", which matches the
    // kiadev2 their rules put in the extra column.
    switch (criterion) {
    case PrintingHouse:
    case Printer:
    case Language:
    case Possessor:
    case Bookplate:
    case Stamp:
    case Binding:
    case Subject:
    case InventoryNumber:
        return criterionNames().at(criterion);
    default:
        return QStringLiteral("Év");
    }
}

bool OldBookSearch::needsLongerText(int criterion, const QString &text) {
    // Only the criteria from Author through Subject, in enum order, need at least kShortest
    // characters.
    return criterion >= Author && criterion <= Subject && text.size() < kShortest;
}

std::vector<OldBookSearch::Hit> OldBookSearch::find(int criterion, const QString &text) {
    // An index out of range gives no hits here, before rule() could throw.
    if (criterion < 0 || criterion >= CriterionCount) return {};
    const Rule &r = rule(criterion);
    db::Rows rows;
    if (r.match == Match::Exact) {
        const auto number = wholeNumber(text);
        // A text that is not a whole number simply finds nothing.
        if (!number) return {};
        if (criterion == InventoryNumber)
            rows =
                db_.select(QStringLiteral("select r.*, p.lszam as talalt from rkonyv r, rkvpld p "
                                          "where p.id=r.id and p.lszam=:n order by p.sorszam"),
                           {{QStringLiteral("n"), *number}});
        else
            rows = db_.select(QStringLiteral("select * from rkonyv where nyilvszam=:n"),
                              {{QStringLiteral("n"), *number}});
    } else {
        const int width = widest(criterion);
        // A text longer than every compared column cannot match, so no query is made.
        if (width > 0 && text.size() > width) return {};
        // For example, "Kov" gives "kov%" for Begins and "%kov%" for Contains.
        QString pattern = text.toLower() + QLatin1Char('%');
        if (r.match == Match::Contains) pattern.prepend(QLatin1Char('%'));
        QStringList conditions;
        for (const QString &c : r.columns)
            conditions << (r.plain ? QStringLiteral("%1 like :p")
                                   : QStringLiteral("lower(%1) like :p"))
                              .arg(c);
        // Title uses its own query and ignores the conditions. A book then comes back once for
        // each of its titles that matches.
        const QString sql =
            criterion == Title
                ? QStringLiteral("select r.*, c.cim from rkonyv r, rcim c where c.id=r.id and "
                                 "lower(c.cim) like :p")
                : QStringLiteral("select * from rkonyv where ") +
                      conditions.join(QStringLiteral(" or "));
        rows = db_.select(sql, {{QStringLiteral("p"), pattern}});
    }

    // Ordered in Hungarian alphabetical order by the criterion's columns.
    if (!r.order.isEmpty()) {
        QCollator collator{QLocale(QLocale::Hungarian, QLocale::Hungary)};
        // Numeric mode is used only for years, so that "987" comes before "1650".
        collator.setNumericMode(criterion == Year);
        std::stable_sort(rows.begin(), rows.end(), [&](const db::Row &a, const db::Row &b) {
            // The columns are compared in turn. For Author, equal szerzo values fall back to
            // eszerz and then to fc.
            for (const QString &c : r.order) {
                const int cmp = collator.compare(a.text(c), b.text(c));
                if (cmp != 0) return cmp < 0;
            }
            return false;
        });
    }

    std::vector<Hit> hits;
    QSet<QString> seen;
    for (const db::Row &row : rows) {
        Hit h;
        h.id = row.toLongLong(QStringLiteral("id"));
        h.jelzet = row.text(QStringLiteral("jelzet"));
        h.szerzo = row.text(QStringLiteral("szerzo"));
        // Title hits show the title that matched in rcim, and Publisher hits show the publisher in
        // the place column.
        h.title = row.text(criterion == Title ? QStringLiteral("cim") : QStringLiteral("fc"));
        h.place =
            row.text(criterion == Publisher ? QStringLiteral("kiado") : QStringLiteral("kiadas"));
        h.year = row.text(QStringLiteral("kiadev1"));
        if (criterion == InventoryNumber) {
            // Only this criterion fills inventory, which listFile then uses instead of looking up
            // the copies.
            h.extra = db::numberText(row.value(QStringLiteral("talalt")));
            h.inventory = h.extra;
        } else {
            h.extra = row.text(r.extra);
        }
        // Each distinct row once, but a book once per copy found by its number.
        if (criterion != RegisterNumber && criterion != InventoryNumber) {
            const QString key =
                QStringList{QString::number(h.id), h.jelzet, h.szerzo, h.title, h.place, h.extra}
                    .join(QChar(0x1f));
            if (seen.contains(key)) continue;
            seen.insert(key);
        }
        hits.push_back(h);
    }
    return hits;
}

QStringList OldBookSearch::listFile(const std::vector<Hit> &hits) {
    // The header and every line end with '|', because the sixth field is always empty.
    QStringList lines{QStringLiteral("Szerző|Cím|Jelzet|Kiad. év|Leltári szám|")};
    for (const Hit &h : hits) {
        QString inventory = h.inventory;
        // Without a copy found by its number, the book's copies.
        if (inventory.isEmpty()) {
            QStringList numbers;
            // This runs one query for each hit that carries no inventory number of its own.
            for (const db::Row &c :
                 db_.select(QStringLiteral("select lbetu, lszam, lszam2 from rkvpld where id=:id "
                                           "order by sorszam"),
                            {{QStringLiteral("id"), h.id}})) {
                QString n = c.text(QStringLiteral("lbetu")) +
                            db::numberText(c.value(QStringLiteral("lszam")));
                // The second number is added only when it is positive, and a copy without any
                // number adds nothing.
                if (c.toLongLong(QStringLiteral("lszam2")) > 0)
                    n += QLatin1Char('/') + db::numberText(c.value(QStringLiteral("lszam2")));
                if (!n.isEmpty()) numbers << n;
            }
            inventory = numbers.join(QStringLiteral(", "));
        }
        lines << QStringList{h.szerzo, h.title, h.jelzet, h.year, inventory, QString()}.join(
            QLatin1Char('|'));
    }
    return lines;
}

report::BandReport OldBookSearch::printout(const std::vector<Hit> &hits, int criterion) {
    std::vector<QStringList> rows;
    for (const Hit &h : hits)
        rows.push_back({h.jelzet, h.szerzo, h.title, h.place, h.extra});
    TextRowModel model(textColumns({QStringLiteral("Jelzet"), QStringLiteral("Szerző"),
                                    QStringLiteral("Cím és egyéb címadatok"),
                                    QStringLiteral("Kiadás"), columnCaption(criterion)}));
    model.setRows(std::move(rows));
    report::GridPrint options;
    options.title = QStringLiteral("Régi könyvek");
    return report::gridReport(model, options);
}

} // namespace kodrix
