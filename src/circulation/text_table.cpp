#include "text_table.h"

namespace kodrix::circulation {

QString TextTable::text(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0) return QString();
    return rows[size_t(row)].value(column);
}

TextTableModel::TextTableModel(const TextTable &table, QObject *parent)
    : TextGridModel(
          table.captions, [&table] { return table.rowCount(); },
          [&table](int row, int column) { return table.text(row, column); }, parent) {}

} // namespace kodrix::circulation
