#pragma once

#include "copy_text.h"

#include <optional>

namespace kodrix {

// A copy as the stock lists take it: its record and copy keys, the document type, the price,
// the inventory number and the volume besides the catalogue texts.
struct StockCopy : db::CopyText {
    qint64 recordId = 0; // konyv.id
    qint64 copyKey = 0;  // kpld.sorszam
    QString doktipus;
    double ar = 0;
    std::optional<qint64> lszam;
    qint64 lszam2 = 0;
    QString kotszam;

    // Reads the columns of the same names (konyv.id as "id", kpld.sorszam as "sorszam"); a
    // column the row lacks stays empty.
    void readCopy(const db::Row &row);
};

} // namespace kodrix
