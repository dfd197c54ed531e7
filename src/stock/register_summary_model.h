#pragma once

#include "group_registers.h"
#include "row_model.h"

namespace kodrix {

// A register summary as a read-only table: the type label, the counts, the value.
using RegisterSummaryModel = RowModel<SummaryLine>;
std::vector<RegisterSummaryModel::Column> summaryColumns(const QStringList &captions);

} // namespace kodrix
