/*
 * Turns discard list items, each a map from lower-case column name to value, into the lines of the
 * text file and into the printed band report. Both walk the items in the order given and number
 * them from 1. They read every value through the small helpers below, which trim text and read a
 * missing column as empty or zero. discardInventoryNumber builds the printed inventory number for
 * the printout and for the discard run's messages.
 */
#include "discard_output.h"

#include "character_report.h"
#include "dates.h"
#include "text_cut.h"
#include "value_text.h"

namespace kodrix {

namespace {

// A column missing from the map gives an invalid QVariant, so text() returns an empty string,
// whole() returns 0 and amount() returns 0.0. Callers therefore test for empty or positive values
// instead of checking whether the column exists.
QString text(const QVariantMap &item, const char *column) {
    return item.value(QLatin1String(column)).toString().trimmed();
}

qint64 whole(const QVariantMap &item, const char *column) {
    return item.value(QLatin1String(column)).toLongLong();
}

double amount(const QVariantMap &item, const char *column) {
    return item.value(QLatin1String(column)).toDouble();
}

} // namespace

QString discardInventoryNumber(const QString &prefix, const QVariant &number,
                               const QVariant &suffix) {
    QString out = prefix.trimmed();
    // A null or blank number adds nothing, and the space goes in only between a prefix and a
    // number. With no prefix, the number stands alone.
    if (!number.isNull() && !number.toString().trimmed().isEmpty()) {
        if (!out.isEmpty()) out += QLatin1Char(' ');
        out += number.toString().trimmed();
    }
    // Only a positive suffix is printed. For example, ("K", 123, 4) gives "K 123/4", ("", 123, 0)
    // gives "123", and ("K", null, 2) gives "K/2".
    if (suffix.toLongLong() > 0) out += QLatin1Char('/') + QString::number(suffix.toLongLong());
    return out;
}

QStringList discardTextLines(const DiscardItems &items, const QString &listNumber,
                             const QString &documentType) {
    // Five heading lines come first: blank, title, blank, captions, blank. Item lines follow them.
    QStringList lines = {
        QString(),
        QStringLiteral("   Selejtjegyzék ") + listNumber +
            QStringLiteral("         Dokumentum típus: ") + documentType,
        QString(),
        QStringLiteral("  Leltári szám Szerző      Cím      db  ár   Lelőhely"),
        QString(),
    };
    int n = 0;
    for (const QVariantMap &item : items) {
        // Each part of an item line is added only when present. Zero or negative lszam, lszam2, db
        // and ar values are left out rather than printed as 0.
        QString line = QString::number(++n);
        if (const QString prefix = text(item, "lbetu"); !prefix.isEmpty())
            line += QStringLiteral(". ") + prefix;
        if (whole(item, "lszam") > 0)
            line += QLatin1Char(' ') + QString::number(whole(item, "lszam"));
        if (whole(item, "lszam2") > 0)
            line += QLatin1Char('/') + QString::number(whole(item, "lszam2"));
        if (const QString author = text(item, "szerzo"); !author.isEmpty())
            line += QStringLiteral("  ") + author;
        if (const QString title = text(item, "cim"); !title.isEmpty())
            line += QStringLiteral("  ") + title;
        if (whole(item, "db") > 0)
            line += QStringLiteral("  ") + QString::number(whole(item, "db"));
        if (amount(item, "ar") > 0)
            line += QStringLiteral("  ") + db::listAmountText(amount(item, "ar"));
        line += text(item, "pnem");
        lines.append(line);
    }
    return lines;
}

report::BandReport discardPrintout(const DiscardItems &items, const DiscardPrintHeading &heading,
                                   const std::function<void(int)> &progress) {
    using report::boldLabel;
    using report::Field;
    // 211 columns fill a landscape page.
    report::BandReport r = report::characterReport(QStringLiteral("Selejtjegyzék"),
                                                   report::Orientation::Landscape, 6.2, 8);

    // An empty or blank list number leaves the title without a number.
    const QString title = heading.listNumber.trimmed().isEmpty()
                              ? QStringLiteral("SELEJTJEGYZÉK")
                              : QStringLiteral("SELEJTJEGYZÉK  ") + heading.listNumber;
    // The library and the list open the first page; the page number and the captions head
    // every page, so a loose page still reads alone.
    r.titleBand.fields = {boldLabel(0, 0, db::cutText(heading.libraryName, 90)),
                          boldLabel(0, 1.5, title, 0, 11)};
    r.titleBand.minHeight = 4;
    r.pageHeader.fields = {
        report::rightAligned(Field::label(0, 0, QStringLiteral("{page}. oldal"))),
        Field::label(0, 1,
                     QStringLiteral("Sorszám  Leltári szám        Kötet      Szerző              "
                                    "                   Cím                                      "
                                    "                          db           Érték       Jelzet   "
                                    "   Törlés oka      Lelőhely"))};
    r.pageHeader.ruleBelow = true;

    // Each enumerator indexes one cell of a row's string list. Each detail field takes its column
    // position in characters and the cell it shows, and the last field starts at 199 with width
    // 12, inside the 211 columns.
    enum Value { Number, Inventory, Volume, Author, Title, Pieces, Price, Mark, Reason, Place };
    r.detail.fields = {
        Field::value(0, 0.3, Number, 8),        Field::value(9, 0.3, Inventory, 19),
        Field::value(29, 0.3, Volume, 10),      Field::value(40, 0.3, Author, 38, true),
        Field::value(79, 0.3, Title, 66, true), Field::value(146, 0.3, Pieces, 12),
        Field::value(159, 0.3, Price, 11),      Field::value(171, 0.3, Mark, 11, true),
        Field::value(183, 0.3, Reason, 15),     Field::value(199, 0.3, Place, 12, true)};

    // pieces sums every item's db. nonFiction and fiction split that sum by subject notation.
    // value adds each item's price once, whatever its db.
    qint64 pieces = 0, nonFiction = 0, fiction = 0;
    double value = 0;
    int n = 0;
    r.rows.reserve(items.size());
    for (const QVariantMap &item : items) {
        // The callback gets the 1-based number of the item about to be laid out, so for three
        // items it sees 1, 2 and 3.
        if (progress) progress(n + 1);
        QStringList v(Place + 1);
        v[Number] = QString::number(++n) + QLatin1Char('.');
        v[Inventory] =
            discardInventoryNumber(text(item, "lbetu"), item.value(QStringLiteral("lszam")),
                                   item.value(QStringLiteral("lszam2")));
        v[Volume] = text(item, "kotszam");
        v[Author] = text(item, "szerzo");
        v[Title] = text(item, "cim");
        const qint64 count = whole(item, "db");
        // A zero piece count prints as a blank cell but still adds 0 to the totals.
        v[Pieces] = count ? QString::number(count) : QString();
        const double price = amount(item, "ar");
        // Only a positive price is printed and added to the total value. The currency follows it
        // when the item has one, as in "1 200 EUR".
        if (price > 0) {
            v[Price] = db::listAmountText(price);
            if (const QString currency = text(item, "pnem"); !currency.isEmpty())
                v[Price] += QLatin1Char(' ') + currency;
            value += price;
        }
        v[Mark] = (text(item, "szakj") + QLatin1Char(' ') + text(item, "raktj")).trimmed();
        v[Reason] = text(item, "torles");
        v[Place] = text(item, "lhely");
        pieces += count;
        // Non-fiction carries a subject notation; the rest counts as fiction.
        (text(item, "szakj").isEmpty() ? fiction : nonFiction) += count;
        r.rows.push_back(v);
    }

    // The place is cut to 40 characters. The dated line reads "place, date", or just the date when
    // the place is blank.
    const QString place = db::cutText(heading.place.trimmed(), 40);
    r.summary.fields = {
        boldLabel(120, 0.5, QStringLiteral("Összesen:")),
        boldLabel(146, 0.5, QString::number(pieces), 12),
        boldLabel(159, 0.5, db::listAmountText(value) + QStringLiteral(" Ft"), 11),
        Field::label(9, 2.5, QStringLiteral("Szakirodalom:")),
        Field::label(24, 2.5, QString::number(nonFiction) + QStringLiteral(" db"), 12),
        Field::label(9, 3.5, QStringLiteral("Szépirodalom:")),
        Field::label(24, 3.5, QString::number(fiction) + QStringLiteral(" db"), 12),
        Field::label(9, 6,
                     (place.isEmpty() ? QString() : place + QStringLiteral(", ")) +
                         db::dateText(heading.today)),
        Field::label(140, 8, QString(45, QLatin1Char('.')), 45),
    };
    r.summary.minHeight = 10;

    // The footer line with the system name is not repeated on every page.
    r.pageFooterOnEveryPage = false;
    r.pageFooter.fields = {report::rightAligned(
        Field::label(0, 0, QStringLiteral("KODRIX Többnyelvű Integrált Könyvtári Rendszer")))};
    return r;
}

} // namespace kodrix
