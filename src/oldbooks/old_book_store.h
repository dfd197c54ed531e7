#pragma once

#include "database.h"

#include <QDate>
#include <optional>
#include <vector>

namespace kodrix {

// An old book (rkonyv) or one of its copies (rkvpld): column name (lower case) -> value.
using OldBook = QVariantMap;
using OldCopy = QVariantMap;

// The old books and their title index (rcim): finding, loading, saving with the stamps and
// the title index rebuilt.
class OldBookStore {
public:
    enum class FindBy { RegisterNumber, Author, Title, InventoryNumber, Id };

    explicit OldBookStore(db::Database &db) : db_(db) {}

    // The columns typed on the record page (all but the key and the stamps).
    static const QStringList &typedColumns();
    // The title columns the index is built from, in its order.
    static const QStringList &titleColumns();

    // The books found; nothing when a search by inventory number finds no old-book copy.
    std::optional<std::vector<OldBook>> find(FindBy by, const QString &text);
    std::optional<OldBook> load(qint64 id);

    // Stores the book in one transaction. A new book gets the next key and the creation stamp;
    // a book saved again gets the modification stamp, except on the day it was created. The
    // book's titles in the index are built anew from its title fields.
    void save(OldBook &book, bool isNew, const QString &librarian, const QDate &today);
    // The book's rows of the title index, in key order: (sorszam, cim).
    std::vector<std::pair<qint64, QString>> titles(qint64 id);

private:
    db::Database &db_;
};

// The copies of the old books.
class OldCopyStore {
public:
    explicit OldCopyStore(db::Database &db) : db_(db) {}

    static const QStringList &typedColumns();
    std::vector<OldCopy> copiesOf(qint64 book);
    // A new copy gets the next key.
    void save(OldCopy &copy, bool isNew);
    void remove(qint64 key);

private:
    db::Database &db_;
};

// A typed text as its column stores it: NULL for an empty text, a number for an integer column.
// A text an integer column cannot take gives nothing.
std::optional<QVariant> storedValue(const QString &column, const QVariant &typed);
bool isIntegerColumn(const QString &column);

} // namespace kodrix
