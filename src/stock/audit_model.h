#pragma once

#include "row_model.h"
#include "stock_audit.h"

namespace kodrix {

// The rows of an audit list for a grid: the copies of the stock or missing list, or the
// scanned barcodes with their inventory numbers.
using AuditModel = RowModel<AuditRow>;
std::vector<AuditModel::Column> auditListColumns();
std::vector<AuditModel::Column> auditScanColumns();

} // namespace kodrix
