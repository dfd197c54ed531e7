#pragma once

#include "band_report.h"
#include "database.h"
#include "vocabulary.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace kodrix {

// The inventory book's register: copies joined to their records, selected by document type,
// location and one criterion. Reads only.
class InventoryBook {
public:
    enum class Criterion { AccessionNumber, InventoryNumber, WithdrawalNumber, Year };
    enum class Order { InventoryNumber, ShelfMark, Title };

    struct Query {
        QString documentType = vocab::kBook;
        QString location; // empty or "Egész könyvtár": every location
        Criterion criterion = Criterion::AccessionNumber;
        QString value;
        QString upTo; // the upper bound of an inventory number range
        Order order = Order::InventoryNumber;
    };

    // The copies found, in the chosen order, with their count and value.
    struct Result {
        std::vector<qint64> keys; // kpld.sorszam
        double value = 0;         // sum of the prices above 0
        qint64 count() const { return qint64(keys.size()); }
    };

    // The grid's columns, in the order of its captions.
    static const QStringList &columns();
    static const QStringList &captions();

    static inline const QString kWholeLibrary = QStringLiteral("Egész könyvtár");
    static inline const QString kBadInventoryNumber = QStringLiteral("Hibás leltári szám!");
    static const QStringList &documentTypes();
    static const QStringList &criterionNames();
    static const QStringList &orderNames();
    // Whether the "- ig:" field takes part in a criterion.
    static bool takesUpperBound(Criterion criterion);

    explicit InventoryBook(db::Database &db);

    // "Egész könyvtár" and every non-empty location name.
    QStringList locations();

    // A message for a query that cannot run (a range bound that is not a whole number).
    static std::optional<QString> check(const Query &query);

    // Runs the register query. The rows come unsorted and are put in order here, each text
    // column ranked once with a Hungarian collator: a sort in the database of a whole
    // library's wide UTF8 titles costs seconds.
    Result run(const Query &query);
    // The columns of the given copies (the grid's, then tnyt and the copy's rdatum), in the
    // order of the keys given, read kBatch keys at a time.
    db::Rows rows(const std::vector<qint64> &keys);

    static QString hitText(qint64 count);
    static QString valueText(double value);

    // The printed register ("Leltárkönyv") of the query's result: landscape, the caption lines
    // on the first page, one band per copy, the count at the end, the footer on the last page.
    report::BandReport printout(const Result &result);
    static report::BandReport printout(const db::Rows &rows);

    // The number of keys rows() reads in one statement.
    static constexpr int kBatch = 100;

private:
    QString where(const Query &query, db::Params &params) const;

    db::Database &db_;
};

} // namespace kodrix
