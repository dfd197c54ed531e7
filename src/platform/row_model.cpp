/*
 * Holds the column side of the read-only grids. The base class answers Qt's view queries from the
 * stored GridColumn list. It asks the derived RowModel for cell text and marking through two
 * virtual hooks, and takes the row count from it. textColumns builds columns for rows that are
 * already lists of text.
 */
#include "row_model.h"

#include <QBrush>

namespace kodrix {

int RowModelBase::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant RowModelBase::data(const QModelIndex &index, int role) const {
    // Bounds are checked here, so the virtual cellText and isMarked are only reached with an
    // existing row and column.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        // A column that declares no alignment returns an empty QVariant, which leaves the view's
        // default.
        if (const Qt::Alignment a = columns_[size_t(index.column())].alignment) return QVariant(a);
        return {};
    case Qt::ForegroundRole:
        return isMarked(index.row()) ? QVariant(QBrush(Qt::red)) : QVariant();
    default:
        return {};
    }
}

QVariant RowModelBase::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Row headers are numbered from 1: section 0 shows 1.
    if (orientation == Qt::Vertical) return section + 1;
    return section >= 0 && section < columnCount() ? columns_[size_t(section)].caption : QVariant();
}

int RowModelBase::columnWidth(int column) const {
    return column >= 0 && column < columnCount() ? columns_[size_t(column)].width : 0;
}

QStringList RowModelBase::captions() const {
    QStringList c;
    for (const GridColumn &col : columns_)
        c << col.caption;
    return c;
}

// Makes one column per caption, each reading the text at its own place. A row shorter than the
// captions shows empty cells, because QStringList::value gives an empty string. widths may also be
// short: with captions of three columns and widths {120, 80}, the third gets 0 and is left to the
// view.
std::vector<TextRowModel::Column> textColumns(const QStringList &captions,
                                              const std::vector<int> &widths) {
    std::vector<TextRowModel::Column> columns;
    for (int i = 0; i < captions.size(); ++i)
        columns.push_back({captions[i],
                           [i](const QStringList &row) { return row.value(i); },
                           {},
                           size_t(i) < widths.size() ? widths[size_t(i)] : 0});
    return columns;
}

} // namespace kodrix
