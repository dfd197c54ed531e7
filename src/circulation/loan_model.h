#pragma once

#include "loan_record.h"
#include "text_grid_model.h"

#include <vector>

namespace kodrix::circulation {

// The loans of the shown reader for the grid of the lending page; overdue loans in red.
class LoanModel : public TextGridModel {
public:
    explicit LoanModel(const QDate &today, QObject *parent = nullptr);

    void setLoans(std::vector<Loan> loans);

private:
    std::vector<Loan> loans_;
};

} // namespace kodrix::circulation
