#pragma once

#include <QAbstractItemModel>
#include <QTableView>

namespace kodrix::test {

// Reading and typing the cells of a grid through its model, as the view shows them.
inline int rowCount(const QTableView *grid) {
    return grid->model()->rowCount();
}
inline int columnCount(const QTableView *grid) {
    return grid->model()->columnCount();
}
inline QString cellText(const QTableView *grid, int row, int column) {
    return grid->model()->index(row, column).data().toString();
}
inline bool setCellText(QTableView *grid, int row, int column, const QString &text) {
    return grid->model()->setData(grid->model()->index(row, column), text);
}
inline QString headerText(const QTableView *grid, int column) {
    return grid->model()->headerData(column, Qt::Horizontal).toString();
}
inline void setCurrentCell(QTableView *grid, int row, int column) {
    grid->setCurrentIndex(grid->model()->index(row, column));
}

} // namespace kodrix::test
