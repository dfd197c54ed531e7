#include "document_key.h"

#include "schema_tables.h"
#include "search_text.h"

namespace kodrix {

std::optional<DocumentKey> documentKey(DocumentBy by, const QString &text,
                                       const QString &numberColumn, const QString &barcodeColumn) {
    // Copy barcodes are equally wide wherever they are kept; a longer text is no barcode.
    if (by != DocumentBy::InventoryNumber) {
        if (!db::fitsColumn(QStringLiteral("kpld"), QStringLiteral("vonalkod"), text))
            return std::nullopt;
        return DocumentKey{barcodeColumn + QStringLiteral("=:v"), {{QStringLiteral("v"), text}}};
    }
    const auto n = db::typedNumber(text);
    if (!n) return std::nullopt;
    return DocumentKey{numberColumn + QStringLiteral("=:n"), {{QStringLiteral("n"), *n}}};
}

} // namespace kodrix
