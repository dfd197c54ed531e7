#pragma once

#include "circulation_context.h"
#include "issue_store.h"
#include "loan_copies.h"
#include "loan_reservations.h"
#include "loan_rules.h"
#include "loan_store.h"
#include "reader_store.h"
#include "reservation_notice.h"
#include "shown_reader.h"

namespace kodrix::circulation {

// The loan routines of the shown reader, each once: lending a copy or an issue, renewing and
// taking back loans (one loan or all of them alike), setting a loan aside and back, settling
// his reminders. Each stores its rows in one transaction. The copy of the document panel,
// when it is a loan's copy, gives the loan's title for its reservations and its author for
// the history.
class LoanWork {
public:
    LoanWork(CirculationContext &ctx, ShownReader &reader);

    // The lending terms of the settings row, as the window opens.
    void readTerms();
    const LoanTerms &terms() const { return terms_; }

    LoanStore &loans() { return loans_; }
    LoanCopies &copies() { return copies_; }
    periodicals::IssueStore &issues() { return issues_; }
    ReaderStore &readers() { return readers_; }
    // A copy or a loan has the barcode.
    bool isDocumentCode(const QString &code);

    // Lends the copy of the document panel until `due` (nothing: its status allows no
    // lending) to the reader the reader field names, unless the rules refuse it; the refusal
    // is said. The borrower's reservation of its title goes; for a scanned copy also his
    // reservation of exactly its main title.
    struct Lent {
        qint64 loan = 0;
        bool reservationCleared = false;
    };
    std::optional<Lent> lendCopy(const std::optional<CopyView> &copy,
                                 const std::optional<QDate> &due, const QString &readerField,
                                 bool scanned);
    // Lends the issue found for a week and marks it with the borrower; nothing when not
    // exactly one issue of a known periodical was found, or when the rules refuse (said).
    std::optional<qint64> lendIssue(const std::vector<periodicals::Issue> &found);

    // Renews each loan: the earliest reservation of its title is settled (the librarian asked
    // where needed) and a refusal said; then the renewals are stored with the reminders
    // settled. The new due date of each loan, nothing for one not renewed.
    std::vector<std::optional<QDate>> renew(const std::vector<Loan> &loans,
                                            const std::optional<CopyView> &shown);
    // Takes each loan back with its reservation decision; the reader's visit is recorded and
    // his reminders settled. With the fee counted by the day, the fee of late loans is asked
    // about: unpaid, it is added to the reader's debt. True when a reservation waits for one
    // of them (it is to be set aside).
    bool takeBack(const std::vector<Loan> &loans, const std::optional<CopyView> &shown);
    // The shown reader's debt of unpaid late fees.
    double debt() const;
    // "Fizet": the late fee shown (`fee`) and the debt are settled after the librarian's
    // question, the reminders counted for the fee with them. What was paid; nothing when
    // nothing was owed or the librarian said no.
    std::optional<double> settle(double fee);
    // What the librarian is asked before lending the reader one more document; empty for
    // nothing.
    QString lendingQuestion(const std::optional<CopyView> &copy);

    // Sets the loan aside; the reservation notice to send its reader, nothing when he has no
    // e-mail address.
    std::optional<ReservationNotice::Notice> setAside(const Loan &loan);
    // Set aside no more: the loan runs from today as lent again.
    void backToRunning(Loan loan, const std::optional<CopyView> &shown);

    // The reminders counted for the late fee are settled.
    void settleReminders();

private:
    // The reminder count goes to 0 in the database (true when it was above 0); once the
    // transaction is stored, remindersCleared updates the shown reader.
    bool clearReminders();
    void remindersCleared(bool cleared);
    // The reader's debt as stored now, also in the shown reader's row.
    void storeDebt(double amount);
    // The history row of a lending or a renewal, unless the reader has one of this barcode
    // today.
    void writeHistory(const Loan &loan, const QString &author, const QString &category,
                      bool renewal);
    // The literature category code of an issue loan; empty for other loans.
    QString categoryOf(const Loan &loan);
    Loan newLoan() const;
    LendingCase lendingCase(const std::optional<CopyView> &copy, const std::optional<QDate> &due,
                            const QString &readerField);

    CirculationContext &ctx_;
    ShownReader &reader_;
    LoanTerms terms_;
    LoanStore loans_;
    LoanCopies copies_;
    periodicals::IssueStore issues_;
    ReaderStore readers_;
    LoanReservations reservations_;
};

} // namespace kodrix::circulation
