#pragma once

#include "database.h"

#include <optional>
#include <vector>

namespace kodrix::periodicals {

// The received issues (pcardex) as the cardex pages read them. The issue grid itself is a
// db::ListEditor over the same table.
class CardexStore {
public:
    explicit CardexStore(db::Database &db) : db_(db) {}

    // The key of another issue with this barcode.
    std::optional<qint64> barcodeOwner(const QString &barcode, const QVariant &except);
    // The numbers (szam1) of the subscription's issues of a year, in order.
    std::vector<int> numbers(qint64 periodical, qint64 subscription, int year);
    // The years that have issues of the periodical, newest first.
    std::vector<int> years(qint64 periodical);

private:
    db::Database &db_;
};

} // namespace kodrix::periodicals
