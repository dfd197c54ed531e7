/*
 * Keeps a table's rows in memory for editing and writes the changed ones back through
 * EditableTable. load() reads the current select into entries keyed by lower-case column name and
 * keeps each stored row's key. setValue() and append() mark entries dirty or new. saveRow() and
 * saveAll() convert integer columns, then insert new rows or update changed ones by their stored
 * key. removeRow() deletes a stored row at once.
 */
#include "list_editor.h"

#include <limits>

#include "db_messages.h"
#include "editable_table.h"
#include "schema_tables.h"

namespace kodrix::db {

ListEditor::ListEditor(Database &db, const QString &table, const QList<ListColumn> &columns,
                       const QString &selectSql)
    : db_(db), table_(table), columns_(columns), selectSql_(selectSql) {
    const TableDef *def = findTable(table);
    // An unknown table falls back to a key column named id.
    key_ = def ? QString::fromLatin1(def->key) : QStringLiteral("id");
    // A text column takes no more than the table's column holds.
    for (ListColumn &c : columns_) {
        const int width = c.kind == ListColumn::Kind::Text ? columnWidth(table, c.name) : 0;
        // A schema width of 40 turns a maxLength of 0 or 60 into 40, while 30 stays 30.
        if (width > 0 && (c.maxLength <= 0 || c.maxLength > width)) c.maxLength = width;
    }
}

void ListEditor::setSelect(const QString &selectSql, const Params &params) {
    selectSql_ = selectSql;
    selectParams_ = params;
}

void ListEditor::load() {
    rows_.clear();
    if (selectSql_.isEmpty()) return;
    for (const Row &r : db_.select(selectSql_, selectParams_)) {
        Entry e;
        for (int i = 0; i < r.count(); ++i)
            e.values.insert(r.columns().at(i).toLower(), r.value(i));
        // storedKey is what update and delete bind to find the row in the table.
        e.storedKey = e.values.value(key_);
        rows_.push_back(std::move(e));
    }
}

void ListEditor::clear() {
    rows_.clear();
    selectSql_.clear();
    selectParams_.clear();
}

QVariant ListEditor::value(int row, const QString &column) const {
    return rows_.at(row).values.value(column.toLower());
}

void ListEditor::setValue(int row, const QString &column, const QVariant &value) {
    Entry &e = rows_.at(row);
    const QString name = column.toLower();
    // A stored row keeps its key.
    if (name == key_ && !e.isNew) return;
    // An unchanged value leaves the dirty flag as it was, so the row is not written for nothing.
    if (e.values.value(name) == value) return;
    e.values.insert(name, value);
    e.dirty = true;
}

bool ListEditor::hasPendingRows() const {
    for (const Entry &e : rows_)
        if (e.isNew || e.dirty) return true;
    return false;
}

// Only entries that saveRow() will write get the value; clean stored rows keep theirs.
void ListEditor::stampPending(const QString &column, const QVariant &value) {
    for (Entry &e : rows_)
        if (e.isNew || e.dirty) e.values.insert(column.toLower(), value);
}

int ListEditor::append(const QVariant &key) {
    Entry e;
    e.isNew = true;
    e.dirty = true;
    for (auto it = defaults_.cbegin(); it != defaults_.cend(); ++it)
        e.values.insert(it.key().toLower(), it.value());
    // An invalid key leaves the key to the defaults or to saveRow()'s assignment.
    if (key.isValid()) e.values.insert(key_, key);
    rows_.push_back(std::move(e));
    return rowCount() - 1;
}

// Empty for an integer within the 32-bit range, otherwise a message naming the column's caption:
// "12x" does not parse, and "3000000000" is above 2147483647.
QString integerProblem(const ListColumn &column, const QString &text) {
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok) return msg::kNeedsInteger.arg(column.caption, text.trimmed());
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        return msg::kIntegerOutOfRange.arg(column.caption, text.trimmed());
    return {};
}

// With nextId 10 and new rows keyed 10 and 12 this gives max(10,11)=11, then max(11,13)=13. A new
// row with a blank key counts as 0 and changes nothing.
qint64 ListEditor::proposeKey() const {
    qint64 next = db_.nextId(table_, key_);
    for (const Entry &e : rows_)
        if (e.isNew) next = std::max(next, e.values.value(key_).toLongLong() + 1);
    return next;
}

// Returns a copy with integer columns made numbers: blank text becomes NULL, " 42 " becomes 42,
// and a non-integer throws DbError. Other columns pass through.
QVariantMap ListEditor::converted(const QVariantMap &values) const {
    QVariantMap out = values;
    for (const ListColumn &c : columns_) {
        const QString name = c.name.toLower();
        const QVariant v = out.value(name);
        if (c.kind != ListColumn::Kind::Integer || v.isNull()) continue;
        const QString text = v.toString().trimmed();
        if (text.isEmpty()) {
            out.insert(name, QVariant());
            continue;
        }
        const QString problem = integerProblem(c, text);
        if (!problem.isEmpty()) throw DbError(problem);
        out.insert(name, text.toLongLong());
    }
    return out;
}

// Clean stored rows are skipped. A new row with a blank key gets nextId() when assignKey is set;
// otherwise a key already in the table throws kKeyInUse. A blank key without assignKey reaches
// EditableTable, which refuses it.
void ListEditor::saveRow(int row, bool assignKey) {
    Entry &e = rows_.at(row);
    if (!e.dirty && !e.isNew) return;
    QVariantMap values = converted(e.values);
    EditableTable table(db_, table_);
    if (e.isNew) {
        const QVariant key = values.value(key_);
        if (assignKey && key.toString().trimmed().isEmpty())
            values.insert(key_, db_.nextId(table_, key_));
        else if (!key.toString().trimmed().isEmpty() &&
                 db_.scalar(QStringLiteral("select count(*) from %1 where %2=:k").arg(table_, key_),
                            {{QStringLiteral("k"), key}})
                         .toInt() > 0)
            throw DbError(msg::kKeyInUse);
        table.insert(values);
    } else {
        // A stored row is found by its stored key, whatever the entry holds under the key column.
        values.insert(key_, e.storedKey);
        table.modify(values);
    }
    // The entry changes only after the write succeeded, so a throw leaves it new or dirty for
    // another try.
    e.values = values;
    e.storedKey = values.value(key_);
    e.isNew = false;
    e.dirty = false;
}

// Opens no transaction itself: a throw stops at the failing row, and the rows before it are
// already written through db_.
void ListEditor::saveAll(bool assignKeys) {
    for (int i = 0; i < rowCount(); ++i)
        saveRow(i, assignKeys);
}

void ListEditor::removeRow(int row) {
    Entry &e = rows_.at(row);
    // A new row was never stored, so it is only dropped from the list.
    if (!e.isNew) EditableTable(db_, table_).remove(e.storedKey);
    rows_.erase(rows_.begin() + row);
}

} // namespace kodrix::db
