#pragma once

#include "loan_record.h"
#include "reader_search.h"
#include "reservation_notice.h"

#include <optional>
#include <vector>

namespace kodrix::circulation {

class ShownReader;

// What the "K&ölcsönzés" page shows after a command of its desk.
struct LendingView {
    // Where the cursor goes after the command.
    enum class Focus { None, ReaderField, DocumentField, ReturnButton };
    // The commands that can be used.
    struct Commands {
        bool lend = false;
        bool renew = false;
        bool giveBack = false;
        bool returnAll = false;
        bool renewAll = false;
        bool saveNote = false;
        bool browse = false;
        bool setAside = false;   // "Olvasónak félretéve": a loan is chosen
        bool readerWork = false; // "Fizet", " Nyomtat" and the postal buttons: a stored reader
    };
    // The reader panel, from the reader the pages share.
    struct Reader {
        QString nev;
        QString szulido;
        QString osztaly;
        QString cim;
        QString nyilvszam;
        QString beirdatum;
        QString fogl;
        QString megj;
        QString loanLimit;
        QString keskod;
        bool av = false;
    };

    Reader reader;
    // The reader field and its search choice take these after the command, when given.
    std::optional<QString> readerField;
    std::optional<SearchBy> readerBy;
    QString lateFee;
    QString debt; // unpaid late fees of earlier returns
    bool late = false;

    // The document panel. The document field and the copy's note take these only when
    // documentRevision grew; otherwise they keep what is typed.
    QString documentText;
    int documentRevision = 0;
    std::optional<CopyView> copy;
    QString copyCount;
    QString newDue;
    QString due;
    bool lentBefore = false;

    // The loans panel. The grid is filled again only when loansRevision grew: a reset under a
    // click would lose the row pressed, and with it the double click.
    std::vector<Loan> loans;
    int loansRevision = 0;
    int selectedLoan = -1; // none
    bool setAside = false; // the chosen loan is set aside
    QString loanCount;
    bool warning = false; // the copy shown is on loan: the warning blinks
    bool returnPaused = false;

    Commands can;
    Focus focus = Focus::None;
    // The status line after the command; nothing leaves it as it is.
    std::optional<QString> status;
    // A reservation notice the page sends.
    std::optional<ReservationNotice::Notice> notice;
    // A late fee was paid: the receipt with the payment is printed.
    bool printReceipt = false;

    const Loan *currentLoan() const;
};

LendingView::Reader readerPanel(const ShownReader &reader);

} // namespace kodrix::circulation
