#pragma once

#include "database.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace kodrix {

// The catalogue's search columns held in memory, lower-cased by the database's own lower():
// a search that matches anywhere reads a few megabytes here instead of every row of a table.
// It only names the records that can match; the rows still come from the database.
//
// The triggers of the catalogue tables write the key of every record whose searched texts
// change into `katvalt`, numbered by the sequence kx_katvalt, whoever makes the change. The
// index remembers the number it has read up to: catchUp() compares it with the sequence and
// reads those records again, or reads everything again after a restore.
class CatalogueIndex {
public:
    enum Field {
        Authors,     // kszerzo.szerzo, lower-cased
        Titles,      // kcim.cim
        Subject,     // konyv.tszo
        Publication, // konyv.kiadas
        Printer,     // konyv.nyomda
        Udc,         // konyv.eto as stored
        Isbn,
        Issn,
        Tmt,
        Language, // konyv.nyelv
        Genre,    // konyv.irmufaj as stored
        FieldCount
    };

    CatalogueIndex();
    ~CatalogueIndex();
    CatalogueIndex(const CatalogueIndex &) = delete;
    CatalogueIndex &operator=(const CatalogueIndex &) = delete;

    // Reads the whole catalogue through `db` now.
    void build(db::Database &db);
    // Reads it on a thread of its own over a connection of its own; searches run on the
    // database until it is ready.
    void buildInBackground(const db::ConnectionSpec &connection);
    bool ready() const;
    // Brings the index up to the database's changes; false when it is not ready (yet).
    bool catchUp(db::Database &db);

    // The keys of the records with a value of `field` that matches the LIKE pattern (escape
    // character '\'), ascending.
    std::vector<int> find(Field field, const QString &likePattern) const;
    // The keys of the records whose `field` equals `value`, trailing blanks not counted.
    std::vector<int> findEqual(Field field, const QString &value) const;

    // What the index holds, in bytes.
    size_t memoryBytes() const;
    // How many times the whole catalogue was read (for tests and measuring).
    int builds() const { return builds_; }

private:
    struct Data;
    static std::shared_ptr<Data> readAll(db::Database &db, const std::atomic<bool> *stop);
    std::shared_ptr<Data> current() const;
    void install(std::shared_ptr<Data> data);
    void waitForWorker();

    mutable std::mutex mutex_;
    std::shared_ptr<Data> data_;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> building_{false};
    int builds_ = 0;
};

} // namespace kodrix
