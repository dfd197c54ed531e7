/*
 * Fills the six catalogue text fields from the columns of the same names in a joined row.
 */
#include "copy_text.h"

namespace kodrix::db {

void CopyText::readText(const Row &row) {
    szerzo = row.text(QStringLiteral("szerzo"));
    fc = row.text(QStringLiteral("fc"));
    szakj = row.text(QStringLiteral("szakj"));
    raktj = row.text(QStringLiteral("raktj"));
    lbetu = row.text(QStringLiteral("lbetu"));
    lhely = row.text(QStringLiteral("lhely"));
}

} // namespace kodrix::db
