/*
 * Builds a ListGrid over its own ListModel. It keeps the current cell through reloads, stores a
 * row whenever the current line leaves it, and brings a freshly appended row into view with focus
 * for typing.
 */
#include "list_grid.h"

#include "command_guard.h"
#include "text_cut.h"

#include <QHeaderView>

namespace kodrix {

ListGrid::ListGrid(db::ListEditor &editor, const QString &accessibleName, QWidget *parent)
    : Grid(parent), model_(new ListModel(editor, this)) {
    setModel(model_);
    setAccessibleName(accessibleName);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(true);
}

void ListGrid::refresh() {
    // Row and column are read before the reload, whose reset clears the current index. A missing
    // column (-1) becomes 0.
    const int keep = currentIndex().row();
    const int keepColumn = std::max(0, currentIndex().column());
    model_->reload();
    const int rows = model_->rowCount();
    // The old row is clamped to the new count: after the last of 5 rows is deleted, row 4 becomes
    // row 3. An empty list sets no current cell.
    if (rows > 0) setCurrentIndex(model_->index(std::clamp(keep, 0, rows - 1), keepColumn));
}

void ListGrid::storeRowsOnLeaving(Dialogs &dialogs, std::function<void(int row)> store) {
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, &dialogs, store = std::move(store)](const QModelIndex &current,
                                                       const QModelIndex &previous) {
                // Nothing is stored when there was no previous cell, when the move stayed in the
                // same row, or when the previous row is no longer in the model.
                if (!previous.isValid() || current.row() == previous.row() ||
                    previous.row() >= model_->rowCount())
                    return;
                // The store runs through guarded with the dialogs. The viewport is then repainted,
                // so whatever the store changed in the row shows at once.
                guarded(dialogs, [&] { store(previous.row()); });
                viewport()->update();
            });
}

void ListGrid::appendRow(const QVariant &key) {
    const int row = model_->appendRow(key);
    const QModelIndex first = model_->index(row, 0);
    setCurrentIndex(first);
    scrollTo(first);
    setFocus();
}

} // namespace kodrix
