#pragma once

#include "record_store.h"

namespace kodrix {

// Browsing the records of the cataloguing window: the records a search found and the shown
// one among them. "<<" and ">>" step through the found records; after a search by inventory
// number they step through the found copies' records; by record number they step to the
// nearest record of the window's own type.
class RecordCursor {
public:
    using Mode = RecordStore::FindMode;

    explicit RecordCursor(RecordStore &store) : store_(store) {}

    // Runs a search; the text to show when nothing was found (may be empty). A search by
    // number with no number typed does nothing and gives false.
    bool find(Mode mode, const QString &text, QString *message);
    // Steps in the given mode from the shown record; false when there is nowhere to go.
    bool previous(Mode mode, const QVariant &shownId);
    bool next(Mode mode, const QVariant &shownId);
    // Whether a search or a step would go anywhere, asked before the shown record is left.
    static bool searches(Mode mode, const QString &text);
    bool canStep(Mode mode, const QVariant &shownId, bool forward) const;

    const Record *current() const;
    // The number shown as "<n> db": the found records, or the found copies while stepping
    // through them.
    int count() const { return countsCopies_ ? int(copies_.size()) : int(records_.size()); }
    // "Pld: <n> db" after a search that found copies, else empty.
    QString copiesText() const;
    int position() const { return position_; }
    int foundRecords() const { return int(records_.size()); }

    // Forgets the found records (a new record is being typed, or the shown one was deleted).
    void clear();
    // The shown record as saved.
    void replaceCurrent(const Record &record);
    // Shows one record alone (a record just copied).
    void showOnly(const Record &record);

private:
    bool step(Mode mode, const QVariant &shownId, int direction);
    void setRecords(std::vector<Record> records);

    RecordStore &store_;
    std::vector<Record> records_;
    int position_ = -1;
    std::vector<Record> copies_;
    int copyPosition_ = -1;
    bool countsCopies_ = false;
};

} // namespace kodrix
