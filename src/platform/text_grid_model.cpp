/*
 * Serves a read-only grid whose rows are not stored. The row count and every cell text come from
 * callbacks given at construction, so the model reads the caller's data as it is when a view asks.
 * Qt cannot see changes in that data, so the owner calls reload() after changing it. Alignment and
 * red marking are optional callbacks.
 */
#include "text_grid_model.h"

#include <QBrush>

namespace kodrix {

TextGridModel::TextGridModel(QStringList captions, RowCount rowCount, CellText text,
                             QObject *parent)
    : QAbstractTableModel(parent), captions_(std::move(captions)), rowCount_(std::move(rowCount)),
      text_(std::move(text)) {}

// Views are not notified, so the new rule shows only when they next ask, for example after
// reload().
void TextGridModel::setAlignment(std::function<Qt::Alignment(int column)> alignment) {
    alignment_ = std::move(alignment);
}

void TextGridModel::setMarked(std::function<bool(int row)> marked) {
    marked_ = std::move(marked);
}

// Only resets, since there is nothing to copy: views drop their cached layout and query rowCount
// and the callbacks again.
void TextGridModel::reload() {
    beginResetModel();
    endResetModel();
}

// The captions are swapped between begin and end, so a view never sees the column count change
// without a reset.
void TextGridModel::reload(QStringList captions) {
    beginResetModel();
    captions_ = std::move(captions);
    endResetModel();
}

int TextGridModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : rowCount_();
}

int TextGridModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(captions_.size());
}

QVariant TextGridModel::data(const QModelIndex &index, int role) const {
    // rowCount_ is called again here, so a cell past the current row count returns nothing instead
    // of reaching text_.
    if (!index.isValid() || index.row() >= rowCount_() || index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text_(index.row(), index.column());
    case Qt::TextAlignmentRole:
        // With no callback or an empty alignment, the view's default applies.
        if (const Qt::Alignment a = alignment_ ? alignment_(index.column()) : Qt::Alignment())
            return QVariant(a);
        return {};
    case Qt::ForegroundRole:
        return marked_ && marked_(index.row()) ? QVariant(QBrush(Qt::red)) : QVariant();
    default:
        return {};
    }
}

QVariant TextGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    // captions_.value gives an empty caption for a section outside the list.
    return captions_.value(section);
}

} // namespace kodrix
