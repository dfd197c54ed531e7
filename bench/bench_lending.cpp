// Times the lending desk on a large library: showing a reader with 20 loans, scanning a copy
// to a stored loan, scanning a lent copy (its borrower comes up) and taking it back, with
// 300 000 loan-history rows and some thousands of current loans. Warm, several runs each
// (median and worst).
//   bench_lending [data-folder] [runs]
// The library is generated into the folder once and reused.
#include "bench_support.h"
#include "circulation_context.h"
#include "dialogs.h"
#include "lending_desk.h"
#include "library_builder.h"
#include "shown_reader.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kodrix;
using namespace kodrix::circulation;

namespace {

constexpr int kRecords = 40000;
constexpr int kReaders = 20000;
constexpr int kHistoryRows = 300000;
constexpr int kCurrentLoans = 5000;

// Runs `prepare` untimed and `work` timed, `runs` times after one warm-up run.
void measure(const char *name, int runs, const std::function<void(int)> &prepare,
             const std::function<void(int)> &work) {
    prepare(0);
    work(0);
    std::vector<double> ms;
    for (int i = 1; i <= runs; ++i) {
        prepare(i);
        QElapsedTimer t;
        t.start();
        work(i);
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("| %-52s | %8.2f | %8.2f |\n", name, ms[ms.size() / 2], ms.back());
}

void generate(db::Database &db, const QDate &today) {
    bench::fillSampleLibrary(db, kRecords);
    bench::fillSampleReaders(db, kReaders, today);

    // Loan history: a year of lendings over all readers and copies.
    const db::Rows copies =
        db.select(QStringLiteral("select first 60000 vonalkod, lszam from kpld order by sorszam"));
    db::Transaction tx(db);
    test::LibraryBuilder lib(db, test::LibraryBuilder::Bulk);
    for (int i = 1; i <= kHistoryRows; ++i) {
        const db::Row &c = copies[size_t(qint64(i) * 7919) % copies.size()];
        lib.pastLoan({.id = i,
                      .reader = 1 + int(qint64(i) * 31 % kReaders),
                      .date = today.addDays(-(i % 365)),
                      .type = QStringLiteral("Könyv"),
                      .barcode = c.text(QStringLiteral("vonalkod")),
                      .number = c.value(1),
                      .author = QStringLiteral("Minta Szerző"),
                      .title = QStringLiteral("Minta cím"),
                      .renewal = i % 5 == 0});
        if (i % 20000 == 0) std::fprintf(stderr, "\r%d history rows", i);
    }
    // Current loans: the first copies, spread over the readers; reader 1 holds 20.
    for (int i = 1; i <= kCurrentLoans; ++i)
        lib.loan({.id = i,
                  .reader = i <= 20 ? 1 : 2 + (i * 13) % (kReaders - 1),
                  .barcode = copies[size_t(i)].text(QStringLiteral("vonalkod")),
                  .lent = today.addDays(-(i % 40)),
                  .due = today.addDays(21 - (i % 40)),
                  .status = QStringLiteral("0"),
                  .type = QStringLiteral("Könyv"),
                  .author = QStringLiteral("Minta Szerző"),
                  .title = QStringLiteral("Minta cím"),
                  .more = {{"lszam", copies[size_t(i)].value(1)}, {"kvtaros", "Minta Mária"}}});
    tx.commit();
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QString dir = bench::benchFolder(argc, argv, "kodrix-bench-lending");
    const int runs = argc > 2 ? atoi(argv[2]) : 15;
    const QDate today(2026, 4, 15);
    db::Database db;
    bench::openBenchLibrary(db, dir, [&] { generate(db, today); });
    std::printf("copies %lld, readers %lld, history rows %lld, current loans %lld\n\n",
                db.scalar("select count(*) from kpld").toLongLong(),
                db.scalar("select count(*) from olvaso").toLongLong(),
                db.scalar("select count(*) from kolcsdok").toLongLong(),
                db.scalar("select count(*) from kolcson").toLongLong());
    std::printf("| %-52s | %8s | %8s |\n|---|---:|---:|\n", "lending desk", "median ms",
                "worst ms");

    // Messages of the desk go to the standard error.
    bench::SilentDialogs dialogs(false, true);
    CirculationContext ctx{db, dialogs, today, QStringLiteral("Minta Mária"), dir, QString(), 0};
    ShownReader shown;
    LendingDesk desk(ctx, shown);
    desk.readSettings();
    const QString borrower =
        db.selectFirst(QStringLiteral("select vonalkod from olvaso where id=1"))->text("vonalkod");
    db.exec(QStringLiteral("update olvaso set kat='Felnőtt', beirdatum=:d where id=1"),
            {{"d", today}});

    measure(
        "show a reader with 20 loans (search by barcode)", runs, [](int) {},
        [&](int) { desk.findReader(SearchBy::Barcode, borrower); });

    // Free books of the catalogue, far from the lent ones.
    const db::Rows free =
        db.select(QStringLiteral("select first 100 vonalkod from kpld where statusz='3 hét' and "
                                 "doktipus='Könyv' and sorszam>30000 "
                                 "order by sorszam"));
    const auto barcodeOf = [&](int i) { return free.at(size_t(i)).text("vonalkod"); };
    measure(
        "scan a free copy: loan and history stored", runs,
        [&](int) { desk.findReader(SearchBy::Barcode, borrower); },
        [&](int i) {
            desk.findDocument(LendingDesk::DocumentBy::Barcode, barcodeOf(i), borrower);
        });

    // Each of those is now on loan; scanning one brings up its borrower, then it is returned.
    measure(
        "scan a lent copy: its borrower with his loans", runs, [&](int) { shown.clear(); },
        [&](int i) {
            desk.findDocument(LendingDesk::DocumentBy::Barcode, barcodeOf(i), QString());
        });
    measure(
        "return the scanned copy", runs,
        [&](int i) {
            desk.findReader(SearchBy::Barcode, borrower);
            desk.findDocument(LendingDesk::DocumentBy::Barcode, barcodeOf(i + 30), borrower);
            desk.findDocument(LendingDesk::DocumentBy::Barcode, barcodeOf(i + 30), QString());
        },
        [&](int) { desk.loans().giveBack(); });
    // Leave the library as generated.
    db.exec(QStringLiteral("delete from kolcson where id>:n"), {{"n", kCurrentLoans}});
    db.exec(QStringLiteral("delete from kolcsdok where id>:n"), {{"n", kHistoryRows}});
    return 0;
}
