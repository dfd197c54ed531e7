#pragma once

#include "database.h"

#include <optional>

namespace kodrix::circulation {

// The orders of "Előjegyzés lista sorrend (kattints!):", in the order of the choices, and the
// order a save lists in (newest first).
enum class ReservationOrder { Date, Author, Title, Reader, InLibrary, Newest };

// The reservations table `elojegyz` and what a reservation looks up: readers by barcode or
// name, a copy's or a title's record, whether a title is on loan.
class ReservationStore {
public:
    explicit ReservationStore(db::Database &db) : db_(db) {}

    // Whether the order filters by the initial letters typed.
    static bool takesLetters(ReservationOrder order);
    // The reservations with their readers: nev, vonalkod, szerzo, cim, doktipus, kotet, datum,
    // vissza, id; only those matching `pattern` (lower case, empty for all) where the order
    // takes letters.
    db::Rows list(ReservationOrder order, const QString &pattern);

    // Readers of a barcode or of an exact name; none for a text longer than its column.
    db::Rows readersByBarcode(const QString &barcode);
    db::Rows readersByName(const QString &name);
    // szerzo, fc, ac, kotszam of the record of the copy with this barcode.
    std::optional<db::Row> copyRecord(const QString &barcode);
    // szerzo and ac of the record of exactly this title.
    std::optional<db::Row> titleRecord(const QString &title);
    // Whether a loan's title matches the pattern.
    bool titleOnLoan(const QString &pattern);

    std::optional<db::Row> byId(qint64 id);
    qint64 nextId();
    // The row with the values of `values` (id, olvid, szerzo, cim, alcim, kotet, doktipus, megj,
    // vissza; datum too for a new one).
    void insert(const db::Params &values);
    void update(const db::Params &values);
    void remove(qint64 id);

    // What lending and returning ask of the list: the reservations of a document type (id,
    // olvid, szerzo, cim, megj) and those of a reader (szerzo, cim, megj), earliest first; the
    // ids of a reader's reservations of exactly this title; the titles set aside for a reader.
    db::Rows ofType(const QString &loanType);
    db::Rows ofReader(qint64 reader);
    db::Rows idsOf(const QString &title, qint64 reader);
    QStringList titlesBackFor(qint64 reader);
    // A returned copy of the title waits in the library for its reserver.
    void markBack(qint64 id);
    // A deleted reader's reservations go with him, in the caller's transaction.
    void removeOfReader(qint64 reader);

private:
    db::Database &db_;
};

} // namespace kodrix::circulation
