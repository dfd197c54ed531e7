#pragma once

#include "band_report.h"
#include "group_registers.h"
#include "stock_balance.h"

#include <memory>
#include <optional>

namespace kodrix {

// What the librarian has typed on a page of the group registers.
struct RegisterInput {
    QString year, quarter; // the two spin fields, as typed
    QString number;        // the accession number or discard list to import
    int row = -1;          // the grid's current cell
    int column = 0;
};

// What a page of the group registers shows.
struct RegisterView {
    // Grows whenever the grid's rows were read again; the current cell then moves to
    // `currentRow` (clamped to the rows there are) and `currentColumn`.
    int rowsRevision = 0;
    int currentRow = -1;
    int currentColumn = 0;
    bool scrollToCurrent = false;
    bool editCurrent = false; // a new row: its first cell opens for typing
    // The register's summary by document type; `summaryRevision` grows with each new one.
    const Summary *summary = nullptr;
    int summaryRevision = 0;
    QString importedCount; // the copies the last accession import read
    bool canPrintRegister = false;
    bool selectNumber = false; // the number typed stays selected for the next one
};

// A page of the group registers: a register table of a year or quarter in an editable grid,
// the commands on the grid ("Lista", "Új tétel", "Mentés", "Törlés", "Súgó"), and the page's
// own commands in the classes below. The table does the work on the database; the page shows
// view() after each command.
class RegisterDesk {
public:
    virtual ~RegisterDesk() = default;

    db::ListEditor &rows() { return table_.editor(); }
    bool hasPendingRows() const { return table_.editor().hasPendingRows(); }

    void take(const RegisterInput &typed);
    virtual RegisterView view() const;
    // The captions of the page's summary table; none for a page without one.
    virtual QStringList summaryCaptions() const { return {}; }

    void listRows();
    void addRow();
    void saveRows();
    void deleteRow();
    void showHelp();
    // Stores what is typed; true when nothing is left unsaved.
    bool save();

protected:
    RegisterDesk(Dialogs &dialogs, PeriodTable &table, QString helpText);
    // The two spin fields, read as text so that a half-typed value is said, not guessed.
    std::optional<Period> period();
    // The grid reads its rows again after the command, keeping the current cell.
    void reread();
    // Lists the period again and makes its last row the current one.
    void showLastRow(const Period &period);

    Dialogs &dialogs_;
    RegisterInput input_;
    RegisterView view_;

private:
    PeriodTable &table_;
    QString helpText_;
};

// "Gyarapodás" and "Törlés": a register with its summary by document type.
class GroupRegisterDesk : public RegisterDesk {
public:
    void summarize();
    RegisterView view() const override;
    QStringList summaryCaptions() const override { return register_.summaryCaptions(); }

protected:
    GroupRegisterDesk(Dialogs &dialogs, GroupRegister &groupRegister);

    GroupRegister &register_;
    Summary summary_;
};

// "Gyarapodás": the accession register, the import of an accession batch, the printouts.
class AccessionDesk : public GroupRegisterDesk {
public:
    AccessionDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock);

    AccessionRegister &accessions() { return *accessions_; }
    RegisterView view() const override;

    void importBatch();
    // The grid of the quarter as printed; nothing for a whole year or a wrong period.
    std::optional<report::BandReport> registerPrintout();
    std::optional<report::BandReport> summaryPrintout();

private:
    AccessionDesk(Dialogs &dialogs, std::unique_ptr<AccessionRegister> accessions);
    std::unique_ptr<AccessionRegister> accessions_;
};

// "Törlés": the withdrawal register and the import of a discard list.
class WithdrawalDesk : public GroupRegisterDesk {
public:
    WithdrawalDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock);

    void importList();

private:
    WithdrawalDesk(Dialogs &dialogs, std::unique_ptr<WithdrawalRegister> withdrawals);
    std::unique_ptr<WithdrawalRegister> withdrawals_;
};

// "Állománymérleg": the quarterly and annual closings, the stock summary, the printed balance.
class BalanceDesk : public RegisterDesk {
public:
    BalanceDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock);

    void closeQuarter();
    void closeYear();
    void summarizeStock();
    std::optional<report::BandReport> printout();

private:
    BalanceDesk(Dialogs &dialogs, std::unique_ptr<StockBalance> balance);
    std::unique_ptr<StockBalance> balance_;
};

} // namespace kodrix
