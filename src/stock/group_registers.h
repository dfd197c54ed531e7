#pragma once

#include "band_report.h"
#include "database.h"
#include "dates.h"
#include "list_editor.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace kodrix {

class Dialogs;

// Amounts of the group registers are held in fillér (hundredths), so that sums are exact.
qint64 amountCents(const QVariant &amount);
// The value a numeric(15,2) column is written with.
QVariant centsValue(qint64 cents);
// An amount in general number format: no trailing zeros, a decimal comma ("1500", "12,5").

// Stores every new or changed row of a register grid together, after checking what was typed
// (whole numbers, the amount, the date): a value its column cannot hold is said in a message
// and nothing is stored. The grid then shows the rows as they are stored.
bool saveTypedRows(db::Database &db, db::ListEditor &editor, Dialogs &dialogs);

// The year and quarter a register page works on; quarter 0 means the whole year.
struct Period {
    int year = 0;
    int quarter = 0;

    // Reads the two fields: a year of 2000-9999, a quarter of 0-4. Anything else is said in a
    // message and gives nothing.
    static std::optional<Period> read(Dialogs &dialogs, const QString &yearText,
                                      const QString &quarterText);
};

// One line of a register summary: the figures of one document type or their total.
struct SummaryLine {
    QString label;
    QString doktipus; // empty for the total line
    std::vector<qint64> counts;
    qint64 value = 0; // fillér
};
using Summary = std::vector<SummaryLine>;

// The figures the stock balance takes from a register line: pieces, non-fiction, fiction,
// youth, national-minority and local-history copies, and the value.
struct BalanceFigures {
    qint64 db = 0, szak = 0, szepir = 0, ifj = 0, nemz = 0, helyism = 0;
    qint64 value = 0;

    // The counts with the column each is kept in (the value is kept in "ar", in forints).
    struct Column {
        QString name;
        qint64 BalanceFigures::*count;
    };
    static const std::vector<Column> &columns();

    BalanceFigures &operator+=(const BalanceFigures &o);
    BalanceFigures &operator-=(const BalanceFigures &o);
    bool operator==(const BalanceFigures &o) const = default;
};

// A register table corrected in a grid and listed by year and quarter: the group registers
// and the stock balance. Keeps the grid's rows and writes whole rows of the table's columns.
class PeriodTable {
public:
    virtual ~PeriodTable() = default;

    db::ListEditor &editor() { return editor_; }
    // Lists the rows of the period into the grid (quarter 0: the whole year).
    virtual void list(const Period &period) = 0;
    // Stores every new or changed grid row together; a value that is not what its column
    // holds stops the save with a message and stores nothing.
    void saveRows();
    // Deletes a grid row at once.
    void removeRow(int row);

protected:
    // columns: the grid's columns after the year ("ev") and the quarter ("nev"), which every
    // period table starts with.
    PeriodTable(db::Database &db, Dialogs &dialogs, const db::Clock &clock, const QString &table,
                const QList<db::ListColumn> &columns);
    // Lists the rows the select finds; rows appended by "Új tétel" then start with the
    // period's year and quarter (only the year for quarter 0).
    void listRows(const QString &sql, const db::Params &params, const Period &period);
    // Writes one row: the key "id" and every grid column, each bound by its name.
    void insertRow(const db::Params &values);

    db::Database &db_;
    Dialogs &dialogs_;
    const db::Clock &clock_;
    QString table_;
    db::ListEditor editor_;

private:
    QString insertSql_;
};

// A group register ("csoportos leltárkönyv"): the accession register csoplkvgy or the
// withdrawal register csoplkvt. Lists the rows of a year or quarter into an editable grid,
// stores the corrections typed there, and sums the rows by document type.
//
// A register row counts its pieces in columns: first the register's own (by acquisition mode
// or by reason), then the five kinds the stock balance takes (szak, szepir, ifj, nemz,
// helyism), last the pieces (db). The summary table follows that order.
class GroupRegister : public PeriodTable {
public:
    static inline const QString kNeedsQuarter = QStringLiteral("Adja meg a negyedévet!");
    static inline const QString kNoList = QStringLiteral("Nincs ilyen jegyzék!");
    static inline const QString kAgainQuestion =
        QStringLiteral("Ez a jegyzék már szerepel a csoportos leltárkönyvben (%1. év %2. negyedév, "
                       "%3. sorszám).\nÚjra felveszi?");

    // The eight document types, in the order every summary and closing processes them.
    static const QStringList &documentTypes();
    // The labels of the summary lines, "Összesen" last, and the type each line shows.
    static const QStringList &summaryLabels();
    static const QStringList &summaryTypes();
    static const QString &helpText();

    const QString &table() const { return table_; }

    // Lists the rows of the period (all quarters when the quarter is 0); rows appended by
    // "Új tétel" then start with the period's year and quarter.
    void list(const Period &period) override;

    // The figures of the period by document type, then the total line.
    Summary summary(const Period &period);
    // The captions of the summary table: "Dok. típus", the counts, "Össz db" and "Ár".
    QStringList summaryCaptions() const;
    // The balance figures of a summary line: the counts of their columns and the value.
    BalanceFigures figures(const SummaryLine &line) const;

protected:
    // ownColumns: the register's columns between the date ("kelet") and the document type
    // ("doktipus"); ownCounts: its counts before the five kinds.
    GroupRegister(db::Database &db, Dialogs &dialogs, const db::Clock &clock, const QString &table,
                  const QString &numberColumn, const QList<db::ListColumn> &ownColumns,
                  const QList<db::ListColumn> &ownCounts);
    // The summary counts of one register row (values above 0 only).
    virtual std::vector<qint64> rowCounts(const db::Row &row) const;
    // The number to import: needs a quarter and a number, and asks before a number already in
    // the register goes in again. Nothing when the import stops.
    std::optional<QString> numberToImport(const Period &period, const QString &number);
    // Writes the imported row of the period's quarter with the next running number of the
    // year: the counts by column, then the other values given.
    void insertImported(const Period &period, const std::vector<qint64> &counts, db::Params values);

    QString numberColumn_;
    QList<db::ListColumn> countColumns_; // in summary order, "db" last
};

// The accession register: one row per accession batch (the copies sharing a gynyt).
class AccessionRegister : public GroupRegister {
public:
    enum Count { Vetel, Ajandek, Egyeb, Szak, Szepir, Ifj, Nemz, Helyism, Pieces, CountCount };

    AccessionRegister(db::Database &db, Dialogs &dialogs, const db::Clock &clock);

    // Takes the batch with the accession number into the register as one row of the period's
    // quarter. Gives the number of copies read, or nothing when nothing was read.
    std::optional<int> import(const Period &period, const QString &number);
    // The summary table as a printout.
    report::BandReport summaryPrintout(const Summary &summary, const Period &period) const;

protected:
    std::vector<qint64> rowCounts(const db::Row &row) const override;
};

// The withdrawal register: one row per discard list.
class WithdrawalRegister : public GroupRegister {
public:
    enum Count {
        Elhaszn,
        Elavulas,
        Folospld,
        Elveszett,
        Alellhiany,
        Vismajor,
        Szak,
        Szepir,
        Ifj,
        Nemz,
        Helyism,
        Pieces,
        CountCount
    };
    // The reasons of withdrawal, in the order of the register's reason columns.
    static const QStringList &reasons();

    WithdrawalRegister(db::Database &db, Dialogs &dialogs, const db::Clock &clock);

    // Takes the discard list into the register as one row of the period's quarter. Gives the
    // number of items read, or nothing when nothing was read.
    std::optional<int> import(const Period &period, const QString &number);
};

} // namespace kodrix
