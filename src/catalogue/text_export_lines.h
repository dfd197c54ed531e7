#pragma once

#include "catalogue_row.h"

#include <QDate>
#include <QString>

namespace kodrix::text_export {

// A catalogue record as the text exports write it, its texts as stored.
using Record = CatalogueRow;

// A copy as kpld.txt writes it; numbers as whole numbers.
struct Copy {
    QString id, vonalkod, lbetu, lszam, lszam2, kotszam, lhely, statusz;
};

// konyv.txt of "Export": the two header lines and a record's line.
QString catalogueHeader(const QString &libraryCode, const QDate &today);
extern const QString kColumnHeader;
QString catalogueLine(const Record &r);
// kszerzo.txt: the record's names; kcim.txt: its titles; kpld.txt: a copy.
QString authorLine(const Record &r);
QString titleLine(const Record &r);
QString copyLine(const Copy &c);
// konyv.txt of "Export: szerző, cím, kiad. év, és tárgyszó 1 sorba".
QString oneLine(const Record &r);

} // namespace kodrix::text_export
