#pragma once

#include "database.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace kodrix {

class Dialogs;

// The running number of a list line: right-aligned in four characters, a full stop and two
// blanks ("  12.  ").
QString listNumber(int n);
// How long ago a lapsed reader last registered, by his registration number (0 "tavaly" to -4
// "5 éve"); empty for other numbers.
QString lapsedText(int nyilvszam);
// A reader's line: number, name, then "   " settlement, ", " street and "    " barcode, each
// only when given. `row` holds nev, allvaros, allcim and vonalkod.
QString readerLine(int n, const db::Row &row);

// The list as a rich-text document: one paragraph a line, in a 10-point fixed-pitch font so
// that the columns of the numbers and the heading stay aligned.
QByteArray listRtf(const QStringList &lines);

// The year-end lists of the reader file, written into the working folder: the readers of a
// year, the lapsed readers, and the e-mail addresses of the adult readers.
class ReaderLists {
public:
    ReaderLists(db::Database &db, Dialogs &dialogs, QString workDir, QDate today)
        : db_(db), dialogs_(dialogs), workDir_(std::move(workDir)), today_(today) {}

    static inline const QString kYearFile = QStringLiteral("olvasok.rtf");
    static inline const QString kLapsedFile = QStringLiteral("olvasokregi.rtf");
    static inline const QString kEmailFile = QStringLiteral("email.txt");
    static inline const QString kLapsedHeading = QStringLiteral(
        "Sorszám  Név             Lakcím              vonalkód Hány éve iratkozott be?");

    // Readers registered on 1 January of `year` or later, by date of registration. A reader
    // without a name takes a number but gives no line.
    QStringList yearLines(int year);
    // The heading, then the readers with a registration number at or below 0, the longest
    // lapsed first, each with how long ago he registered.
    QStringList lapsedLines();
    // "Éves olvasói lista készítés" and "Régi olvasók listája": the file written whole, then
    // the message naming it; false (after the message) when it cannot be written.
    bool writeYearList(int year);
    bool writeLapsedList();

    // The addresses of the adult readers: 15 or more by year of birth; a reader whose birth
    // date is not known counts by his department ("Felnőtt").
    QStringList adultEmails();
    // Writes "email.txt" (Windows-1250, one address a line, an empty line when there are none)
    // and names it; false (after the message) when it cannot be written.
    bool writeEmailFile(const QStringList &emails);

    QString filePath(const QString &name) const;

private:
    bool writeList(const QString &name, const QStringList &lines);

    db::Database &db_;
    Dialogs &dialogs_;
    QString workDir_;
    QDate today_;
};

} // namespace kodrix
