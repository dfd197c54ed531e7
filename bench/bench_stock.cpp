// Times the inventory book on a large library: the register of one acquisition year and of
// the whole library by inventory number (count and value sum, keys, the first screen of the
// grid), the accession list and its counts, and the printed register. Then the stock audit:
// single scans one after the other (each committed), the audit year written into the scanned
// copies, the stock and missing lists and the discard list made from the missing list.
//   bench_stock [data-folder] [records] [runs] [audit]
// With "audit" as the fourth argument only the stock audit is timed.
// The library is generated into the folder once (100 000 records by default) and reused.
#include "accession_list.h"
#include "band_report.h"
#include "bench_support.h"
#include "dates.h"
#include "dialogs.h"
#include "inventory_book.h"
#include "inventory_model.h"
#include "stock_audit.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kodrix;

using bench::measure;
using bench::SilentDialogs;

namespace {

void auditBench(db::Database &db, int runs) {
    // Every question is answered yes.
    SilentDialogs dialogs(true);
    db::SystemClock clock;
    StockAudit audit(db, dialogs, clock);
    const qint64 copies = db.scalar("select count(*) from kpld").toLongLong();
    // A year no real audit uses, so that the benchmark can run again on the same library.
    const QString year = QStringLiteral("2099");
    db.exec(QStringLiteral("delete from alell"));
    db.exec(QStringLiteral("update kpld set alldatum=null where alldatum=:y"), {{"y", year}});

    std::printf("\n| %-52s | %7s | %8s | %8s | %8s |\n|---|---:|---:|---:|---:|\n",
                "stock audit scan (one committed scan each)", "scans", "median ms", "p99 ms",
                "worst ms");
    const auto scanRun = [&](const char *name, int count, const std::function<QString(int)> &code) {
        std::vector<double> ms;
        for (int i = 0; i < count; ++i) {
            const QString barcode = code(i);
            QElapsedTimer t;
            t.start();
            audit.scan(barcode, QStringLiteral("bench"));
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
        std::sort(ms.begin(), ms.end());
        std::printf("| %-52s | %7d | %8.2f | %8.2f | %8.2f |\n", name, count, ms[ms.size() / 2],
                    ms[std::min(ms.size() - 1, ms.size() * 99 / 100)], ms.back());
        std::fflush(stdout);
    };
    const int scans = 3000;
    // Copies spread over the whole library, as a walk along the shelves finds them.
    const auto spread = [&](int i) {
        return QStringLiteral("K%1").arg(qint64(i) * 48271 % copies + 1, 7, 10, QLatin1Char('0'));
    };
    scanRun("new barcodes of copies", scans, spread);
    scanRun("barcodes already scanned", 500, spread);
    scanRun("unknown barcodes", 500,
            [](int i) { return QStringLiteral("X%1").arg(i, 7, 10, QLatin1Char('0')); });

    std::printf("\n| %-52s | %7s | %8s | %8s |\n|---|---:|---:|---:|\n", "stock audit lists",
                "rows", "median ms", "worst ms");
    measure("audit year written for the 3 500 scans", 1,
            [&] { return size_t(audit.recordScanned(year)->written); });
    StockAudit::ListQuery q;
    q.owner = audit.library().code;
    q.year = year;
    measure("stock list of the year, whole library", runs,
            [&] { return size_t(audit.stockList(q)->count()); });
    measure("missing list of the year, whole library", runs,
            [&] { return size_t(audit.missingList(q)->count()); });
    // A realistic missing list: most of the stock was seen.
    db.exec(QStringLiteral("update kpld set alldatum=:y where mod(sorszam, 50)<>0"), {{"y", year}});
    AuditList missing;
    measure("missing list after the audit (1 in 50 unseen)", runs, [&] {
        missing = *audit.missingList(q);
        return size_t(missing.count());
    });
    measure("discard list made from it", 1, [&] {
        audit.makeDiscardList(missing, QStringLiteral("BENCH/ZELK"), q.documentType);
        return size_t(missing.count());
    });
    measure("printout of the missing list: bands", runs,
            [&] { return audit.printout(missing, QString()).rows.size(); });
    db.exec(QStringLiteral("delete from selejtj where jegyzek='BENCH/ZELK'"));
    db.exec(QStringLiteral("delete from alell"));
    db.exec(QStringLiteral("update kpld set alldatum=null where alldatum=:y"), {{"y", year}});
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString dir = bench::benchFolder(argc, argv, "kodrix-bench");
    const int records = argc > 2 ? atoi(argv[2]) : 100000;
    const int runs = argc > 3 ? atoi(argv[3]) : 5;
    db::Database db;
    bench::openBenchLibrary(db, dir, [&] { bench::fillSampleLibrary(db, records); });
    std::printf("records %lld, copies %lld, book copies %lld\n\n",
                db.scalar("select count(*) from konyv").toLongLong(),
                db.scalar("select count(*) from kpld").toLongLong(),
                db.scalar("select count(*) from kpld join konyv on konyv.id=kpld.id where "
                          "konyv.doktipus='Könyv'")
                    .toLongLong());
    if (argc > 4 && QLatin1String(argv[4]) == QLatin1String("audit")) {
        auditBench(db, runs);
        return 0;
    }
    std::printf("| %-52s | %7s | %8s | %8s |\n|---|---:|---:|---:|\n", "inventory book", "rows",
                "median ms", "worst ms");

    InventoryBook book(db);
    using C = InventoryBook::Criterion;
    using O = InventoryBook::Order;
    const auto query = [](C criterion, const char *value, const char *upTo, O order) {
        InventoryBook::Query q;
        q.criterion = criterion;
        q.value = QString::fromUtf8(value);
        q.upTo = QString::fromUtf8(upTo);
        q.order = order;
        return q;
    };
    // What "Lista" does before the grid paints: the count and sum, the keys, the first screen.
    const auto firstScreen = [&](const InventoryBook::Query &q) {
        return [&book, q] {
            InventoryBook::Result result = book.run(q);
            const size_t count = size_t(result.count());
            InventoryModel model(book);
            model.setKeys(std::move(result.keys));
            for (int row = 0; row < std::min(40, model.rowCount()); ++row)
                for (int c = 0; c < model.columnCount(); ++c)
                    model.data(model.index(row, c));
            return count;
        };
    };
    const auto year = query(C::Year, "2000", "", O::InventoryNumber);
    const auto whole = query(C::InventoryNumber, "1", "999999", O::InventoryNumber);
    measure("year 2000, to the first screen", runs, firstScreen(year));
    measure("whole library 1-999999: keys in order, count and value", runs,
            [&] { return size_t(book.run(whole).count()); });
    measure("whole library 1-999999 by inventory number, first screen", runs, firstScreen(whole));
    measure("whole library 1-999999 by shelf mark, first screen", runs,
            firstScreen(query(C::InventoryNumber, "1", "999999", O::ShelfMark)));
    measure("whole library 1-999999 by title, first screen", runs,
            firstScreen(query(C::InventoryNumber, "1", "999999", O::Title)));
    {
        InventoryModel model(book);
        model.setKeys(book.run(whole).keys);
        int row = 0;
        measure("whole library: one screen deep in the grid (100 000)", runs, [&] {
            row = (row + 7919) % 20000 + 100000; // a batch not read before
            for (int r = row; r < row + 40; ++r)
                for (int c = 0; c < model.columnCount(); ++c)
                    model.data(model.index(r, c));
            return size_t(40);
        });
    }
    AccessionList accessions(db);
    measure("accession list of 2000", runs,
            [&] { return size_t(accessions.list(2000).lines.size()); });
    measure("accession counts of 2000", runs,
            [&] { return size_t(accessions.counts(2000).total); });

    const QString pdf = QDir(dir).filePath(QStringLiteral("bench-leltarkonyv.pdf"));
    InventoryBook::Query two = query(C::InventoryNumber, "1", "2000", O::InventoryNumber);
    measure("printout of 2 000 copies: query and bands", runs,
            [&] { return book.printout(book.run(two)).rows.size(); });
    const report::BandReport printout = book.printout(book.run(two));
    measure("printout of 2 000 copies: written to PDF", runs, [&] {
        report::writePdf(printout, pdf);
        return printout.rows.size();
    });
    auditBench(db, runs);
    return 0;
}
