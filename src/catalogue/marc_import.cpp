/*
 * Turns a record read from a HUNMARC exchange file into the catalogue's description columns, and
 * into the lines of the record chooser. importDescription walks the record's fields once, in their
 * order, and picks a branch by each field's tag. Small helpers fetch the first or every subfield
 * of a code, join a field's text, or build a name heading. Single-valued columns are overwritten
 * only by non-empty values, and repeatable ones are appended to with a joint, so the description
 * passed in survives wherever the record is silent. recordTitle and recordAuthor feed
 * chooserItems, which numbers the records from 1.
 */
#include "marc_import.h"

#include <QHash>

namespace kodrix::marc {

namespace {

// Appends `text` to `to`, joined by `joint` when `to` is not empty.
void append(QString &to, const QString &text, const QString &joint) {
    // An empty text leaves `to` untouched, so a missing value never adds a joint. An empty `to`
    // takes the text without a leading joint: "" then "a", then "b", with "#" gives "a#b".
    if (text.isEmpty()) return;
    if (!to.isEmpty()) to += joint;
    to += text;
}

// The trimmed value of the first subfield with this code, or an empty string when there is none,
// which callers treat as absent.
QString first(const Field &f, char code) {
    for (const Subfield &s : f.subfields)
        if (s.code == QLatin1Char(code)) return s.value.trimmed();
    return {};
}

// Every subfield with the code, in field order and trimmed; empty values are kept here and skipped
// later by append.
QStringList all(const Field &f, char code) {
    QStringList out;
    for (const Subfield &s : f.subfields)
        if (s.code == QLatin1Char(code)) out.append(s.value.trimmed());
    return out;
}

// The field's text from its first subfield on, the later subfields joined by `joint`.
QString text(const Field &f, const QString &joint) {
    // Blank subfields are dropped before the join, so no doubled joints appear; subfield codes
    // play no part.
    QStringList parts;
    for (const Subfield &s : f.subfields)
        if (!s.value.trimmed().isEmpty()) parts.append(s.value.trimmed());
    return parts.join(joint);
}

// 100, 110, 111: the subfields joined by blanks, the part from $c (else from $d) on in
// parentheses.
QString heading(const Field &f) {
    // Finds the position of the first $c. Only when there is none does the second loop look for
    // the first $d, because `from < 0` stops each loop once it is set.
    qsizetype from = -1;
    for (qsizetype i = 0; i < f.subfields.size() && from < 0; ++i)
        if (f.subfields.at(i).code == QLatin1Char('c')) from = i;
    for (qsizetype i = 0; i < f.subfields.size() && from < 0; ++i)
        if (f.subfields.at(i).code == QLatin1Char('d')) from = i;
    QStringList main, added;
    // Subfields from `from` on go into the parenthesised part and earlier ones into the main part:
    // $a "Aa", $b "Bb", $d "1900-1950" gives "Aa Bb (1900-1950)". With neither $c nor $d
    // everything stays in the main part.
    for (qsizetype i = 0; i < f.subfields.size(); ++i) {
        const QString v = f.subfields.at(i).value.trimmed();
        if (v.isEmpty()) continue;
        (from >= 0 && i >= from ? added : main).append(v);
    }
    QString out = main.join(QLatin1Char(' '));
    if (!added.isEmpty())
        append(out, QLatin1Char('(') + added.join(QLatin1Char(' ')) + QLatin1Char(')'),
               QStringLiteral(" "));
    return out;
}

// 700, 710, 711: second indicator 0 an added author (every subfield, $x in parentheses), 1 a
// contributor ($a, with $d and $x in parentheses).
QString addedName(const Field &f, bool contributor) {
    QStringList parts;
    for (const Subfield &s : f.subfields) {
        const QString v = s.value.trimmed();
        if (v.isEmpty()) continue;
        // As a contributor, $a "Aa", $d "1900", $e "ford." gives "Aa (1900)", with $e dropped. As
        // an added author the same field gives "Aa 1900 ford.".
        const char code = char(s.code.toLatin1());
        if (code == 'x' || (contributor && code == 'd'))
            parts.append(QLatin1Char('(') + v + QLatin1Char(')'));
        else if (!contributor || code == 'a')
            parts.append(v);
    }
    return parts.join(QLatin1Char(' '));
}

// Maps single characters of a 072 field to the names appended to tszo; characters not in the table
// are skipped. Built once, on first use.
const QHash<QChar, QString> &subjectClasses() {
    static const QHash<QChar, QString> classes = {
        {QLatin1Char('F'), QStringLiteral("Jog")},
        {QLatin1Char('G'), QStringLiteral("Hadtudomány")},
        {QLatin1Char('H'), QStringLiteral("Oktatás")},
        {QLatin1Char('J'), QStringLiteral("Kereskedelem")},
        {QLatin1Char('K'), QStringLiteral("Néprajz")},
        {QLatin1Char('N'), QStringLiteral("Matematika")},
        {QLatin1Char('P'), QStringLiteral("Fizika")},
        {QLatin1Char('Q'), QStringLiteral("Kémia")},
        {QLatin1Char('S'), QStringLiteral("Biológia")},
        {QLatin1Char('T'), QStringLiteral("Orvostudomány")},
        {QLatin1Char('U'), QStringLiteral("Technika")},
        {QLatin1Char('W'), QStringLiteral("Háztartás")},
        {QLatin1Char('1'), QStringLiteral("Irodalom")},
        {QLatin1Char('3'), QStringLiteral("Színművek")},
        {QLatin1Char('6'), QStringLiteral("Földrajz")},
        {QLatin1Char('7'), QStringLiteral("Történelem, Életrajz")}};
    return classes;
}

} // namespace

Description importDescription(const ReadRecord &record, Description d) {
    const QString notes = QStringLiteral(". - ");
    const QString hash = QStringLiteral("#");
    // Fields are handled in the record's order, so for columns that are set rather than appended,
    // the last field of a tag with a non-empty value wins.
    for (const Field &f : record.fields) {
        const QString &tag = f.tag;
        // Overwrites the column only with a non-empty value, so a field lacking the subfield
        // leaves the shown value as it was.
        const auto set = [&](QString &to, char code) {
            const QString v = first(f, code);
            if (!v.isEmpty()) to = v;
        };
        if (tag == QLatin1String("020")) {
            set(d.isbn, 'a');
            set(d.kotes, 'j');
            set(d.ar, 'c');
        } else if (tag == QLatin1String("022")) {
            set(d.issn, 'a');
        } else if (tag == QLatin1String("041")) {
            // Only the first three characters of 041 $a count: "hun" becomes "magyar", any other
            // code is stored as it is, and an empty $a changes nothing.
            const QString code = first(f, 'a').left(3);
            if (code == QLatin1String("hun"))
                d.nyelv = QStringLiteral("magyar");
            else if (!code.isEmpty())
                d.nyelv = code;
        } else if (tag == QLatin1String("072")) {
            // Every character of every subfield is looked up. "C" replaces tszo with a single name
            // and drops what was there; other known characters are appended with ", ".
            for (const Subfield &s : f.subfields)
                for (const QChar c : s.value) {
                    if (c == QLatin1Char('C'))
                        d.tszo = QStringLiteral("Vallás");
                    else if (subjectClasses().contains(c))
                        append(d.tszo, subjectClasses().value(c), QStringLiteral(", "));
                }
        } else if (tag == QLatin1String("080")) {
            append(d.eto, first(f, 'a'), hash);
        } else if (tag == QLatin1String("100") || tag == QLatin1String("110") ||
                   tag == QLatin1String("111")) {
            // The last of 100, 110 or 111 in the record replaces the author outright, even when
            // its heading comes out empty.
            d.szerzo = heading(f);
        } else if (tag == QLatin1String("245")) {
            set(d.fc, 'a');
            set(d.pc, 'A');
            set(d.ac, 'b');
            set(d.pac, 'B');
            set(d.szerad, 'c');
            // $e is added after " ; ", and when $c is missing it goes onto the szerad value that
            // was shown.
            append(d.szerad, first(f, 'e'), QStringLiteral(" ; "));
        } else if (tag == QLatin1String("240") || tag == QLatin1String("130")) {
            // A 240 or 130 title goes into fc only when fc is still empty; otherwise it is kept as
            // a note in tartmeg. A 245 $a that follows still overwrites fc.
            const QString title = first(f, 'a');
            if (d.fc.isEmpty())
                d.fc = title;
            else
                append(d.tartmeg, title, notes);
            const QString sub = first(f, 'b');
            // A non-empty 240 subtitle always takes over ac. A 130 subtitle does so only when ac
            // is empty; otherwise it becomes a tartmeg note.
            if (tag == QLatin1String("240") || d.ac.isEmpty()) {
                if (!sub.isEmpty()) d.ac = sub;
            } else {
                append(d.tartmeg, sub, notes);
            }
        } else if (tag == QLatin1String("243")) {
            set(d.kiegadat, 'a');
        } else if (tag == QLatin1String("250")) {
            set(d.kiadjel, 'a');
        } else if (tag == QLatin1String("260")) {
            // Subfields are taken in order. $a and $b build up kiadas, so $a "Aa", $b "Bb" onto an
            // empty kiadas gives "Aa : Bb". $c replaces kiadev, and $e and $f are joined into
            // nyomda by a blank.
            for (const Subfield &s : f.subfields) {
                const QString v = s.value.trimmed();
                switch (s.code.toLatin1()) {
                case 'a':
                    append(d.kiadas, v, QStringLiteral(". — "));
                    break;
                case 'b':
                    append(d.kiadas, v, QStringLiteral(" : "));
                    break;
                case 'c':
                    if (!v.isEmpty()) d.kiadev = v;
                    break;
                case 'e':
                case 'f':
                    append(d.nyomda, v, QStringLiteral(" "));
                    break;
                default:
                    break;
                }
            }
        } else if (tag == QLatin1String("300")) {
            set(d.ter, 'a');
            // $b and $c are appended onto whatever ter holds after $a: "200 p.", then "ill.", then
            // "20 cm" give "200 p. : ill. ; 20 cm".
            append(d.ter, first(f, 'b'), QStringLiteral(" : "));
            append(d.ter, first(f, 'c'), QStringLiteral(" ; "));
        } else if (tag == QLatin1String("440")) {
            set(d.sc1, 'a');
            append(d.sc1, first(f, 'p'), QStringLiteral(" : "));
            set(d.sorszam, 'v');
            // Each series ISSN in $x is appended to issn with "#", after any ISSN already set.
            for (const QString &issn : all(f, 'x'))
                append(d.issn, issn, hash);
        } else if (tag.startsWith(QLatin1Char('5'))) {
            // Each 5xx field becomes one note with its subfields joined by blanks, and several
            // notes are separated by ". - ".
            append(d.megj, text(f, QStringLiteral(" ")), notes);
        } else if (tag.startsWith(QLatin1String("60")) || tag.startsWith(QLatin1String("61")) ||
                   tag.startsWith(QLatin1String("63")) || tag == QLatin1String("651")) {
            // Subject entries under 60x, 61x and 63x, and 651, go to tmt, each field's subfields
            // joined by ", " and the fields separated by "#".
            append(d.tmt, text(f, QStringLiteral(", ")), hash);
        } else if (tag == QLatin1String("650") || tag == QLatin1String("653") ||
                   (tag >= QLatin1String("655") && tag <= QLatin1String("658"))) {
            // Appended to tszo the same way, onto anything 072 put there. The "655" to "658" range
            // compares strings, which holds for three-digit tags.
            append(d.tszo, text(f, QStringLiteral(", ")), hash);
        } else if (tag == QLatin1String("700") || tag == QLatin1String("710") ||
                   tag == QLatin1String("711")) {
            // A field without a second indicator is taken as an added author.
            const QChar second = f.indicators.size() > 1 ? f.indicators.at(1) : QChar();
            if (second == QLatin1Char('1'))
                append(d.mt, addedName(f, true), hash);
            else
                append(d.tft, addedName(f, false), hash);
        } else if (tag == QLatin1String("740") || tag == QLatin1String("742") ||
                   tag == QLatin1String("743") || tag == QLatin1String("746") ||
                   tag.startsWith(QLatin1String("73")) || tag.startsWith(QLatin1String("76"))) {
            // 73x, 76x, 740, 742, 743 and 746 are kept as notes with their subfields joined by two
            // blanks; 741 matches none of the branches.
            append(d.megj, text(f, QStringLiteral("  ")), notes);
        } else if (tag == QLatin1String("787")) {
            set(d.kotet, 'v');
        }
    }
    return d;
}

QString recordTitle(const ReadRecord &record) {
    // The title is 245 $a as stored, with its punctuation; a record without 245 gives an empty
    // title.
    const Field *f = record.field(QStringLiteral("245"));
    return f ? first(*f, 'a') : QString();
}

QString recordAuthor(const ReadRecord &record) {
    // The heading of the first of 100, 110 and 111 that record.field finds, tried in that order;
    // empty when the record has none of them.
    for (const char *tag : {"100", "110", "111"})
        if (const Field *f = record.field(QLatin1String(tag))) return heading(*f);
    return {};
}

QStringList chooserItems(const QList<ReadRecord> &records) {
    QStringList items;
    items.reserve(records.size());
    for (int i = 0; i < records.size(); ++i) {
        // The title without the punctuation that leads on to the statement of responsibility.
        QString title = recordTitle(records.at(i)).trimmed();
        // Trailing "/", ":", ";" or "=" are removed one after another, with the blanks around
        // them: "Aa : bb /" becomes "Aa : bb".
        while (title.endsWith(QLatin1Char('/')) || title.endsWith(QLatin1Char(':')) ||
               title.endsWith(QLatin1Char(';')) || title.endsWith(QLatin1Char('=')))
            title = title.chopped(1).trimmed();
        // Numbered from 1, so that line i stands for records.at(i), for example "1. Aa / Bb".
        QString item = QStringLiteral("%1. %2").arg(i + 1).arg(title);
        const QString author = recordAuthor(records.at(i));
        if (!author.isEmpty()) item += QStringLiteral(" / ") + author;
        items.append(item);
    }
    return items;
}

} // namespace kodrix::marc
