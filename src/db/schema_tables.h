#pragma once

#include <QString>
#include <vector>

namespace kodrix::db {

// One table of the main database: its name, its key column (empty for link tables without a
// key of their own) and the column definitions of its create statement.
struct TableDef {
    const char *name;
    const char *key;
    const char *columns;
};

// An index on one column or on one expression of a table; "desc col" makes a descending one.
struct IndexDef {
    const char *table;
    const char *expression;
};

const std::vector<TableDef> &tables();
const std::vector<IndexDef> &indexes();
const TableDef *findTable(const QString &name);
// The width in characters of a varchar column as the table declares it; 0 for a column that
// is not varchar (numbers, dates, BLOB text) and for an unknown table or column.
int columnWidth(const QString &table, const QString &column);
// Whether a typed text fits a varchar column. A longer one matches no stored value, and the
// database refuses to compare it with the column: a lookup of it finds nothing.
bool fitsColumn(const QString &table, const QString &column, const QString &text);

} // namespace kodrix::db
