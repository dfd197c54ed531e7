#pragma once

#include "reader_record.h"

#include <optional>

namespace kodrix::circulation {

// The readers (olvaso) as lending reads them and settles their reminders.
class ReaderStore {
public:
    explicit ReaderStore(db::Database &db) : db_(db) {}

    std::optional<Record> byId(qint64 id);
    // A reader has the barcode.
    bool barcodeKnown(const QString &barcode);
    // The reminders counted for the late fee are settled: the count goes to 0.
    void clearReminders(qint64 id);
    // The reader's unpaid late fees (tartozas), stored as an amount text; empty for none.
    void storeDebt(qint64 id, const QString &amount);

private:
    db::Database &db_;
};

} // namespace kodrix::circulation
