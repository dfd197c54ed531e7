#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace kodrix::circulation {

// The document type of a periodical issue's loan.
inline const QString kPeriodical = QStringLiteral("Periodika");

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

// The literature category code of the loan history for a periodical's category; empty for
// any other text.
QString literatureCode(const QString &category);

// The designation of an issue in its loan row: "2024 év. 12. szám", "2024 év.  3-4. szám".
QString issueDesignation(const QString &year, int number, const QString &numberText);

// A text with its first apostrophe removed, as loan rows keep author and title.
QString withoutFirstApostrophe(QString text);
// A text with every apostrophe removed, as history rows keep them.
QString withoutApostrophes(QString text);

} // namespace kodrix::circulation
