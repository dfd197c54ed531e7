// Times the lists of the loan history page on a large history: one reader's loans, a
// document's borrowers by barcode, inventory number and title prefix, a month, a year, the
// most borrowed titles of the year and the most active readers, with 300 000 history rows
// over two years. Warm, several runs each (median and worst).
//   QT_QPA_PLATFORM=offscreen bench_history [data-folder] [runs]
// The library is generated into the folder once and reused.
#include "bench_support.h"
#include "circulation_context.h"
#include "dialogs.h"
#include "library_builder.h"
#include "loan_history.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kodrix;
using namespace kodrix::circulation;

using bench::measure;
using bench::SilentDialogs;

namespace {

constexpr int kRecords = 20000;
constexpr int kReaders = 20000;
constexpr int kHistoryRows = 300000;

int rowsOf(const TextTable &t) {
    return t.rowCount();
}

void generate(db::Database &db, const QDate &today) {
    bench::fillSampleLibrary(db, kRecords);
    bench::fillSampleReaders(db, kReaders, today);

    // Two years of lendings and renewals over the copies, popular titles more often, written
    // day by day as the desk writes them.
    const db::Rows copies = db.select(
        QStringLiteral("select kpld.vonalkod, kpld.lszam, konyv.szerzo, konyv.fc, konyv.doktipus "
                       "from kpld join konyv on konyv.id=kpld.id order by kpld.sorszam"));
    db::Transaction tx(db);
    test::LibraryBuilder lib(db, test::LibraryBuilder::Bulk);
    for (int i = 1; i <= kHistoryRows; ++i) {
        // Squaring a spread index favours the first copies: some titles are lent often.
        const qint64 spread = (qint64(i) * 7919) % 1000;
        const db::Row &c = copies[size_t(spread * spread * qint64(copies.size()) / 1000000)];
        lib.pastLoan({.id = i,
                      .reader = 1 + int(qint64(i) * 31 % kReaders),
                      .date = today.addDays(-730 + int(qint64(i) * 730 / kHistoryRows)),
                      .type = c.text(QStringLiteral("doktipus")),
                      .barcode = c.text(QStringLiteral("vonalkod")),
                      .number = c.value(1),
                      .author = c.text(QStringLiteral("szerzo")),
                      .title = c.text(QStringLiteral("fc")),
                      .renewal = i % 5 == 0});
        if (i % 20000 == 0) std::fprintf(stderr, "\r%d history rows", i);
    }
    tx.commit();
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    const QString dir = bench::benchFolder(argc, argv, "kodrix-bench-history");
    const int runs = argc > 2 ? atoi(argv[2]) : 15;
    const QDate today(2026, 4, 15);
    db::Database db;
    bench::openBenchLibrary(db, dir, [&] { generate(db, today); });
    std::printf("readers %lld, history rows %lld\n\n",
                db.scalar("select count(*) from olvaso").toLongLong(),
                db.scalar("select count(*) from kolcsdok").toLongLong());
    std::printf("| %-46s | %7s | %8s | %8s |\n|---|---:|---:|---:|\n", "loan history", "rows",
                "median ms", "worst ms");

    SilentDialogs dialogs;
    LoanHistory history(db, dialogs, today);
    const db::Row reader = *db.selectFirst(
        QStringLiteral("select vonalkod, nev from olvaso where id=(select first 1 olvid from "
                       "kolcsdok group by olvid order by count(*) desc)"));
    const db::Row copy = *db.selectFirst(QStringLiteral(
        "select first 1 dokvkod, lszam, cim from kolcsdok group by dokvkod, lszam, cim "
        "order by count(*) desc"));
    const QString titlePrefix = copy.text("cim").left(8);

    measure("one reader's loans by barcode, by date", runs, [&] {
        return rowsOf(*history.readerLoans(HistoryReaderBy::Barcode, reader.text("vonalkod"),
                                           HistoryOrder::Date));
    });
    measure("one reader's loans by name, by title", runs, [&] {
        return rowsOf(
            *history.readerLoans(HistoryReaderBy::Name, reader.text("nev"), HistoryOrder::Title));
    });
    measure("a copy's borrowers by barcode", runs, [&] {
        return rowsOf(history.documentHistory(HistoryDocumentBy::Barcode, copy.text("dokvkod")));
    });
    measure("a copy's borrowers by inventory number", runs, [&] {
        return rowsOf(
            history.documentHistory(HistoryDocumentBy::InventoryNumber, copy.text("lszam")));
    });
    measure(qPrintable(QStringLiteral("a title's history (\"%1\")").arg(titlePrefix)), runs,
            [&] { return rowsOf(history.documentHistory(HistoryDocumentBy::Title, titlePrefix)); });
    measure("the loans of a month", runs, [&] { return rowsOf(history.periodLoans(2026, 2)); });
    measure("the loans of a year", std::max(3, runs / 5),
            [&] { return rowsOf(history.periodLoans(2025, kWholeYear)); });
    measure("the most borrowed titles of the year", runs,
            [&] { return rowsOf(history.mostBorrowed()); });
    measure("the most active readers of 365 days", runs,
            [&] { return rowsOf(history.mostActiveReaders()); });
    measure("the most borrowed titles' print grid", runs,
            [&] { return int(history.mostBorrowedReport().rows.size()); });
    return 0;
}
