#include "loans_panel.h"

#include "circulation_messages.h"
#include "dialogs.h"
#include "lending_texts.h"

namespace kodrix::circulation {

using Focus = LendingView::Focus;

void LoansPanel::select(int row) {
    state_.begin();
    choose(row);
}

void LoansPanel::choose(int row) {
    if (row < 0 || row >= int(loans_.loans().size())) return;
    loans_.choose(row);
    LendingView::Commands &can = state_.commands;
    can.renew = can.giveBack = can.renewAll = can.returnAll = true;
    can.browse = false;
    document_.showLoan(*loans_.current());
}

std::optional<Loan> LoansPanel::loanToWorkOn() {
    state_.warning = false;
    if (!loans_.current()) {
        ctx_.dialogs.message(msg::kNoDocument);
        return std::nullopt;
    }
    return *loans_.current();
}

std::vector<std::optional<QDate>> LoansPanel::renewLoans(const std::vector<Loan> &loans) {
    auto dues = work_.renew(loans, document_.copy());
    document_.setText(QString());
    loans_.refresh(LoanOrder::ByLoanDate);
    return dues;
}

// A renewal disables its button, which would pass the cursor on to the return button: the next
// scan's Enter would then return a book. The cursor waits for the next scan instead.
void LoansPanel::renew() {
    state_.begin();
    state_.focus = Focus::DocumentField;
    const std::optional<Loan> chosen = loanToWorkOn();
    if (!chosen) return;
    if (const auto due = renewLoans({*chosen}).front()) {
        document_.setNewDue(due);
        state_.commands.renew = false;
    }
}

void LoansPanel::renewAll() {
    state_.begin();
    state_.focus = Focus::DocumentField;
    state_.warning = false;
    if (loans_.empty()) {
        ctx_.dialogs.message(msg::kNoLoans);
        return;
    }
    renewLoans(loans_.loans());
    state_.commands.renewAll = false;
}

bool LoansPanel::takeBack(const std::vector<Loan> &loans) {
    const bool reserved = work_.takeBack(loans, document_.copy());
    document_.returned();
    loans_.refresh(LoanOrder::ByLoanDate);
    if (loans_.empty()) state_.loanCommands(false, false);
    return reserved;
}

void LoansPanel::giveBack() {
    state_.begin();
    // The cursor waits for the next scan: left on a button, the scan's Enter would press it.
    state_.focus = Focus::DocumentField;
    const std::optional<Loan> chosen = loanToWorkOn();
    if (!chosen) return;
    const bool reserved = takeBack({*chosen});
    state_.status = returnedText(*chosen, reserved);
    // A second press must not take back the next loan of the list at once.
    state_.commands.giveBack = false;
    state_.returnPaused = true;
}

void LoansPanel::endReturnPause() {
    state_.begin();
    state_.returnPaused = false;
    state_.commands.giveBack = !loans_.empty();
}

void LoansPanel::returnAll() {
    state_.begin();
    state_.focus = Focus::DocumentField;
    state_.warning = false;
    const size_t count = loans_.loans().size();
    if (count >= 1 && count < 10 &&
        ctx_.dialogs.ask(msg::kReturnAllQuestion) == Dialogs::Answer::Yes) {
        takeBack(loans_.loans());
        state_.commands.returnAll = false;
        return;
    }
    work_.settleReminders();
    loans_.computeFee();
}

void LoansPanel::setAside(bool on) {
    state_.begin();
    state_.focus = Focus::DocumentField;
    const Loan *current = loans_.current();
    if (!current || current->elteve == on) return;
    if (on) {
        state_.notice = work_.setAside(*current);
        if (!state_.notice) state_.status = msg::kNoNoticeAddress;
    } else {
        work_.backToRunning(*current, document_.copy());
    }
    loans_.refresh(LoanOrder::ByLoanDate);
}

} // namespace kodrix::circulation
