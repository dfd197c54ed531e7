#pragma once

#include "text_grid_model.h"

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

// A read-only grid model over a TextTable that its owner keeps; after the table changed,
// reload(table.captions).
class TextTableModel : public TextGridModel {
public:
    explicit TextTableModel(const TextTable &table, QObject *parent = nullptr);
};

} // namespace kodrix::circulation
