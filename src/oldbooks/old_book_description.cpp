/*
 * Builds the bibliographic description of an old book as display lines, and the publication area
 * inside it. publicationArea fills nine ordered slots from place, publisher, printing house and
 * printer, each value going either to its field's fixed slot or to the numbered slots its
 * "#<digit>" entries name, and then joins the slots in order. The fixed slots pick their separator
 * from the slots already filled, so the four fields must be placed in the order place, publisher,
 * printing house, printer. describeOldBook reads the book's columns by name and emits the heading,
 * title, series, content, provenance, note and copy lines, and a value that is empty gives no
 * line.
 */
#include "old_book_description.h"

#include <array>

namespace kodrix {

namespace {

// placeFixed and numberedSeparator switch on these values, and publicationArea places the fields
// in the order they are declared here.
enum Field { PlaceField, PublisherField, PrintingHouseField, PrinterField };

// What goes before a numbered entry of a field at a position other than the first.
QString numberedSeparator(Field field) {
    // Only positions 2 to 9 get this separator, because position 1 takes the bare text. For
    // example, the place entry "#5Buda" becomes " ; Buda" at slot 5.
    switch (field) {
    case PlaceField:
        return QStringLiteral(" ; ");
    case PublisherField:
        return QStringLiteral(" : ");
    default:
        return QStringLiteral(", ");
    }
}

using Positions = std::array<QString, 10>; // 1 to 9 used

// A value without numbers at its field's own position.
void placeFixed(Positions &at, Field field, const QString &value) {
    // Each separator is chosen from the slots that earlier fields filled. For example, place
    // "Pest" and publisher "Landerer" give at[1]="Pest" and at[2]=" : Landerer". A printing house
    // after them then gets ", " because slot 2 is filled. With only a place filled, the printing
    // house would get " : " instead.
    switch (field) {
    case PlaceField:
        at[1] = value;
        break;
    case PublisherField:
        at[2] = (at[1].isEmpty() ? QString() : QStringLiteral(" : ")) + value;
        break;
    case PrintingHouseField:
        at[3] = (!at[2].isEmpty()   ? QStringLiteral(", ")
                 : !at[1].isEmpty() ? QStringLiteral(" : ")
                                    : QString()) +
                value;
        break;
    case PrinterField:
        // The printer looks only at slots 1 and 2. A printer "Kner" with neither of them filled
        // gives the bare "Kner" at slot 4.
        at[4] = (at[1].isEmpty() && at[2].isEmpty() ? QString() : QStringLiteral(", ")) + value;
        break;
    }
}

// An empty value leaves every slot as it was.
void placeValue(Positions &at, Field field, const QString &value) {
    if (value.isEmpty()) return;
    if (!value.startsWith(QLatin1Char('#'))) {
        placeFixed(at, field, value);
        return;
    }
    // One or two entries; the second runs to the end of the value.
    const QString rest = value.mid(1);
    // Only the first '#' after the leading one splits the value, so any further '#' stays inside
    // the second entry's text. For example, "#1Pest#5Buda" gives the entries "1Pest" and "5Buda".
    const qsizetype split = rest.indexOf(QLatin1Char('#'));
    QStringList entries{split < 0 ? rest : rest.left(split)};
    if (split >= 0) entries << rest.mid(split + 1);
    for (const QString &entry : entries) {
        // digitValue gives -1 for a non-digit and 0 for '0', and an empty entry is given 0 here.
        // All of these fall into the unnumbered branch below, where the entry is placed whole,
        // leading character included.
        const int position = entry.isEmpty() ? 0 : entry.at(0).digitValue();
        if (position < 1 || position > 9) {
            // An entry without its number keeps its field's own place, so nothing typed is lost.
            if (!entry.isEmpty()) placeFixed(at, field, entry);
            continue;
        }
        const QString text = entry.mid(1);
        // A later entry at the same position replaces the earlier one. With the example above,
        // at[1]="Pest" and at[5]=" ; Buda".
        at[size_t(position)] = position == 1 ? text : numberedSeparator(field) + text;
    }
}

QString text(const OldBook &book, const char *column) {
    return book.value(QLatin1String(column)).toString();
}

// Empty lines are dropped here, so a missing field leaves no gap in the description.
void add(DisplayLines &out, const QString &line, bool bold = false) {
    if (!line.isEmpty()) out.append({line, bold});
}

// The separator goes in only together with a value, so a missing part leaves no dangling
// separator. If the line is still empty, though, the separator leads: an empty "fc" with "ac"="x"
// gives " : x".
void part(QString &line, const QString &separator, const QString &value) {
    if (!value.isEmpty()) line += separator + value;
}

// Every non-empty piece between the separators on a line of its own.
void addPieces(DisplayLines &out, const QString &value, QChar separator) {
    // split keeps empty pieces, but add drops them, so "a;;b" yields two lines.
    for (const QString &piece : value.split(separator))
        add(out, piece);
}

// "Poss.: " and "Pecsét: ": the first piece after the label, the others indented below.
void addLabelledPieces(DisplayLines &out, const QString &label, const QString &value) {
    if (value.isEmpty()) return;
    const QStringList pieces = value.split(QLatin1Char('#'));
    // The label always goes with the first piece, even an empty one: "#Kovács" gives a line
    // "Poss.: " and then the indented "Kovács". The indent is always eleven spaces, whatever the
    // label's length.
    add(out, label + pieces.first());
    for (qsizetype i = 1; i < pieces.size(); ++i)
        if (!pieces.at(i).isEmpty()) add(out, QString(11, QLatin1Char(' ')) + pieces.at(i));
}

QString positive(const QVariant &value) {
    // Zero, negative and non-numeric values all give an empty text, so a number of 0 is not shown.
    return value.toLongLong() > 0 ? QString::number(value.toLongLong()) : QString();
}

} // namespace

QString publicationArea(const QString &place, const QString &publisher,
                        const QString &printingHouse, const QString &printer) {
    // Slot 0 is never written or read; positions run from 1 to 9.
    Positions at;
    placeValue(at, PlaceField, place);
    placeValue(at, PublisherField, publisher);
    placeValue(at, PrintingHouseField, printingHouse);
    placeValue(at, PrinterField, printer);
    QString area;
    // The separators were attached when the values were placed, so empty slots add nothing and the
    // slots only need to be joined.
    for (size_t i = 1; i < at.size(); ++i)
        area += at[i];
    return area;
}

DisplayLines describeOldBook(const OldBook &book, const std::vector<OldCopy> &copies) {
    DisplayLines out;
    add(out, text(book, "jelzet"));
    add(out, text(book, "szerzo"), true);

    // The title line grows part by part with fixed separators. For example, fc "Biblia" with
    // szerad "Károli Gáspár" gives "Biblia  /  Károli Gáspár".
    QString title = text(book, "fc");
    part(title, QStringLiteral(" : "), text(book, "ac"));
    part(title, QStringLiteral("  =  "), text(book, "pc"));
    part(title, QStringLiteral("  /  "), text(book, "szerad"));
    part(title, QStringLiteral(". — "), text(book, "kiadjel"));
    part(title, QStringLiteral(". — "),
         publicationArea(text(book, "kiadas"), text(book, "kiado"), text(book, "nyomda"),
                         text(book, "nyomdasz")));
    part(title, QStringLiteral(", "), text(book, "kiadev1"));
    // kiadev2 goes in brackets right after kiadev1, and it does so even when kiadev1 is empty.
    if (!text(book, "kiadev2").isEmpty())
        title += QStringLiteral(" [") + text(book, "kiadev2") + QLatin1Char(']');
    part(title, QStringLiteral(". — "), text(book, "ter"));
    add(out, title);

    QString tail;
    part(tail, QStringLiteral(" — +Coll.: "), text(book, "coll"));
    const bool series = !text(book, "sorozat").isEmpty();
    if (series) {
        // The series is opened after a full stop that closes the Coll. part. For example, kotet
        // "2. köt.", coll "X", sorozat "Opera" and sorszam "3" give "2. köt. — +Coll.: X. — (Opera
        // ; 3)".
        if (!tail.isEmpty()) tail += QLatin1Char('.');
        tail += QStringLiteral(" — (") + text(book, "sorozat");
    }
    // Without a series, the number is still appended after " ; ", just without the parentheses.
    part(tail, QStringLiteral(" ; "), text(book, "sorszam"));
    if (series) tail += QLatin1Char(')');
    add(out, text(book, "kotet") + tail);

    addPieces(out, text(book, "tartalom"), QLatin1Char(';'));
    addPieces(out, text(book, "nyelv"), QLatin1Char('#'));
    addPieces(out, text(book, "targy"), QLatin1Char('#'));
    addLabelledPieces(out, QStringLiteral("Poss.: "), text(book, "posesor"));
    if (!text(book, "exlibris").isEmpty())
        add(out, QStringLiteral("Ex libris: ") + text(book, "exlibris"));
    addLabelledPieces(out, QStringLiteral("Pecsét: "), text(book, "pecset"));
    if (!text(book, "kotes").isEmpty()) add(out, QStringLiteral("Kötés: ") + text(book, "kotes"));

    // The uniform headings share one line, in this fixed column order, with the empty ones
    // skipped.
    QStringList uniform;
    for (const char *column :
         {"eszerz", "ekiadas", "ekiado", "enyomda", "enyomdasz", "epos", "elib", "epecs"})
        if (!text(book, column).isEmpty()) uniform << text(book, column);
    add(out, uniform.join(QStringLiteral(" ; ")));

    // The note keeps its empty pieces as empty lines.
    if (!text(book, "megj").isEmpty())
        for (const QString &piece : text(book, "megj").split(QLatin1Char('#')))
            out.append({piece, false});
    if (!text(book, "hiv").isEmpty())
        add(out, QStringLiteral("Bibliográfiai hivatkozás: ") + text(book, "hiv"));

    if (!copies.empty()) {
        // This spacer line is a single space rather than an empty text, so it still separates the
        // copies visually.
        out.append({QStringLiteral(" "), false});
        out.append({QStringLiteral("Példányadatok:"), false});
        for (const OldCopy &copy : copies) {
            // The inventory number is the letter followed by the positive numbers. For example,
            // lbetu "R", lszam 12 and lszam2 3 give "R12/3".
            QString number = copy.value(QStringLiteral("lbetu")).toString() +
                             positive(copy.value(QStringLiteral("lszam")));
            if (!positive(copy.value(QStringLiteral("lszam2"))).isEmpty())
                number += QLatin1Char('/') + positive(copy.value(QStringLiteral("lszam2")));
            // A copy with neither a number nor a volume adds no line. A copy with only a volume
            // gives a line that starts with "    Kötet:  ".
            QString line =
                number.isEmpty() ? QString() : QStringLiteral("Leltári szám:  ") + number;
            const QString volume = copy.value(QStringLiteral("kotszam")).toString();
            if (!volume.isEmpty()) line += QStringLiteral("    Kötet:  ") + volume;
            add(out, line);
        }
    }
    return out;
}

} // namespace kodrix
