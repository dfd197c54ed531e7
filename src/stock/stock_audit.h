#pragma once

#include "band_report.h"
#include "database.h"
#include "stock_copy.h"
#include "vocabulary.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace kodrix {

class Dialogs;
namespace db {
class Clock;
}

// One copy of a stock or missing list, or one scanned barcode of the scan list. The record
// key is the list's "Sorszám"; a scanned barcode without a copy has no copy key (0).
struct AuditRow : StockCopy {
    QString vonalkod, alldatum, statusz, tulaj, kat;

    // Reads the columns of the same names; a column the row lacks stays empty.
    static AuditRow fromRow(const db::Row &row);
};

// A list of the audit as the grid and the printout show it.
struct AuditList {
    enum class Kind { None, Stock, Missing };
    Kind kind = Kind::None;
    QString title; // the printout's title
    QString location, documentType;
    std::vector<AuditRow> rows;
    double sum = 0; // the prices above 0

    qint64 count() const { return qint64(rows.size()); }
    QString countText() const;
    QString sumText() const;
};

// What one scan did.
struct AuditScan {
    enum class Outcome { Empty, Stored, Duplicate, TooLong };
    Outcome outcome = Outcome::Empty;
    QString barcode;
    int copies = 0;         // copies carrying the barcode
    bool onLoan = false;    // the copy is recorded as lent
    bool discarded = false; // the copy's status is "Selejtezve"

    // Whether the scan wants the librarian's eyes: a repeat, a barcode of no copy or of several.
    bool needsAttention() const;
    // The line shown beside the field about this scan.
    QString mark() const;
};

// The stock audit ("állományellenőrzés"): barcodes of the copies found on the shelves are
// scanned into alell, one committed row each; the audit year is written into the scanned and
// the lent copies; the stock seen in the year and the copies not seen are listed and printed,
// and the missing list becomes a discard list.
class StockAudit {
public:
    static constexpr int kBarcodeLength = 30;

    StockAudit(db::Database &db, Dialogs &dialogs, const db::Clock &clock);

    // The owner code and the name of the library row.
    struct Library {
        QString code, name;
    };
    Library library();
    // "Egész könyvtár" and every location by name.
    QStringList locations();
    static const QStringList &documentTypes();
    // The list number proposed at opening: the year + "/ZELK".
    static QString proposedListNumber(const QDate &today);

    // Stores one scanned barcode for the librarian, committed at once; a barcode already
    // scanned is not stored again.
    AuditScan scan(const QString &barcode, const QString &librarian);
    // The number of barcodes the librarian has scanned.
    qint64 scannedBy(const QString &librarian);
    // Of those, the barcodes of no copy.
    qint64 unknownScannedBy(const QString &librarian);
    qint64 scannedCount();
    // Asks, then empties the scan table for a new audit; false when the librarian says no.
    bool startNewAudit();

    // What a recording command wrote, and the barcodes it could not use.
    struct Recording {
        int written = 0;
        QStringList problems;
    };
    // Writes the year into the copy of each scanned barcode that belongs to exactly one copy,
    // and keeps it as the library's audit year. progress(done, total) follows the scans.
    std::optional<Recording> recordScanned(const QString &year,
                                           const std::function<void(int, int)> &progress = {});
    // Writes the year into the lent copies not yet marked, except the discarded ones and those
    // whose accession register number holds "/21".
    std::optional<Recording> recordLent(const QString &year);

    // The scanned barcodes with the inventory number of their copy, by inventory number.
    std::vector<AuditRow> scannedList();

    struct ListQuery {
        QString owner;
        QString location; // empty or "Egész könyvtár": every location
        QString documentType = vocab::kBook;
        QString year;
        QString closingDate; // empty: no limit
    };
    // The copies seen in the year at the location, by inventory number.
    std::optional<AuditList> stockList(const ListQuery &query);
    // The copies of the owner not seen in the year and recorded before the closing date, by
    // location, inventory number prefix, subject notation and shelf mark.
    std::optional<AuditList> missingList(const ListQuery &query);

    // Turns the missing list into the discard list of that number with the reason
    // "Áll. ell. hiány", replacing the items of an earlier run. Refused for a closed list and
    // for a list whose copies have been discarded.
    bool makeDiscardList(const AuditList &missing, const QString &number,
                         const QString &documentType);

    // The printout of a list: portrait, the title, location and type on every page.
    report::BandReport printout(const AuditList &list, const QString &libraryName);
    static const QString &captionLine();

private:
    bool validYear(const QString &year);
    // Goes through the barcodes of the table's rows in the order given: a barcode of exactly
    // one copy is marked (mark gives the copies it wrote), any other is noted as a problem
    // with `none` or `several` ("%1" the barcode, "%2" the count of copies). progress(done,
    // total) follows the barcodes.
    Recording markCopies(const QString &table, const QString &order, const QString &none,
                         const QString &several, const std::function<int(const QString &)> &mark,
                         const std::function<void(int, int)> &progress = {});
    std::vector<AuditRow> fetch(const QString &sql, const db::Params &params);

    db::Database &db_;
    Dialogs &dialogs_;
    const db::Clock &clock_;
};

} // namespace kodrix
