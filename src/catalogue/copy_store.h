#pragma once

#include "dates.h"
#include "record_store.h"

#include <optional>

namespace kodrix {

class Dialogs;

// The copies (kpld) of the records of one document type.
class CopyStore {
public:
    // Where the audio window's copies differ from the others'.
    struct Rules {
        bool numberRequired = false;   // no inventory number: refused, not asked
        bool priceOnEveryCopy = false; // the record's price is needed whoever owns the copy
        bool countDiscarded = false;   // discarded copies keep their numbers from reuse
        bool discardWarning = true;    // deleting first points to the discard lists
        bool newCopyDefaults = true;   // a new copy gets this year and the first owner
        bool audioForm = false; // place, order number, the audio statuses, 15-character barcodes
        bool barcodeNamesRecord = true; // the barcode question names the other record
    };
    static Rules rulesFor(const QString &documentType);

    CopyStore(db::Database &db, const db::Clock &clock, const QString &documentType,
              const QString &librarian);
    const Rules &rules() const { return rules_; }

    std::vector<Record> copiesOf(const QVariant &recordId);
    // A new, unsaved copy of a record: this year as acquisition year, the given owner.
    Record newCopy(const QVariant &recordId, const QString &owner);

    enum class SaveResult { Saved, Cancelled, NeedsPrice };
    // The copy save with its questions in order; the price rule applies to the library's own
    // copies. A new copy gets its key here.
    SaveResult save(Record &copy, bool isNew, const QVariant &recordPrice,
                    const QString &libraryCode, Dialogs &dialogs);

    // Another copy (of any record and type) with this barcode: its inventory number.
    std::optional<QString> barcodeUsedElsewhere(const QString &barcode, const QVariant &ownKey);
    // The next inventory number of the type and prefix among the library's own copies that
    // are not discarded.
    qint64 nextInventoryNumber(const QString &prefix, const QString &libraryCode);
    // Stores a duplicate of the copy for a new barcode and returns it.
    Record duplicate(const Record &copy);
    // Warns, asks, and deletes the copy; true when deleted.
    bool remove(const Record &copy, Dialogs &dialogs);

    // The category a location gives a copy, or the current one.
    static QString categoryForLocation(const QString &location, const QString &current);
    static QString inventoryNumberText(const Record &copy);

    // The librarian whose name the next save stamps (the one logged in at that moment).
    void setLibrarian(const QString &librarian) { librarian_ = librarian; }

private:
    std::optional<Record> otherCopyWithBarcode(const QString &barcode, const QVariant &ownKey);
    db::Database &db_;
    const db::Clock &clock_;
    QString type_;
    QString librarian_;
    Rules rules_;
};

} // namespace kodrix
