/*
 * Turns catalogue search results into a printout and text files, and runs the fixed lists of
 * material types. Every writer reads columns by name through Columns, so a result lacking a column
 * reads empty and the separator helper leaves that part out. run() picks the SQL and parameters
 * for a fixed list and packs the rows as a Result whose columns come from the first row.
 * fixedListFile() then formats such a result under the list's title taken from info().
 */
#include "result_lists.h"

#include "character_report.h"
#include "money.h"
#include "value_text.h"
#include "vocabulary.h"

#include <array>

namespace kodrix {

namespace {

// A result's columns read by name; a column the result does not have reads empty.
class Columns {
public:
    // Keeps a reference to the result's column list, so the result must outlive this object.
    explicit Columns(const CatalogueSearch::Result &result) : columns_(result.columns) {}
    int index(const QString &name) const {
        // A linear, case-insensitive search by name where the first match wins; it runs again for
        // every cell read.
        for (int i = 0; i < columns_.size(); ++i)
            if (columns_.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
    bool has(const QString &name) const { return index(name) >= 0; }
    QString text(const QVariantList &row, const QString &name) const {
        const int i = index(name);
        // QVariantList::value gives an empty variant for an index past the row's end, so a short
        // row also reads empty.
        return i < 0 ? QString() : row.value(i).toString();
    }
    // A number column's value when greater than 0.
    QString positive(const QVariantList &row, const QString &name) const {
        const int i = index(name);
        if (i < 0 || row.value(i).toDouble() <= 0) return QString();
        return name == QLatin1String("ar") ? db::priceText(row.value(i)) : row.value(i).toString();
    }

private:
    const QStringList &columns_;
};

void part(QString &into, const QString &sep, const QString &value) {
    if (!value.isEmpty()) into += sep + value;
}

} // namespace

const ResultLists::FixedListInfo &ResultLists::info(FixedList list) {
    // The list's value indexes this array, so the entries follow the FixedList order, one per list
    // up to FixedListCount. at() throws std::out_of_range for a value outside it.
    static const std::array<FixedListInfo, FixedListCount> lists = {{
        {QStringLiteral("AV (film) lista letöltése"),
         QStringLiteral("         AV (film) lista"),
         QStringLiteral("av"),
         {}},
        {QStringLiteral("Hangzó CD lista letöltése"),
         QStringLiteral("         Zenei CD lista"),
         {},
         {}},
        {QStringLiteral("Hangoskönyv lista letöltése"),
         QStringLiteral("         Hangoskönyv lista"),
         QStringLiteral("Hangoskönyv"),
         {}},
        {QStringLiteral("Hangoskönyv kazetta"),
         QStringLiteral("         Hangoskönyv kazetta lista"),
         QStringLiteral("Hangoskönyv_kazetta"),
         {}},
        {QStringLiteral("Hangoskönyv CD"),
         QStringLiteral("         Hangoskönyv CD lista"),
         QStringLiteral("Hangoskönyv_cd"),
         {}},
        {QStringLiteral("EU-s anyag"), QStringLiteral("         EU-s anyag"), QStringLiteral("EU"),
         QStringLiteral("A lelőhely EU-val kezdődjön!")},
        {QStringLiteral("Könyv lista"), QStringLiteral("         Könyv lista"), {}, {}},
    }};
    return lists.at(list);
}

report::BandReport ResultLists::printout(const CatalogueSearch::Result &result) {
    using report::Field;
    // 144 cells fill the width of a portrait page.
    report::BandReport r = report::characterReport(QStringLiteral("Könyv lista"),
                                                   report::Orientation::Portrait, 6.2, 10);
    r.pageHeader.fields = {
        Field::label(0, 0,
                     QStringLiteral("Sorszám szakj. rakt.          szerző                          "
                                    "           cím            "
                                    "                                 leltári szám         ár"))};
    r.pageHeader.minHeight = 1.5;
    r.pageHeader.ruleBelow = true;

    enum Value { Number, Mark, Shelf, Author, Title, Inventory, Price };
    // Each field prints the string at its Value index in a detail row. Number and Price are
    // right-aligned; the others are built with the extra true argument.
    r.detail.fields = {report::rightAligned(Field::value(0, 0.2, Number, 6)),
                       Field::value(8, 0.2, Mark, 6, true),
                       Field::value(15, 0.2, Shelf, 8, true),
                       Field::value(24, 0.2, Author, 40, true),
                       Field::value(65, 0.2, Title, 55, true),
                       Field::value(121, 0.2, Inventory, 12, true),
                       report::rightAligned(Field::value(134, 0.2, Price, 10))};

    const Columns c(result);
    // Prefers fc when the result has it and falls back to cim.
    const QString title =
        c.has(QStringLiteral("fc")) ? QStringLiteral("fc") : QStringLiteral("cim");
    int n = 0;
    for (const QVariantList &row : result.rows) {
        // One empty string per Value, so each index below can be assigned directly.
        QStringList v(Price + 1);
        v[Number] = QString::number(++n);
        v[Mark] = c.text(row, QStringLiteral("szakj"));
        v[Shelf] = c.text(row, QStringLiteral("raktj"));
        v[Author] = c.text(row, QStringLiteral("szerzo"));
        v[Title] = c.text(row, title);
        v[Inventory] = c.text(row, QStringLiteral("lbetu"));
        // lbetu and lszam are joined with a blank only when both are filled: "A" and "12" give "A
        // 12", while a lone "12" stays "12".
        part(v[Inventory], v[Inventory].isEmpty() ? QString() : QStringLiteral(" "),
             c.text(row, QStringLiteral("lszam")));
        // The price gets thousands grouping, and the currency is appended only when a price is
        // shown, so a missing price leaves no lone currency.
        v[Price] = db::groupThousands(c.positive(row, QStringLiteral("ar")));
        part(v[Price], QStringLiteral(" "),
             v[Price].isEmpty() ? QString() : c.text(row, QStringLiteral("pnem")));
        r.rows.push_back(v);
    }
    return r;
}

QStringList ResultLists::listFile(const CatalogueSearch::Result &result, int mode,
                                  qint64 selection) {
    // Two empty lines and the caption head the file, before one line per result row.
    QStringList lines = {QString(), QString(), QStringLiteral("          Könyv lista")};
    const Columns c(result);
    // A title search prints cim; every other mode prints fc.
    const QString title =
        mode == CatalogueSearch::Title ? QStringLiteral("cim") : QStringLiteral("fc");
    // The publication is shown only for author and title searches with selection 0. Selection 1
    // adds lszam instead, so a line never has both.
    const bool publication =
        (mode == CatalogueSearch::Author || mode == CatalogueSearch::Title) && selection == 0;
    for (const QVariantList &row : result.rows) {
        QString line = c.text(row, QStringLiteral("szerzo"));
        part(line, QStringLiteral(" :  "), c.text(row, title));
        part(line, QStringLiteral("   "), c.text(row, QStringLiteral("szakj")));
        part(line, QStringLiteral("  "), c.text(row, QStringLiteral("raktj")));
        if (publication) part(line, QStringLiteral("     "), c.text(row, QStringLiteral("kiadas")));
        // The price is added only when greater than 0.
        part(line, QStringLiteral("    "), c.positive(row, QStringLiteral("ar")));
        if (selection == 1)
            part(line, QStringLiteral("     "), c.text(row, QStringLiteral("lszam")));
        lines.append(line);
    }
    return lines;
}

QStringList ResultLists::delimitedFile(const CatalogueSearch::Result &result, int mode) {
    // A header line, then six fields per row joined by '|'. Every row keeps all six fields,
    // because empty values still take their place; lszam and ar read empty unless greater than 0.
    QStringList lines = {QStringLiteral("Szerző|Cím|Szakjelzet|Raktári jelzet|leltári szám|ár")};
    const Columns c(result);
    const QString title =
        mode == CatalogueSearch::Title ? QStringLiteral("cim") : QStringLiteral("fc");
    for (const QVariantList &row : result.rows)
        lines.append(QStringList{
            c.text(row, QStringLiteral("szerzo")), c.text(row, title),
            c.text(row, QStringLiteral("szakj")), c.text(row, QStringLiteral("raktj")),
            c.positive(row, QStringLiteral("lszam")), c.positive(row, QStringLiteral("ar"))}
                         .join(QLatin1Char('|')));
    return lines;
}

CatalogueSearch::Result ResultLists::run(FixedList list) {
    QString sql;
    // Every list but Books excludes discarded copies through this parameter. Books replaces the
    // whole map, since its query has no copy join.
    db::Params p = {{QStringLiteral("discarded"), vocab::kDiscarded}};
    // The copies of a document type not discarded, in author order; `also` narrows them by
    // their extent.
    const auto ofType = [&p](const QString &type, const QString &also, const QString &extent) {
        // p is captured by reference, so the parameters added here go into the map that the query
        // below runs with.
        p.insert(QStringLiteral("t"), type);
        if (!extent.isEmpty()) p.insert(QStringLiteral("ter"), extent);
        // also is spliced in before the status test, so it must be empty or end in " and ".
        // distinct gives one row per document rather than per copy.
        return QStringLiteral(
                   "Select distinct szakj, raktj, szerzo, fc, konyv.doktipus from konyv, kpld "
                   "where konyv.doktipus=:t and %1coalesce(statusz,'')<>:discarded and "
                   "konyv.id=kpld.id order by szerzo collate HU_HU_ICU;")
            .arg(also);
    };
    // The audiobooks not discarded, in shelf-mark order; `also` narrows them by their extent.
    const auto audiobooks = [&p](const QString &also, const QString &extent) {
        p.insert(QStringLiteral("s"), QStringLiteral("Hangoskönyv"));
        if (!extent.isEmpty()) p.insert(QStringLiteral("ter"), extent);
        // Audiobooks are matched by the subject heading tszo, not by document type. also is
        // spliced in after the join, so it must be empty or start with " and ". The key is
        // selected as well, so distinct keeps documents that share a shelf mark, author and title
        // apart.
        return QStringLiteral("Select distinct szakj,raktj,szerzo,fc,konyv.doktipus,konyv.id from "
                              "konyv, kpld where tszo=:s and coalesce(statusz,'')<>:discarded and "
                              "konyv.id=kpld.id%1 order by szakj collate HU_HU_ICU,szerzo collate "
                              "HU_HU_ICU;")
            .arg(also);
    };
    switch (list) {
    case AvFilms:
        sql = ofType(QStringLiteral("AV"), QString(), QString());
        break;
    case MusicCds:
        // Music CDs are the audio type with "CD" in the extent.
        sql = ofType(vocab::kAudio, QStringLiteral("ter like :ter and "), QStringLiteral("%CD%"));
        break;
    case Audiobooks:
        sql = audiobooks(QString(), QString());
        break;
    case AudiobookTapes:
        sql = audiobooks(QStringLiteral(" and ter like :ter"), QStringLiteral("%kazetta%"));
        break;
    case AudiobookCds:
        // The extent is lower-cased before it is matched against the lower-case pattern.
        sql = audiobooks(QStringLiteral(" and lower(ter) like :ter"), QStringLiteral("%cd%"));
        break;
    case EuMaterial:
        // The EU list matches copies whose location starts with "EU" and orders them by owner. It
        // is not distinct and selects lszam, so each copy gives its own row.
        sql = QStringLiteral(
            "Select tulaj,szakj,raktj,szerzo,fc,konyv.doktipus,konyv.id,lszam from konyv, kpld "
            "where "
            "kpld.lhely like :l and coalesce(statusz,'')<>:discarded and konyv.id=kpld.id order by "
            "tulaj collate HU_HU_ICU,szakj collate HU_HU_ICU,raktj collate HU_HU_ICU;");
        p.insert(QStringLiteral("l"), QStringLiteral("EU%"));
        break;
    case Books:
        // Books are all documents of the book type, whatever the state of their copies.
        sql = QStringLiteral(
            "Select distinct szakj, raktj, szerzo, fc, doktipus from konyv where doktipus=:t "
            "order by szerzo collate HU_HU_ICU, fc collate HU_HU_ICU;");
        p = {{QStringLiteral("t"), vocab::kBook}};
        break;
    default:
        // A value outside the lists gives a default Result that is not marked as run.
        return {};
    }
    CatalogueSearch::Result result;
    result.ran = true;
    const db::Rows rows = db_.select(sql, p);
    // The column names come from the first row. An empty result gets no columns, so every writer
    // reads every column as empty for it.
    if (!rows.empty()) result.columns = rows.front().columns();
    result.rows.reserve(rows.size());
    for (const db::Row &row : rows)
        result.rows.push_back(row.values());
    return result;
}

QStringList ResultLists::fixedListFile(FixedList list, const CatalogueSearch::Result &result) {
    const bool eu = list == EuMaterial;
    // The EU list's header adds an inventory number column; the other lists share one header.
    QStringList lines = {
        QString(), info(list).title, QString(),
        eu ? QStringLiteral("Szakj Raktj   Szerző                      Cím          Leltári szám")
           : QStringLiteral("Szakj Raktj   Szerző                      Cím"),
        QString()};
    const Columns c(result);
    for (const QVariantList &row : result.rows) {
        QString line = c.text(row, QStringLiteral("szakj"));
        part(line, QStringLiteral("  "), c.text(row, QStringLiteral("raktj")));
        part(line, QStringLiteral("   "), c.text(row, QStringLiteral("szerzo")));
        // In the EU list, an author is followed by ':' before the title.
        if (eu && !c.text(row, QStringLiteral("szerzo")).isEmpty()) line += QLatin1Char(':');
        part(line, QStringLiteral("  "), c.text(row, QStringLiteral("fc")));
        if (eu) {
            // The inventory number is added after " / " only when greater than 0, then the owner
            // after three blanks.
            part(line, QStringLiteral(" / "), c.positive(row, QStringLiteral("lszam")));
            part(line, QStringLiteral("   "), c.text(row, QStringLiteral("tulaj")));
        }
        lines.append(line);
    }
    return lines;
}

} // namespace kodrix
