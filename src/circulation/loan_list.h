#pragma once

#include "loan_record.h"
#include "loan_rules.h"

#include <vector>

namespace kodrix::circulation {

// The shown reader's loans as the lending page lists them, the one chosen in the list and the
// late fee they owe.
class LoanList {
public:
    const std::vector<Loan> &loans() const { return loans_; }
    bool empty() const { return loans_.empty(); }
    // Grows whenever the loans were read again.
    int revision() const { return revision_; }
    // The chosen loan; nothing when none is.
    const Loan *current() const;
    int currentRow() const { return current() ? current_ : -1; }

    // No loans, no fee.
    void clear();
    // The loans read again: the loan chosen before stays chosen when it is among them, else
    // the first is.
    void reset(std::vector<Loan> loans);
    void choose(int row) { current_ = row; }
    // The loan with the key becomes the chosen one, when it is listed.
    void mark(qint64 id);

    // The fee is shown once a loan is overdue.
    void computeFee(const LateFeeRule &rule, int reminders, const QDate &today);
    QString feeText() const { return fee_; }
    bool late() const { return late_; }

private:
    std::vector<Loan> loans_;
    int revision_ = 0;
    int current_ = -1;
    QString fee_;
    bool late_ = false;
};

} // namespace kodrix::circulation
