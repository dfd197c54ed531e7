/*
 * Keeps the statistics window's state and runs its commands. Each command works on the input last
 * given to take(), checks it, has TrafficStatistics count with the clock's current date, stores
 * the result and raises revision_ so view() tells the window which tables to redraw. Refused input
 * is reported through Dialogs; for the reader count, focus_ also names the field to correct. The
 * two printouts load the stored rows into a TextRowModel and build a grid report from it, and
 * saveUse writes the yearly summary as a Windows-1250 text file with CRLF line ends.
 */
#include "statistics_desk.h"

#include "dates.h"
#include "dialogs.h"
#include "grid_print.h"
#include "registers_messages.h"
#include "row_model.h"
#include "text_file.h"

#include <QDir>

namespace kodrix {

namespace {

// A typed age: one or two digits.
std::optional<int> ageOf(const QString &text) {
    // Surrounding spaces are dropped first, so " 07 " becomes "07" and gives 7; empty text fails
    // toInt, "123" fails the length check and "-1" fails the sign check.
    const QString t = text.trimmed();
    bool ok = false;
    const int age = t.toInt(&ok);
    if (!ok || t.size() > 2 || age < 0) return std::nullopt;
    return age;
}

} // namespace

QStringList StatisticsDesk::monthNames() {
    return {QStringLiteral("Január"),  QStringLiteral("Február"),   QStringLiteral("Március"),
            QStringLiteral("Április"), QStringLiteral("Május"),     QStringLiteral("Június"),
            QStringLiteral("Július"),  QStringLiteral("Augusztus"), QStringLiteral("Szeptermber"),
            QStringLiteral("Október"), QStringLiteral("November"),  QStringLiteral("December")};
}

QStringList StatisticsDesk::halfNames() {
    return {QStringLiteral("Egész év"), QStringLiteral("1. félév"), QStringLiteral("2. félév")};
}

StatisticsDesk::StatisticsDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock,
                               QString workDir)
    : stats_(db), dialogs_(dialogs), clock_(clock), workDir_(std::move(workDir)) {}

StatisticsView StatisticsDesk::view() const {
    StatisticsView v;
    v.days = days_;
    v.use = use_;
    v.traffic = traffic_;
    v.readerCount = readerCount_;
    v.revision = revision_;
    // Each button flag only says whether its table has rows, so printing and saving stay disabled
    // until a list produced something.
    v.printDays = !days_.empty();
    v.saveUse = !use_.empty();
    v.printTraffic = !traffic_.empty();
    v.focus = focus_;
    return v;
}

// A year outside 2000–9999 shows the error before returning false, so callers only need to stop.
bool StatisticsDesk::yearInRange(int year) {
    if (year >= 2000 && year <= 9999) return true;
    dialogs_.error(msg::kStatsYearRange);
    return false;
}

void StatisticsDesk::listDays() {
    focus_ = Focus::None;
    if (!yearInRange(input_.dayYear)) return;
    // The revision grows and the title is recorded even when no month is chosen, so the window
    // still redraws and empties the day grid.
    ++revision_;
    daysTitleYear_ = input_.dayYear;
    daysTitleMonth_ = input_.month;
    // Month -1 (nothing chosen in the combo) or any other value outside 0–11 leaves an empty table
    // instead of counting.
    if (input_.month < 0 || input_.month > 11) {
        days_.clear();
        return;
    }
    // The stored month starts at 0 for January, so month 0 is passed as 1.
    days_ = stats_.dayTable(input_.dayYear, input_.month + 1, clock_.today());
}

report::BandReport StatisticsDesk::dayPrintout() const {
    TextRowModel model(textColumns(TrafficStatistics::dayCaptions()));
    model.setRows(days_);
    report::GridPrint options;
    // With no month chosen, only the year goes into the title, for example "Statisztika 2024. ".
    options.title =
        QStringLiteral("Statisztika %1. %2")
            .arg(daysTitleYear_)
            .arg(daysTitleMonth_ >= 0 ? monthNames().value(daysTitleMonth_) : QString());
    options.orientation = report::Orientation::Landscape;
    options.pointSize = 10;
    return report::gridReport(model, options);
}

void StatisticsDesk::listUse() {
    focus_ = Focus::None;
    if (!yearInRange(input_.useYear)) return;
    const int y = input_.useYear;
    // Half 1 and half 2 choose the two half-years; any other value counts the whole year.
    const StatsPeriod period = input_.half == 1   ? StatsPeriod::firstHalf(y)
                               : input_.half == 2 ? StatsPeriod::secondHalf(y)
                                                  : StatsPeriod::year(y);
    use_ = stats_.useSummary(period, clock_.today());
    useYear_ = y;
    ++revision_;
}

void StatisticsDesk::saveUse() {
    if (use_.empty()) return;
    QString path = dialogs_.saveFileName(QStringLiteral("Mentés"),
                                         QDir(workDir_).filePath(QStringLiteral("statisztika")),
                                         QStringLiteral("Szövegfájl (*.txt)"));
    if (path.isEmpty()) return;
    // A typed name like "stat" becomes "stat.txt", while "stat.TXT" is kept as it is because the
    // check ignores case.
    if (!path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) path += QStringLiteral(".txt");
    QString error;
    if (!writeWin1250File(path, TrafficStatistics::useFile(useYear_, use_), LineEnd::CrLf, &error))
        dialogs_.error(msg::kStatsFileNotWritable.arg(path, error));
}

void StatisticsDesk::listTraffic() {
    focus_ = Focus::None;
    if (!yearInRange(input_.trafficYear)) return;
    traffic_ = stats_.yearlyTraffic(input_.trafficYear, clock_.today());
    trafficYear_ = input_.trafficYear;
    ++revision_;
}

report::BandReport StatisticsDesk::trafficPrintout() const {
    TextRowModel model(textColumns(TrafficStatistics::trafficCaptions()));
    model.setRows(lineRows(traffic_));
    report::GridPrint options;
    options.title = QStringLiteral("Forgalom éves összesítése: %1").arg(trafficYear_);
    options.pointSize = 10;
    return report::gridReport(model, options);
}

void StatisticsDesk::countReaders() {
    const auto youngest = ageOf(input_.youngest);
    const auto oldest = ageOf(input_.oldest);
    if (!youngest || !oldest) {
        dialogs_.error(msg::kStatsAgeNeeded);
        // When both ages are wrong, focus goes to the youngest field, so the first bad field is
        // corrected first.
        focus_ = youngest ? Focus::Oldest : Focus::Youngest;
        return;
    }
    if (*youngest > *oldest) {
        dialogs_.error(msg::kStatsAgeOrder);
        focus_ = Focus::Youngest;
        return;
    }
    const QDate from = db::parseDateText(input_.joinedFrom.trimmed());
    const QDate to = db::parseDateText(input_.joinedTo.trimmed());
    if (!from.isValid() || !to.isValid()) {
        dialogs_.error(msg::kStatsDateNeeded);
        // The same order is used for the dates: an invalid start date gets focus before an invalid
        // end date.
        focus_ = from.isValid() ? Focus::JoinedTo : Focus::JoinedFrom;
        return;
    }
    focus_ = Focus::None;
    readerCount_ = QStringLiteral("%1 db").arg(
        stats_.readersByAge(*youngest, *oldest, from, to, clock_.today()));
}

} // namespace kodrix
