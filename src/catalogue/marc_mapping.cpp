/*
 * Builds a MARC record (leader values, control fields and data fields) from a catalogue record, in
 * one of several variants that differ in tags, indicators and field order. marcRecord is the entry
 * point: it splits the notes text once with splitNotes, then appends 001, 005 and 008 and the data
 * fields in a fixed order. Each data field comes from a helper that reads catalogue columns. The
 * helpers share one rule through dataField and nonEmpty: empty subfields are dropped, and a field
 * left without subfields is not written. Multi-valued columns are cut at "#" into one field per
 * value.
 */
#include "marc_mapping.h"

#include "vocabulary.h"

#include <QHash>

namespace kodrix::marc {

namespace {

// Dates on or before this day count as missing for the 005 and 008 dates.
const QDate kMillennium(2000, 1, 1);

// Subfields with an empty value are dropped, so callers can list every candidate subfield; the
// indicators are stored as given.
Field dataField(const QString &tag, const QString &indicators, QList<Subfield> subfields) {
    Field f;
    f.tag = tag;
    f.indicators = indicators;
    f.subfields.reserve(subfields.size());
    for (Subfield &s : subfields)
        if (!s.value.isEmpty()) f.subfields.append(std::move(s));
    return f;
}

std::optional<Field> nonEmpty(Field f) {
    // A data field whose subfields were all empty becomes no field at all.
    if (f.subfields.isEmpty()) return std::nullopt;
    return f;
}

// A control field carries its text in data and has no indicators or subfields.
Field controlField(const QString &tag, const QString &data) {
    Field f;
    f.tag = tag;
    f.data = data;
    return f;
}

// The trimmed, non-empty parts of a text cut at any of `separators`.
QStringList parts(const QString &text, QStringView separators) {
    QStringList out;
    qsizetype start = 0;
    // The loop runs one past the end so that the last part is taken too. "a # b#" with "#" gives
    // "a" and "b", and empty pieces are dropped.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !separators.contains(text.at(i))) continue;
        const QString t = text.mid(start, i - start).trimmed();
        if (!t.isEmpty()) out.append(t);
        start = i + 1;
    }
    return out;
}

QStringList hashParts(const QString &text) {
    return parts(text, u"#");
}

// A name written as its first word ($a) and the rest ($j).
QList<Subfield> nameSubfields(const QString &name) {
    // Cuts at the first blank only: "Aa Bb Cc" gives $a "Aa" and $j "Bb Cc". A single word is $a
    // alone.
    const int blank = name.indexOf(QLatin1Char(' '));
    if (blank < 0) return {{QLatin1Char('a'), name}};
    return {{QLatin1Char('a'), name.left(blank)},
            {QLatin1Char('j'), name.mid(blank + 1).trimmed()}};
}

QString fitted(const QString &text, int width) {
    // Cuts or pads with blanks to exactly `width` characters; "199" at width 4 gives "199 ".
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

// The next separator of the notes text from `from`: ". - " (found by ". -") or "#", whichever
// comes first; its position and length, or position -1.
struct Separator {
    qsizetype at = -1;
    qsizetype length = 0;
    bool period = false; // ". - ", whose period ends a title
};

Separator nextSeparator(const QString &text, qsizetype from) {
    // Searching for ". -" finds a separator even at the very end of the text, where the closing
    // blank is missing.
    const qsizetype dash = text.indexOf(QLatin1String(". -"), from);
    const qsizetype hash = text.indexOf(QLatin1Char('#'), from);
    Separator s;
    if (dash >= 0 && (hash < 0 || dash < hash)) {
        s.at = dash;
        // The length is 4 for ". - ", but only what remains when the text ends right after ". -",
        // so a caller skipping s.length never passes the end.
        s.length = std::min<qsizetype>(4, text.size() - dash);
        s.period = true;
    } else if (hash >= 0) {
        s.at = hash;
        s.length = 1;
    }
    return s;
}

// The title that follows a label ("Egys. cím", "Tart.") and its ": ": up to and including the
// period of the next ". - ", up to the next "#", or to the end. Gives the title and the text
// after the title's separator.
std::pair<QString, QString> titleAfter(const QString &text, qsizetype labelEnd) {
    qsizetype start = labelEnd;
    // Colons and blanks after the label are skipped, so in "Tart.: Aa. - Bb" the title starts at
    // "Aa".
    while (start < text.size() &&
           (text.at(start) == QLatin1Char(':') || text.at(start) == QLatin1Char(' ')))
        ++start;
    const Separator s = nextSeparator(text, start);
    if (s.at < 0) return {text.mid(start).trimmed(), QString()};
    // The period before " - " belongs to the title, so "Aa. - Bb" gives the title "Aa." and the
    // rest "Bb". At a "#" the title ends before it and the "#" is dropped. With no separator the
    // whole rest is the title and nothing remains.
    const QString title = text.mid(start, s.at - start + (s.period ? 1 : 0)).trimmed();
    return {title, text.mid(s.at + s.length)};
}

// Drops a separator left at the end of a text.
QString withoutTrailingSeparator(QString text) {
    text = text.trimmed();
    // A trailing ". -" loses only " -", which keeps the period that ends the text before it.
    if (text.endsWith(QLatin1Char('#')))
        text.chop(1);
    else if (text.endsWith(QLatin1String(". -")))
        text.chop(2);
    return text.trimmed();
}

// The number in `width` digits, zeros before it: what "yy", "MM", "dd" and "yyyy" give for the
// years after 1999 these dates have, without parsing a format for every record.
void appendDigits(QString &out, int value, int width) {
    // Only the last `width` digits are kept: year 2005 at width 2 gives 5, written "05".
    const QString digits = QString::number(value % (width == 2 ? 100 : 10000));
    for (qsizetype n = digits.size(); n < width; ++n)
        out += QLatin1Char('0');
    out += digits;
}

// yyyyMMdd, or yyMMdd when `shortYear`.
QString dayText(const QDate &day, bool shortYear) {
    QString out;
    out.reserve(8);
    // 2005-03-07 gives "20050307", or "050307" when shortYear.
    appendDigits(out, day.year(), shortYear ? 2 : 4);
    appendDigits(out, day.month(), 2);
    appendDigits(out, day.day(), 2);
    return out;
}

void addNote(QStringList &notes, const QString &note) {
    const QString t = note.trimmed();
    if (!t.isEmpty()) notes.append(t);
}

// Maps nyelv values to the three-letter codes used by 008 and 041; built once, on first use.
const QHash<QString, QString> &languageTable() {
    static const QHash<QString, QString> table = {
        {QStringLiteral("magyar"), QStringLiteral("hun")},
        {QStringLiteral("angol"), QStringLiteral("gbr")},
        {QStringLiteral("eszperantó"), QStringLiteral("esp")},
        {QStringLiteral("francia"), QStringLiteral("fra")},
        {QStringLiteral("horvát"), QStringLiteral("hrv")},
        {QStringLiteral("német"), QStringLiteral("deu")},
        {QStringLiteral("olasz"), QStringLiteral("ita")},
        {QStringLiteral("orosz"), QStringLiteral("rus")}};
    return table;
}

QString replaceBudapest(QString text) {
    // Every "Bp.", in any case, is written out; this is used for both the place of publication and
    // the printer.
    return text.replace(QLatin1String("Bp."), QLatin1String("Budapest"), Qt::CaseInsensitive);
}

} // namespace

QString systemNumber(qint64 id) {
    // "000" is put before the id and the result padded to at least six digits: id 42 gives
    // "000042", while id 1234567 stays "0001234567".
    return (QStringLiteral("000") + QString::number(id)).rightJustified(6, QLatin1Char('0'));
}

QString controlNumber(qint64 id, Variant variant) {
    // HUNMARC pads the id itself to six digits and the other variants use systemNumber, so id 1234
    // gives "BA1001234" and "BA10001234".
    if (variant == Variant::Hunmarc)
        return QStringLiteral("BA1") + QString::number(id).rightJustified(6, QLatin1Char('0'));
    return QStringLiteral("BA1") + systemNumber(id);
}

QString changeDate(const QDate &rdatum, const QDate &mdatum) {
    // mdatum is preferred over rdatum. When neither is after 2000-01-01 this fixed day is used.
    QDate day(2004, 5, 5);
    if (mdatum.isValid() && mdatum > kMillennium)
        day = mdatum;
    else if (rdatum.isValid() && rdatum > kMillennium)
        day = rdatum;
    // A fixed noon time follows the day, for example "20100307120000.0".
    return dayText(day, false) + QStringLiteral("120000.0");
}

QString languageCode008(const QString &nyelv) {
    // No language gives three blanks, and a list with "," or "-" gives "mul". Otherwise the
    // lowercased value is looked up, with three blanks when it is unknown.
    if (nyelv.isEmpty()) return QStringLiteral("   ");
    if (nyelv.contains(QLatin1Char(',')) || nyelv.contains(QLatin1Char('-')))
        return QStringLiteral("mul");
    return languageTable().value(nyelv.toLower(), QStringLiteral("   "));
}

QString languageCode041(const QString &nyelv) {
    // Unlike the 008 code, the value is looked up as it is, without lowercasing, and an unknown
    // language falls back to "hun".
    if (nyelv == QStringLiteral("görög") || nyelv == QStringLiteral("ógörög"))
        return QStringLiteral("gre");
    if (nyelv == QLatin1String("latin")) return QStringLiteral("lat");
    return languageTable().value(nyelv, QStringLiteral("hun"));
}

QChar literaryForm(const QString &eto) {
    static const std::pair<const char *, char> tests[] = {{"-31", 'a'}, {"-2", 'b'}, {"-4", 'c'},
                                                          {"-32", 'f'}, {"-1", 'g'}, {"-34", 'i'}};
    QChar form = QLatin1Char(' ');
    // Every test runs, so the last matching entry wins: an eto holding both "-31" and "-2" gives
    // 'b', and none gives a blank.
    for (const auto &[code, letter] : tests)
        if (eto.contains(QLatin1String(code))) form = QLatin1Char(letter);
    return form;
}

QString fixedData(const CatalogueRecord &r, const Lookups &lookups) {
    QString out;
    // The entry date prefers rdatum over mdatum, the reverse of changeDate, and has its own
    // fallback day.
    QDate entered(2002, 3, 18);
    if (r.rdatum.isValid() && r.rdatum > kMillennium)
        entered = r.rdatum;
    else if (r.mdatum.isValid() && r.mdatum > kMillennium)
        entered = r.mdatum;
    out.reserve(40);
    // The result is 40 characters: 6 date, 9 date type and year, 3 place, 4 illustrations, 11
    // more, then literary form, biography, 3 language, the changed mark and a final '1'.
    out += dayText(entered, true);
    // "s" with kiadev cut or padded to four characters, so "1990" gives "s1990    "; with no year
    // it is "n" and eight blanks.
    out += r.kiadev.isEmpty() ? QStringLiteral("n        ")
                              : QStringLiteral("s") + fitted(r.kiadev, 4) + QStringLiteral("    ");
    // The place is the first word of kiadas. "Bp." gives "hu ", and so does a country lookup that
    // is missing or finds nothing; "[s.l.]" or an empty kiadas gives blanks.
    const QString place = r.kiadas.section(QLatin1Char(' '), 0, 0);
    if (r.kiadas.isEmpty() || place == QLatin1String("[s.l.]")) {
        out += QStringLiteral("   ");
    } else if (place == QLatin1String("Bp.")) {
        out += QStringLiteral("hu ");
    } else {
        const QString country = lookups.country ? lookups.country(place) : QString();
        // A found code gets a blank after it and is fitted to three characters, so "us" gives "us
        // ".
        out += country.isEmpty() ? QStringLiteral("hu ") : fitted(country + QLatin1Char(' '), 3);
    }
    out += r.ter.contains(QLatin1String("ill.")) ? QStringLiteral("a   ") : QStringLiteral("    ");
    out += r.szakj.isEmpty() ? QStringLiteral("         0 ") : QStringLiteral("f        0 ");
    out += literaryForm(r.eto);
    // Counted as biography when the author and tmt start with the same five characters.
    const bool biography =
        !r.szerzo.isEmpty() && !r.tmt.isEmpty() && r.szerzo.left(5) == r.tmt.left(5);
    out += biography ? QLatin1Char('a') : QLatin1Char('b');
    out += languageCode008(r.nyelv);
    // 'x' marks a record changed after 1999-01-01 on a day other than its entry date.
    const bool changed = r.mdatum.isValid() && r.mdatum > QDate(1999, 1, 1) && r.mdatum != r.rdatum;
    out += changed ? QLatin1Char('x') : QLatin1Char(' ');
    out += QLatin1Char('1');
    return out;
}

std::optional<Field> isbnField(const CatalogueRecord &r) {
    // Only the first "#"-separated ISBN is written; price and binding come from ar and kotes.
    return nonEmpty(dataField(QStringLiteral("020"), QStringLiteral("  "),
                              {{QLatin1Char('a'), r.isbn.section(QLatin1Char('#'), 0, 0).trimmed()},
                               {QLatin1Char('c'), r.ar},
                               {QLatin1Char('j'), r.kotes}}));
}

Field languageField(const CatalogueRecord &r, Variant variant) {
    // The first indicator is 1 when pc or pac is filled, when megj mentions "Eredeti", or, outside
    // HUNMARC, when mt holds "ford".
    const bool translation =
        (variant != Variant::Hunmarc && r.mt.contains(QLatin1String("ford"))) || !r.pc.isEmpty() ||
        !r.pac.isEmpty() || r.megj.contains(QLatin1String("Eredeti"));
    return dataField(QStringLiteral("041"),
                     translation ? QStringLiteral("1 ") : QStringLiteral("0 "),
                     {{QLatin1Char('a'), languageCode041(r.nyelv)}});
}

QList<Field> udcFields(const QString &eto) {
    QList<Field> out;
    // One 080 per "#"-separated eto number, in order.
    for (const QString &number : hashParts(eto))
        out.append(
            dataField(QStringLiteral("080"), QStringLiteral("  "), {{QLatin1Char('a'), number}}));
    return out;
}

QList<Field> headingFields(const CatalogueRecord &r, Variant variant, const Lookups &lookups) {
    // Without an author the main entry is a 130 built from fc and ac, or nothing when both are
    // empty.
    if (r.szerzo.trimmed().isEmpty()) {
        const QString ind =
            variant == Variant::Hunmarc ? QStringLiteral("00") : QStringLiteral("0 ");
        auto f = nonEmpty(dataField(QStringLiteral("130"), ind,
                                    {{QLatin1Char('a'), r.fc}, {QLatin1Char('b'), r.ac}}));
        return f ? QList<Field>{*f} : QList<Field>{};
    }
    QString name = r.szerzo.trimmed();
    QChar first = QLatin1Char('1');
    const qsizetype hyphen = name.indexOf(QLatin1Char('-'));
    // A hyphenated name gets first indicator 2; outside HUNMARC only the part before the hyphen is
    // written.
    if (hyphen >= 0) {
        first = QLatin1Char('2');
        if (variant != Variant::Hunmarc) name = name.left(hyphen).trimmed();
    }
    // Outside HUNMARC, a name the corporate lookup accepts becomes a 110 with the whole name in $a
    // and no date.
    if (variant != Variant::Hunmarc && !name.isEmpty() && lookups.corporate &&
        lookups.corporate(name))
        return {dataField(QStringLiteral("110"), QStringLiteral("2 "), {{QLatin1Char('a'), name}})};
    QList<Subfield> subfields;
    // "Aa Bb" gives $a "Aa " and $j "Bb". $d from kiegadat follows and is dropped when empty.
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        subfields = {{QLatin1Char('a'), name}};
    } else {
        // The family name keeps the blank that ends it.
        subfields = {{QLatin1Char('a'), name.left(blank + 1)},
                     {QLatin1Char('j'), name.mid(blank + 1)}};
    }
    subfields.append({QLatin1Char('d'), r.kiegadat});
    return {dataField(QStringLiteral("100"), QString(first) + QLatin1Char('0'), subfields)};
}

