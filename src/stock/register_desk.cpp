/*
 * Drives the period register windows: the base page, the grouped registers with a summary, and the
 * accession, withdrawal and balance desks. take() stores the input and clears the one-shot view
 * flags. Each command reads the period from the typed year and quarter through Period::read and
 * works on its PeriodTable or derived register. It records in view_ which cell is current and
 * raises rowsRevision when the grid must reread. The derived desks own their register and hand it
 * to the base by reference.
 */
#include "register_desk.h"

#include "dialogs.h"
#include "grid_print.h"
#include "list_model.h"

namespace kodrix {

// A page

RegisterDesk::RegisterDesk(Dialogs &dialogs, PeriodTable &table, QString helpText)
    : dialogs_(dialogs), table_(table), helpText_(std::move(helpText)) {}

void RegisterDesk::take(const RegisterInput &typed) {
    input_ = typed;
    view_.scrollToCurrent = false;
    view_.editCurrent = false;
    view_.selectNumber = false;
}

RegisterView RegisterDesk::view() const {
    return view_;
}

std::optional<Period> RegisterDesk::period() {
    return Period::read(dialogs_, input_.year, input_.quarter);
}

void RegisterDesk::reread() {
    ++view_.rowsRevision;
    // A negative row or column from the input, as when nothing is selected, becomes 0.
    view_.currentRow = std::max(0, input_.row);
    view_.currentColumn = std::max(0, input_.column);
}

void RegisterDesk::showLastRow(const Period &period) {
    table_.list(period);
    ++view_.rowsRevision;
    view_.currentRow = table_.editor().rowCount() - 1;
    view_.currentColumn = 0;
    view_.scrollToCurrent = true;
}

void RegisterDesk::listRows() {
    reread();
    // reread() runs before the period is read, so the grid rereads even when the period is
    // refused.
    if (const auto p = period()) table_.list(*p);
}

void RegisterDesk::addRow() {
    const auto p = period();
    if (!p) return;
    // The period is listed again only when no rows are pending, so the blank row joins the rows
    // already being edited.
    if (!table_.editor().hasPendingRows()) table_.list(*p);
    table_.editor().append(QVariant());
    ++view_.rowsRevision;
    view_.currentRow = table_.editor().rowCount() - 1;
    view_.currentColumn = 0;
    view_.scrollToCurrent = true;
    view_.editCurrent = true;
}

void RegisterDesk::saveRows() {
    reread();
    table_.saveRows();
}

void RegisterDesk::deleteRow() {
    // With no row selected, nothing is deleted and the view is left as it was.
    if (input_.row < 0) return;
    reread();
    table_.removeRow(input_.row);
}

void RegisterDesk::showHelp() {
    dialogs_.message(helpText_);
}

bool RegisterDesk::save() {
    saveRows();
    // Reports success only if nothing is left pending after the save.
    return !hasPendingRows();
}

// A register with its summary

GroupRegisterDesk::GroupRegisterDesk(Dialogs &dialogs, GroupRegister &groupRegister)
    : RegisterDesk(dialogs, groupRegister, GroupRegister::helpText()), register_(groupRegister) {}

RegisterView GroupRegisterDesk::view() const {
    RegisterView v = RegisterDesk::view();
    // The view points at summary_, so it stays valid only while the desk lives; summaryRevision
    // tells the window when to read it again.
    v.summary = &summary_;
    return v;
}

void GroupRegisterDesk::summarize() {
    reread();
    const auto p = period();
    if (!p) return;
    summary_ = register_.summary(*p);
    ++view_.summaryRevision;
    register_.list(*p);
}

// Accessions

AccessionDesk::AccessionDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock)
    : AccessionDesk(dialogs, std::make_unique<AccessionRegister>(db, dialogs, clock)) {}

AccessionDesk::AccessionDesk(Dialogs &dialogs, std::unique_ptr<AccessionRegister> accessions)
    : GroupRegisterDesk(dialogs, *accessions), accessions_(std::move(accessions)) {}

RegisterView AccessionDesk::view() const {
    RegisterView v = GroupRegisterDesk::view();
    // A quarter of 0, or a quarter text that is not a number, disables register printing, in line
    // with registerPrintout() refusing quarter 0.
    v.canPrintRegister = input_.quarter.toInt() != 0;
    return v;
}

void AccessionDesk::importBatch() {
    const auto p = period();
    if (!p) return;
    const auto copies = accessions_->import(*p, input_.number);
    if (!copies) return;
    view_.importedCount = QString::number(*copies) + QStringLiteral(" db");
    // A batch of zero copies still shows its count, but only copies bring the last row into view.
    if (*copies > 0) showLastRow(*p);
    // selectNumber asks the window to select the number field after every import that ran.
    view_.selectNumber = true;
}

std::optional<report::BandReport> AccessionDesk::registerPrintout() {
    const auto p = period();
    if (!p || p->quarter == 0) return std::nullopt;
    report::GridPrint options;
    options.title = QStringLiteral("Csoportos leltárkönyv Gyarapodás  %1. %2. negyedév")
                        .arg(p->year)
                        .arg(p->quarter);
    options.orientation = report::Orientation::Landscape;
    options.pointSize = 7;
    // The grid's rows as the grid shows them.
    ListModel shown(rows());
    shown.setAmountColumns({QStringLiteral("ar")});
    return report::gridReport(shown, options);
}

std::optional<report::BandReport> AccessionDesk::summaryPrintout() {
    const auto p = period();
    if (!p) return std::nullopt;
    // The summary is recomputed for the printout and published to the view as well.
    summary_ = accessions_->summary(*p);
    ++view_.summaryRevision;
    return accessions_->summaryPrintout(summary_, *p);
}

// Withdrawals

WithdrawalDesk::WithdrawalDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock)
    : WithdrawalDesk(dialogs, std::make_unique<WithdrawalRegister>(db, dialogs, clock)) {}

WithdrawalDesk::WithdrawalDesk(Dialogs &dialogs, std::unique_ptr<WithdrawalRegister> withdrawals)
    : GroupRegisterDesk(dialogs, *withdrawals), withdrawals_(std::move(withdrawals)) {}

void WithdrawalDesk::importList() {
    const auto p = period();
    if (!p) return;
    const auto items = withdrawals_->import(*p, input_.number);
    // Unlike an accession import, zero items also leave the number field unselected.
    if (!items || *items == 0) return;
    showLastRow(*p);
    view_.selectNumber = true;
}

// Stock balance

BalanceDesk::BalanceDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock)
    : BalanceDesk(dialogs, std::make_unique<StockBalance>(db, dialogs, clock)) {}

BalanceDesk::BalanceDesk(Dialogs &dialogs, std::unique_ptr<StockBalance> balance)
    : RegisterDesk(dialogs, *balance, StockBalance::helpText()), balance_(std::move(balance)) {}

void BalanceDesk::closeQuarter() {
    reread();
    const auto p = period();
    // The period or year is listed again only when closing or summarizing reports success.
    if (p && balance_->closeQuarter(*p)) balance_->list(*p);
}

void BalanceDesk::closeYear() {
    reread();
    const auto p = period();
    if (p && balance_->closeYear(p->year)) balance_->listYear(p->year);
}

void BalanceDesk::summarizeStock() {
    reread();
    const auto p = period();
    if (p && balance_->summarizeStock(p->year)) balance_->listYear(p->year);
}

std::optional<report::BandReport> BalanceDesk::printout() {
    const auto p = period();
    if (!p) return std::nullopt;
    return balance_->printout(p->year);
}

} // namespace kodrix
