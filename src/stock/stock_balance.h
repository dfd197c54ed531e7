#pragma once

#include "band_report.h"
#include "group_registers.h"

#include <map>

namespace kodrix {

// The stock balance of the group registers (csoplkvossz): the quarterly closings of both
// registers, the annual closing over the closed quarters and the stock at the end of the year.
// Each closing is written whole in one transaction, and once: a second run is refused until
// its rows are deleted by hand.
class StockBalance : public PeriodTable {
public:
    static inline const QString kAccessions = QStringLiteral("Gyarapodás");
    static inline const QString kWithdrawals = QStringLiteral("Törlés");
    static inline const QString kQuarterNet = QStringLiteral("Összesen");
    static inline const QString kYearAccessions = QStringLiteral("Gyar. össz");
    static inline const QString kYearWithdrawals = QStringLiteral("Törlés össz");
    static inline const QString kYearNet = QStringLiteral("Év összesen");
    static inline const QString kStock = QStringLiteral("Állomány összesen");
    static inline const QString kGrandTotal = QStringLiteral("Mindösszesen");
    static inline const QString kTotalType = QStringLiteral("Összesen");

    static const QString &helpText();

    StockBalance(db::Database &db, Dialogs &dialogs, const db::Clock &clock);

    // Lists the balance rows of a quarter, or of the whole year (quarters first, then the
    // yearly rows) for quarter 0.
    void list(const Period &period) override;
    // Lists every row of a year in the order written.
    void listYear(int year);

    // The quarterly closing: accessions, withdrawals and their difference by document type,
    // 24 rows. False when nothing was written.
    bool closeQuarter(const Period &period);
    // The annual closing over the year's closed quarters, 27 rows.
    bool closeYear(int year);
    // The stock at the end of the year: the previous year's stock plus the year's net change.
    bool summarizeStock(int year);

    // The library's currency.
    QString currency();

    // The rows of the grid, printed.
    report::BandReport printout(int year) const;

private:
    struct Written {
        QString megn;
        QVariant nev;
        QVariant doktipus;
        BalanceFigures figures;
        QVariant pnem;
    };
    // Writes the rows of a closing together and says it is done.
    void write(int year, const std::vector<Written> &rows, const QString &done);
    // The number of the year's rows whose column holds the value.
    int countRows(int year, const QString &column, const QVariant &value);
    // The figures of the balance rows of a year with one label, by document type, and the
    // currency of the last of them.
    struct ByType {
        std::map<QString, BalanceFigures> figures;
        std::map<QString, QString> currency;
        QString lastCurrency;

        BalanceFigures figuresOf(const QString &type) const;
        QString currencyOf(const QString &type, const QString &fallback) const;
    };
    ByType rowsOf(int year, const QString &megn);
};

} // namespace kodrix