std::optional<Field> titleField(const CatalogueRecord &r) {
    return nonEmpty(dataField(QStringLiteral("245"), QStringLiteral("00"),
                              {{QLatin1Char('a'), r.fc},
                               {QLatin1Char('A'), r.pc},
                               {QLatin1Char('b'), r.ac},
                               {QLatin1Char('B'), r.pac},
                               {QLatin1Char('c'), r.szerad}}));
}

std::optional<Field> publicationField(const CatalogueRecord &r, Variant variant) {
    QList<Subfield> subfields;
    // "Bp. : Alfa ; Szeged : Beta" becomes "Budapest : Alfa ; Szeged : Beta" and gives $a
    // "Budapest", $b "Alfa", $a "Szeged", $b "Beta". Without a colon the whole text is a publisher
    // in $b.
    const QString kiadas = replaceBudapest(r.kiadas).trimmed();
    const qsizetype colon = kiadas.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        subfields.append({QLatin1Char('b'), kiadas});
    } else {
        subfields.append({QLatin1Char('a'), kiadas.left(colon).trimmed()});
        // The rest is cut at each ":" and ";": a part after ";" is a further place, any other a
        // publisher, and the last part is always a publisher.
        const QString rest = kiadas.mid(colon + 1);
        QChar before = QLatin1Char(':');
        qsizetype start = 0;
        for (qsizetype i = 0; i <= rest.size(); ++i) {
            const bool end = i == rest.size();
            if (!end && rest.at(i) != QLatin1Char(':') && rest.at(i) != QLatin1Char(';')) continue;
            const QString part = rest.mid(start, i - start).trimmed();
            // A part counts as a place only when the separator before it was ";" and it is not the
            // last part.
            const bool place = !end && before == QLatin1Char(';');
            subfields.append({place ? QLatin1Char('a') : QLatin1Char('b'), part});
            if (!end) before = rest.at(i);
            start = i + 1;
        }
    }
    // Outside HUNMARC a year starting with "[é" is left out of $c; HUNMARC always writes kiadev.
    const bool noDate = variant != Variant::Hunmarc && r.kiadev.startsWith(QStringLiteral("[é"));
    if (!noDate) subfields.append({QLatin1Char('c'), r.kiadev.trimmed()});
    const QString nyomda = replaceBudapest(r.nyomda).trimmed();
    const qsizetype printerColon = nyomda.indexOf(QLatin1Char(':'));
    // The printer is split the same way: the text before ":" is $e and the rest $f, or all of it
    // is $f without a colon.
    if (printerColon < 0) {
        subfields.append({QLatin1Char('f'), nyomda});
    } else {
        subfields.append({QLatin1Char('e'), nyomda.left(printerColon).trimmed()});
        subfields.append({QLatin1Char('f'), nyomda.mid(printerColon + 1).trimmed()});
    }
    return nonEmpty(dataField(QStringLiteral("260"), QStringLiteral("  "), subfields));
}

