#include "loan_list.h"

#include "money.h"

namespace kodrix::circulation {

const Loan *LoanList::current() const {
    if (current_ < 0 || current_ >= int(loans_.size())) return nullptr;
    return &loans_[size_t(current_)];
}

void LoanList::clear() {
    loans_.clear();
    ++revision_;
    current_ = -1;
    fee_.clear();
    late_ = false;
}

void LoanList::reset(std::vector<Loan> loans) {
    const qint64 keep = current() ? current()->id : 0;
    loans_ = std::move(loans);
    ++revision_;
    current_ = loans_.empty() ? -1 : 0;
    mark(keep);
}

void LoanList::mark(qint64 id) {
    for (size_t i = 0; i < loans_.size(); ++i)
        if (id && loans_[i].id == id) current_ = int(i);
}

void LoanList::computeFee(const LateFeeRule &rule, int reminders, const QDate &today) {
    fee_.clear();
    late_ = false;
    std::vector<QDate> due;
    due.reserve(loans_.size());
    for (const Loan &l : loans_)
        due.push_back(l.lejardatum);
    if (!anyOverdue(due, today)) return;
    fee_ = db::amountText(lateFee(rule, due, reminders, today));
    late_ = true;
}

} // namespace kodrix::circulation
