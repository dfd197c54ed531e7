#pragma once

#include "database.h"

#include <QList>
#include <QString>
#include <functional>

namespace kodrix {

// One line of a record display as the card editor receives it.
struct DisplayLine {
    QString text;
    bool bold = false;

    bool operator==(const DisplayLine &other) const = default;
};
using DisplayLines = QList<DisplayLine>;

// The texts the search window builds from found records: the labelled record listing with
// its analytic entries, copies, loans and reservations; the catalogue card of each selected
// record; the bibliography of a whole result. This card has its own separators and series
// area, unlike the cataloguing card.
class RecordDisplay {
public:
    static inline const QString kCardCaption =
        QStringLiteral("Bibliográfiai leírás katalógus cédula formátum");

    // Called after each record of a long run with the number done and the total; false stops.
    using Progress = std::function<bool(int done, int total)>;

    // Who reads the display: a borrower or a reserving reader is named only to a librarian
    // logged in; the catalogue is open to readers.
    enum class Viewer { Reader, Librarian };

    explicit RecordDisplay(db::Database &db, Viewer viewer = Viewer::Reader)
        : db_(db), viewer_(viewer) {}

    // The record listing; empty for a key that names no record.
    DisplayLines listing(qint64 id);
    // One card per key, in the order given.
    DisplayLines cards(const QList<qint64> &ids, const Progress &progress = {});
    // One entry and an empty line per key.
    DisplayLines bibliography(const QList<qint64> &ids, const Progress &progress = {});

private:
    std::optional<db::Row> record(qint64 id);
    void addAnalytics(const db::Row &record, DisplayLines &out);
    void addCopies(const db::Row &record, DisplayLines &out);
    void addCard(const db::Row &record, DisplayLines &out);

    db::Database &db_;
    Viewer viewer_;
};

} // namespace kodrix