QList<Field> extentFields(const QString &text, Variant variant) {
    const QString ter = text.trimmed();
    if (ter.isEmpty()) return {};
    const QString blanks = QStringLiteral("  ");
    // For AlephAv the first ";" becomes "," and "1 " is put in front, so "Aa ; Bb" gives "1 Aa ,
    // Bb".
    if (variant == Variant::AlephAv) {
        QString extent = ter;
        const qsizetype semicolon = extent.indexOf(QLatin1Char(';'));
        if (semicolon >= 0) extent[semicolon] = QLatin1Char(',');
        return {dataField(QStringLiteral("300"), blanks,
                          {{QLatin1Char('a'), QStringLiteral("1 ") + extent}})};
    }
    if (variant == Variant::AlephAudio) {
        QString extent, time, material;
        QString afterTime = ter;
        // "1 CD ; 60 min + booklet" gives 300 $a "1 CD" and $e "booklet", plus 306 $a "60 min". "1
        // CD + booklet" gives the same 300 and no 306.
        const qsizetype semicolon = ter.indexOf(QLatin1Char(';'));
        if (semicolon >= 0) {
            extent = ter.left(semicolon).trimmed();
            afterTime = ter.mid(semicolon + 1);
            time = afterTime.section(QLatin1Char('+'), 0, 0).trimmed();
        }
        const qsizetype plus = afterTime.indexOf(QLatin1Char('+'));
        if (plus >= 0) {
            material = afterTime.mid(plus + 1).trimmed();
            // Without a playing time the extent is the text before the accompanying material.
            if (semicolon < 0) extent = afterTime.left(plus).trimmed();
        }
        QList<Field> out;
        if (auto f =
                nonEmpty(dataField(QStringLiteral("300"), blanks,
                                   {{QLatin1Char('a'), extent}, {QLatin1Char('e'), material}})))
            out.append(*f);
        if (!time.isEmpty())
            out.append(dataField(QStringLiteral("306"), blanks, {{QLatin1Char('a'), time}}));
        return out;
    }
    // Parts ended by ":" are the extent ($a); by ";" other details ($b) after a ":", else the
    // extent; the last part the dimensions ($c), split at "+" for accompanying material ($e).
    QList<Subfield> subfields;
    bool afterColon = false;
    qsizetype start = 0;
    bool separated = false;
    // "200 p. : ill. ; 20 cm + 1 CD" gives $a "200 p.", $b "ill.", $c "20 cm" and $e "1 CD".
    // Before any ":", a part ended by ";" is $a.
    for (qsizetype i = 0; i < ter.size(); ++i) {
        const QChar c = ter.at(i);
        if (c != QLatin1Char(':') && c != QLatin1Char(';')) continue;
        const QString part = ter.mid(start, i - start).trimmed();
        if (c == QLatin1Char(':')) {
            subfields.append({QLatin1Char('a'), part});
            afterColon = true;
        } else {
            subfields.append({afterColon ? QLatin1Char('b') : QLatin1Char('a'), part});
        }
        start = i + 1;
        separated = true;
    }
    const QString last = ter.mid(start).trimmed();
    // A text without a separator is the extent alone.
    const QChar lastCode = separated ? QLatin1Char('c') : QLatin1Char('a');
    const qsizetype plus = last.indexOf(QLatin1Char('+'));
    if (plus < 0) {
        subfields.append({lastCode, last});
    } else {
        subfields.append({lastCode, last.left(plus).trimmed()});
        subfields.append({QLatin1Char('e'), last.mid(plus + 1).trimmed()});
    }
    auto f = nonEmpty(dataField(QStringLiteral("300"), blanks, subfields));
    return f ? QList<Field>{*f} : QList<Field>{};
}

