/*
 * Turns a record's fields into author and title index texts with plain string work. Helpers strip
 * one leading space or "[" and one trailing space or given mark, cut each piece to rules.cut with
 * cutText, and add it only when it is not empty and not already listed. authorEntries takes
 * szerzo, then tft and mt as name lists, then the references. titleEntries takes the title fields,
 * the series titles, the "#"-separated further titles and the volume titles in angle brackets,
 * each source with its own duplicate rule.
 */
#include "index_entries.h"

#include "text_cut.h"

namespace kodrix {

namespace {

using db::cutText;

QString withoutLeading(QString s) {
    // Only one character is removed: " [x" loses the space and keeps the "[".
    if (s.startsWith(QLatin1Char(' ')) || s.startsWith(QLatin1Char('['))) s.remove(0, 1);
    return s;
}

QString withoutTrailing(QString s, QChar other) {
    if (s.endsWith(QLatin1Char(' ')) || s.endsWith(other)) s.chop(1);
    return s;
}

void addUnique(QStringList &list, const QString &name) {
    if (!name.isEmpty() && !list.contains(name)) list.append(name);
}

// Other authors and contributors: names separated by ". - ", or one name.
void addNameList(QStringList &out, const QString &text, int cut) {
    if (text.isEmpty()) return;
    // Without ". -" the whole text is a single name, and it keeps any trailing full stop.
    if (!text.contains(QLatin1String(". -"))) {
        addUnique(out, withoutLeading(cutText(text, cut)));
        return;
    }
    // "Kiss Anna. - Nagy Béla" splits into "Kiss Anna" and "Nagy Béla".
    const QStringList parts = text.split(QStringLiteral(". - "));
    for (int i = 0; i + 1 < parts.size(); ++i)
        addUnique(out,
                  withoutTrailing(withoutLeading(cutText(parts.at(i), cut)), QLatin1Char('.')));
    // The last part is cut but not trimmed at either end.
    addUnique(out, cutText(parts.last(), cut));
}

// References: the variant before each "-->", and the heading between a "-->" and the "#" that
// follows it. The heading after the last "-->" is the main heading, indexed from szerzo.
void addReferences(QStringList &out, const QString &text, const IndexRules &rules) {
    const int cut = rules.cut;
    const auto take = [&out, cut](const QString &name) {
        addUnique(out, withoutTrailing(withoutLeading(cutText(name, cut)), QLatin1Char('#')));
    };
    int nameStart = 0;
    int afterArrow = -1;
    // Traced on "Var-->Head#X-->Y": at the first ">" it takes "Var", at "#" it takes "Head", and
    // at the second ">" it takes "X". "Y" has no "#" after it, so it is not taken.
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('>') && i >= 2 &&
            text.mid(i - 2, 3) == QLatin1String("-->")) {
            take(text.mid(nameStart, i - 2 - nameStart));
            afterArrow = i + 1;
        } else if (text.at(i) == QLatin1Char('#')) {
            // With referenceHeadings off, only the variants before the arrows are taken.
            if (afterArrow >= 0 && rules.referenceHeadings)
                take(text.mid(afterArrow, i - afterArrow));
            // A "#" with no arrow before it only moves the start of the next name; the text before
            // it is not taken.
            nameStart = i + 1;
            afterArrow = -1;
        }
    }
}

} // namespace

QStringList authorEntries(const AuthorFields &f, const IndexRules &rules) {
    QStringList out;
    addUnique(out, f.szerzo);
    addNameList(out, f.tft, rules.cut);
    addNameList(out, f.mt, rules.cut);
    addReferences(out, f.utalo, rules);
    return out;
}

QStringList titleEntries(const TitleFields &f, const IndexRules &rules) {
    const int cut = rules.cut;
    QStringList out;
    // The four main titles go in uncut and as they are, even when two of them are equal.
    for (const QString &t : {f.fc, f.ac, f.pc, f.pac})
        if (!t.isEmpty()) out.append(t);
    // sc1 is always added when it is set; sc2 only when it is not already in the list.
    if (!f.sc1.isEmpty()) out.append(withoutLeading(cutText(f.sc1, cut)));
    if (!f.sc2.isEmpty()) {
        const QString s = withoutLeading(cutText(f.sc2, cut));
        if (!out.contains(s)) out.append(s);
    }
    if (!f.tartmeg.isEmpty()) {
        int start = 0;
        while (start < f.tartmeg.size()) {
            int end = f.tartmeg.indexOf(QLatin1Char('#'), start);
            // "A#B" gives the part "A#", which is stripped to "A", and then "B". A trailing "#"
            // yields no empty part, because the loop ends there.
            end = end < 0 ? int(f.tartmeg.size()) : end + 1; // the part keeps its "#"
            const QString part = withoutTrailing(
                withoutLeading(cutText(f.tartmeg.mid(start, end - start), cut)), QLatin1Char('#'));
            addUnique(out, part);
            start = end;
        }
    }
    // "1. köt. <Tél> 2. köt. <Nyár>" gives "Tél" and "Nyár", added even when they repeat. An
    // unclosed "<" ends the scan.
    int open = f.kotet.indexOf(QLatin1Char('<'));
    while (open >= 0) {
        const int close = f.kotet.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0) break;
        const QString volume = cutText(f.kotet.mid(open + 1, close - open - 1), cut);
        if (!volume.isEmpty()) out.append(volume);
        open = f.kotet.indexOf(QLatin1Char('<'), close + 1);
    }
    return out;
}

} // namespace kodrix
