/*
 * Holds the shown reader's loans, the row chosen among them and the late fee they owe, and copies
 * all of it into the lending page's view. refresh reads the loans again through the work's loan
 * store, keeps the chosen loan by its key and recomputes the fee; clear empties the list, the
 * choice and the fee together. Each reread or clear raises revision_, which the view receives with
 * the list.
 */
#include "loan_list.h"

#include "value_text.h"

namespace kodrix::circulation {

void LoanList::show(LendingView &view) const {
    const Loan *loan = current();
    view.lateFee = fee_;
    view.late = late_;
    // view.due is written only for a chosen loan with a valid due date; otherwise it keeps
    // whatever the view held.
    if (loan && loan->lejardatum.isValid()) view.due = db::dateText(loan->lejardatum);
    view.loans = loans_;
    view.loansRevision = revision_;
    view.selectedLoan = loan ? current_ : -1;
    view.setAside = loan && loan->elteve;
    view.loanCount = QStringLiteral("%1 db").arg(loans_.size());
    view.can.setAside = loan != nullptr;
}

const Loan *LoanList::current() const {
    // choose stores any row unchecked, so -1 or a row past the end gives nothing here.
    if (current_ < 0 || current_ >= int(loans_.size())) return nullptr;
    return &loans_[size_t(current_)];
}

void LoanList::clear() {
    loans_.clear();
    ++revision_;
    current_ = -1;
    fee_.clear();
    feeAmount_ = 0;
    late_ = false;
}

void LoanList::refresh(LoanStore::Order order) {
    // The key is taken before the list is cleared; 0 means nothing was chosen, and mark ignores
    // it.
    const qint64 keep = current() ? current()->id : 0;
    loans_.clear();
    ++revision_;
    current_ = -1;
    if (reader_.isStored()) loans_ = work_.loans().loansOf(reader_.id(), order);
    if (!loans_.empty()) current_ = 0;
    mark(keep);
    computeFee();
}

// Key 0 never matches. With keys 5, 9 and 12 listed, mark(9) chooses row 1, while mark(7) leaves
// the choice as it was.
void LoanList::mark(qint64 id) {
    for (size_t i = 0; i < loans_.size(); ++i)
        if (id && loans_[i].id == id) current_ = int(i);
}

void LoanList::computeFee() {
    fee_.clear();
    feeAmount_ = 0;
    late_ = false;
    std::vector<QDate> due;
    due.reserve(loans_.size());
    for (const Loan &l : loans_)
        due.push_back(l.lejardatum);
    // Without an overdue loan the fee stays cleared, and late_ stays false.
    if (!anyOverdue(due, today_)) return;
    // The reminder count in keskod only counts when the fee mode is not "n".
    const int reminders = reader_.value(QStringLiteral("keskod")).toInt();
    feeAmount_ = lateFee(work_.terms().fee, due, reminders, today_);
    fee_ = db::amountText(feeAmount_);
    late_ = true;
}

} // namespace kodrix::circulation