std::optional<Field> seriesField(const CatalogueRecord &r, Variant variant) {
    // HUNMARC puts the 0 in the second indicator, the other variants in the first.
    const QString ind = variant == Variant::Hunmarc ? QStringLiteral(" 0") : QStringLiteral("0 ");
    if (variant == Variant::AlephAv) {
        // The AV series needs both sc1 and sc2 and writes no $p; sc2 goes into the 830 that
        // marcRecord adds instead.
        if (r.sc1.isEmpty() || r.sc2.isEmpty()) return std::nullopt;
        return nonEmpty(dataField(QStringLiteral("440"), ind,
                                  {{QLatin1Char('a'), r.sc1},
                                   {QLatin1Char('v'), r.sorszam},
                                   {QLatin1Char('x'), r.issn}}));
    }
    return nonEmpty(dataField(QStringLiteral("440"), ind,
                              {{QLatin1Char('a'), r.sc1},
                               {QLatin1Char('p'), r.sc2},
                               {QLatin1Char('v'), r.sorszam},
                               {QLatin1Char('x'), r.issn}}));
}

Notes splitNotes(const QString &megj, Variant variant) {
    Notes out;
    QString w = megj;
    const QString uniformLabel = QStringLiteral("Egys. cím");
    // Only the first "Egys. cím" is handled. A title of three characters or fewer is not kept,
    // though the label and title are still cut out of the text.
    const qsizetype label = w.indexOf(uniformLabel);
    if (label >= 0) {
        const auto [title, rest] = titleAfter(w, label + uniformLabel.size());
        if (title.size() > 3) out.uniformTitle = title;
        if (variant == Variant::Hunmarc) {
            // HUNMARC joins the text before the label to the text after the title and drops a
            // separator left at the end.
            w = withoutTrailingSeparator(w.left(label) + rest);
        } else {
            // In the other variants, the text before the label, less four characters for the ". -
            // " before it, is one note, and only the text after the title goes on.
            addNote(out.notes, w.left(std::max<qsizetype>(0, label - 4)));
            w = rest;
        }
    }
    if (variant == Variant::Hunmarc) {
        // HUNMARC notes are the "#"-separated parts; no language or contents notes are taken out.
        out.notes = hashParts(w);
        return out;
    }
    if (variant == Variant::AlephAv || variant == Variant::AlephAudio) {
        // After "magyarul b" is found, sixteen characters are removed, the length of the note
        // written; "feliratozott" is removed with its twelve.
        const qsizetype spoken = w.indexOf(QLatin1String("magyarul b"));
        if (spoken >= 0) {
            out.languageNotes.append(QStringLiteral("magyarul beszélő"));
            w.remove(spoken, 16);
        }
        const qsizetype subtitled = w.indexOf(QLatin1String("feliratozott"));
        if (subtitled >= 0) {
            out.languageNotes.append(QStringLiteral("feliratozott"));
            w.remove(subtitled, 12);
        }
    }
    const qsizetype contents = w.indexOf(QLatin1String("Tart."));
    if (contents >= 0) {
        // The text before "Tart.", less four characters for its separator, is a note. The title
        // after the label goes to a 740, and the search goes on after that title.
        addNote(out.notes, w.left(std::max<qsizetype>(0, contents - 4)));
        const auto [title, rest] = titleAfter(w, contents + 5);
        out.contentsTitle = title;
        w = rest;
    }
    // A rest of three characters or fewer, such as a lone ". -", is left out.
    if (w.size() <= 3) return out;
    while (!w.isEmpty()) {
        const Separator s = nextSeparator(w, 0);
        if (s.at < 0) {
            addNote(out.notes, w);
            break;
        }
        const QString part = w.left(s.at);
        if (part.trimmed().isEmpty()) {
            // A separator at the start or two in a row: the rest is one last note.
            addNote(out.notes, w.mid(s.at + s.length));
            break;
        }
        // Each part before a separator is a note, and the loop goes on after the separator: "Aa. -
        // Bb#Cc" gives "Aa", "Bb" and "Cc".
        addNote(out.notes, part);
        w = w.mid(s.at + s.length);
    }
    return out;
}

