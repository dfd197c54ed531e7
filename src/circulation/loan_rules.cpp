/*
 * The lending rules as functions of plain values: due dates, late fees, refusals and questions,
 * renewals, issue designations and apostrophe removal. None of them touches the database; the
 * caller gathers the reader, copy and settings values into arguments or a LendingCase and shows
 * the returned message text. lendingRefusal and renewal build on dueDate, and lateFee builds on
 * daysLate.
 */
#include "loan_rules.h"

#include "circulation_messages.h"
#include "reader_record.h"
#include "value_text.h"
#include "vocabulary.h"

namespace kodrix::circulation {

std::optional<QDate> dueDate(const QString &lendingStatus, const QDate &today,
                             const QDate &schoolYearEnd) {
    const QString status = lendingStatus.trimmed();
    // If loanDays gives 21 for the status, the due date is 21 days from today. A school-year
    // status with no end date set gives nothing, as an unlendable status does.
    if (const auto days = vocab::loanDays(status)) return today.addDays(*days);
    if (status == vocab::kSchoolYear && schoolYearEnd.isValid()) return schoolYearEnd;
    return std::nullopt;
}

bool anyOverdue(const std::vector<QDate> &dueDates, const QDate &today) {
    for (const QDate &due : dueDates)
        if (due.isValid() && due < today) return true;
    return false;
}

double lateFee(const LateFeeRule &rule, const std::vector<QDate> &dueDates, int reminders,
               const QDate &today) {
    // Only a mode of exactly "n" charges per day. A unit of 50 with 3 reminders gives 150 in
    // another mode; in mode "n", two loans 4 and 6 days late give 10 × 50 = 500.
    if (rule.mode != QLatin1String("n")) return rule.unit * reminders;
    return rule.unit * double(daysLate(dueDates, today));
}

qint64 daysLate(const std::vector<QDate> &dueDates, const QDate &today) {
    qint64 days = 0;
    for (const QDate &due : dueDates)
        if (due.isValid() && due < today) days += due.daysTo(today);
    return days;
}

QString lendingQuestion(int held, const QString &loanLimitText, const QString &titleHeld) {
    bool numeric = false;
    const int limit = loanLimitText.trimmed().toInt(&numeric);
    // A limit that is not a number, or not above zero, is never checked. With a limit of 5,
    // holding 5 already asks. The limit question comes before the same-title one.
    if (numeric && limit > 0 && held >= limit) return msg::kOverLoanLimit.arg(held).arg(limit);
    if (!titleHeld.isEmpty()) return msg::kTitleHeld.arg(titleHeld);
    return QString();
}

bool mayBorrow(const QString &readerCategory) {
    return readerCategory != kRegisteredMember;
}

bool allowsLoans(const QString &loanLimitText) {
    // Only the exact text "0" forbids loans; " 0" or "00" still allows them.
    return loanLimitText != QLatin1String("0");
}

QString lendingRefusal(const LendingCase &c, const QDate &today) {
    if (!c.readerReady) return msg::kChooseReaderFirst;
    if (!c.due) return msg::kNotLendable;
    if (!c.copyShown) return msg::kNoDocument;
    if (c.copyBarcode.isEmpty()) return msg::kCopyWithoutBarcode;
    if (c.copyType == QLatin1String("AV")) {
        if (!c.readerAv) return msg::kNoAvLending;
        // The registration is compared as text with the date text of 365 days ago, so an empty
        // registration always refuses.
        if (c.readerAvSince.trimmed() < db::dateText(today.addDays(-365)))
            return msg::kAvLendingLapsed;
    }
    // The reader field is checked only after the copy and AV checks pass.
    if (c.readerField.trimmed().isEmpty()) return msg::kChooseReader;
    if (!c.readerFieldKnown) return msg::kNoSuchReader;
    // The same copy is never lent twice (a second press of the button, a stale panel).
    if (c.copyOnLoan) return msg::kAlreadyLent;
    return QString();
}

QString issueLendingRefusal(bool readerReady, const QString &issueBarcode, bool onLoan) {
    if (!readerReady) return msg::kChooseReaderFirst;
    if (issueBarcode.trimmed().isEmpty()) return msg::kIssueWithoutBarcode;
    if (onLoan) return msg::kAlreadyLent;
    return QString();
}

Renewal renewal(int renewals, const std::optional<QString> &copyStatus, const QDate &today,
                const QDate &schoolYearEnd, const QDate &currentDue) {
    // The renewal count is checked before the status, so a loan at the limit is refused even when
    // its copy is lendable.
    if (renewals >= kMaxRenewals) return {std::nullopt, msg::kNoMoreRenewals};
    // A copy whose status no longer allows lending (on order, discarded) keeps its date.
    const auto due = copyStatus ? dueDate(*copyStatus, today, schoolYearEnd)
                                : std::optional(today.addDays(kUncataloguedRenewalDays));
    if (!due) return {std::nullopt, msg::kNotLendable};
    // Renewed on the day of lending, the loan would use up a renewal for nothing.
    if (currentDue.isValid() && *due <= currentDue)
        return {std::nullopt, msg::kRenewalChangesNothing};
    return {due, QString()};
}

QString issueDesignation(const QString &year, int number, const QString &numberText) {
    QString out;
    if (!year.trimmed().isEmpty()) out = year.trimmed() + QStringLiteral(" év. ");
    // A number above 0 wins over the number text. A blank year with number 5 gives "5. szám", and
    // all three blank give empty text.
    if (number > 0)
        out += QString::number(number) + QStringLiteral(". szám");
    else if (!numberText.trimmed().isEmpty())
        out += QLatin1Char(' ') + numberText.trimmed() + QStringLiteral(". szám");
    return out;
}

QString withoutFirstApostrophe(QString text) {
    // Only the first apostrophe goes: "O'Neil's" becomes "ONeil's".
    const int at = text.indexOf(QLatin1Char('\''));
    if (at >= 0) text.remove(at, 1);
    return text;
}

QString withoutApostrophes(QString text) {
    return text.remove(QLatin1Char('\''));
}

} // namespace kodrix::circulation
