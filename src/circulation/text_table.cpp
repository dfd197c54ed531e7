/*
 * Reads cells of a text result list and passes its captions and rows to a grid model.
 */
#include "text_table.h"

namespace kodrix::circulation {

QString TextTable::text(int row, int column) const {
    // Bad rows or negative columns give an empty text; QStringList::value does the same past a
    // row's end.
    if (row < 0 || row >= rowCount() || column < 0) return QString();
    return rows[size_t(row)].value(column);
}

void showTable(TextRowModel &model, const TextTable &table) {
    model.setRows(textColumns(table.captions), table.rows);
}

} // namespace kodrix::circulation
