/*
 * Holds the records a search found and the position of the shown one, plus the copies a copy
 * search found, which have a position of their own. find asks the store and fills both lists.
 * previous and next then move in one of three ways, chosen by the mode: within records_, through
 * copies_ (loading each copy's record), or to the store's nearest key. canStep answers the same
 * question as step without moving anything. setRecords resets the position and clears
 * countsCopies_, so a caller that wants the copy count must set the flag after calling it.
 */
#include "record_cursor.h"

namespace kodrix {

bool RecordCursor::searches(Mode mode, const QString &text) {
    // Only a search by record number needs typed text. The other modes search even when the text
    // is blank.
    return mode != Mode::Id || !text.trimmed().isEmpty();
}

// Mirrors step case by case but changes no state. Only the Id case asks the store, since the other
// cases are decided from the lists already held.
bool RecordCursor::canStep(Mode mode, const QVariant &shownId, bool forward) const {
    const int direction = forward ? 1 : -1;
    if (mode == Mode::InventoryNumber) {
        const int to = copyPosition_ + direction;
        return copyPosition_ >= 0 && to >= 0 && to < int(copies_.size());
    }
    if (mode == Mode::Id) {
        if (!forward && shownId.toLongLong() <= 0) return false;
        return store_.neighbour(shownId.isNull() ? QVariant(0) : shownId, forward).has_value();
    }
    const int to = position_ + direction;
    return position_ >= 0 && to >= 0 && to < int(records_.size());
}

bool RecordCursor::find(Mode mode, const QString &text, QString *message) {
    if (!searches(mode, text)) return false;
    // The copy list, its position and the count mode are reset before the results are stored, so a
    // search that finds nothing leaves no copies from an earlier search. copyPosition_ becomes 0
    // only after an inventory number or barcode search.
    RecordStore::Found f = store_.find(mode, text);
    copies_.clear();
    copyPosition_ = -1;
    countsCopies_ = false;
    if (mode == Mode::InventoryNumber || mode == Mode::Barcode) {
        copies_ = std::move(f.copies);
        copyPosition_ = 0;
    }
    // The store's message is passed on only when no record was found, and is emptied otherwise.
    if (message) *message = f.records.empty() ? f.message : QString();
    setRecords(std::move(f.records));
    return true;
}

bool RecordCursor::previous(Mode mode, const QVariant &shownId) {
    return step(mode, shownId, -1);
}

bool RecordCursor::next(Mode mode, const QVariant &shownId) {
    return step(mode, shownId, 1);
}

bool RecordCursor::step(Mode mode, const QVariant &shownId, int direction) {
    if (mode == Mode::InventoryNumber) {
        const int to = copyPosition_ + direction;
        if (copyPosition_ < 0 || to < 0 || to >= int(copies_.size())) return false;
        copyPosition_ = to;
        const auto r = store_.load(copies_.at(to).value(QStringLiteral("id")));
        setRecords(r ? std::vector<Record>{*r} : std::vector<Record>{});
        // Set after setRecords, which clears the flag, so the "<n> db" count then shows the number
        // of copies rather than the single loaded record.
        countsCopies_ = true;
        return true;
    }
    if (mode == Mode::Id) {
        // A null shownId counts as key 0. Stepping forward from it reaches the lowest key of the
        // type, while stepping back from 0 or below is refused before any query.
        if (direction < 0 && shownId.toLongLong() <= 0) return false;
        // Records of other document types share the numbering: step over them.
        const auto r = store_.neighbour(shownId.isNull() ? QVariant(0) : shownId, direction > 0);
        if (!r) return false;
        setRecords({*r});
        return true;
    }
    const int to = position_ + direction;
    if (position_ < 0 || to < 0 || to >= int(records_.size())) return false;
    position_ = to;
    return true;
}

void RecordCursor::setRecords(std::vector<Record> records) {
    records_ = std::move(records);
    // With no records the position is -1, which makes current() return null and makes every list
    // step fail.
    position_ = records_.empty() ? -1 : 0;
    countsCopies_ = false;
}

const Record *RecordCursor::current() const {
    return position_ >= 0 && position_ < int(records_.size()) ? &records_.at(position_) : nullptr;
}

QString RecordCursor::copiesText() const {
    return copies_.empty() ? QString() : QStringLiteral("Pld: %1 db").arg(copies_.size());
}

void RecordCursor::clear() {
    records_.clear();
    position_ = -1;
    copies_.clear();
    copyPosition_ = -1;
    countsCopies_ = false;
}

void RecordCursor::replaceCurrent(const Record &record) {
    // Does nothing when no record is shown.
    if (position_ >= 0 && position_ < int(records_.size())) records_[position_] = record;
}

void RecordCursor::showOnly(const Record &record) {
    // The copy list and copy position are left as they were. Only the record list, the position
    // and the count mode change.
    records_ = {record};
    position_ = 0;
    countsCopies_ = false;
}

} // namespace kodrix
