#pragma once

#include "band_report.h"
#include "traffic_statistics.h"

#include <vector>

namespace kodrix {

class Dialogs;
namespace db {
class Clock;
}

// What is typed and chosen on the statistics window.
struct StatisticsInput {
    int dayYear = 0;     // "Forgalom": "Év: "
    int month = -1;      // "Hó:", 0 for January; -1 when none is chosen
    int useYear = 0;     // "Éves stat", left: "Év:"
    int half = 0;        // 0 "Egész év", 1 "1. félév", 2 "2. félév"
    int trafficYear = 0; // "Forgalom éves összesítése:" "Év:"
    QString youngest;    // "Életkor tól:"
    QString oldest;      // "-ig:"
    QString joinedFrom;  // "Dátum tól:"
    QString joinedTo;    // "-ig:"
};

struct StatisticsView;

// The statistics window's state: the day table, the two yearly summaries and the readers
// count it shows. Every command counts again; TrafficStatistics does the counting.
class StatisticsDesk {
public:
    enum class Focus { None, Youngest, Oldest, JoinedFrom, JoinedTo };

    static QStringList monthNames();
    static QStringList halfNames();

    StatisticsDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock, QString workDir);

    void take(const StatisticsInput &typed) { input_ = typed; }
    StatisticsView view() const;

    void listDays();                            // " &Lista" on "Forgalom"
    report::BandReport dayPrintout() const;     // "&Nyomtat"
    void listUse();                             // "Lista" on the left of "Éves stat"
    void saveUse();                             // "Mentés"
    void listTraffic();                         // "Lista" under "Forgalom éves összesítése:"
    report::BandReport trafficPrintout() const; // its "Nyomtat"
    void countReaders();                        // "Kiszámol"

private:
    bool yearInRange(int year);

    TrafficStatistics stats_;
    Dialogs &dialogs_;
    const db::Clock &clock_;
    QString workDir_;
    StatisticsInput input_;

    std::vector<QStringList> days_;
    int daysTitleYear_ = 0;
    int daysTitleMonth_ = -1;
    std::vector<StatsLine> use_;
    int useYear_ = 0;
    std::vector<StatsLine> traffic_;
    int trafficYear_ = 0;
    QString readerCount_ = QStringLiteral("0 db");
    int revision_ = 0;
    Focus focus_ = Focus::None;
};

struct StatisticsView {
    std::vector<QStringList> days; // the day table's rows under TrafficStatistics::dayCaptions()
    std::vector<StatsLine> use;
    std::vector<StatsLine> traffic;
    QString readerCount;
    int revision = 0; // grows whenever a table was counted again
    bool printDays = false;
    bool saveUse = false;
    bool printTraffic = false;
    StatisticsDesk::Focus focus = StatisticsDesk::Focus::None;
};

} // namespace kodrix
