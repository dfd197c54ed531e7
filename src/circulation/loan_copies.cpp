/*
 * Finds lending's copies in kpld, joined to their konyv record, and stores a copy's note. Every
 * lookup goes through copyQuery, so each CopyView is built from the same column list. Barcodes are
 * first checked with fitsBarcode, so a value the vonalkod column cannot hold finds nothing without
 * a query.
 */
#include "loan_copies.h"

#include "schema_tables.h"

namespace kodrix::circulation {

namespace {

// The copy with its record, found by the copy's barcode or inventory number.
QString copyQuery(const QString &condition) {
    // %1 takes a condition whose values are bound parameters; the join on id pairs each copy with
    // its catalogue record.
    return QStringLiteral("Select "
                          "konyv.doktipus,szerzo,fc,szakj,raktj,lbetu,lszam,lszam2,kotszam,lhely,"
                          "vonalkod,statusz,kpld.megj from konyv,kpld where %1 and "
                          "konyv.id=kpld.id;")
        .arg(condition);
}

// An empty barcode fails before the column check is made.
bool fitsBarcode(const QString &barcode) {
    return !barcode.isEmpty() &&
           db::fitsColumn(QStringLiteral("kpld"), QStringLiteral("vonalkod"), barcode);
}

} // namespace

std::optional<CopyView> LoanCopies::byBarcode(const QString &barcode) {
    if (!fitsBarcode(barcode)) return std::nullopt;
    // When several copies share the barcode, only the first row returned is shown.
    const auto row = db_.selectFirst(copyQuery(QStringLiteral("kpld.vonalkod=:v")),
                                     {{QStringLiteral("v"), barcode}});
    if (!row) return std::nullopt;
    return CopyView::from(*row);
}

std::vector<CopyView> LoanCopies::find(DocumentBy by, const QString &text) {
    const auto key =
        documentKey(by, text, QStringLiteral("kpld.lszam"), QStringLiteral("kpld.vonalkod"));
    std::vector<CopyView> copies;
    // When documentKey gives no key for the text and search choice, the result is empty and no
    // query runs.
    if (key)
        for (const db::Row &row : db_.select(copyQuery(key->condition), key->params))
            copies.push_back(CopyView::from(row));
    return copies;
}

bool LoanCopies::saveNote(const QString &barcode, const QString &note) {
    if (!fitsBarcode(barcode)) return false;
    const db::Rows rows = db_.select(QStringLiteral("select sorszam from kpld where vonalkod=:v;"),
                                     {{QStringLiteral("v"), barcode}});
    // With no copy or with duplicate barcodes nothing is written; the update goes by sorszam, so
    // exactly the one row found changes.
    if (rows.size() != 1) return false;
    db_.exec(QStringLiteral("update kpld set megj=:m where sorszam=:s"),
             {{QStringLiteral("m"), note.isEmpty() ? QVariant() : QVariant(note)},
              {QStringLiteral("s"), rows.front().value(QStringLiteral("sorszam"))}});
    return true;
}

} // namespace kodrix::circulation
