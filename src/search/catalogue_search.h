#pragma once

#include "database.h"
#include "dates.h"

#include <vector>

namespace kodrix {
class CatalogueIndex;
}

namespace kodrix {

// The catalogue search: sixteen ways to find records, narrowed by location and type.
class CatalogueSearch {
public:
    enum Mode {
        Author,
        Title,
        Subject,
        Publication,
        Year,
        Printer,
        Udc,
        Isbn,
        Issn,
        Tmt,
        Language,
        InventoryNumber,
        Barcode,
        Genre,
        AudiobookList,
        FullList,
        ModeCount
    };
    enum class Match { Anywhere, Exact, Prefix };

    struct Request {
        int mode = Author;
        QString text;
        QString second; // the second term of the modes that take one
        Match match = Match::Anywhere;
        QString location; // empty: "Mindenhol"
        QString type;     // empty: "Mind"
    };

    struct Result {
        QStringList columns;
        std::vector<QVariantList> rows;
        bool ran = false; // false when the mode ran no query (a full list of every location)
    };

    // How the grid shows a result: a caption for each column by position, and the columns
    // it hides.
    struct Columns {
        QStringList captions;
        QList<int> hidden;
    };

    static const QStringList &modeNames();
    static bool takesSecondTerm(int mode);

    // With an index that is ready, the searches that compare texts take the keys of the
    // records that can match from it and read only those records' rows: the same rows.
    explicit CatalogueSearch(db::Database &db, CatalogueIndex *index = nullptr)
        : db_(db), index_(index) {}

    // The search text is long enough for the mode: two characters besides blanks and the
    // characters '%' and '_', but any inventory number.
    static bool acceptable(const Request &r);
    // Why the request cannot run (a text too short, a year that is not four digits), or an
    // empty text when it can.
    static QString refusal(const Request &r);
    // The captions of a search result's columns: the fixed captions by position, the mode's own
    // column and the columns after the fixed ones by what they hold. `audio` when the type
    // list shows "Hangzó".
    static Columns columnsOf(const Result &result, int mode, bool audio);
    static Columns newestColumns(const Result &result);
    // Every column under the caption of what it holds (the fixed lists).
    static Columns namedColumns(const Result &result);
    Result run(const Request &r);
    // The newest acquisitions of the library: the 100 copies with the highest inventory numbers.
    Result newest(const QString &libraryCode, const QString &type, const QString &location);
    // Counts one search of today, as a librarian's or a reader's.
    void count(const QDate &today, bool librarian);

private:
    Result query(const QString &sql, const db::Params &params, const QStringList &order);
    // The statement narrowed to the records `keys` (ascending), read a chunk of keys at a time;
    // `keyColumn` holds the record key in the table the statement should start from.
    Result queryKeys(const QString &sql, const db::Params &params, const QStringList &order,
                     const std::vector<int> &keys,
                     const QString &keyColumn = QStringLiteral("konyv.id"));
    db::Database &db_;
    CatalogueIndex *index_ = nullptr;
};

} // namespace kodrix
