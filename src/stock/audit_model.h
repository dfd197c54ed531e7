#pragma once

#include "stock_audit.h"

#include <QAbstractTableModel>

namespace kodrix {

// The rows of an audit list for a grid, read-only: the copies of the stock or missing list,
// or the scanned barcodes with their inventory numbers.
class AuditModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Columns { List, Scans };

    explicit AuditModel(Columns columns, QObject *parent = nullptr);

    void setList(AuditList list);
    const AuditList &list() const { return list_; }
    static const QStringList &captions(Columns columns);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    Columns columns_;
    AuditList list_;
};

} // namespace kodrix
