#pragma once

#include "database.h"

#include <QString>
#include <optional>

namespace kodrix {

// How a typed document is looked for: by its barcode or by its inventory number.
enum class DocumentBy { Barcode, InventoryNumber };

// The condition on a document's inventory number or barcode column, with the value bound.
// Nothing for a text no such column can hold (an inventory number that is no number, a
// barcode longer than copy barcodes are): no document has it.
struct DocumentKey {
    QString condition;
    db::Params params;
};
std::optional<DocumentKey> documentKey(DocumentBy by, const QString &text,
                                       const QString &numberColumn, const QString &barcodeColumn);

} // namespace kodrix
