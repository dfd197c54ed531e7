#pragma once

#include "circulation_context.h"
#include "document_panel.h"
#include "lending_state.h"
#include "loan_list.h"
#include "loan_work.h"

#include <optional>
#include <vector>

namespace kodrix::circulation {

// The commands on the shown reader's loans: choosing one, renewing one or all, taking one or
// all back, setting one aside for its reader.
class LoansPanel {
public:
    LoansPanel(CirculationContext &ctx, LoanWork &work, DocumentPanel &document, LoanList &loans,
               LendingState &state)
        : ctx_(ctx), work_(work), document_(document), loans_(loans), state_(state) {}

    // A loan of the list chosen (clicked, or reached with the keyboard).
    void select(int row);
    // The same without starting a command: after a lending, or for a copy found on loan.
    void choose(int row);
    void renew();
    void renewAll();
    void giveBack();
    void returnAll();
    // "Olvasónak félretéve" ticked or unticked for the chosen loan. Ticking it prepares the
    // reservation notice to the reader, which the page sends.
    void setAside(bool on);
    // The pause after a return is over.
    void endReturnPause();

private:
    using LoanOrder = LoanStore::Order;

    // The loan chosen in the list, for renewing or taking back; without one the librarian is
    // told so. Either way the overdue warning stops.
    std::optional<Loan> loanToWorkOn();
    std::vector<std::optional<QDate>> renewLoans(const std::vector<Loan> &loans);
    // True when a reservation waits for one of them.
    bool takeBack(const std::vector<Loan> &loans);

    CirculationContext &ctx_;
    LoanWork &work_;
    DocumentPanel &document_;
    LoanList &loans_;
    LendingState &state_;
};

} // namespace kodrix::circulation
