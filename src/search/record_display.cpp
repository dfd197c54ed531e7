/*
 * Builds the search window's texts from a konyv record and the rows tied to it. listing() prints
 * each filled column behind its label; cards() and bibliography() walk many keys, building card
 * text and one-line entries. All three use the helpers below, which add a separator and value only
 * when the value is not empty, so empty columns leave no stray punctuation. A '#' inside a column
 * separates repeated values, and the helpers split it, replace it or indent its parts. The listing
 * and each card both end with the record's analytic entries and its copies, in opposite orders.
 */
#include "record_display.h"

#include "dates.h"
#include "money.h"
#include "vocabulary.h"

namespace kodrix {

namespace {

const QString kDash = QStringLiteral("\u2014");
const QChar kHash = QLatin1Char('#');

QString f(const db::Row &row, const char *column) {
    return row.text(QString::fromLatin1(column));
}

// Empty text adds no line, so missing fields leave no blank lines behind.
void add(DisplayLines &out, const QString &text) {
    if (!text.isEmpty()) out.append({text});
}

// The price in its shortest form, nothing for a missing price or one of 0.
QString price(const db::Row &row) {
    // A negative price is treated like a missing one.
    if (row.toDouble(QStringLiteral("ar")) <= 0) return QString();
    return db::priceText(row.value(QStringLiteral("ar")));
}

// Appends `sep` + the field's value when the value is not empty.
void part(QString &into, const QString &sep, const QString &value) {
    if (!value.isEmpty()) into += sep + value;
}

// What follows a main title, in a record and in an analytic entry: the other titles and the
// statement of responsibility.
void titlesAfterMain(QString &p, const db::Row &r) {
    part(p, QStringLiteral(" : "), f(r, "ac"));
    part(p, QStringLiteral(" = "), f(r, "pc"));
    part(p, QStringLiteral(" : "), f(r, "pac"));
    part(p, QStringLiteral(" / "), f(r, "szerad"));
}

// The title area shared by the card and the bibliography: titles, statement of responsibility,
// edition, publication and its year.
void titleArea(QString &p, const db::Row &r) {
    titlesAfterMain(p, r);
    part(p, QStringLiteral(". ") + kDash + QLatin1Char(' '), f(r, "kiadjel"));
    part(p, QStringLiteral(". ") + kDash + QLatin1Char(' '), f(r, "kiadas"));
    // The year follows the publication after ", " when kiadas is filled, or opens its own dash-led
    // area otherwise, and always ends with a period. For example, kiadas "Budapest" and kiadev
    // "1999" give ". — Budapest, 1999.".
    if (const QString year = f(r, "kiadev"); !year.isEmpty())
        p += (f(r, "kiadas").isEmpty() ? QStringLiteral(". ") + kDash + QLatin1Char(' ')
                                       : QStringLiteral(", ")) +
             year + QLatin1Char('.');
}

// Each '#' becomes a period, a dash and two blanks, so "a#b" reads "a. —  b".
QString joinedWithDash(const QString &text) {
    return QString(text).replace(kHash, QStringLiteral(". ") + kDash + QStringLiteral("  "));
}

// Each non-empty part between '#' signs on its own line, the parts before a '#' indented by
// `indent` blanks and the last one by one blank more.
void indentedParts(DisplayLines &out, const QString &text, int indent) {
    // For example, "x#y#z" with indent 9 gives x and y behind 9 blanks and z behind 10. Text
    // without '#' is a single last part, so it gets indent + 1. Empty text gives one empty part,
    // which is skipped, so it adds no line.
    const QStringList parts = text.split(kHash);
    for (int i = 0; i < parts.size(); ++i) {
        if (parts.at(i).isEmpty()) continue;
        const int blanks = i + 1 < parts.size() ? indent : indent + 1;
        out.append({QString(blanks, QLatin1Char(' ')) + parts.at(i)});
    }
}

} // namespace

// Gives an empty optional when no konyv row has the key; every caller then adds nothing for it.
std::optional<db::Row> RecordDisplay::record(qint64 id) {
    return db_.selectFirst(QStringLiteral("Select * from konyv where id=:id;"),
                           {{QStringLiteral("id"), id}});
}

DisplayLines RecordDisplay::listing(qint64 id) {
    DisplayLines out;
    const auto r = record(id);
    if (!r) return out;
    // The labels in display order. sc1 and sc2 share one label, ar is printed through price() and
    // followed by the pnem currency, and tmt carries only a '*'.
    static const std::pair<const char *, const char *> labelled[] = {
        {"szakj", "Szakjelzet : "},
        {"raktj", "Raktári jelzet: "},
        {"szerzo", "Szerző:  "},
        {"kiegadat", "Kieg. adatok:  "},
        {"fc", "Főcím:  "},
        {"ac", "Alcím:  "},
        {"pc", "Párhuzamos cím:  "},
        {"pac", "Párhuzamos alcím:  "},
        {"szerad", "Szerzőségi adatcsoport: "},
        {"kiadjel", "Kiadás jelzés: "},
        {"kiadas", "Kiadás: "},
        {"kiadev", "Kiadási év: "},
        {"nyomda", "Nyomda: "},
        {"ter", "Terjedelem:  "},
        {"sc1", "Sorozat címe: "},
        {"issn", "Sorozat ISSN :  "},
        {"sc2", "Sorozat címe: "},
        {"sorszam", "Sorozat száma:  "},
        {"isbn", "ISBN :  "},
        {"tartmeg", "Tart. még:  "},
        {"megj", "Megj.:  "},
        {"kotes", "Kötés:  "},
        {"ar", "Ár: "},
        {"tmt", "*"},
        {"kotet", "Kötet adatok: "},
        {"eto", "ETO:  "},
        {"tft", "Tft.: "},
        {"tszo", "Tárgyszó:  "},
        {"nyelv", "A dokumentum nyelve:  "},
        {"mt", "Mt.: "},
        {"utalo", "Utaló: "},
    };
    for (const auto &[column, label] : labelled) {
        const QString value = qstrcmp(column, "ar") == 0 ? price(*r) : f(*r, column);
        if (value.isEmpty()) continue;
        QString line = QString::fromUtf8(label) + value;
        if (qstrcmp(column, "ar") == 0) line += f(*r, "pnem");
        out.append({line});
    }
    addAnalytics(*r, out);
    addCopies(*r, out);
    return out;
}

// The analytic entries of a record: shown whenever it has any, whatever its type.
void RecordDisplay::addAnalytics(const db::Row &record, DisplayLines &out) {
    // The record's entries are sorted by their own id. With none, the listing gets neither the
    // blank separator nor the heading.
    const db::Rows entries =
        db_.select(QStringLiteral("Select * from kv_an where konyvid=:id order by id;"),
                   {{QStringLiteral("id"), record.value(QStringLiteral("id"))}});
    if (entries.empty()) return;
    out.append({QStringLiteral(" ")});
    out.append({QStringLiteral("Analitika:"), true});
    // Per entry: the author line, the title line, then notes and indexing lines. The title line is
    // appended even when it is empty, unlike the lines that go through add().
    for (const db::Row &e : entries) {
        add(out, f(e, "szerzo"));
        QString p = f(e, "fc");
        titlesAfterMain(p, e);
        part(p, QStringLiteral(". ") + kDash + QLatin1Char(' '), f(e, "ter"));
        part(p, QStringLiteral(". ") + kDash + QLatin1Char(' '), f(e, "sc"));
        out.append({p});
        add(out, f(e, "megj"));
        add(out, f(e, "ann"));
        if (!f(e, "tmt").isEmpty()) out.append({QStringLiteral("*") + f(e, "tmt")});
        add(out, f(e, "eto"));
        if (!f(e, "tft").isEmpty()) out.append({QStringLiteral("   Tft.: ") + f(e, "tft")});
        // Subject headings of an entry are indented 9 blanks, and the last one 10.
        indentedParts(out, f(e, "tszo"), 9);
        add(out, f(e, "mt"));
        add(out, f(e, "utalo"));
        out.append({QStringLiteral(" ")});
    }
}

// The copies of a record with their loan status and the first reservation of its title.
void RecordDisplay::addCopies(const db::Row &record, DisplayLines &out) {
    // The copies are matched by the record's id and sorted by inventory letter, then the two
    // inventory numbers, then sorszam.
    const db::Rows copies = db_.select(
        QStringLiteral("Select * from kpld where id=:id order by lbetu,lszam,lszam2,sorszam;"),
        {{QStringLiteral("id"), record.value(QStringLiteral("id"))}});
    if (copies.empty()) return;
    out.append({QStringLiteral(" ")});
    out.append({QStringLiteral("Példányadatok:"), true});
    std::optional<QString> reservedBy;
    for (const db::Row &c : copies) {
        QString n = f(c, "lbetu");
        // Inventory numbers of 0 or missing are left out. lbetu "A", lszam 12 and lszam2 0 give "A
        // 12"; with lszam2 3 they give "A 12/3".
        if (c.toLongLong(QStringLiteral("lszam")) > 0) n += QLatin1Char(' ') + f(c, "lszam");
        if (c.toLongLong(QStringLiteral("lszam2")) > 0) n += QLatin1Char('/') + f(c, "lszam2");
        // Without an inventory number, the line starts with the first filled later part, leading
        // separator included.
        QString line = n.isEmpty() ? QString() : QStringLiteral("Leltári szám:  ") + n;
        part(line, QStringLiteral("    Kötet:  "), f(c, "kotszam"));
        part(line, QStringLiteral("      Besz. dátum: "), f(c, "beszdatum"));
        part(line, QStringLiteral("  "), f(c, "statusz"));
        part(line, QStringLiteral("     Lelőhely: "), f(c, "lhely"));
        part(line, QStringLiteral(" "), f(c, "megj"));
        add(out, line);

        const QString barcode = f(c, "vonalkod");
        // A copy with no barcode, or one whose status is discarded, gets no loan or reservation
        // line.
        if (barcode.isEmpty() || f(c, "statusz") == vocab::kDiscarded) continue;
        // The reader is named by his barcode, as the circulation desk knows him.
        const auto loan =
            db_.selectFirst(QStringLiteral("Select kolcson.olvid, olvaso.vonalkod as olvkod, "
                                           "kolcson.lejardatum, kolcson.elteve "
                                           "from kolcson left join olvaso on "
                                           "olvaso.id=kolcson.olvid where kolcson.vonalkod=:v "
                                           "order by kolcson.id;"),
                            {{QStringLiteral("v"), barcode}});
        // Names the reader by the barcode from olvaso. When the join finds no reader, or the
        // barcode is empty, it falls back to the bare olvid.
        const auto readerCode = [](const db::Row &row) {
            const QString code = row.text(QStringLiteral("olvkod"));
            return code.isEmpty() ? row.text(QStringLiteral("olvid")) : code;
        };
        const bool librarian = viewer_ == Viewer::Librarian;
        // No kolcson row for the barcode means the copy is in. With several rows, the one with the
        // lowest id is shown.
        if (!loan) {
            out.append({QStringLiteral("A dokumentum bent van.")});
        } else {
            // elteve marks a copy set aside rather than lent out. Only a librarian is shown the
            // reader's barcode.
            const bool aside = db::isFlagSet(loan->value(QStringLiteral("elteve")));
            QString state = aside ? QStringLiteral("Félretéve.") : QStringLiteral("Kikölcsönözve.");
            if (librarian) state += QStringLiteral(" Az olvasó vonalkódja: ") + readerCode(*loan);
            out.append({state + QStringLiteral("  Lejárati idő: ") +
                        db::dateText(loan->date(QStringLiteral("lejardatum")))});
        }
        // The reservations go by the record's title: looked up once for all its copies.
        if (!reservedBy) {
            // The oldest reservation for the record's main title, by date and then id.
            const auto reservation = db_.selectFirst(
                QStringLiteral("Select elojegyz.olvid, olvaso.vonalkod as olvkod from "
                               "elojegyz left join olvaso on "
                               "olvaso.id=elojegyz.olvid where elojegyz.cim=:c order "
                               "by elojegyz.datum, elojegyz.id;"),
                {{QStringLiteral("c"), record.text(QStringLiteral("fc"))}});
            // When nothing is reserved, an empty string is stored rather than leaving the optional
            // unset, so later copies skip the query either way.
            reservedBy = reservation ? readerCode(*reservation) : QString();
        }
        // Each copy that passed the barcode and status test repeats the reservation line.
        if (!reservedBy->isEmpty())
            out.append({librarian ? QStringLiteral("A dokumentumot előjegyezte:") + *reservedBy
                                  : QStringLiteral("A dokumentum előjegyezve.")});
    }
    // An empty line closes the copies block.
    out.append({QString()});
}

// Keys that name no record are skipped. Progress is still reported after every key, and a false
// answer stops the run, returning the cards built so far.
DisplayLines RecordDisplay::cards(const QList<qint64> &ids, const Progress &progress) {
    DisplayLines out;
    for (int i = 0; i < ids.size(); ++i) {
        if (const auto r = record(ids.at(i))) addCard(*r, out);
        if (progress && !progress(i + 1, int(ids.size()))) break;
    }
    return out;
}

// The card opens with each filled heading column on its own line, then one paragraph holding the
// title area, printer, extent and series.
void RecordDisplay::addCard(const db::Row &r, DisplayLines &out) {
    for (const char *column : {"szakj", "raktj", "szerzo", "kiegadat"})
        add(out, f(r, column));

    QString p = f(r, "fc");
    titleArea(p, r);
    // The printer goes in parentheses after a dash, as " — (Printer).".
    part(p, QStringLiteral(" ") + kDash + QStringLiteral(" ("), f(r, "nyomda"));
    if (!f(r, "nyomda").isEmpty()) p += QStringLiteral(").");
    part(p, QStringLiteral(" ") + kDash + QLatin1Char(' '), f(r, "ter"));

    // The series area: the series titles, their ISSNs and the number within the series.
    QString s;
    QString t;
    // An ISSN of "X#Y" splits at the first '#': s becomes "ISSN X", and t becomes ", ISSN  Y" to
    // follow the second series title.
    if (const QString issn = f(r, "issn"); !issn.isEmpty()) {
        s = QStringLiteral("ISSN ") + issn;
        if (const int hash = s.indexOf(kHash); hash >= 0) {
            t = QStringLiteral(", ISSN  ") + s.mid(hash + 1);
            s = s.left(hash);
        }
    }
    // The first series title comes before the ISSN: sc1 "S" with issn "X" gives "S, ISSN X".
    if (const QString sc1 = f(r, "sc1"); !sc1.isEmpty())
        s = s.isEmpty() ? sc1 : sc1 + QStringLiteral(", ") + s;
    // A second series title follows after ". " and carries the second ISSN. Without one, the
    // second ISSN is appended straight to s.
    if (const QString sc2 = f(r, "sc2"); !sc2.isEmpty())
        s += QStringLiteral(". ") + sc2 + t;
    else
        s += t;
    if (const QString number = f(r, "sorszam"); !number.isEmpty())
        s += QStringLiteral(" ; ") + number + QLatin1Char('.');
    // The series area is printed only when it is longer than two characters, in parentheses after
    // a dash.
    if (s.size() > 2)
        p += QStringLiteral(". ") + kDash + QStringLiteral(" (") + s + QLatin1Char(')');
    out.append({QStringLiteral("    ") + p});

    p.clear();
    // Notes without '#' open the note paragraph. Notes with '#' go on their own lines, one per
    // part with empty parts skipped, and the paragraph starts empty.
    if (const QString notes = f(r, "megj"); !notes.contains(kHash)) {
        p = notes;
    } else {
        for (const QString &note : notes.split(kHash))
            add(out, note);
    }
    // Contents parts separated by '#' are rejoined with " ; " and follow the notes after ". - ".
    if (QString contents = f(r, "tartmeg"); !contents.isEmpty()) {
        contents.replace(kHash, QStringLiteral(" ; "));
        p = p.isEmpty() ? QStringLiteral("Tart. még: ") + contents
                        : p + QStringLiteral(". - Tart. még: ") + contents;
    }
    add(out, p);

    const QString isbn = f(r, "isbn");
    const QString binding = f(r, "kotes");
    const QString amount = price(r);
    const QString currency = f(r, "pnem");
    if (!isbn.isEmpty()) {
        QString l1;
        QString l2;
        // A lone ISBN of one character is printed without the "ISBN " prefix. Two ISBNs split at
        // the first '#' go on two lines, and binding and price are put only on the first.
        if (const int hash = isbn.indexOf(kHash); hash < 0) {
            l1 = isbn.size() > 1 ? QStringLiteral("ISBN ") + isbn : isbn;
        } else {
            l1 = QStringLiteral("ISBN ") + isbn.left(hash);
            l2 = QStringLiteral("ISBN ") + isbn.mid(hash + 1);
        }
        part(l1, QStringLiteral("    "), binding);
        // The price follows after " : ", or stands alone when nothing came before it. The currency
        // comes straight after the amount with no blank.
        if (!amount.isEmpty())
            l1 = (l1.isEmpty() ? amount : l1 + QStringLiteral(" : ") + amount) + currency;
        add(out, l1);
        add(out, l2);
    } else {
        // Without an ISBN, binding and price share one line, with "  :  " between them.
        QString l1 = binding;
        if (!amount.isEmpty())
            l1 =
                l1.isEmpty() ? amount + currency : l1 + QStringLiteral("  :  ") + amount + currency;
        add(out, l1);
    }

    for (const QString &tmt : f(r, "tmt").split(kHash))
        if (!tmt.isEmpty()) out.append({QStringLiteral("*") + tmt});
    if (QString volumes = f(r, "kotet"); !volumes.isEmpty()) {
        // Angle brackets are dropped and each part becomes a line. Empty middle parts still give
        // lines, but an empty part after a final '#' does not.
        volumes.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
        const QStringList parts = volumes.split(kHash);
        for (int i = 0; i < parts.size(); ++i)
            if (i + 1 < parts.size() || !parts.at(i).isEmpty()) out.append({parts.at(i)});
    }
    // Each UDC part goes on its own line; empty ones are skipped.
    for (const QString &udc : f(r, "eto").split(kHash))
        add(out, udc);
    if (const QString tft = f(r, "tft"); !tft.isEmpty())
        out.append({QStringLiteral("   Tft.: ") + joinedWithDash(tft)});
    // Subject headings on the card are indented 19 blanks, and the last one 20.
    indentedParts(out, f(r, "tszo"), 19);
    if (const QString mt = f(r, "mt"); !mt.isEmpty())
        out.append({QStringLiteral("   Mt.: ") + joinedWithDash(mt)});
    // Only the first '#' splits the reference: "a#b#c" gives "   Ut.: a" and "   Ut.: b#c".
    if (const QString see = f(r, "utalo"); !see.isEmpty()) {
        const int hash = see.indexOf(kHash);
        add(out, hash < 0 ? QStringLiteral("   Ut.: ") + see
                          : QStringLiteral("   Ut.: ") + see.left(hash));
        if (hash >= 0) out.append({QStringLiteral("   Ut.: ") + see.mid(hash + 1)});
    }
    // On the card, copies come before the analytic entries; the listing puts them the other way
    // round.
    addCopies(r, out);
    addAnalytics(r, out);
}

// Each entry is the author followed by '#', then fc behind three blanks, the title area, the
// extent and the first series. Szerzo "A" with fc "T" starts "A#   T"; without an author, it
// starts "   T".
DisplayLines RecordDisplay::bibliography(const QList<qint64> &ids, const Progress &progress) {
    DisplayLines out;
    for (int i = 0; i < ids.size(); ++i) {
        if (const auto r = record(ids.at(i))) {
            QString b = f(*r, "szerzo");
            if (!b.isEmpty()) b += kHash;
            part(b, QStringLiteral("   "), f(*r, "fc"));
            titleArea(b, *r);
            part(b, QStringLiteral(" ") + kDash + QLatin1Char(' '), f(*r, "ter"));
            if (const QString series = f(*r, "sc1"); !series.isEmpty())
                b +=
                    QStringLiteral(". ") + kDash + QStringLiteral(" (") + series + QLatin1Char(')');
            out.append({b});
            out.append({QString()});
        }
        // Keys that name no record add neither an entry nor its empty line. Progress is still
        // reported after each key, and a false answer stops the run.
        if (progress && !progress(i + 1, int(ids.size()))) break;
    }
    return out;
}

} // namespace kodrix
