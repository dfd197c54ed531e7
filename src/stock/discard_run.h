#pragma once

#include "database.h"
#include "vocabulary.h"

#include <QStringList>
#include <optional>

namespace kodrix {

// The discard run of a list: the copies of its items leave the stock. Each item's copy is
// found by the item's link, or by its inventory number when it has none; the copy gets the
// status "Selejtezve" and a note naming the list, and a record left with no copy in stock
// loses its author and title index entries. A copy on loan stays as it is. The whole run is
// one transaction.
class DiscardRun {
public:
    static inline const QString &kStatus = vocab::kDiscarded;

    struct Result {
        int marked = 0;
        QStringList problems; // the items whose copy was not changed, one line each
    };

    explicit DiscardRun(db::Database &db);

    Result run(const QString &listNumber);
    // The items whose copy is missing, ambiguous or not yet discarded, one line each.
    QStringList pending(const QString &listNumber);

    // The reader who has the copy on loan (a text naming him), or nothing when it is in.
    std::optional<QString> borrowerOf(qint64 copyKey);

    // The item number of selejtj as a number (the column holds text), for max() and order by.
    static const QString &itemNumberExpression();

private:
    struct Match {
        int count = 0; // copies matching the item
        qint64 copyKey = 0;
        qint64 recordId = 0;
        QString status;
        bool lent = false;
    };
    db::Rows items(const QString &listNumber);
    Match copyOf(const db::Row &item);
    static QString itemText(const db::Row &item);

    db::Database &db_;
};

} // namespace kodrix
