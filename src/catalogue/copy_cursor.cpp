/*
 * Keeps the shown record's copies as read from the CopyStore and the position of the shown one,
 * where position -1 means a new copy or nothing is shown. load and reloadAt read the copies anew,
 * previous and next step among them, and startNew puts a fresh copy from the store in place of the
 * shown one.
 */
#include "copy_cursor.h"

namespace kodrix {

bool CopyCursor::load(const QVariant &recordId, const QString &owner) {
    copies_ = store_.copiesOf(recordId);
    if (copies_.empty()) {
        startNew(recordId, owner);
        return true;
    }
    show(0);
    return false;
}

void CopyCursor::startNew(const QVariant &recordId, const QString &owner) {
    copy_ = store_.newCopy(recordId, owner);
    position_ = -1;
    isNew_ = true;
}

void CopyCursor::reloadAt(const QVariant &recordId, const QVariant &key) {
    copies_ = store_.copiesOf(recordId);
    int at = 0;
    // The last copy whose sorszam equals the key wins; with no match the first is shown.
    for (int i = 0; i < int(copies_.size()); ++i)
        if (copies_[i].value(QStringLiteral("sorszam")) == key) at = i;
    if (copies_.empty()) {
        clear();
        return;
    }
    show(at);
}

bool CopyCursor::previous() {
    if (!hasPrevious()) return false;
    show(position_ - 1);
    return true;
}

bool CopyCursor::next() {
    if (!hasNext()) return false;
    show(position_ + 1);
    return true;
}

void CopyCursor::clear() {
    copies_.clear();
    position_ = -1;
    copy_.clear();
    isNew_ = false;
}

void CopyCursor::show(int position) {
    position_ = position;
    copy_ = copies_.at(position);
    isNew_ = false;
}

} // namespace kodrix
