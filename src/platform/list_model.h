#pragma once

#include "list_editor.h"

#include <QAbstractTableModel>

namespace kodrix {

// An editable table model over a ListEditor: one line per row, one column per shown column.
// The view reads the editor's rows where they are; what is typed into a cell goes into the
// editor's row at once and is stored by the window's save command. A stored row's key cannot
// be edited (rows are modified by their key). Stored dates show as the library writes them,
// whole-number and amount columns are aligned right.
class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ListModel(db::ListEditor &editor, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    db::ListEditor &editor() { return editor_; }
    // Tells the views that the editor's rows changed as a whole (loaded, saved, deleted).
    void reload();
    // Appends a row to the editor (with a proposed key when given); returns its line.
    int appendRow(const QVariant &key = QVariant());
    void removeEditorRow(int row);
    // Only these columns can be edited (all, when none are named).
    void setEditableColumns(QStringList names) { editable_ = std::move(names); }
    // These columns hold amounts: a stored amount shows with the decimal comma.
    void setAmountColumns(QStringList names) { amounts_ = std::move(names); }

private:
    bool isKey(int column) const;
    const QString &nameOf(int column) const;
    db::ListEditor &editor_;
    QStringList editable_;
    QStringList amounts_;
};

} // namespace kodrix
