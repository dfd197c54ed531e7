#pragma once

#include "band_report.h"
#include "database.h"

#include <optional>
#include <vector>

namespace kodrix {

// The search in the old-book catalogue by one of sixteen criteria.
class OldBookSearch {
public:
    // The criteria in the chooser's order.
    enum Criterion {
        RegisterNumber,
        ShelfMark,
        Author,
        Title,
        Place,
        Publisher,
        PrintingHouse,
        Printer,
        Year,
        Language,
        Possessor,
        Bookplate,
        Stamp,
        Binding,
        Subject,
        InventoryNumber,
        CriterionCount
    };
    static const QStringList &criterionNames();
    // The caption of the criterion's own column of the result.
    static QString columnCaption(int criterion);
    // The criteria from "Szerző" to "Tárgy" want a text of at least this many characters.
    static constexpr int kShortest = 4;
    static bool needsLongerText(int criterion, const QString &text);

    // A book found, as the result grid shows it.
    struct Hit {
        QString jelzet, szerzo, title, place, extra;
        qint64 id = 0;
        QString year;      // kiadev1, for the list file
        QString inventory; // the copy's inventory number found, for the list file
    };

    explicit OldBookSearch(db::Database &db) : db_(db) {}

    // The books the criterion finds for the text; the checks of the window come first.
    std::vector<Hit> find(int criterion, const QString &text);
    // "Lista mentése": the result under its header line, the fields between "|".
    QStringList listFile(const std::vector<Hit> &hits);
    // "Nyomtatás": the result as a printed list.
    static report::BandReport printout(const std::vector<Hit> &hits, int criterion);

private:
    db::Database &db_;
};

} // namespace kodrix
