/*
 * Lists and prints an inventory book of copies, joining the record table konyv with the copy table
 * kpld. A query (criterion, value or range, document type, location, order) becomes a where clause
 * and parameters. run reads only each copy's key, price and order columns, ranks and sorts them in
 * memory, and returns the sorted keys with the total value. rows then fetches the full grid
 * columns for those keys in fixed-size batches, keeping the key order. printout lays such rows out
 * as a landscape character report, and the static lists give the grid's column names, captions and
 * choice names.
 */
#include "inventory_book.h"

#include "character_report.h"
#include "stock_messages.h"
#include "text_ranks.h"
#include "value_text.h"
#include "vocabulary.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QSqlQuery>

#include <algorithm>
#include <limits>
#include <tuple>

namespace kodrix {

namespace {

// The plain join used when few copies are read; rows() always uses it, since it looks copies up by
// key.
const QString kJoin = QStringLiteral(" from konyv join kpld on konyv.id=kpld.id");
// The same join with the key indexes kept out of it: the engine then joins the two tables
// in memory, which is quicker once a good part of the library is read.
const QString kWideJoin = QStringLiteral(" from konyv join kpld on konyv.id+0=kpld.id+0");
// From this many inventory numbers on, a range reads enough of the library for that.
constexpr qint64 kWideRange = 50000;

// The grid's columns in display order; columns() derives the field names from this text, so each
// entry must stay "table.field" separated by commas, matching captions() one to one.
const QString kGridColumns =
    QStringLiteral("konyv.doktipus, kpld.lbetu, kpld.lszam, kpld.lszam2, kpld.beszdatum, "
                   "konyv.szerzo, konyv.fc, kpld.kotszam, "
                   "konyv.kiadev, konyv.szakj, konyv.raktj, konyv.ar, konyv.pnem, kpld.lhely, "
                   "kpld.statusz, kpld.gynyt, kpld.megj, "
                   "kpld.alldatum");

// The columns a result is ordered by: texts ranked in Hungarian order, numbers as numbers.
QStringList orderColumns(InventoryBook::Order order) {
    // The orders give the columns of the sort key in priority order; numeric lszam columns are
    // recognised in run() by their name ending.
    switch (order) {
    case InventoryBook::Order::ShelfMark:
        return {QStringLiteral("konyv.szakj"), QStringLiteral("konyv.raktj")};
    case InventoryBook::Order::Title:
        return {QStringLiteral("konyv.fc"), QStringLiteral("kpld.lbetu"),
                QStringLiteral("kpld.lszam")};
    case InventoryBook::Order::InventoryNumber:
        break;
    }
    // Reached by the inventory-number order: prefix first, then number.
    return {QStringLiteral("kpld.lbetu"), QStringLiteral("kpld.lszam")};
}

// A bound of the inventory number range; one beyond what the column holds is taken as its end.
std::optional<qint64> wholeNumber(const QString &text) {
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    // A value beyond qint32 is clamped rather than refused, e.g. "99999999999" becomes 2147483647,
    // so an open-ended range can be typed with a huge upper bound; text that is not a whole number
    // gives nothing.
    return std::clamp<qint64>(n, std::numeric_limits<qint32>::min(),
                              std::numeric_limits<qint32>::max());
}

// The inventory number as the register prints it: prefix, number and "/" suffix.
// The text broken into lines of at most `width` characters at its blanks; a word longer than
// a line is broken with a hyphen. Nothing is cut off.
QString fitToColumn(const QString &text, int width) {
    QStringList lines;
    QString line;
    for (QString word : text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A word joins the current line only if the blank and the word still fit; the first word
        // of a line is always taken, and the loop below handles it when it is too long.
        if (!line.isEmpty() && line.size() + 1 + word.size() <= width) {
            line += QLatin1Char(' ') + word;
            continue;
        }
        if (!line.isEmpty()) lines.append(line);
        while (word.size() > width) {
            // Each piece keeps width-1 characters plus the hyphen, e.g. width 9 turns
            // "Olvasóterem" into "Olvasóte-" and "rem".
            lines.append(word.left(width - 1) + QLatin1Char('-'));
            word = word.mid(width - 1);
        }
        line = word;
    }
    if (!line.isEmpty()) lines.append(line);
    return lines.join(QLatin1Char('\n'));
}

// Example: lbetu "A", lszam 123, lszam2 2 gives "A 123/2"; a null lszam leaves only the prefix,
// and an lszam2 of 0 or less is left off.
QString inventoryNumber(const db::Row &row) {
    QString out = row.text(QStringLiteral("lbetu")).trimmed();
    if (!row.isNull(QStringLiteral("lszam"))) {
        if (!out.isEmpty()) out += QLatin1Char(' ');
        out += QString::number(row.toLongLong(QStringLiteral("lszam")));
    }
    if (row.toLongLong(QStringLiteral("lszam2")) > 0)
        out += QLatin1Char('/') + QString::number(row.toLongLong(QStringLiteral("lszam2")));
    return out;
}

} // namespace

const QStringList &InventoryBook::columns() {
    static const QStringList c = [] {
        QStringList out;
        // "konyv.doktipus" becomes "doktipus": the part after the first dot of each trimmed entry.
        for (const QString &part : kGridColumns.split(QLatin1Char(',')))
            out.append(part.trimmed().section(QLatin1Char('.'), 1));
        return out;
    }();
    return c;
}

const QStringList &InventoryBook::captions() {
    static const QStringList c = {
        "Dok. típus", "Lbetű",    "Lelt.szám", "Lelt.sz.2", "Kelet",      "Szerző",
        "Cím",        "Kötet",    "Megj.év",   "Szakj",     "Raktj",      "Ár",
        "Pnem",       "Lelőhely", "Státusz",   "GYNYT",     "Megjegyzés", "Áll.ell.dátum"};
    return c;
}

const QStringList &InventoryBook::documentTypes() {
    // The empty choice finds the copies whose record has an empty type.
    static const QStringList t = vocab::documentTypes() + QStringList{QStringLiteral("")};
    return t;
}

const QStringList &InventoryBook::criterionNames() {
    static const QStringList n = {"Gyar. nyt.", "Leltári szám", "Törl. nyt.", "Év"};
    return n;
}

const QStringList &InventoryBook::orderNames() {
    static const QStringList n = {"Leltári szám", "Jelzet", "Főcím"};
    return n;
}

bool InventoryBook::takesUpperBound(Criterion criterion) {
    // Only these two criteria show a second field; where() reads upTo only for the
    // inventory-number criterion.
    return criterion == Criterion::InventoryNumber || criterion == Criterion::Year;
}

InventoryBook::InventoryBook(db::Database &db) : db_(db) {}

QStringList InventoryBook::locations() {
    // The whole-library choice comes first; blank location names are skipped and the rest keep the
    // Hungarian ICU order of the select.
    QStringList out{kWholeLibrary};
    for (const db::Row &row :
         db_.select(QStringLiteral("select * from lhely order by lhely collate HU_HU_ICU;"))) {
        const QString name = row.text(QStringLiteral("lhely"));
        if (!name.trimmed().isEmpty()) out.append(name);
    }
    return out;
}

std::optional<QString> InventoryBook::check(const Query &query) {
    // Only the inventory-number criterion is checked, and both bounds must parse; the other
    // criteria pass their value to the query as typed.
    if (query.criterion == Criterion::InventoryNumber &&
        (!wholeNumber(query.value) || !wholeNumber(query.upTo)))
        return msg::kBadInventoryNumber;
    return std::nullopt;
}

QString InventoryBook::where(const Query &query, db::Params &params) const {
    // Calling check() again makes where() refuse input that run() was given without being checked
    // first, by throwing instead of building SQL.
    if (const auto problem = check(query)) throw db::DbError(*problem);
    // A chosen location also takes in every location whose name begins with it.
    const bool everywhere = query.location.isEmpty() || query.location == kWholeLibrary;
    params.insert(QStringLiteral("doktipus"), query.documentType);
    // The location is matched as a prefix with LIKE: "Fiók" becomes "Fiók%", so "Fiók 2" is found
    // as well; the whole library becomes "%", which matches every location.
    params.insert(QStringLiteral("lhely"),
                  everywhere ? QStringLiteral("%") : query.location + QLatin1Char('%'));
    // The type is compared for equality, so the empty document type only finds records whose type
    // is empty.
    QString sql = QStringLiteral(" where konyv.doktipus=:doktipus and kpld.lhely like :lhely and ");
    switch (query.criterion) {
    case Criterion::AccessionNumber:
        params.insert(QStringLiteral("ertek"), query.value);
        return sql + QStringLiteral("kpld.gynyt=:ertek");
    case Criterion::InventoryNumber:
        // Dereferencing is sound here because check() has already refused bounds that do not
        // parse.
        params.insert(QStringLiteral("tol"), *wholeNumber(query.value));
        params.insert(QStringLiteral("ig"), *wholeNumber(query.upTo));
        return sql + QStringLiteral("kpld.lszam>=:tol and kpld.lszam<=:ig");
    case Criterion::WithdrawalNumber:
        params.insert(QStringLiteral("ertek"), query.value);
        return sql + QStringLiteral("kpld.tnyt=:ertek");
    case Criterion::Year:
        params.insert(QStringLiteral("ertek"), query.value);
        return sql + QStringLiteral("kpld.beszdatum=:ertek");
    }
    // Only reached for a criterion value outside the enumeration; the clause then ends in a
    // dangling "and".
    return sql;
}

InventoryBook::Result InventoryBook::run(const Query &query) {
    db::Params params;
    const QStringList order = orderColumns(query.order);
    const QString condition = where(query, params);
    // The range is judged on the clamped bounds: from 1 to 50001 is 50000 wide and takes the wide
    // join, from 1 to 50000 does not.
    const bool wide = query.criterion == Criterion::InventoryNumber &&
                      params.value(QStringLiteral("ig")).toLongLong() -
                              params.value(QStringLiteral("tol")).toLongLong() >=
                          kWideRange;
    const QString sql = QStringLiteral("select kpld.sorszam, konyv.ar, ") +
                        order.join(QStringLiteral(", ")) + (wide ? kWideJoin : kJoin) + condition;
    QSqlQuery q = db_.cursor(sql, params);
    Result result;
    const int n = int(order.size());
    std::vector<std::vector<qint64>> sortValues(order.size());
    std::vector<TextRanks> texts(order.size());
    std::vector<bool> isText(order.size());
    for (int c = 0; c < n; ++c)
        isText[size_t(c)] = !order.at(c).endsWith(QLatin1String("lszam"));
    while (q.next()) {
        result.keys.push_back(q.value(0).toLongLong());
        const double price = q.value(1).toDouble();
        // Only positive prices add to the value; a null, zero or negative price adds nothing.
        if (price > 0) result.value += price;
        for (int c = 0; c < n; ++c) {
            const QVariant v = q.value(2 + c);
            sortValues[size_t(c)].push_back(
                isText[size_t(c)] ? texts[size_t(c)].add(v.isNull() ? QString() : v.toString())
                : v.isNull()      ? std::numeric_limits<qint64>::min()
                                  : v.toLongLong());
        }
    }
    // Checked after the loop, so an error that ended q.next() early is reported instead of a short
    // result.
    db::Database::throwIfFailed(q);
    for (int c = 0; c < n; ++c) {
        if (!isText[size_t(c)]) continue;
        const std::vector<int> rank = texts[size_t(c)].ranks();
        for (qint64 &v : sortValues[size_t(c)])
            v = rank[size_t(v)];
    }
    // Equal rows keep the order of their keys, the same in the grid and in the printout.
    std::vector<size_t> index(result.keys.size());
    for (size_t i = 0; i < index.size(); ++i)
        index[i] = i;
    std::sort(index.begin(), index.end(), [&](size_t a, size_t b) {
        for (const auto &values : sortValues)
            if (values[a] != values[b]) return values[a] < values[b];
        return result.keys[a] < result.keys[b];
    });
    std::vector<qint64> sorted;
    sorted.reserve(index.size());
    for (const size_t i : index)
        sorted.push_back(result.keys[i]);
    result.keys = std::move(sorted);
    return result;
}

db::Rows InventoryBook::rows(const std::vector<qint64> &keys) {
    // One statement shape for every batch: unused places repeat the batch's first key.
    QString list;
    // Builds ":k0,:k1,…" up to kBatch places, so the statement text is the same for every batch.
    for (int i = 0; i < kBatch; ++i)
        list += (i ? QStringLiteral(",:k") : QStringLiteral(":k")) + QString::number(i);
    const QString sql = QStringLiteral("select ") + kGridColumns +
                        QStringLiteral(", kpld.tnyt, kpld.rdatum, kpld.sorszam") + kJoin +
                        QStringLiteral(" where kpld.sorszam in (") + list + QStringLiteral(")");
    db::Rows out;
    out.reserve(keys.size());
    for (size_t first = 0; first < keys.size(); first += kBatch) {
        const size_t last = std::min(keys.size(), first + kBatch);
        db::Params params;
        for (size_t i = 0; i < size_t(kBatch); ++i)
            params.insert(QStringLiteral("k") + QString::number(i),
                          keys[first + i < last ? first + i : first]);
        QHash<qint64, db::Row> byKey;
        for (db::Row &row : db_.select(sql, params))
            byKey.insert(row.toLongLong(QStringLiteral("sorszam")), row);
        for (size_t i = first; i < last; ++i)
            out.push_back(byKey.value(keys[i]));
    }
    return out;
}

QString InventoryBook::hitText(qint64 count) {
    return QStringLiteral("Találatok száma: ") + QString::number(count) + QStringLiteral(" db");
}

QString InventoryBook::valueText(double value) {
    return QStringLiteral("Érték: ") + db::listAmountText(value) + QStringLiteral(" Ft");
}

report::BandReport InventoryBook::printout(const Result &result) {
    // The rows are fetched in the result's sorted key order, so the printout follows the grid's
    // order.
    return printout(rows(result.keys));
}

report::BandReport InventoryBook::printout(const db::Rows &rows) {
    using report::Field;
    // 211 columns fill a landscape page.
    report::BandReport r = report::characterReport(QStringLiteral("Leltárkönyv"),
                                                   report::Orientation::Landscape, 6.2, 8);
    // The title is also kept as r.title, which characterReport was given.
    r.titleBand.fields.push_back(report::boldLabel(0, 0, r.title, 0, 12));
    r.titleBand.minHeight = 3;

    r.pageHeaderOnEveryPage = false;
    // The header text is spaced by hand to stand above the detail fields' x positions below, so
    // moving a field means moving its caption too.
    r.pageHeader.fields = {
        Field::label(
            0, 0,
            QStringLiteral(
                "    Leltári szám        Kelet              Cím                                    "
                "   "
                "                             Kötetjelzés Egys. Szak j. Beszerzési ár   Gyar. nyt. "
                "Törl. nyt. L. jegyzet   Lelőhely  Áll. dátum")),
        Field::label(0, 1,
                     QStringLiteral("Szerző                                                        "
                                    "         Megj.év      "
                                    "          Raktári j."))};
    r.pageHeader.ruleBelow = true;

    // The location takes the room up to the audit date, on as many lines as it needs.
    constexpr int kPlaceWidth = 10;
    enum Value {
        Number,
        Date,
        Title,
        Author,
        Volume,
        Year,
        Subject,
        Shelf,
        Price,
        Accession,
        Withdrawal,
        Place,
        Audit
    };
    // Each value field is given its x position, its line offset, its slot in the Value list and
    // its width; the title and the location are the two that wrap.
    r.detail.fields = {Field::value(4, 0.3, Number, 19),
                       Field::value(24, 0.3, Date, 18),
                       Field::value(43, 0.3, Title, 70, true),
                       Field::value(114, 0.3, Volume, 17),
                       Field::value(132, 0.3, Subject, 7),
                       Field::value(140, 0.3, Price, 15),
                       Field::value(156, 0.3, Accession, 10),
                       Field::value(167, 0.3, Withdrawal, 10),
                       Field::value(191, 0.3, Place, kPlaceWidth, true),
                       Field::value(201, 0.3, Audit, 10)};
    // The author, the year and the shelf mark go on the line below the (wrapped) title.
    for (const auto &[x, value, width] :
         {std::tuple{0.0, Author, 70.0}, {71.0, Year, 22.0}, {94.0, Shelf, 19.0}}) {
        Field f = Field::value(x, 0, value, width);
        // 2 is the index of the title field in detail.fields above.
        f.below = 2;
        r.detail.fields.push_back(f);
    }

    r.rows.reserve(rows.size());
    for (const db::Row &row : rows) {
        // One text per Value slot, Audit being the last; a slot left unset prints empty.
        QStringList v(Audit + 1);
        v[Number] = inventoryNumber(row);
        // The column captioned "Kelet" prints rdatum as two-digit year, month and day.
        v[Date] = row.date(QStringLiteral("rdatum")).toString(QStringLiteral("yy.MM.dd"));
        v[Title] = row.text(QStringLiteral("fc"));
        v[Author] = row.text(QStringLiteral("szerzo"));
        v[Volume] = row.text(QStringLiteral("kotszam"));
        v[Year] = row.text(QStringLiteral("kiadev"));
        v[Subject] = row.text(QStringLiteral("szakj"));
        v[Shelf] = row.text(QStringLiteral("raktj"));
        const double price = row.toDouble(QStringLiteral("ar"));
        // A price of zero or less leaves the column empty; otherwise the amount is followed by its
        // currency.
        if (price > 0)
            v[Price] =
                db::listAmountText(price) + QLatin1Char(' ') + row.text(QStringLiteral("pnem"));
        v[Accession] = row.text(QStringLiteral("gynyt"));
        v[Withdrawal] = row.text(QStringLiteral("tnyt"));
        // Fitted one character narrower than the field, which leaves a blank before the audit
        // date.
        v[Place] = fitToColumn(row.text(QStringLiteral("lhely")), kPlaceWidth - 1);
        v[Audit] = row.text(QStringLiteral("alldatum"));
        r.rows.push_back(v);
    }

    r.summary.fields.push_back(
        report::boldLabel(4, 0.5, QStringLiteral("Összesen: %1 db").arg(rows.size())));

    r.pageFooterOnEveryPage = false;
    r.pageFooter.fields = {
        Field::label(0, 0, QString(), 100),
        report::rightAligned(
            Field::label(0, 0, QStringLiteral("KODRIX Többnyelvű Integrált Könyvtári Rendszer")))};
    return r;
}

} // namespace kodrix
