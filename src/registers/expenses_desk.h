#pragma once

#include "band_report.h"

#include <QDate>
#include <QStringList>
#include <array>
#include <optional>

namespace kodrix {

class Dialogs;
class ExpenseStore;
namespace db {
class Clock;
}

// The totals of the expenses register, as its totals grid shows them: the five document
// types, their sum ("Dok össz."), the invoice totals ("Szla össz.") and the five gift columns.
using ExpenseTotals = std::array<qint64, 12>;

// The expenses register "Dokumentum beszerzések számla- és kiadásnyilvántartása": the invoices
// of a year in a grid, new rows numbered within the year chosen, the totals, the printout and
// the text list kiadasok.txt.
class ExpensesDesk {
public:
    ExpensesDesk(ExpenseStore &store, Dialogs &dialogs, const db::Clock &clock, QString workDir);

    static const QStringList &totalCaptions();

    // "&Lista": the invoices of the year.
    void list(int year);
    // " Ú&j": a new row dated today, numbered after the greatest number of the year chosen;
    // the list then shows every invoice from that year on. Returns the new row's line.
    int add(int year);
    // " &Mentés", and leaving a row in the grid: stores the row when it holds typing. False
    // (and said why) when a typed value is refused.
    bool save(int row);
    // " &Törlés": at once, without a question.
    void remove(int row);
    // "&Összesen": sums of the rows listed, each counting only amounts above 0.
    void computeTotals();
    const std::optional<ExpenseTotals> &totals() const { return totals_; }
    // "Lista mentése": writes kiadasok.txt into the working folder and names it.
    void saveText();
    QStringList textLines() const;
    // "&Nyomtat": the printed list of the rows loaded.
    report::BandReport printout() const;

    // The sequence number a new invoice of the year gets.
    qint64 nextNumber(int year);

private:
    ExpenseStore &store_;
    Dialogs &dialogs_;
    const db::Clock &clock_;
    QString workDir_;
    std::optional<ExpenseTotals> totals_;
};

} // namespace kodrix
