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

// A column added to a table by a later version of the schema: the upgrade step of `version`
// adds it, and its width is known from here as the first version's are from the tables.
struct AddedColumn {
    int version;
    const char *table;
    const char *definition;
};

const std::vector<TableDef> &tables();
const std::vector<AddedColumn> &addedColumns();
const std::vector<IndexDef> &indexes();
const TableDef *findTable(const QString &name);
// The width in characters of a varchar column as the schema declares it, in the table or in
// a later version's added columns; 0 for a column that is not varchar (numbers, dates, BLOB
// text) and for an unknown table or column.
int columnWidth(const QString &table, const QString &column);
// Whether a typed text fits a varchar column. A longer one matches no stored value, and the
// database refuses to compare it with the column: a lookup of it finds nothing.
bool fitsColumn(const QString &table, const QString &column, const QString &text);
// A text cut to what a varchar column holds (as it is, for a column of no known width).
QString cutToColumn(const QString &table, const QString &column, const QString &text);

} // namespace kodrix::db
