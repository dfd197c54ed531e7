#pragma once

#include "loan_record.h"

#include <vector>

namespace kodrix::circulation {

// The catalogue's copies (kpld with their konyv record) as lending finds them, and the copy's
// note the lending page keeps.
class LoanCopies {
public:
    explicit LoanCopies(db::Database &db) : db_(db) {}

    std::optional<CopyView> byBarcode(const QString &barcode);
    // Every copy with the barcode or the inventory number.
    std::vector<CopyView> find(DocumentBy by, const QString &text);
    // Stores the note (NULL when empty) of the one copy with the barcode; false when not
    // exactly one copy has it.
    bool saveNote(const QString &barcode, const QString &note);

private:
    db::Database &db_;
};

} // namespace kodrix::circulation
