#pragma once

#include "loan_record.h"
#include "text_grid_model.h"

#include <vector>

namespace kodrix::circulation {

// The loans of the shown reader for the grid of the lending page; overdue loans in red.
// reload() after the loans changed as a whole.
class LoanModel : public TextGridModel {
public:
    LoanModel(const std::vector<Loan> &loans, const QDate &today, QObject *parent = nullptr);
};

} // namespace kodrix::circulation
