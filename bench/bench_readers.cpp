// Times the reader searches of the circulation window on a large reader file: the five
// choices, stepping through a name search, and showing a reader with his visit, warm, several
// runs each (median and worst).
//   bench_readers [data-folder] [readers] [runs]
// The readers are generated into the folder once (20 000 by default) and reused.
#include "bench_support.h"
#include "circulation_context.h"
#include "reader_display.h"
#include "reader_search.h"
#include "registration.h"
#include "shown_reader.h"
#include "visit_log.h"

#include "dialogs.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kodrix;
using namespace kodrix::circulation;

using bench::measure;
using bench::SilentDialogs;

namespace {} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QString dir = bench::benchFolder(argc, argv, "kodrix-bench-readers");
    const int readers = argc > 2 ? atoi(argv[2]) : 20000;
    const int runs = argc > 3 ? atoi(argv[3]) : 9;
    const QDate today(2026, 4, 15);
    db::Database db;
    bench::openBenchLibrary(db, dir, [&] { bench::fillSampleReaders(db, readers, today); });
    std::printf(
        "readers %lld, of them named Kovács (anywhere) %lld\n\n",
        db.scalar("select count(*) from olvaso").toLongLong(),
        db.scalar("select count(*) from olvaso where lower(nev) like '%kovács%'").toLongLong());
    std::printf("| %-44s | %7s | %8s | %8s |\n|---|---:|---:|---:|\n", "reader search", "hits",
                "median ms", "worst ms");

    ReaderSearch search(db);
    const auto run = [&](SearchBy by, const char *text) {
        return [&search, by, text] { return size_t(search.run(by, QString::fromUtf8(text))); };
    };
    measure("barcode \"O012345\"", runs, run(SearchBy::Barcode, "O012345"));
    measure("name anywhere \"kov\"", runs, run(SearchBy::Name, "kov"));
    measure("name anywhere \"szőke\"", runs, run(SearchBy::Name, "szőke"));
    measure("name anywhere \"nagy éva\"", runs, run(SearchBy::Name, "nagy éva"));
    measure("name, no hit \"xyz\"", runs, run(SearchBy::Name, "xyz"));
    measure("registration number 1234", runs, run(SearchBy::RegNumber, "1234"));
    measure("key 15000", runs, run(SearchBy::Id, "15000"));
    measure("e-mail anywhere \"kovacs.anna\"", runs, run(SearchBy::Email, "kovacs.anna"));

    // Paging: stepping through the "kov" result, and by number to the next registration.
    search.run(SearchBy::Name, QStringLiteral("kov"));
    measure("next in the \"kov\" result (100 steps)", runs, [&] {
        size_t steps = 0;
        const Record none;
        for (int i = 0; i < 100; ++i)
            steps += search.step(i % 2 == 0, none) ? 1 : 0;
        return steps;
    });
    search.run(SearchBy::RegNumber, QStringLiteral("1000"));
    measure("next registration number (one step)", runs, [&] {
        Record shown;
        shown.insert(QStringLiteral("nyilvszam"), 1000);
        return size_t(search.step(true, shown) ? 1 : 0);
    });

    SilentDialogs dialogs;
    CirculationContext ctx{db, dialogs, today, QStringLiteral("Minta Mária"), dir, QString(), 0};
    ShownReader shown;
    Registration registration(ctx, shown);
    measure("find by name \"kov\", show, record visit", runs, [&] {
        return size_t(registration.find(SearchBy::Name, QStringLiteral("kov")) ? 1 : 0);
    });
    measure("registered readers count", runs,
            [&] { return size_t(registration.registeredCount()); });
    measure("next R-barcode", runs,
            [&] { return size_t(registration.nextMemberBarcode().size()); });
    return 0;
}
