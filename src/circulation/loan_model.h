#pragma once

#include "loan_record.h"
#include "row_model.h"

namespace kodrix::circulation {

// The loans of the shown reader in the grid of the lending page; the page marks the overdue
// ones (shown in red).
using LoanModel = RowModel<Loan>;
std::vector<LoanModel::Column> loanColumns();

} // namespace kodrix::circulation
