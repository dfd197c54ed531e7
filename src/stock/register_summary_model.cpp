#include "register_summary_model.h"

namespace kodrix {

RegisterSummaryModel::RegisterSummaryModel(QStringList captions, QObject *parent)
    : QAbstractTableModel(parent), captions_(std::move(captions)) {}

void RegisterSummaryModel::setLines(Summary lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

int RegisterSummaryModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(lines_.size());
}

int RegisterSummaryModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(captions_.size());
}

QVariant RegisterSummaryModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(lines_.size())) return QVariant();
    const SummaryLine &line = lines_[size_t(index.row())];
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
        return column == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                           : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return QVariant();
    if (column == 0) return line.label;
    if (column == captions_.size() - 1) return centsText(line.value);
    if (size_t(column - 1) < line.counts.size())
        return QString::number(line.counts[size_t(column - 1)]);
    return QVariant();
}

QVariant RegisterSummaryModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (role != Qt::DisplayRole) return QVariant();
    if (orientation == Qt::Vertical) return section + 1;
    return captions_.value(section);
}

} // namespace kodrix
