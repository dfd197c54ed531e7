#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace kodrix {

class Dialogs;
class InterlibraryStore;
namespace db {
class Clock;
}

// One line of the inter-library loan summary: requests, the three sent counts and their sum,
// the three received counts and their sum.
struct InterlibrarySummaryRow {
    QString name; // the month, or "Év össz"
    std::array<qint64, 9> values{};
};

// The inter-library loan register "Könyvtárközi kölcsönzés": the entries of a year in a grid
// and their sums by month and year.
class InterlibraryDesk {
public:
    InterlibraryDesk(InterlibraryStore &store, Dialogs &dialogs, const db::Clock &clock);

    static const QStringList &summaryCaptions(); // "Kérés" … "Kap össz"

    // "  &Lista" (and opening the window): the entries of the year.
    void list(int year);
    // "  Új": a row dated today. Returns its line.
    int add();
    // "Mentés", and leaving a row in the grid: a new row gets the next key, a stored one keeps
    // its own. False (and said why) when a typed value is refused.
    bool save(int row);
    // "Törlés": at once, without a question.
    void remove(int row);
    // "Lista" on "Összesítés": the twelve months of the year and the year's total, each
    // counting only values above 0.
    std::vector<InterlibrarySummaryRow> summary(int year);

private:
    InterlibraryStore &store_;
    Dialogs &dialogs_;
    const db::Clock &clock_;
};

} // namespace kodrix
