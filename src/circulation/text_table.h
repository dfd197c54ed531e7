#pragma once

#include "row_model.h"

#include <QStringList>
#include <vector>

namespace kodrix::circulation {

// A result list as texts: its captions and rows, as a grid, a print and a file show it.
struct TextTable {
    QStringList captions;
    std::vector<QStringList> rows;
    // Where a row keeps the author, the title and the date; -1 when the list has none.
    int authorColumn = -1;
    int titleColumn = -1;
    int dateColumn = -1;

    int rowCount() const { return int(rows.size()); }
    QString text(int row, int column) const;
};

// Shows the table in a grid model: its captions become the columns, its rows the rows.
void showTable(TextRowModel &model, const TextTable &table);

} // namespace kodrix::circulation
