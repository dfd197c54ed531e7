#pragma once

#include "copy_text.h"
#include "database.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kodrix::circulation {

// One current loan (a kolcson row).
struct Loan {
    qint64 id = 0;
    qint64 olvid = 0;
    QString vonalkod;
    int statusz = 0; // renewals so far
    QDate kolcsdatum;
    QDate lejardatum;
    QString doktipus;
    QString szerzo;
    QString cim;
    QString kotet;
    QVariant lszam;
    bool elteve = false;
    QString kvtaros;

    bool isIssue() const;
    bool isOverdue(const QDate &today) const { return lejardatum.isValid() && lejardatum < today; }
    static Loan from(const db::Row &row);
};

// A copy with its record as the document panel shows it.
struct CopyView : db::CopyText {
    QString doktipus;
    QString lszam;
    QString lszam2;
    QString kotszam;
    QString vonalkod;
    QString statusz;
    QString megj;

    static CopyView from(const db::Row &row);
};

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

} // namespace kodrix::circulation
