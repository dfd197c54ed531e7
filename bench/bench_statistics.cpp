// Times the statistics window's figures on a library with 300 000 loan-history rows over two
// years, 20 000 readers and two years of visitor, programme, training, internet and search
// rows: the yearly traffic summary, the registration and use summary of the year and of a
// half-year, and the day table of a month. Warm, several runs each (median and worst).
//   QT_QPA_PLATFORM=offscreen bench_statistics [data-folder] [runs]
// The library is generated into the folder once and reused.
#include "bench_support.h"
#include "library_builder.h"
#include "traffic_statistics.h"

#include <QGuiApplication>

#include <cstdio>

using namespace kodrix;

using bench::measure;

namespace {

// Row counts generated once into the folder; changing them has no effect on a library that already
// exists.
constexpr int kReaders = 20000;
constexpr int kHistoryRows = 300000;
constexpr int kVisits = 60000;
constexpr int kInternet = 20000;

// Everything is written in one transaction through the bulk builder and committed at the end, so
// an interrupted run leaves no partial library behind.
void generate(db::Database &db, const QDate &today) {
    db::Transaction tx(db);
    test::LibraryBuilder lib(db, test::LibraryBuilder::Bulk);
    for (int i = 1; i <= kReaders; ++i) {
        // Birth dates step 37 days per reader within 30 000 days from 1940, e.g. reader 1 is born
        // on 1940-02-07; registration falls within the last 800 days and regdatum within the last
        // 2000.
        lib.reader({.id = i,
                    .name = QStringLiteral("Olvasó %1").arg(i),
                    .born = QDate(1940, 1, 1).addDays(i * 37 % 30000),
                    .registered = today.addDays(-(i * 13 % 800)),
                    .more = {{"regdatum", today.addDays(-(i * 17 % 2000))}}});
        if (i % 5000 == 0) std::fprintf(stderr, "\r%d readers", i);
    }
    for (int i = 1; i <= kHistoryRows; ++i) {
        // The reader is 1 + i*31 mod 20000, e.g. row 1 goes to reader 32; the date climbs evenly
        // from 730 days ago (row 1) to today (row 300 000). One row in 50 is an e-book, every
        // fifth a renewal and every fourth a child's loan.
        lib.pastLoan({.id = i,
                      .reader = 1 + int(qint64(i) * 31 % kReaders),
                      .date = today.addDays(-730 + int(qint64(i) * 730 / kHistoryRows)),
                      .type = i % 50 == 0 ? QStringLiteral("E-könyv") : QStringLiteral("Könyv"),
                      .barcode = QStringLiteral("B%1").arg(i % 40000),
                      .title = QStringLiteral("Cím %1").arg(i % 40000),
                      .renewal = i % 5 == 0,
                      .child = i % 4 == 0});
        if (i % 20000 == 0) std::fprintf(stderr, "\r%d history rows", i);
    }
    // Each visit row sets one of these six columns to 1, in turn by i mod 6.
    const QString bands[] = {"lszam1", "lszam2", "lszam3", "lszam4", "lszam5", "lszam6"};
    for (int i = 1; i <= kVisits; ++i)
        lib.row(QStringLiteral("latogato"), {{"id", i},
                                             {"datum", today.addDays(-(i % 730))},
                                             {"nev", QStringLiteral("Olvasó %1").arg(i)},
                                             {bands[i % 6], 1}});
    // Rows whose number is a multiple of 3 get category "g", the rest "f".
    for (int i = 1; i <= kInternet; ++i)
        lib.row(QStringLiteral("internet"),
                {{"id", i}, {"datum", today.addDays(-(i % 730))}, {"olvkat", i % 3 ? "f" : "g"}});
    // One search-statistics row for each of the 730 days before today.
    for (int i = 1; i <= 730; ++i)
        lib.row(QStringLiteral("keresstat"),
                {{"id", i}, {"datum", today.addDays(-i)}, {"keresolv", i % 40}, {"kerkt", i % 7}});
    // The same 600 event rows go into both the programme and the training tables.
    for (int i = 1; i <= 600; ++i) {
        const QVariantMap event = {{"id", i},
                                   {"datum", today.addDays(-(i % 730))},
                                   {"gyerek", i % 30},
                                   {"felnott", i % 9}};
        lib.row(QStringLiteral("programok"), event);
        lib.row(QStringLiteral("kepzes"), event);
    }
    tx.commit();
}

// The sum of all figures is what measure() prints in the sum column, so a change in any one figure
// shows up there.
qint64 total(const std::vector<StatsLine> &lines) {
    qint64 n = 0;
    for (const StatsLine &l : lines)
        n += l.figure.toLongLong();
    return n;
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    const QString dir = bench::benchFolder(argc, argv, "kodrix-bench-statistics");
    const int runs = argc > 2 ? atoi(argv[2]) : 9;
    // A fixed today keeps the generated dates and the figures the same from run to run.
    const QDate today(2026, 4, 15);
    db::Database db;
    bench::openBenchLibrary(db, dir, [&] { generate(db, today); });
    std::printf("readers %lld, history rows %lld, visits %lld\n\n",
                db.scalar("select count(*) from olvaso").toLongLong(),
                db.scalar("select count(*) from kolcsdok").toLongLong(),
                db.scalar("select count(*) from latogato").toLongLong());
    std::printf("| %-52s | %7s | %8s | %8s |\n|---|---:|---:|---:|\n", "statistics", "sum",
                "median ms", "worst ms");

    TrafficStatistics stats(db);
    measure("yearly traffic summary of 2025 (22 figures)", runs,
            [&] { return total(stats.yearlyTraffic(2025, today)); });
    measure("registration and use summary of 2025", runs,
            [&] { return total(stats.useSummary(StatsPeriod::year(2025), today)); });
    measure("registration and use summary, 2nd half of 2025", runs,
            [&] { return total(stats.useSummary(StatsPeriod::secondHalf(2025), today)); });
    // Here the count is the number of rows in the day table, not a sum of figures.
    measure("day table of March 2026", runs,
            [&] { return int(stats.dayTable(2026, 3, today).size()); });
    measure("readers aged 14-18 registered in 2025", runs, [&] {
        return stats.readersByAge(14, 18, QDate(2025, 1, 1), QDate(2025, 12, 31), today);
    });
    return 0;
}
