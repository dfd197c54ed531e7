#pragma once

#include "stock_audit.h"
#include "text_grid_model.h"

namespace kodrix {

// The rows of an audit list for a grid, read-only: the copies of the stock or missing list,
// or the scanned barcodes with their inventory numbers.
class AuditModel : public TextGridModel {
public:
    enum class Columns { List, Scans };

    explicit AuditModel(Columns columns, QObject *parent = nullptr);

    void setList(AuditList list);
    const AuditList &list() const { return list_; }
    static const QStringList &captions(Columns columns);

private:
    AuditList list_;
};

} // namespace kodrix
