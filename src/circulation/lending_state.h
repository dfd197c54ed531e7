#pragma once

#include "lending_view.h"

namespace kodrix::circulation {

// What the lending page's commands leave behind for the page beside the reader, the document
// and the loans: which commands can be used, where the cursor goes, the status line.
struct LendingState {
    LendingView::Commands commands;
    bool warning = false;
    bool returnPaused = false;
    LendingView::Focus focus = LendingView::Focus::None;
    std::optional<QString> status;
    std::optional<QString> readerField;
    std::optional<SearchBy> readerBy;
    std::optional<ReservationNotice::Notice> notice;
    bool printReceipt = false;

    // Every command starts with no focus, status or notice of its own.
    void begin() {
        focus = LendingView::Focus::None;
        status.reset();
        notice.reset();
        readerField.reset();
        readerBy.reset();
        printReceipt = false;
    }
    // "  K&ölcsönzés", and the commands on the loans.
    void loanCommands(bool lend, bool loans) {
        commands.lend = lend;
        commands.renew = commands.giveBack = commands.returnAll = commands.renewAll = loans;
    }
};

} // namespace kodrix::circulation
