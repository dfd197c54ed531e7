#pragma once

#include "band_report.h"
#include "circulation_context.h"
#include "loan_record.h"
#include "loan_reservations.h"
#include "loan_rules.h"
#include "reader_display.h"
#include "reader_search.h"
#include "reservation_notice.h"
#include "shown_reader.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace kodrix::circulation {

// The settings row as lending reads it when the window opens.
struct LendingSettings {
    LateFeeRule fee;
    QDate schoolYearEnd; // due date of "Tanév végéig"
    QString libraryName;
    QString settlement;
    QString address;
    QString phone;
};

// The work of the "K&ölcsönzés" page: finding the reader and the document, lending copies and
// periodical issues, renewing and taking back loans, setting loans aside, the late fee and the
// loan receipt. The page shows what this class holds after each command (the document panel,
// the loans, which commands can be used, where the cursor goes) and hands on what is typed.
class LendingDesk {
public:
    enum class DocumentBy { Barcode, InventoryNumber };
    enum class Focus { None, ReaderField, DocumentField, ReturnButton, RenewButton };
    struct Commands {
        bool lend = false;
        bool renew = false;
        bool giveBack = false;
        bool returnAll = false;
        bool renewAll = false;
        bool saveNote = false;
        bool browse = false;
    };

    LendingDesk(CirculationContext &ctx, ShownReader &reader);

    static const QString &helpText();
    static const QString &legendText();
    // The rule-setting values of the settings row.
    void readSettings();
    const LendingSettings &settings() const { return settings_; }
    // Messages for the status bar ("Kölcsönzés OK.").
    std::function<void(const QString &)> status;

    // Reader panel.
    // "Keresés": the first reader found is shown with his loans and his visit is recorded.
    bool findReader(SearchBy by, const QString &text);
    // "&<<" and "&>>": the previous or next reader of the search.
    bool stepReader(bool forward);
    // Entering the page: the shown reader is shown again with his loans.
    void enterPage();
    // "Fizet": the reminders counted for the late fee are settled.
    void settle();

    // Document panel.
    // " Keres": a copy on loan brings up its borrower; one free copy is shown and, with a
    // reader ready, lent at once; several copies are browsed; no copy tries a periodical issue.
    // `readerField` is the text of the reader field, as for "  K&ölcsönzés".
    void findDocument(DocumentBy by, const QString &text, const QString &readerField);
    // "<<" and ">>" through the copies found.
    void browse(bool forward);
    // " Mentés": the note of the copy of the document field.
    void saveNote(const QString &note);
    void noteEdited();

    // Loans panel.
    // "  K&ölcsönzés"; `readerField` is the text of the reader field, which must name a reader.
    bool lend(const QString &readerField);
    // A loan of the list chosen (clicked, or reached with the keyboard).
    void selectLoan(int row);
    void renew();
    void renewAll();
    void giveBack();
    void returnAll();
    // "Olvasónak félretéve" ticked or unticked for the selected loan. Ticking it prepares the
    // reservation notice to the reader, which the page sends (takeNotice).
    void setAside(bool on);
    std::optional<ReservationNotice::Notice> takeNotice() {
        return std::exchange(notice_, std::nullopt);
    }
    // The pause after a return is over.
    void endReturnPause();

    // " Nyomtat": the loan receipt of the shown reader.
    QStringList receiptLines() const;
    report::BandReport receipt() const;

    // What the page shows.
    const std::vector<Loan> &loans() const { return loans_; }
    // Grows whenever the loans were read again.
    int loansRevision() const { return loansRevision_; }
    int selectedLoan() const { return selected_; }
    const Loan *currentLoan() const;
    const std::optional<CopyView> &copy() const { return copy_; }
    QString documentText() const { return documentText_; }
    // Grows whenever the command changed the document field, which otherwise keeps what is typed.
    int documentRevision() const { return documentRevision_; }
    QString copyCountText() const { return copyCount_; }
    QString newDueText() const;
    QString dueText() const;
    bool lentBefore() const { return lentBefore_; }
    QString lateFeeText() const { return lateFee_; }
    bool isLate() const { return late_; }
    QString loanCountText() const;
    const Commands &commands() const { return commands_; }
    bool warning() const { return warning_; }
    bool returnPaused() const { return returnPaused_; }
    // Where the cursor goes after the last command; asking clears it.
    Focus takeFocus();

private:
    enum class LoanOrder { ByLoanDate, ByDueDate };

    void showReader(const Record &row);
    void loadLoans(LoanOrder order);
    void refreshLoans(LoanOrder order);
    void computeFee();
    void clearLoans();
    void clearDocument();
    void setDocumentText(const QString &text);
    void computeDue();
    void showCopyAt(int position);
    std::optional<CopyView> copyByBarcode(const QString &barcode);
    std::optional<Loan> loanOf(DocumentBy by, const QString &text);
    void showBorrowerOf(const Loan &loan);
    bool lendIssue(DocumentBy by, const QString &text);
    bool lendCopy(const QString &readerField, bool scanned);
    // The author for the history row: the copy shown in the document panel, when it is the
    // loan's copy.
    QString shownAuthorOf(const Loan &loan) const;
    QString titleOf(const Loan &loan) const;
    // The due date of a renewal from today; nothing when the copy cannot be lent any more.
    std::optional<QDate> renewalDue(const Loan &loan);
    void insertLoan(Loan &loan);
    // The history row of a lending or a renewal, unless the reader has one of this barcode today.
    void writeHistory(const Loan &loan, const QString &author, const QString &category,
                      bool renewal);
    // The literature category code of an issue loan; empty for other loans.
    QString categoryOf(const Loan &loan);
    // The loan chosen in the list, for renewing or taking back; without one the librarian is
    // told so. Either way the overdue warning stops.
    std::optional<Loan> loanToWorkOn();
    void takeBack(const Loan &loan);
    // Takes the loans back in one transaction, applying each one's reservation decision, with
    // the reader's visit and his settled fee; then the document panel is emptied.
    void takeBackAll(const std::vector<Loan> &loans,
                     const std::vector<LoanReservations::Decision> &decisions);
    void afterReturn();
    // Sets the reader's reminder count to 0 in the database (true when it was above 0); once
    // the transaction is stored, reminderSettled updates the shown reader.
    bool settleInDb();
    void reminderSettled(bool settled);
    void selectLoanById(qint64 id);
    // The loan just made becomes the chosen one, the copy on the page staying as it is: the
    // commands then act on the document shown.
    void markLoan(qint64 id);
    void loanButtons(bool on);

    CirculationContext &ctx_;
    ShownReader &reader_;
    ReaderDisplay display_;
    ReaderSearch search_;
    LoanReservations reservations_;
    LendingSettings settings_;

    std::vector<Loan> loans_;
    int loansRevision_ = 0;
    int selected_ = -1;
    db::Rows copies_;
    int copyPosition_ = -1;
    std::optional<CopyView> copy_;
    QString documentText_;
    int documentRevision_ = 0;
    QString copyCount_;
    std::optional<QDate> newDue_;
    bool lentBefore_ = false;
    QString lateFee_;
    bool late_ = false;
    Commands commands_;
    bool warning_ = false;
    bool returnPaused_ = false;
    Focus focus_ = Focus::None;
    std::optional<ReservationNotice::Notice> notice_;
};

} // namespace kodrix::circulation
