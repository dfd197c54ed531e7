/*
 * Produces one year's accession list. list joins konyv with the kpld copies whose beszdatum is the
 * year, turns each row into an AccessionEntry and a text line, and sums the count and value.
 * counts splits the year's copies by szakj. countText and valueText format the summary lines, and
 * save writes the finished text as Windows-1250 with CRLF line ends.
 */
#include "accession_list.h"

#include "text_file.h"
#include "value_text.h"

#include <QDir>

namespace kodrix {

AccessionEntry AccessionEntry::fromRow(const db::Row &row) {
    AccessionEntry e;
    // After readText, the remaining columns are read by name, with lszam and lszam2 read as 64-bit
    // integers.
    e.readText(row);
    e.kiadas = row.text(QStringLiteral("kiadas"));
    e.kiadev = row.text(QStringLiteral("kiadev"));
    e.ter = row.text(QStringLiteral("ter"));
    e.kotes = row.text(QStringLiteral("kotes"));
    e.ar = row.toDouble(QStringLiteral("ar"));
    e.pnem = row.text(QStringLiteral("pnem"));
    e.lszam = row.toLongLong(QStringLiteral("lszam"));
    e.lszam2 = row.toLongLong(QStringLiteral("lszam2"));
    return e;
}

QString accessionLine(const AccessionEntry &e) {
    QString line;
    const auto part = [&line](const QString &before, const QString &value,
                              const QString &after = QString()) {
        // Each part and its surrounding text are left out when the value is empty, so a missing
        // field leaves no stray punctuation.
        if (!value.isEmpty()) line += before + value + after;
    };
    part({}, e.szakj);
    part(QStringLiteral("  "), e.raktj, QStringLiteral(" "));
    part({}, e.szerzo, QStringLiteral(": "));
    part(QStringLiteral("  "), e.fc);
    part(QStringLiteral(". - "), e.kiadas);
    part(QStringLiteral(", "), e.kiadev);
    part(QStringLiteral(". - "), e.ter);
    part(QStringLiteral("    "), e.kotes);
    // The price appears only when it is above 0, but pnem is still added on its own when given.
    if (e.ar > 0) line += QLatin1Char(' ') + db::listAmountText(e.ar);
    part(QStringLiteral(" "), e.pnem);
    // The label is always written. Example: lbetu "A", lszam 1234 and lszam2 2 end the line with "
    // Leltári szám:A 1234/2".
    line += QStringLiteral(" Leltári szám:");
    part({}, e.lbetu, QStringLiteral(" "));
    // The suffix keeps its "/": run together, 1234 and 2 would read as 12342.
    if (e.lszam > 0) line += QString::number(e.lszam);
    if (e.lszam2 > 0) line += QLatin1Char('/') + QString::number(e.lszam2);
    part(QStringLiteral("  "), e.lhely);
    return line;
}

AccessionList::AccessionList(db::Database &db) : db_(db) {}

AccessionList::Result AccessionList::list(int year) {
    Result r;
    const db::Rows rows = db_.select(
        QStringLiteral(
            "select konyv.id, konyv.szakj, konyv.raktj, konyv.szerzo, konyv.fc, konyv.kiadas, "
            "konyv.kiadev, "
            "konyv.ter, konyv.isbn, konyv.kotes, konyv.ar, konyv.pnem, konyv.doktipus, kpld.lbetu, "
            "kpld.lszam, "
            "kpld.lszam2, kpld.kotszam, kpld.lhely from konyv join kpld on konyv.id=kpld.id "
            "where kpld.beszdatum=:ev order by konyv.doktipus, kpld.lbetu, kpld.lszam, "
            "kpld.lszam2"),
        {{QStringLiteral("ev"), QString::number(year)}});
    // There is one row per copy, so count is the number of copies.
    r.count = qint64(rows.size());
    r.lines.reserve(qsizetype(rows.size()));
    for (const db::Row &row : rows) {
        const AccessionEntry e = AccessionEntry::fromRow(row);
        if (e.ar > 0) r.value += e.ar;
        r.lines.append(accessionLine(e));
        // This is overwritten on each row, so lastCurrency ends as the pnem of the final line, or
        // empty when there are no rows. valueText puts that currency after the whole sum.
        r.lastCurrency = e.pnem;
    }
    return r;
}

AccessionList::Counts AccessionList::counts(int year) {
    const db::Params params{{QStringLiteral("ev"), QString::number(year)},
                            {QStringLiteral("nulla"), QStringLiteral("0")}};
    Counts c;
    c.nonFiction =
        db_.scalar(
               QStringLiteral("select count(kpld.sorszam) from konyv join kpld on konyv.id=kpld.id "
                              "where kpld.beszdatum=:ev and konyv.szakj>:nulla"),
               params)
            .toLongLong();
    c.total =
        db_.scalar(QStringLiteral("select count(kpld.sorszam) from kpld where kpld.beszdatum=:ev"),
                   {{QStringLiteral("ev"), QString::number(year)}})
            .toLongLong();
    // The fiction count is the remainder: 120 copies with 85 whose szakj is above "0" give 35.
    c.fiction = c.total - c.nonFiction;
    return c;
}

QString AccessionList::countText(qint64 count) {
    return QStringLiteral("Beszerzett dokumentumok száma: ") + QString::number(count) +
           QStringLiteral(" db");
}

QString AccessionList::valueText(const Result &result) {
    return QStringLiteral("Érték összesen: ") + db::listAmountText(result.value) +
           result.lastCurrency;
}

bool AccessionList::save(const QString &workDir, const QString &text, QString *error) {
    // The text is split at each '\n' into lines, so a trailing newline yields a final empty line.
    return writeWin1250File(QDir(workDir).filePath(kFileName), text.split(QLatin1Char('\n')),
                            LineEnd::CrLf, error);
}

} // namespace kodrix
