/*
 * Serves the register grid from the copy keys alone. data() maps a row to its batch of kBatch
 * keys, and batch() reads that batch through InventoryBook::rows() on first use and keeps it in a
 * map. Once kKeptBatches are held, the oldest batch is dropped. setKeys() replaces the keys and
 * empties the cache, so the next paint reads afresh. A failed read shows empty rows and raises
 * loadFailed once per key set.
 */
#include "inventory_model.h"

#include "value_text.h"

#include <QMetaObject>

namespace kodrix {

namespace {

bool isNumberColumn(int column) {
    static const QStringList numbers = {QStringLiteral("lszam"), QStringLiteral("lszam2"),
                                        QStringLiteral("ar")};
    // Goes by the column's field name, so the check follows columns(). An index past its end gives
    // an empty name and no right alignment.
    return numbers.contains(InventoryBook::columns().value(column));
}

} // namespace

InventoryModel::InventoryModel(InventoryBook &book, QObject *parent)
    : QAbstractTableModel(parent), book_(book) {}

void InventoryModel::setKeys(std::vector<qint64> keys) {
    beginResetModel();
    keys_ = std::move(keys);
    batches_.clear();
    order_.clear();
    // Clearing the flag lets a failure in the new result be reported again.
    failed_ = false;
    endResetModel();
}

int InventoryModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(keys_.size());
}

int InventoryModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(InventoryBook::captions().size());
}

const db::Rows &InventoryModel::batch(int index) const {
    if (auto it = batches_.find(index); it != batches_.end()) return it->second;
    // With kBatch 100, batch 3 covers keys 300 to 399, or fewer at the end: for 350 keys it is 300
    // to 349.
    const size_t first = size_t(index) * InventoryBook::kBatch;
    const size_t last = std::min(keys_.size(), first + InventoryBook::kBatch);
    db::Rows rows;
    try {
        rows = book_.rows(
            std::vector<qint64>(keys_.begin() + qsizetype(first), keys_.begin() + qsizetype(last)));
    } catch (const std::exception &e) {
        // Painting must not throw; the text is shown once the paint is over.
        rows.assign(last - first, db::Row());
        if (!failed_) {
            failed_ = true;
            const QString text = QString::fromUtf8(e.what());
            auto *self = const_cast<InventoryModel *>(this);
            QMetaObject::invokeMethod(
                self, [self, text] { Q_EMIT self->loadFailed(text); }, Qt::QueuedConnection);
        }
    }
    // Eviction is first-read first-out: order_ records when a batch was read, not when it was last
    // shown.
    if (batches_.size() >= kKeptBatches) {
        batches_.erase(order_.front());
        order_.pop_front();
    }
    order_.push_back(index);
    return batches_.emplace(index, std::move(rows)).first->second;
}

QVariant InventoryModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(keys_.size())) return {};
    if (role == Qt::TextAlignmentRole)
        return isNumberColumn(index.column()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                              : QVariant();
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    const db::Rows &rows = batch(index.row() / InventoryBook::kBatch);
    const db::Row &row = rows.at(size_t(index.row() % InventoryBook::kBatch));
    const QVariant v = row.value(index.column());
    if (v.isNull()) return QString();
    if (InventoryBook::columns().value(index.column()) == QLatin1String("ar"))
        return db::listAmountText(v.toDouble());
    return v.toString();
}

QVariant InventoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return InventoryBook::captions().value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace kodrix
