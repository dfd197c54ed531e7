/*
 * Turns a catalogue record into the lines of a printed catalogue card, with one layout for books
 * and one for audio. Fields that hold several values separate them with '#'; the helpers either
 * split these into lines or join them with a dash. Empty fields add nothing. Each card gives
 * heading fields, then one description paragraph built by appending the present fields with their
 * punctuation, then notes, numbers, classification, subjects and names.
 */
#include "card_text.h"

#include "money.h"

#include <QLocale>

namespace kodrix {

namespace {

const QString kDash = QStringLiteral("—");

// A missing column reads as an empty string.
QString f(const Record &r, const char *column) {
    return r.value(QLatin1String(column)).toString();
}

void addLine(QStringList &lines, const QString &text) {
    if (!text.isEmpty()) lines.append(text);
}

// Each non-empty part becomes its own line with the prefix. For example, "a##b" with prefix "*"
// gives "*a" and "*b".
void addParts(QStringList &lines, const QString &text, const QString &prefix = QString()) {
    for (const QString &part : text.split(QLatin1Char('#')))
        if (!part.isEmpty()) lines.append(prefix + part);
}

// For example, "Kiss#Nagy" becomes "Kiss. —  Nagy".
QString joinedNames(const QString &text) {
    return QString(text).replace(QLatin1Char('#'),
                                 QStringLiteral(". ") + kDash + QStringLiteral("  "));
}

// Breaks a text into lines: the first blank at position minPosition or later (counted from 1
// at the start of the current line) ends a line and is dropped; the rest is the last line.
QStringList breakAtBlanks(const QString &text, int minPosition) {
    QStringList lines;
    QString rest = text;
    // For example, "aa bb cc" with minPosition 2 gives "aa", "bb", "cc": each search starts at
    // index 1 of the remaining text and finds the blank at index 2.
    for (;;) {
        const int blank = rest.indexOf(QLatin1Char(' '), minPosition - 1);
        if (blank < 0) break;
        lines.append(rest.left(blank));
        rest = rest.mid(blank + 1);
    }
    lines.append(rest);
    return lines;
}

} // namespace

QStringList bookCard(const Record &r) {
    QStringList lines;
    for (const char *c : {"szakj", "raktj", "szerzo", "kiegadat"})
        addLine(lines, f(r, c));

    // The description paragraph is built in p and added further down, indented by four spaces.
    QString p = f(r, "fc");
    if (!f(r, "ac").isEmpty()) p += QStringLiteral("  :  ") + f(r, "ac");
    if (!f(r, "pc").isEmpty()) p += QStringLiteral("  =  ") + f(r, "pc");
    if (!f(r, "pac").isEmpty()) p += QStringLiteral("  :  ") + f(r, "pac");
    if (!f(r, "szerad").isEmpty()) p += QStringLiteral("  /  ") + f(r, "szerad");
    const QString dot = QStringLiteral(". ") + kDash + QLatin1Char(' ');
    if (!f(r, "kiadjel").isEmpty()) p += dot + f(r, "kiadjel");
    if (!f(r, "kiadas").isEmpty()) p += dot + f(r, "kiadas");
    // The year follows the edition with ", ", or follows the previous text with ". — " when there
    // is no edition.
    if (!f(r, "kiadev").isEmpty())
        p += (f(r, "kiadas").isEmpty() ? dot : QStringLiteral(", ")) + f(r, "kiadev") +
             QLatin1Char('.');
    if (!f(r, "nyomda").isEmpty())
        p += QStringLiteral(" ") + kDash + QStringLiteral(" (") + f(r, "nyomda") +
             QStringLiteral(").");
    if (!f(r, "ter").isEmpty())
        p += QStringLiteral(" ") + kDash + QStringLiteral("  ") + f(r, "ter");
    QString s, t;
    // Up to two ISSNs are split at '#'. The first goes with sc1 and the second with sc2. For
    // example, "1111#2222" with sc1 "S" and sc2 "T" gives "S, ISSN  1111. T, ISSN  2222". Without
    // sc2, the second ISSN is dropped.
    const QString issn = f(r, "issn");
    if (!issn.isEmpty()) {
        const int hash = issn.indexOf(QLatin1Char('#'));
        s = QStringLiteral(", ISSN  ") + (hash < 0 ? issn : issn.left(hash));
        if (hash >= 0) t = QStringLiteral(", ISSN  ") + issn.mid(hash + 1);
    }
    if (!f(r, "sc1").isEmpty()) s = f(r, "sc1") + s;
    if (!f(r, "sc2").isEmpty()) s = s + QStringLiteral(". ") + f(r, "sc2") + t;
    if (!f(r, "sorszam").isEmpty())
        s = s + QStringLiteral(" ; ") + f(r, "sorszam") + QLatin1Char('.');
    // The series part is added in parentheses only when it has more than two characters.
    if (s.size() > 2)
        p += QStringLiteral(" ") + kDash + QStringLiteral(" (") + s + QLatin1Char(')');
    if (!p.isEmpty()) lines.append(QStringLiteral("    ") + p);

    addParts(lines, f(r, "megj"));
    if (!f(r, "tartmeg").isEmpty()) lines.append(QStringLiteral("Tart. még: ") + f(r, "tartmeg"));

    const QString isbn = f(r, "isbn");
    const QString price = db::priceText(r.value(QStringLiteral("ar")));
    // The currency (pnem) follows the price text directly; an empty price text drops the currency
    // too.
    const QString priced = price.isEmpty() ? QString() : price + f(r, "pnem");
    // A single ISBN value of one character is printed without the "ISBN " label. With two values,
    // binding and price go only on the first line, joined by " : " here but by "  :  " when there
    // is no ISBN.
    if (!isbn.isEmpty()) {
        QString l1, l2;
        const int hash = isbn.indexOf(QLatin1Char('#'));
        if (hash < 0) {
            l1 = isbn.size() == 1 ? isbn : QStringLiteral("ISBN ") + isbn;
        } else {
            l1 = QStringLiteral("ISBN ") + isbn.left(hash);
            l2 = QStringLiteral("ISBN ") + isbn.mid(hash + 1);
        }
        if (!f(r, "kotes").isEmpty()) l1 += QStringLiteral("    ") + f(r, "kotes");
        if (!priced.isEmpty()) l1 = l1.isEmpty() ? priced : l1 + QStringLiteral(" : ") + priced;
        addLine(lines, l1);
        addLine(lines, l2);
    } else {
        QString l1 = f(r, "kotes");
        if (!priced.isEmpty()) l1 = l1.isEmpty() ? priced : l1 + QStringLiteral("  :  ") + priced;
        addLine(lines, l1);
    }
    // The parts of tmt are prefixed with "*".
    addParts(lines, f(r, "tmt"), QStringLiteral("*"));
    addParts(lines, f(r, "kotet"));
    addParts(lines, f(r, "eto"));
    // All tft names share one line, while mt gets the "Mt.: " label only when it is not empty.
    addLine(lines, joinedNames(f(r, "tft")));
    addParts(lines, f(r, "tszo"));
    if (!f(r, "mt").isEmpty()) lines.append(QStringLiteral("Mt.: ") + joinedNames(f(r, "mt")));
    addLine(lines, f(r, "utalo"));
    return lines;
}

// The audio card has no kiegadat, pac, nyomda or ISSN. The description is broken into lines when
// it is long, and the names are wrapped according to their length.
QStringList audioCard(const Record &r) {
    QStringList lines;
    for (const char *c : {"szakj", "raktj", "szerzo"})
        addLine(lines, f(r, c));

    QString p = f(r, "fc");
    const QString dot = QStringLiteral(". ") + kDash + QLatin1Char(' ');
    if (!f(r, "ac").isEmpty()) p += QStringLiteral("  :  ") + f(r, "ac");
    if (!f(r, "pc").isEmpty()) p += QStringLiteral("  =  ") + f(r, "pc");
    if (!f(r, "szerad").isEmpty()) p += QStringLiteral("  /  ") + f(r, "szerad");
    if (!f(r, "kiadjel").isEmpty()) p += dot + f(r, "kiadjel");
    if (!f(r, "kiadas").isEmpty()) p += dot + f(r, "kiadas");
    if (!f(r, "kiadev").isEmpty())
        p += (f(r, "kiadas").isEmpty() ? dot : QStringLiteral(", ")) + f(r, "kiadev") +
             QLatin1Char('.');
    if (!f(r, "ter").isEmpty())
        p += QStringLiteral(" ") + kDash + QStringLiteral("  ") + f(r, "ter");
    // The audio window keeps its series title in sc1 and its genre in tszo.
    if (!f(r, "sc1").isEmpty()) p += dot + QLatin1Char('(') + f(r, "sc1") + QLatin1Char(')');
    // A paragraph under 89 characters stays on one line. A longer one is broken at blanks from
    // position 80 of each line, and its first line is indented by six spaces.
    if (p.size() < 89) {
        addLine(lines, p);
    } else {
        QStringList parts = breakAtBlanks(p, 80);
        parts[0] = QStringLiteral("      ") + parts[0];
        lines += parts;
    }

    // The genre and the notes are joined by a dash. A line ends at each '#', or at a blank once
    // more than 120 characters have gathered; the '#' or blank itself is dropped.
    QString g = f(r, "tszo");
    if (!f(r, "megj").isEmpty()) g = g.isEmpty() ? f(r, "megj") : g + dot + f(r, "megj");
    QString current;
    for (const QChar c : g) {
        if (c == QLatin1Char('#')) {
            addLine(lines, current);
            current.clear();
        } else if (c == QLatin1Char(' ') && current.size() > 120) {
            addLine(lines, current);
            current.clear();
        } else {
            current += c;
        }
    }
    addLine(lines, current);

    QString numbers;
    // The four spaces after the ISBN are written even when no price follows.
    if (!f(r, "isbn").isEmpty()) numbers = f(r, "isbn") + QStringLiteral("    ");
    if (!f(r, "ar").isEmpty())
        numbers += QStringLiteral("ár: ") + db::priceText(r.value(QStringLiteral("ar")));
    addLine(lines, numbers);

    const QString eto = f(r, "eto");
    const int hash = eto.indexOf(QLatin1Char('#'));
    // Only the first '#' splits; any later '#' stays in the second line.
    if (hash >= 0) {
        addLine(lines, eto.left(hash));
        addLine(lines, eto.mid(hash + 1));
    } else {
        addLine(lines, eto);
    }

    // Names longer than the limit are broken at blanks from position 100, with the label on the
    // first line. Shorter text is printed only when it has more than one character. The limit is
    // 134 for tft and 120 for mt.
    const auto names = [&](const QString &text, const QString &label, int longer) {
        const QString joined = joinedNames(text);
        if (joined.size() > longer) {
            QStringList parts = breakAtBlanks(joined, 100);
            parts[0] = label + parts[0];
            lines += parts;
        } else if (joined.size() > 1) {
            lines.append(label + joined);
        }
    };
    names(f(r, "tft"), QStringLiteral("Tft.: "), 134);
    names(f(r, "mt"), QStringLiteral("Mt.: "), 120);
    return lines;
}

} // namespace kodrix