QList<Field> subjectPersonFields(const QString &tmt, Variant variant) {
    QList<Field> out;
    // A tmt with a blank anywhere is taken as persons; one without a blank is written as places by
    // placeSubjectFields. Each tmt therefore goes to exactly one of the two.
    if (!tmt.contains(QLatin1Char(' '))) return out;
    for (const QString &person : hashParts(tmt)) {
        const bool split = person.contains(QLatin1Char(' '));
        // The second indicator is 4. The first is 1 for a name with a blank or in HUNMARC, else 0.
        const QString ind =
            split || variant == Variant::Hunmarc ? QStringLiteral("14") : QStringLiteral("10");
        out.append(dataField(QStringLiteral("600"), ind, nameSubfields(person)));
    }
    return out;
}

QList<Field> subjectFields(const QString &tszo, Variant variant) {
    const QString tag =
        variant == Variant::AlephAudio ? QStringLiteral("695") : QStringLiteral("650");
    QList<Field> out;
    // tszo is cut at both "#" and "-", one field per part; the audio variant writes 695 instead of
    // 650.
    for (const QString &subject : parts(tszo, u"#-"))
        out.append(dataField(tag, QStringLiteral("14"), {{QLatin1Char('a'), subject}}));
    return out;
}

QList<Field> placeSubjectFields(const QString &tmt) {
    QList<Field> out;
    if (tmt.contains(QLatin1Char(' '))) return out;
    for (const QString &place : hashParts(tmt))
        out.append(
            dataField(QStringLiteral("651"), QStringLiteral(" 4"), {{QLatin1Char('a'), place}}));
    return out;
}

