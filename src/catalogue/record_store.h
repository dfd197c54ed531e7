#pragma once

#include "database.h"
#include "dates.h"
#include "index_entries.h"
#include "list_editor.h"

#include <optional>
#include <vector>

namespace kodrix {

using Record = QVariantMap; // column name (lower case) -> value

// The bibliographic records of one document type: finding, creating, saving with the index
// rebuild, copying and deleting.
class RecordStore {
public:
    enum class FindMode { Title, Author, InventoryNumber, Barcode, Id };

    struct Found {
        std::vector<Record> records;
        std::vector<Record> copies; // the copies found by inventory number or barcode
        QString message;            // shown when nothing was found (may be empty)
    };

    // Where the audio window's records differ from the others'.
    struct Rules {
        bool titleRequired = true;
        bool noAuthorMessage = false; // an author search that finds nothing says nothing
        bool titlesByAuthor = false;  // a title search lists the records in author order
        IndexRules index;
        QStringList copyColumns; // the columns a copy carries over (empty: every description
                                 // column); the index rows come along only with every column
    };
    static Rules rulesFor(const QString &documentType);

    RecordStore(db::Database &db, const db::Clock &clock, const QString &documentType,
                const QString &librarian);

    Found find(FindMode mode, const QString &text);
    // A record by its key; with the current document type only when sameType is set.
    std::optional<Record> load(const QVariant &id, bool sameType = false);
    qint64 maxId();
    // The record of this type with the nearest key below (or above) the given one.
    std::optional<Record> neighbour(const QVariant &id, bool forward);

    // The index-entry lists of the copies page, and what they show for a record (or none).
    db::ListEditor titleEntries();
    db::ListEditor authorEntries();
    void showEntries(db::ListEditor &entries, const QVariant &recordId);

    // A new, unsaved record with its defaults and the next key.
    Record newRecord(const QString &currency);
    // A new record with its defaults, stored at once.
    Record createRecord(const QString &currency);

    enum class SaveResult { Saved, MissingTitle };
    // Saves the record (stamping the modifying librarian) and rebuilds its index rows, all in
    // one transaction. A new record (isNew) keeps the index rows it has; it is stored as a
    // new row unless it is already stored (made by createRecord or copyRecord).
    SaveResult save(Record &record, bool isNew, bool authorsChanged, bool stored = false);

    // Stores a copy of the record as a new record with copies of its index rows; sets
    // *treatAsNew when the source had no author rows or no title rows.
    Record copyRecord(const Record &source, bool *treatAsNew);

    // Deletes the record's copies, index rows and the record itself.
    void deleteRecord(const QVariant &id);

    static const QStringList &descriptionColumns();

    // The librarian whose name the next save stamps (the one logged in at that moment).
    void setLibrarian(const QString &librarian) { librarian_ = librarian; }

private:
    db::Database &db_;
    const db::Clock &clock_;
    QString type_;
    QString librarian_;
    Rules rules_;
};

Record toRecord(const db::Row &row);
// "<name> <yyyy.mm.dd>" of a creation or modification stamp.
QString stampText(const Record &record, const char *who, const char *when);
std::vector<Record> toRecords(const db::Rows &rows);

} // namespace kodrix
