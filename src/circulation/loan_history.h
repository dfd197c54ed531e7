#pragma once

#include "band_report.h"
#include "database.h"
#include "text_table.h"

#include <QDate>
#include <optional>

namespace kodrix {
class Dialogs;
}

namespace kodrix::circulation {

// The choices of the reader search, the order of his loans and the document search, in the
// order of their lists on the page.
enum class HistoryReaderBy { Name, RegNumber, Barcode };
enum class HistoryOrder { Date, Author, Title };
enum class HistoryDocumentBy { Barcode, Title, InventoryNumber };

const QStringList &historyReaderChoices();
const QStringList &historyOrderChoices();
const QStringList &historyDocumentChoices();
// "Január" to "December", then "Év összesen".
const QStringList &historyMonthChoices();
constexpr int kWholeYear = 12; // the index of "Év összesen" in the month list

// The lists of the "&Olvasott dok." page over the loan history: one reader's loans, one
// document's borrowers, the loans of a month or a year, the most borrowed titles and the most
// active readers; printing and saving a list. It only reads.
class LoanHistory {
public:
    LoanHistory(db::Database &db, Dialogs &dialogs, const QDate &today);

    // The loans of the first reader the text names; nothing, after "Nincs ilyen olvasó!",
    // when no reader has it.
    std::optional<TextTable> readerLoans(HistoryReaderBy by, const QString &text,
                                         HistoryOrder order);
    TextTable readerLoans(qint64 readerId, HistoryOrder order);
    // Who borrowed a copy (by barcode or inventory number) or the titles beginning with the
    // text, newest first.
    TextTable documentHistory(HistoryDocumentBy by, const QString &text);
    // The loans of a month (its index in the month list, 0 for January), first and last day
    // included, newest first; or, for kWholeYear, of the whole year in title order.
    TextTable periodLoans(int year, int month);
    // The titles lent or renewed in the current calendar year, the most often first.
    TextTable mostBorrowed();
    // The readers who borrowed in the last 365 days, the most often first.
    TextTable mostActiveReaders();

    static QString countText(int count);
    // "Nyomtat": author, title and date of each row in a print grid.
    static report::BandReport listReport(const TextTable &list);
    // "Ment": one line per row: "author: title  date", the parts the row has.
    static QStringList fileLines(const TextTable &list);
    // Asks a file name (".txt" appended) and writes the list in Windows-1250; false when
    // cancelled or the file could not be written (the reason shown).
    bool saveList(const TextTable &list, const QString &startDir);

    // The most borrowed titles laid into three column pairs ("Cím", "db"): titles 1-51 in
    // rows 1-51 of the first pair, 52-102 of the second, 103-153 of the third, then 154-203,
    // 204-253 and 254-303 in rows 52-101 of the three pairs. At most 303 titles.
    static TextTable mostBorrowedGrid(const TextTable &mostBorrowed);
    static const QString &mostBorrowedTitle();
    report::BandReport mostBorrowedReport();

private:
    db::Database &db_;
    Dialogs &dialogs_;
    QDate today_;
};

} // namespace kodrix::circulation