QList<Field> addedPersonFields(const QString &tft) {
    QList<Field> out;
    // One 700 per "#"-separated tft name, split into $a and $j by nameSubfields.
    for (const QString &person : hashParts(tft))
        out.append(dataField(QStringLiteral("700"), QStringLiteral("10"), nameSubfields(person)));
    return out;
}

QList<Field> addedTitleFields(const QString &tartmeg, Variant variant) {
    const QStringList titles = hashParts(tartmeg);
    const QString tag =
        variant == Variant::AlephAudio ? QStringLiteral("505") : QStringLiteral("740");
    QList<Field> out;
    for (int i = 0; i < titles.size(); ++i) {
        // Outside HUNMARC the last title gets indicators "10" and the others "02"; HUNMARC writes
        // "02" for all. The audio variant uses 505 instead of 740.
        const bool last = i == titles.size() - 1 && variant != Variant::Hunmarc;
        out.append(dataField(tag, last ? QStringLiteral("10") : QStringLiteral("02"),
                             {{QLatin1Char('a'), titles.at(i)}}));
    }
    return out;
}

LeaderValues leaderValues(const CatalogueRecord &r) {
    LeaderValues v;
    // Status 'c' when kvtaros2 holds anything, else 'n'.
    v.status = r.kvtaros2.isEmpty() ? QLatin1Char('n') : QLatin1Char('c');
    // A document type not listed here keeps the LeaderValues default type. Audio gives 'i' when
    // tszo is "hangoskonyv" in any case, else 'j'.
    if (r.doktipus == vocab::kAv)
        v.type = QLatin1Char('g');
    else if (r.doktipus == vocab::kMultimedia)
        v.type = QLatin1Char('m');
    else if (r.doktipus == vocab::kAudio)
        v.type =
            r.tszo.toLower() == QLatin1String("hangoskonyv") ? QLatin1Char('i') : QLatin1Char('j');
    return v;
}

