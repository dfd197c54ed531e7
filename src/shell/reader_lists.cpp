/*
 * Turns olvaso rows into the year-end reader lists and writes them into workDir_. yearLines and
 * lapsedLines number the rows and format each one with readerLine. listRtf lays the lines out as
 * one fixed-pitch RTF document, and writeList writes it and reports the outcome through dialogs_.
 * The adult e-mail addresses go instead into a Windows-1250 text file with CRLF line ends.
 */
#include "reader_lists.h"

#include "dialogs.h"
#include "reader_dates.h"
#include "rtf.h"
#include "text_file.h"

#include <QDir>
#include <QTextCursor>
#include <QTextDocument>

namespace kodrix {

QString listNumber(int n) {
    // Width 4 pads on the left: 12 gives "  12.  " and 3 gives "   3.  ". A five-digit number
    // widens the field.
    return QStringLiteral("%1.  ").arg(n, 4);
}

QString lapsedText(int nyilvszam) {
    // Any number outside 0 to -4 gives an empty string, so such a lapsed reader's line ends in
    // four blanks.
    switch (nyilvszam) {
    case 0:
        return QStringLiteral("tavaly");
    case -1:
        return QStringLiteral("2 éve");
    case -2:
        return QStringLiteral("3 éve");
    case -3:
        return QStringLiteral("4 éve");
    case -4:
        return QStringLiteral("5 éve");
    default:
        return QString();
    }
}

QString readerLine(int n, const db::Row &row) {
    QString line = listNumber(n) + row.text(QStringLiteral("nev"));
    const QString town = row.text(QStringLiteral("allvaros"));
    const QString street = row.text(QStringLiteral("allcim"));
    const QString barcode = row.text(QStringLiteral("vonalkod"));
    // The ", " before the street does not depend on the town. Example: 3, "Kis Anna", "Pécs", no
    // street and barcode "R12" give "   3.  Kis Anna   Pécs    R12".
    if (!town.isEmpty()) line += QStringLiteral("   ") + town;
    if (!street.isEmpty()) line += QStringLiteral(", ") + street;
    if (!barcode.isEmpty()) line += QStringLiteral("    ") + barcode;
    return line;
}

QByteArray listRtf(const QStringList &lines) {
    QTextDocument doc;
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(10);
    doc.setDefaultFont(font);
    QTextCharFormat format;
    format.setFontFamilies({font.family()});
    format.setFontPointSize(10);
    QTextCursor cursor(&doc);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A paragraph starts before every line but the first, so the document has no empty leading
        // paragraph.
        if (i > 0) cursor.insertBlock();
        cursor.insertText(lines.at(i), format);
    }
    return writeRtf(doc);
}

namespace {

bool hasName(const db::Row &row) {
    return !row.text(QStringLiteral("nev")).trimmed().isEmpty();
}

} // namespace

QStringList ReaderLists::yearLines(int year) {
    QStringList lines;
    int n = 0;
    for (const db::Row &row :
         db_.select(QStringLiteral("Select id,vonalkod,nev,allvaros,allcim,beirdatum from olvaso "
                                   "where beirdatum>=:from order by beirdatum, id;"),
                    {{QStringLiteral("from"), QDate(year, 1, 1)}})) {
        // Nameless rows still advance n, which leaves gaps in the numbering.
        ++n;
        if (hasName(row)) lines.append(readerLine(n, row));
    }
    return lines;
}

QStringList ReaderLists::lapsedLines() {
    QStringList lines{kLapsedHeading};
    int n = 0;
    // Ascending nyilvszam puts -4, the longest lapsed, first. Names sort in Hungarian collation,
    // and id breaks ties.
    for (const db::Row &row : db_.select(QStringLiteral(
             "select id,nyilvszam,vonalkod,nev,allvaros,allcim from olvaso where nyilvszam<=0 "
             "order by nyilvszam, nev collate HU_HU_ICU, id;"))) {
        ++n;
        if (hasName(row))
            lines.append(readerLine(n, row) + QStringLiteral("    ") +
                         lapsedText(row.toInt(QStringLiteral("nyilvszam"))));
    }
    return lines;
}

QString ReaderLists::filePath(const QString &name) const {
    return QDir::toNativeSeparators(QDir(workDir_).filePath(name));
}

bool ReaderLists::writeList(const QString &name, const QStringList &lines) {
    const QString path = filePath(name);
    QString error;
    // The whole RTF is built before writing. A failure shows the path and the writer's reason and
    // skips the success message.
    if (!writeWholeFile(path, listRtf(lines), &error)) {
        dialogs_.error(QStringLiteral("A fájl nem írható: %1\n%2").arg(path, error));
        return false;
    }
    dialogs_.message(QStringLiteral("A lista az \"%1\" file-ba elmentve a %2 könyvtárba!")
                         .arg(name, QDir::toNativeSeparators(workDir_)));
    return true;
}

bool ReaderLists::writeYearList(int year) {
    return writeList(kYearFile, yearLines(year));
}

bool ReaderLists::writeLapsedList() {
    return writeList(kLapsedFile, lapsedLines());
}

QStringList ReaderLists::adultEmails() {
    QStringList out;
    for (const db::Row &row : db_.select(QStringLiteral(
             "Select email,reszleg,szulido from olvaso where email>'' order by id;"))) {
        const QDate born = row.date(QStringLiteral("szulido"));
        // With a valid birth date, isChild against today_ decides. Otherwise only a department of
        // exactly "Felnőtt" counts as adult.
        const bool adult = born.isValid()
                               ? !isChild(born, today_)
                               : row.text(QStringLiteral("reszleg")) == QStringLiteral("Felnőtt");
        if (adult) out.append(row.text(QStringLiteral("email")).trimmed());
    }
    return out;
}

bool ReaderLists::writeEmailFile(const QStringList &emails) {
    const QString path = filePath(kEmailFile);
    QString error;
    // An empty list is passed as one empty line, so the writer always gets at least one line.
    if (!writeWin1250File(path, emails.isEmpty() ? QStringList{QString()} : emails, LineEnd::CrLf,
                          &error)) {
        dialogs_.error(QStringLiteral("A fájl nem írható: %1\n%2").arg(path, error));
        return false;
    }
    dialogs_.message(QStringLiteral("Az adatok a \"%1\" file-ban találhatók!").arg(path));
    return true;
}

} // namespace kodrix
