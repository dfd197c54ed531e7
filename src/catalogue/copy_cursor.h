#pragma once

#include "copy_store.h"

namespace kodrix {

// The copies of the shown record as the copies page steps through them, or a new copy
// being typed.
class CopyCursor {
public:
    explicit CopyCursor(CopyStore &store) : store_(store) {}

    // Reads the record's copies and shows the first; a record without copies gets a new one
    // for the given owner. True when a new copy was started.
    bool load(const QVariant &recordId, const QString &owner);
    // Starts typing a new copy of the record.
    void startNew(const QVariant &recordId, const QString &owner);
    // Reads the record's copies again and shows the one with this key (or the first).
    void reloadAt(const QVariant &recordId, const QVariant &key);
    bool previous();
    bool next();
    bool hasPrevious() const { return position_ > 0; }
    bool hasNext() const { return position_ >= 0 && position_ + 1 < int(copies_.size()); }
    void clear();

    Record &current() { return copy_; }
    const Record &current() const { return copy_; }
    bool isNew() const { return isNew_; }
    int count() const { return int(copies_.size()); }

private:
    void show(int position);

    CopyStore &store_;
    std::vector<Record> copies_;
    int position_ = -1;
    Record copy_;
    bool isNew_ = false;
};

} // namespace kodrix
