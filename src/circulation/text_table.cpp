#include "text_table.h"

namespace kodrix::circulation {

QString TextTable::text(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0) return QString();
    return rows[size_t(row)].value(column);
}

TextTableModel::TextTableModel(const TextTable &table, QObject *parent)
    : QAbstractTableModel(parent), table_(table) {}

int TextTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : table_.rowCount();
}

int TextTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(table_.captions.size());
}

QVariant TextTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
    return table_.text(index.row(), index.column());
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return table_.captions.value(section);
}

void TextTableModel::reload() {
    beginResetModel();
    endResetModel();
}

} // namespace kodrix::circulation
