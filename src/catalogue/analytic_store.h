#pragma once

#include "dates.h"
#include "record_store.h"

namespace kodrix {

// The document type of the index rows that make analytic entries findable under their host.
inline const QString kAnalyticIndexType = QStringLiteral("Könyv analitika");

// The analytic entries (kv_an) of host records: reading, saving with their index rows,
// deleting, and the yearly counts.
class AnalyticStore {
public:
    AnalyticStore(db::Database &db, const db::Clock &clock, const QString &librarian);

    static const QStringList &descriptionColumns();

    std::vector<Record> entriesOf(const QVariant &hostId);
    // The entries of any record whose title is exactly the text.
    std::vector<Record> findByTitle(const QString &title);
    // A new, unsaved entry of the host.
    Record newEntry(const QVariant &hostId, const QString &documentType);
    // Stores the entry with its stamps, then makes its authors and titles findable under the
    // host: a name or title the host's index does not hold yet gets a row.
    void save(Record &entry, bool isNew);
    void remove(const QVariant &id);

    struct Holdings {
        qint64 accession = 0; // entries catalogued in the year
        qint64 stock = 0;     // all entries
    };
    Holdings holdings(int year);

    void setLibrarian(const QString &librarian) { librarian_ = librarian; }

private:
    void addIndexRows(const QVariant &hostId, const QString &table, const QString &column,
                      const QStringList &texts);

    db::Database &db_;
    const db::Clock &clock_;
    QString librarian_;
};

// The number of records a librarian catalogued on each day of a month (1 to 12).
std::vector<int> dailyCataloguing(db::Database &db, int year, int month, const QString &librarian);

} // namespace kodrix
