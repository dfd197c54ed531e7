#pragma once

#include "database.h"

#include <QDate>
#include <QStringList>
#include <vector>

namespace kodrix {

// A counted period: its first and its last day, both included.
struct StatsPeriod {
    QDate first;
    QDate last;

    static StatsPeriod year(int year);
    static StatsPeriod month(int year, int month);
    static StatsPeriod firstHalf(int year);
    static StatsPeriod secondHalf(int year);
};

// A line of a summary table: its caption and its figure (both empty on a spacer line).
struct StatsLine {
    QString label;
    QString figure;
    bool operator==(const StatsLine &) const = default;
};
// The lines as the rows of a two-column grid or printout.
std::vector<QStringList> lineRows(const std::vector<StatsLine> &lines);

// The figures a library reports on its traffic, counted by the database: the loan history
// (kolcsdok), the readers (olvaso), the visitor, programme and training registers, the
// internet log and the daily search counts. Each table is read with one statement per period,
// grouped by day where the figures are wanted day by day. Nothing is written.
class TrafficStatistics {
public:
    explicit TrafficStatistics(db::Database &db) : db_(db) {}

    // Children are readers born after today minus 5114 days; the others with a birth date are
    // adults.
    static QDate childBorder(const QDate &today) { return today.addDays(-5114); }

    // The day table of a month: one row per day, its day number first, in the columns of
    // dayCaptions().
    static QStringList dayCaptions();
    static QStringList legend();
    std::vector<QStringList> dayTable(int year, int month, const QDate &today);

    // The yearly traffic summary ("Forgalom éves összesítése"): 22 lines.
    static QStringList trafficCaptions(); // "Megnevezés", "fő"
    std::vector<StatsLine> yearlyTraffic(int year, const QDate &today);

    // The registration and use summary of a period (a year or a half-year).
    static QStringList useCaptions(); // "Megnevezés", "db"
    std::vector<StatsLine> useSummary(const StatsPeriod &period, const QDate &today);
    // The summary as its text file says it.
    static QStringList useFile(int year, const std::vector<StatsLine> &lines);

    // Readers registered from `from` to `to` (both included) aged `youngest` to `oldest`
    // years today: born from today's day `oldest` years back to today's day `youngest` years
    // back, both included. On 29 February a year without it takes 28 February.
    qint64 readersByAge(int youngest, int oldest, const QDate &from, const QDate &to,
                        const QDate &today);

private:
    // The figures of one table over a period, as one row, or one row per day (keyed by the
    // day's number) when `byDay`.
    db::Rows tally(const QString &table, const QString &dateColumn, const QString &figures,
                   const StatsPeriod &period, bool byDay, db::Params params = {});

    db::Database &db_;
};

} // namespace kodrix