Record marcRecord(const CatalogueRecord &r, Variant variant, const Lookups &lookups) {
    const bool av = variant == Variant::AlephAv;
    const bool audio = variant == Variant::AlephAudio;
    const bool iso = variant == Variant::Hunmarc;
    // Split first, because the uniform title, the notes and the contents title feed fields at
    // different places in the record.
    const Notes notes = splitNotes(r.megj, variant);
    Record rec;
    rec.leader = leaderValues(r);
    QList<Field> &f = rec.fields;
    f.reserve(32);
    const auto add = [&](const std::optional<Field> &field) {
        if (field) f.append(*field);
    };
    f.append(controlField(QStringLiteral("001"), controlNumber(r.id, variant)));
    f.append(controlField(QStringLiteral("005"), changeDate(r.rdatum, r.mdatum)));
    f.append(controlField(QStringLiteral("008"), fixedData(r, lookups)));
    add(isbnField(r));
    // HUNMARC writes "BA1" in 040 $a, the other variants "QRTK".
    f.append(iso ? dataField(QStringLiteral("040"), QStringLiteral("  "),
                             {{QLatin1Char('a'), QStringLiteral("BA1")}})
                 : dataField(QStringLiteral("040"), QStringLiteral("  "),
                             {{QLatin1Char('a'), QStringLiteral("QRTK")}}));
    f.append(languageField(r, variant));
    f.append(udcFields(r.eto));
    f.append(headingFields(r, variant, lookups));
    // The uniform title split off from the notes becomes a 240 placed before the 245.
    if (!notes.uniformTitle.isEmpty())
        f.append(dataField(QStringLiteral("240"), QStringLiteral("10"),
                           {{QLatin1Char('a'), notes.uniformTitle}}));
    add(titleField(r));
    add(nonEmpty(
        dataField(QStringLiteral("250"), QStringLiteral("  "), {{QLatin1Char('a'), r.kiadjel}})));
    add(publicationField(r, variant));
    f.append(extentFields(r.ter, variant));
    // Outside AV the series follows the extent; the AV series is added later, after the added
    // persons.
    if (!av) add(seriesField(r, variant));
    for (const QString &note : notes.notes)
        f.append(
            dataField(QStringLiteral("500"), QStringLiteral("  "), {{QLatin1Char('a'), note}}));
    for (const QString &note : notes.languageNotes)
        f.append(
            dataField(QStringLiteral("546"), QStringLiteral("  "), {{QLatin1Char('a'), note}}));
    if (!notes.contentsTitle.isEmpty())
        f.append(dataField(QStringLiteral("740"), QStringLiteral("10"),
                           {{QLatin1Char('a'), notes.contentsTitle}}));
    // For audio the added titles follow the notes as 505 fields; the other variants write them as
    // 740 near the end.
    if (audio) f.append(addedTitleFields(r.tartmeg, variant));
    f.append(subjectPersonFields(r.tmt, variant));
    f.append(subjectFields(r.tszo, variant));
    f.append(placeSubjectFields(r.tmt));
    f.append(addedPersonFields(r.tft));
    if (av) add(seriesField(r, variant));
    if (!audio) f.append(addedTitleFields(r.tartmeg, variant));
    // AV with a series title also writes 830 with the title, its part and its number.
    if (av && !r.sc1.isEmpty())
        add(nonEmpty(dataField(QStringLiteral("830"), QStringLiteral(" 0"),
                               {{QLatin1Char('a'), r.sc1},
                                {QLatin1Char('p'), r.sc2},
                                {QLatin1Char('v'), r.sorszam}})));
    // Only non-HUNMARC variants get 850 with the first location, 852 $h with szakj and raktj
    // joined by a blank, and a fixed 925.
    if (!iso) {
        f.append(dataField(
            QStringLiteral("850"), QStringLiteral("  "),
            {{QLatin1Char('a'), QStringLiteral("BA1")}, {QLatin1Char('b'), r.firstLocation}}));
        QStringList mark;
        for (const QString &part : {r.szakj.trimmed(), r.raktj.trimmed()})
            if (!part.isEmpty()) mark.append(part);
        add(nonEmpty(dataField(QStringLiteral("852"), QStringLiteral("  "),
                               {{QLatin1Char('h'), mark.join(QLatin1Char(' '))}})));
        f.append(dataField(QStringLiteral("925"), QStringLiteral("  "),
                           {{QLatin1Char('a'), QStringLiteral("MOKKA")}}));
    }
    return rec;
}

} // namespace kodrix::marc
