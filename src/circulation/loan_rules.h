#pragma once

#include "vocabulary.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace kodrix::circulation {

// An issue is lent for a week; renewing a loan whose barcode belongs to no catalogued copy
// gives three days.
constexpr int kIssueLoanDays = 7;
constexpr int kUncataloguedRenewalDays = 3;
// A loan is renewed at most this many times.
constexpr int kMaxRenewals = 254;

// The due date of a copy lent or renewed today, by the copy's lending status; nothing for a
// copy that cannot be lent (on order, being processed, marked for discard or discarded, an
// unknown status). "Tanév végéig" runs to the end of the school year of the settings row,
// nothing when that date is not set.
std::optional<QDate> dueDate(const QString &lendingStatus, const QDate &today,
                             const QDate &schoolYearEnd);

// The late fee of a reader. Mode "n" charges the unit per day and item overdue; any other
// mode charges the unit per reminder sent since the last settlement.
struct LateFeeRule {
    QString mode = QStringLiteral("n");
    double unit = 0;
};
double lateFee(const LateFeeRule &rule, const std::vector<QDate> &dueDates, int reminders,
               const QDate &today);
// True when at least one of the due dates lies before today.
bool anyOverdue(const std::vector<QDate> &dueDates, const QDate &today);

// The lending terms of the settings row: the late fee and the end of the school year, the due
// date of "Tanév végéig".
struct LoanTerms {
    LateFeeRule fee;
    QDate schoolYearEnd;
};

// A member only registered is told, when he is shown, that he may not borrow.
bool mayBorrow(const QString &readerCategory);
// Nothing is looked up for lending to a reader whose category allows no loans (its loan limit
// is "0").
bool allowsLoans(const QString &loanLimitText);

// What lending the copy of the document panel depends on.
struct LendingCase {
    bool readerReady = false; // a stored reader with a barcode is at the desk
    std::optional<QDate> due; // the copy's due date; nothing when its status allows no lending
    bool copyShown = false;   // a copy is in the document panel
    QString copyBarcode;
    QString copyType;
    bool readerAv = false;         // the reader's AV right
    QString readerAvSince;         // the day of his AV registration as stored (avbeir)
    QString readerField;           // the text of the reader field
    bool readerFieldKnown = false; // a reader has the barcode of the reader field
    bool copyOnLoan = false;       // the copy is lent already
};
// Why the copy may not be lent, the first reason in the order the librarian is told; empty
// when it may. The AV right runs for 365 days from the registration.
QString lendingRefusal(const LendingCase &c, const QDate &today);

// Why an issue may not be lent; empty when it may. It goes to the reader at the desk only,
// and never twice.
QString issueLendingRefusal(bool readerReady, const QString &issueBarcode, bool onLoan = false);

// A renewal from today: its due date, or why there is none (the loan then keeps its date). At
// most kMaxRenewals renewals; the copy's status gives the date as for a lending, and a
// barcode of no catalogued copy (copyStatus nothing) three days.
struct Renewal {
    std::optional<QDate> due;
    QString refusal;
};
// A renewal that would not move the current due date later is refused.
Renewal renewal(int renewals, const std::optional<QString> &copyStatus, const QDate &today,
                const QDate &schoolYearEnd, const QDate &currentDue = QDate());

// The days the loans are late today, summed (0 for none).
qint64 daysLate(const std::vector<QDate> &dueDates, const QDate &today);

// What the librarian is asked before lending one more document to a reader who holds `held`
// (with `titleHeld` the same title already), when his category's loan limit (its text, as
// shown) is reached; empty when nothing needs asking. The librarian decides.
QString lendingQuestion(int held, const QString &loanLimitText, const QString &titleHeld);

// The designation of an issue in its loan row: "2024 év. 12. szám", "2024 év.  3-4. szám".
QString issueDesignation(const QString &year, int number, const QString &numberText);

// A text with its first apostrophe removed, as loan rows keep author and title.
QString withoutFirstApostrophe(QString text);
// A text with every apostrophe removed, as history rows keep them.
QString withoutApostrophes(QString text);

} // namespace kodrix::circulation
