#pragma once

#include "inventory_book.h"

#include <QAbstractTableModel>
#include <deque>
#include <unordered_map>

namespace kodrix {

// The register's result for the grid. It holds only the copy keys in order and reads the
// columns of the rows in view, a batch at a time, keeping the batches read last: a whole
// library of some hundred thousand copies is never copied at once.
class InventoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit InventoryModel(InventoryBook &book, QObject *parent = nullptr);

    void setKeys(std::vector<qint64> keys);
    const std::vector<qint64> &keys() const { return keys_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // How many batches are held at most.
    static constexpr size_t kKeptBatches = 64;

Q_SIGNALS:
    // Reading a batch failed; the rows show empty. Sent once per result, after the paint.
    void loadFailed(const QString &text);

private:
    const db::Rows &batch(int index) const;

    InventoryBook &book_;
    std::vector<qint64> keys_;
    mutable std::unordered_map<int, db::Rows> batches_;
    mutable std::deque<int> order_; // batch indexes, oldest first
    mutable bool failed_ = false;
};

} // namespace kodrix
