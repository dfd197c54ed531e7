#pragma once

#include "band_report.h"
#include "database.h"

#include <vector>

namespace kodrix {

// The lists of the old-book cataloguing: the statistics by year, place and language, the
// inventory list of every copy, the accession count and the printed inventory list.
class OldBookLists {
public:
    static inline const QString kPrintTitle = QStringLiteral("Régi könyvek leltárkönyv lista");

    enum class Statistic { Year, Place, Language };
    static const QStringList &statisticNames();
    struct Count {
        QString value;
        qint64 count = 0;
    };

    enum class Order { Author, Title, InventoryNumber };
    static const QStringList &orderNames();
    // A copy with its book.
    struct Entry {
        QString szerzo, fc, kiadas, lbetu, lszam, lszam2, kotszam;
        QString jelzet, kiadev1; // for the printout
    };

    explicit OldBookLists(db::Database &db) : db_(db) {}

    // The books counted by the value; books without one form one group counted 0.
    std::vector<Count> statistics(Statistic statistic);
    std::vector<Entry> inventory(Order order);
    // The copies whose accession number begins with the year (every copy that has one for an
    // empty year).
    qint64 accessions(const QString &year);
    // The printed list; `total` is the total line under it.
    static report::BandReport printout(const std::vector<Entry> &entries, const QString &total);
    // "L.betu 12/3" as the printout shows an inventory number.
    static QString inventoryText(const Entry &entry);

private:
    db::Database &db_;
};

} // namespace kodrix
