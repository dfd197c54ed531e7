#pragma once

#include "lending_view.h"
#include "loan_work.h"

#include <vector>

namespace kodrix::circulation {

// The shown reader's loans as the lending page lists them, the one chosen in the list and the
// late fee they owe.
class LoanList {
public:
    LoanList(LoanWork &work, const ShownReader &reader, const QDate &today)
        : work_(work), reader_(reader), today_(today) {}

    // The list's part of the page's view.
    void show(LendingView &view) const;

    const std::vector<Loan> &loans() const { return loans_; }
    bool empty() const { return loans_.empty(); }
    // The chosen loan; nothing when none is.
    const Loan *current() const;

    // No loans, no fee.
    void clear();
    // The reader's loans read again: the loan chosen before stays chosen when it is among
    // them, else the first is.
    void refresh(LoanStore::Order order);
    void choose(int row) { current_ = row; }
    // The loan with the key becomes the chosen one, when it is listed.
    void mark(qint64 id);
    // The fee is shown once a loan is overdue.
    void computeFee();
    // The late fee shown; 0 when none.
    double fee() const { return feeAmount_; }

private:
    LoanWork &work_;
    const ShownReader &reader_;
    QDate today_;

    std::vector<Loan> loans_;
    int revision_ = 0; // grows whenever the loans were read again
    int current_ = -1;
    double feeAmount_ = 0;
    QString fee_;
    bool late_ = false;
};

} // namespace kodrix::circulation
