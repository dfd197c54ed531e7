#pragma once

#include "band_report.h"
#include "catalogue_search.h"

namespace kodrix {

// The lists made of a search result: the printed list, the list file and the delimited file,
// and the fixed lists of the "Listázás" page.
class ResultLists {
public:
    static inline const QString kDefaultName = QStringLiteral("Könyv");

    enum FixedList {
        AvFilms,
        MusicCds,
        Audiobooks,
        AudiobookTapes,
        AudiobookCds,
        EuMaterial,
        Books,
        FixedListCount
    };
    struct FixedListInfo {
        QString caption;     // the button
        QString title;       // the title line of the file
        QString defaultName; // empty: the name last used
        QString hint;
    };
    static const FixedListInfo &info(FixedList list);

    explicit ResultLists(db::Database &db) : db_(db) {}

    // The result as an A4 portrait report, in the order given.
    static report::BandReport printout(const CatalogueSearch::Result &result);
    // "Lista mentése": `mode` is the search mode that made the result, `selection` the window's
    // selection number.
    static QStringList listFile(const CatalogueSearch::Result &result, int mode, qint64 selection);
    // "Mentés": fields between "|" under a header line.
    static QStringList delimitedFile(const CatalogueSearch::Result &result, int mode);

    // Runs the query of a fixed list; its rows replace the search result in the grid.
    CatalogueSearch::Result run(FixedList list);
    static QStringList fixedListFile(FixedList list, const CatalogueSearch::Result &result);

private:
    db::Database &db_;
};

} // namespace kodrix
