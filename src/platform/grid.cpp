#include "grid.h"

#include "row_model.h"

#include <QHeaderView>

namespace kodrix {

Grid::Grid(QWidget *parent) : QTableView(parent) {
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
}

void Grid::setModel(QAbstractItemModel *model) {
    if (QAbstractItemModel *old = this->model()) disconnect(old, nullptr, this, nullptr);
    QTableView::setModel(model);
    shownCaptions_.clear();
    applyWidths();
    if (model) {
        // A list whose columns changed starts again from the declared widths; the same columns
        // keep what the librarian made of them.
        connect(model, &QAbstractItemModel::modelReset, this, &Grid::applyWidths);
    }
}

void Grid::applyWidths() {
    auto *rows = qobject_cast<RowModelBase *>(model());
    if (!rows || rows->captions() == shownCaptions_) return;
    shownCaptions_ = rows->captions();
    for (int c = 0; c < rows->columnCount(); ++c)
        if (const int w = rows->columnWidth(c)) setColumnWidth(c, w);
}

} // namespace kodrix
