/*
 * Builds the single lines of the text exports from a catalogue record or a copy. catalogueLine
 * writes every field of a record after a leading '*', each followed by '|'. authorLine and
 * titleLine write the record's id followed by only its non-empty names or titles, copyLine follows
 * each copy field with ';', and oneLine joins a few fields with '$'. Every value passes through
 * flat, so a line break inside a stored text becomes a blank and cannot split the line. Lists
 * stored with '#' between items are either split into separate fields or rejoined with readable
 * separators.
 */
#include "text_export_lines.h"

#include <QStringList>

#include <algorithm>

namespace kodrix::text_export {

namespace {

// A line break inside a value would end the line early: it is written as a blank.
QString flat(QString value) {
    // The scan lets a value without CR or LF go back unchanged, skipping the three replace passes.
    const auto breaks = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    if (std::none_of(value.cbegin(), value.cend(), breaks)) return value;
    // The CR LF pair is replaced first so it becomes one blank, not two: "a\r\nb" gives "a b", not
    // "a  b".
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

// Appends the value, flat, and the separator after it.
void appendFlat(QString &line, const QString &value, QChar separator) {
    line += flat(value);
    line += separator;
}

// Splits a '#'-separated list into trimmed, non-empty names: "Kiss # #Nagy" gives "Kiss" and
// "Nagy"; an empty text gives an empty list.
QStringList names(const QString &list) {
    QStringList out;
    if (list.isEmpty()) return out;
    for (const QString &part : list.split(QLatin1Char('#'))) {
        const QString name = part.trimmed();
        if (!name.isEmpty()) out.append(name);
    }
    return out;
}

} // namespace

// Every column name, the last one too, is followed by '|', as appendFlat follows every value of a
// record's line.
const QString kColumnHeader =
    QStringLiteral("doktipus|szakj|raktj|szerzo|kiegadat|fc|ac|pc|pac|szerad|kiadjel|kiadas|"
                   "kiadev|nyomda|ter|sc1|issn|sorszam|megj|isbn|kotes|ar|pnem|tmt|kotet|eto|tft|"
                   "tszo|mt|utalo|nyelv|");

// The library code is cut to its first 11 characters, and the date is written as yyyy.MM.dd after
// a blank.
QString catalogueHeader(const QString &libraryCode, const QDate &today) {
    return QStringLiteral("v3.0 ") + libraryCode.left(11) + QLatin1Char(' ') +
           today.toString(QStringLiteral("yyyy.MM.dd"));
}

QString catalogueLine(const Record &r) {
    // A '#' inside tft and mt becomes ". — "; inside tszo it becomes ", ".
    const QString dash = QStringLiteral(". — ");
    const QStringList values = {r.doktipus,
                                QString::number(r.id),
                                r.szakj,
                                r.raktj,
                                r.szerzo,
                                r.kiegadat,
                                r.fc,
                                r.ac,
                                r.pc,
                                r.pac,
                                r.szerad,
                                r.kiadjel,
                                r.kiadas,
                                r.kiadev,
                                r.nyomda,
                                r.ter,
                                r.sc1,
                                r.issn,
                                r.sorszam,
                                r.megj,
                                r.isbn,
                                r.kotes,
                                r.ar,
                                r.pnem,
                                r.tmt,
                                r.kotet,
                                r.eto,
                                QString(r.tft).replace(QLatin1Char('#'), dash),
                                QString(r.tszo).replace(QLatin1Char('#'), QStringLiteral(", ")),
                                QString(r.mt).replace(QLatin1Char('#'), dash),
                                r.utalo,
                                r.nyelv};
    // The length counts the '*' plus each value and its '|'. flat never makes a value longer, so
    // one reserve covers the whole line.
    QString line = QStringLiteral("*");
    qsizetype length = 1;
    for (const QString &v : values)
        length += v.size() + 1;
    line.reserve(length);
    for (const QString &v : values)
        appendFlat(line, v, QLatin1Char('|'));
    return line;
}

QString authorLine(const Record &r) {
    QString line = QString::number(r.id) + QLatin1Char('|');
    // The author comes first, and only when it is set; then each name of tft, then each of mt.
    if (!r.szerzo.isEmpty()) appendFlat(line, r.szerzo, QLatin1Char('|'));
    for (const QString &name : names(r.tft) + names(r.mt))
        appendFlat(line, name, QLatin1Char('|'));
    // Only the part of utalo before its first hyphen is written, and only when the hyphen is not
    // its first character: "Kovács-2" adds "Kovács|", while "-2" or a text without a hyphen adds
    // nothing.
    const qsizetype hyphen = r.utalo.indexOf(QLatin1Char('-'));
    if (hyphen > 0) appendFlat(line, r.utalo.left(hyphen), QLatin1Char('|'));
    return line;
}

QString titleLine(const Record &r) {
    QString line = QString::number(r.id) + QLatin1Char('|');
    // The titles go in the order fc, ac, pc, pac, sc1, and empty ones are skipped.
    for (const QString *title : {&r.fc, &r.ac, &r.pc, &r.pac, &r.sc1})
        if (!title->isEmpty()) appendFlat(line, *title, QLatin1Char('|'));
    return line;
}

QString copyLine(const Copy &c) {
    // Each of the eight fields is followed by ';', the last one too, so a copy with empty fields
    // still gives eight separators.
    QString line;
    for (const QString *v :
         {&c.id, &c.vonalkod, &c.lbetu, &c.lszam, &c.lszam2, &c.kotszam, &c.lhely, &c.statusz})
        appendFlat(line, *v, QLatin1Char(';'));
    return line;
}

QString oneLine(const Record &r) {
    // Only the author and the year are replaced by a blank when empty; fc and tszo may stay empty,
    // and the '#' in tszo is kept.
    const auto blankWhenEmpty = [](const QString &v) {
        return v.isEmpty() ? QStringLiteral(" ") : v;
    };
    // Traced: id 7, no author, title "Cím", no year, no tszo gives "7$ $Cím$ $".
    return flat(QString::number(r.id) + QLatin1Char('$') + blankWhenEmpty(r.szerzo) +
                QLatin1Char('$') + r.fc + QLatin1Char('$') + blankWhenEmpty(r.kiadev) +
                QLatin1Char('$') + r.tszo);
}

} // namespace kodrix::text_export
