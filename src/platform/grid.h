#pragma once

#include <QStringList>
#include <QTableView>

namespace kodrix {

// The grid of every list: a table view with the house setup (rows one line high and fixed, so
// the view never measures a long list; the last column stretched; columns the librarian can
// widen). Over a RowModel it starts each column at the width the model declares. Forms place it
// by promoting a QTableView to kodrix::Grid (header grid.h).
class Grid : public QTableView {
    Q_OBJECT
public:
    explicit Grid(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

private:
    // The declared widths, when the model is a RowModel.
    void applyWidths();
    QStringList shownCaptions_; // the columns the widths were applied to
};

} // namespace kodrix
