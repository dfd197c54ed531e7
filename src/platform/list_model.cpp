/*
 * Presents a ListEditor's rows as a Qt table model. data and setData read and write the editor's
 * values by column name. flags locks a stored row's key and any column outside the editable list.
 * reload, appendRow and removeEditorRow wrap editor changes in the model's reset or insert
 * signals, so views stay in step with the editor.
 */
#include "list_model.h"

#include "text_cut.h"
#include "value_text.h"

namespace kodrix {

ListModel::ListModel(db::ListEditor &editor, QObject *parent)
    : QAbstractTableModel(parent), editor_(editor) {}

int ListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : editor_.rowCount();
}

int ListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(editor_.columns().size());
}

QVariant ListModel::data(const QModelIndex &index, int role) const {
    // An index past the editor's last row gives an empty value instead of reading beyond the rows.
    if (!index.isValid() || index.row() >= editor_.rowCount()) return QVariant();
    const QString &name = nameOf(index.column());
    if (role == Qt::TextAlignmentRole) {
        // Integer columns and amount columns align right; every other column takes the view's
        // default alignment.
        if (editor_.columns().at(index.column()).kind == db::ListColumn::Kind::Integer ||
            amounts_.contains(name))
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return QVariant();
    const QVariant stored = editor_.value(index.row(), name);
    // What was typed stays as typed; what was read shows as the library writes it.
    if (amounts_.contains(name) && !stored.isNull() && stored.typeId() != QMetaType::QString)
        return db::amountText(stored);
    // Every other value, dates included, is shown through dateText.
    return db::dateText(stored);
}

bool ListModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    // Only edits on cells that flags marks editable are taken, so a stored row's key cannot be
    // changed through the model.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const db::ListColumn &column = editor_.columns().at(index.column());
    QString text = value.toString();
    // A text longer than the column's limit is cut to it, counted in characters: 12 typed into a
    // column of 10 keeps the first 10.
    if (column.maxLength > 0 && db::charCount(text) > column.maxLength)
        text = db::cutText(text, column.maxLength);
    // An unchanged text returns true without touching the editor or emitting dataChanged. The
    // comparison is against the stored value as text.
    if (editor_.value(index.row(), column.name).toString() == text) return true;
    editor_.setValue(index.row(), column.name, text);
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QVariant();
    // Row headers are line numbers counted from 1.
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || section >= editor_.columns().size()) return QVariant();
    return editor_.columns().at(section).caption;
}

Qt::ItemFlags ListModel::flags(const QModelIndex &index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    // The key column stays editable only on a row the editor holds as new.
    if (isKey(index.column()) && !editor_.isNew(index.row())) f &= ~Qt::ItemIsEditable;
    // An empty list leaves every column editable.
    if (!editable_.isEmpty() && !editable_.contains(nameOf(index.column())))
        f &= ~Qt::ItemIsEditable;
    return f;
}

const QString &ListModel::nameOf(int column) const {
    return editor_.columns().at(column).name;
}

bool ListModel::isKey(int column) const {
    // The key column is matched by name, ignoring case.
    return editor_.columns().at(column).name.compare(editor_.keyColumn(), Qt::CaseInsensitive) == 0;
}

void ListModel::reload() {
    // An empty reset: the editor already holds the new rows, and the reset only makes the views
    // read them again.
    beginResetModel();
    endResetModel();
}

int ListModel::appendRow(const QVariant &key) {
    // The new row takes the old count as its line, so it goes at the end.
    const int row = editor_.rowCount();
    beginInsertRows(QModelIndex(), row, row);
    editor_.append(key);
    endInsertRows();
    return row;
}

void ListModel::removeEditorRow(int row) {
    // When removeRow throws, the reset is still ended before the exception goes on. Without that,
    // the views would stay inside an unfinished reset.
    beginResetModel();
    try {
        editor_.removeRow(row);
    } catch (...) {
        endResetModel();
        throw;
    }
    endResetModel();
}

} // namespace kodrix
