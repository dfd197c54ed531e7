// Times the catalogue search on a large library: every mode, the newest acquisitions and the
// copy lookups, warm, several runs each (median and worst); then every mode through the
// statements alone and through the in-memory index in the same rounds, beside the bare engine
// reading the title index (the machine's load shows in it), and the index against a narrow
// table of lower-cased titles such as triggers would keep.
//   bench_search [data-folder] [records] [runs]
// The library is generated into the folder once (100 000 records by default) and reused.
#include "bench_support.h"
#include "catalogue_index.h"
#include "catalogue_search.h"
#include "copy_store.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kodrix;

using bench::measure;
using bench::SilentDialogs;

namespace {

// The resident memory of the process in megabytes.
double residentMb() {
    // Reads the second field of /proc/self/statm, the resident size in pages, and turns it into
    // decimal megabytes assuming 4096-byte pages; gives 0 when the file cannot be opened or has
    // fewer than two fields.
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toDouble() * 4096 / 1e6 : 0;
}

// Takes the vector by value so the caller's samples stay unsorted; with an even count it picks the
// upper of the two middle values, e.g. four samples give index 2, the third smallest.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Elapsed wall time of one call in milliseconds, with no warm-up run, unlike measure().
double msOf(const std::function<void()> &work) {
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QString dir = bench::benchFolder(argc, argv, "kodrix-bench");
    // The default of 100 000 records only matters when the library is generated; an existing
    // folder keeps whatever size it was built with.
    const int records = argc > 2 ? atoi(argv[2]) : 100000;
    const int runs = argc > 3 ? atoi(argv[3]) : 7;
    db::Database db;
    // The sample library is written only when the database file is new, so later runs measure the
    // same data.
    bench::openBenchLibrary(db, dir, [&] { bench::fillSampleLibrary(db, records); });
    std::printf("records %lld, copies %lld, author rows %lld, title rows %lld\n\n",
                db.scalar("select count(*) from konyv").toLongLong(),
                db.scalar("select count(*) from kpld").toLongLong(),
                db.scalar("select count(*) from kszerzo").toLongLong(),
                db.scalar("select count(*) from kcim").toLongLong());
    // The header matches the four columns that measure() prints: name, the returned count, median
    // and worst time.
    std::printf("| %-44s | %7s | %8s | %8s |\n|---|---:|---:|---:|\n", "search", "hits",
                "median ms", "worst ms");

    // This search has no index, so each mode goes through the statements alone; the indexed one is
    // built further down.
    CatalogueSearch search(db);
    using M = CatalogueSearch::Match;
    // Builds the work for measure(): the text pointers are string literals and `search` is
    // captured by reference, so the closure stays valid for the whole program; the row count it
    // returns becomes the hits column.
    const auto run = [&](int mode, const char *text, M match, const char *second = "") {
        return [&search, mode, text, match, second] {
            CatalogueSearch::Request r;
            r.mode = mode;
            r.text = QString::fromUtf8(text);
            r.second = QString::fromUtf8(second);
            r.match = match;
            return search.run(r).rows.size();
        };
    };
    // KODRIX_BENCH_INDEX_ONLY=1 leaves out the table of the statements alone.
    if (qEnvironmentVariableIsEmpty("KODRIX_BENCH_INDEX_ONLY")) {
        measure("author prefix \"molnár z\"", runs,
                run(CatalogueSearch::Author, "molnár z", M::Prefix));
        measure("author prefix \"kov\" (heavy)", runs,
                run(CatalogueSearch::Author, "kov", M::Prefix));
        measure("author anywhere \"szabó\"", runs,
                run(CatalogueSearch::Author, "szabó", M::Anywhere));
        measure("author exact \"kiss anna\"", runs,
                run(CatalogueSearch::Author, "kiss anna", M::Exact));
        measure("author prefix + title \"nagy\" / \"a\"", runs,
                run(CatalogueSearch::Author, "nagy", M::Prefix, "a"));
        measure("title prefix \"tündér\"", runs, run(CatalogueSearch::Title, "tündér", M::Prefix));
        measure("title anywhere \"sárkány\"", runs,
                run(CatalogueSearch::Title, "sárkány", M::Anywhere));
        measure("title prefix + author \"arany\" / \"k\"", runs,
                run(CatalogueSearch::Title, "arany", M::Prefix, "k"));
        measure("subject anywhere \"helytört\"", runs,
                run(CatalogueSearch::Subject, "helytört", M::Anywhere));
        measure("subject synonym \"hazai irodalom\"", runs,
                run(CatalogueSearch::Subject, "hazai irodalom", M::Exact));
        measure("publication prefix \"szeged : mó\"", runs,
                run(CatalogueSearch::Publication, "szeged : mó", M::Prefix));
        // The second field carries "1992", the other year of the range named in the label.
        measure("year \"1990\" - \"1992\"", runs,
                run(CatalogueSearch::Year, "1990", M::Prefix, "1992"));
        measure("printer anywhere \"eger\"", runs,
                run(CatalogueSearch::Printer, "eger", M::Anywhere));
        measure("UDC prefix \"894.511-3\"", runs,
                run(CatalogueSearch::Udc, "894.511-3", M::Prefix));
        measure("ISBN prefix \"963-55\"", runs, run(CatalogueSearch::Isbn, "963-55", M::Prefix));
        measure("TMT anywhere \"xy\"", runs, run(CatalogueSearch::Tmt, "xy", M::Anywhere));
        measure("language exact \"német\"", runs,
                run(CatalogueSearch::Language, "német", M::Exact));
        measure("inventory number 4711", runs,
                run(CatalogueSearch::InventoryNumber, "4711", M::Prefix));
        measure("barcode K0012345", runs, run(CatalogueSearch::Barcode, "K0012345", M::Prefix));
        measure("genre \"dráma\"", runs, run(CatalogueSearch::Genre, "dráma", M::Prefix));
        measure("audiobook list", runs, run(CatalogueSearch::AudiobookList, "xx", M::Prefix));
        measure("newest acquisitions", runs,
                [&] { return search.newest(SampleLibrary::kLibraryCode, {}, {}).rows.size(); });
        // A fixed date makes the copy store's answers independent of the day the benchmark runs.
        db::FixedClock clock(QDate(2026, 12, 11));
        CopyStore copies(db, clock, QStringLiteral("Könyv"), QStringLiteral("Bench"));
        measure("next inventory number", runs, [&] {
            // Only whether a positive number came back is counted, so the hits column shows 1 or
            // 0.
            return size_t(copies.nextInventoryNumber(QString(), SampleLibrary::kLibraryCode) > 0);
        });
        measure("barcode used elsewhere", runs, [&] {
            // Counts 1 when another copy already holds the barcode, 0 otherwise.
            return size_t(
                copies.barcodeUsedElsewhere(QStringLiteral("K0054321"), QVariant()).has_value());
        });
    }

    // The index: read whole, then every mode both ways in the same rounds.
    const double before = residentMb();
    CatalogueIndex index;
    // The build is timed once only, as the first read of all the data.
    const double buildMs = msOf([&] { index.build(db); });
    std::printf(
        "\nindex read in %.0f ms, holds %.1f MB; the process grew by %.1f MB to %.1f MB\n\n",
        buildMs, index.memoryBytes() / 1e6, residentMb() - before, residentMb());
    // The indexed search keeps a pointer to `index`, which must outlive it; both live until main
    // returns.
    CatalogueSearch indexed(db, &index);
    std::printf("| %-44s | %7s | %9s | %9s | %9s |\n|---|---:|---:|---:|---:|\n", "search", "hits",
                "alone ms", "index ms", "engine ms");
    // `second` defaults to empty, so cases written with four values search one field only.
    struct Case {
        const char *name;
        int mode;
        const char *text;
        M match;
        const char *second = "";
    };
    // The modes of the first table except "molnár z", the year range, inventory number, barcode
    // and the copy lookups.
    const Case cases[] = {
        {"author prefix \"kov\" (heavy)", CatalogueSearch::Author, "kov", M::Prefix},
        {"author anywhere \"szabó\"", CatalogueSearch::Author, "szabó", M::Anywhere},
        {"author exact \"kiss anna\"", CatalogueSearch::Author, "kiss anna", M::Exact},
        {"author prefix + title \"nagy\" / \"a\"", CatalogueSearch::Author, "nagy", M::Prefix, "a"},
        {"title prefix \"tündér\"", CatalogueSearch::Title, "tündér", M::Prefix},
        {"title anywhere \"sárkány\"", CatalogueSearch::Title, "sárkány", M::Anywhere},
        {"title prefix + author \"arany\" / \"k\"", CatalogueSearch::Title, "arany", M::Prefix,
         "k"},
        {"subject anywhere \"helytört\"", CatalogueSearch::Subject, "helytört", M::Anywhere},
        {"subject synonym \"hazai irodalom\"", CatalogueSearch::Subject, "hazai irodalom",
         M::Exact},
        {"publication prefix \"szeged : mó\"", CatalogueSearch::Publication, "szeged : mó",
         M::Prefix},
        {"printer anywhere \"eger\"", CatalogueSearch::Printer, "eger", M::Anywhere},
        {"UDC prefix \"894.511-3\"", CatalogueSearch::Udc, "894.511-3", M::Prefix},
        {"ISBN prefix \"963-55\"", CatalogueSearch::Isbn, "963-55", M::Prefix},
        {"TMT anywhere \"xy\"", CatalogueSearch::Tmt, "xy", M::Anywhere},
        {"language exact \"német\"", CatalogueSearch::Language, "német", M::Exact},
        {"genre \"dráma\"", CatalogueSearch::Genre, "dráma", M::Prefix},
        {"audiobook list", CatalogueSearch::AudiobookList, "xx", M::Prefix},
    };
    // The same fixed title query for every case; since its work never changes, its column shows
    // how the machine's load moves from case to case.
    const auto engine = [&] {
        size_t n = 0;
        db.forEachRow(QStringLiteral("select id from kcim where lower(cim) like :p"),
                      {{QStringLiteral("p"), QStringLiteral("%sárkány%")}},
                      [&](const db::Row &) { ++n; });
        return n;
    };
    for (const Case &c : cases) {
        CatalogueSearch::Request r;
        r.mode = c.mode;
        r.text = QString::fromUtf8(c.text);
        r.second = QString::fromUtf8(c.second);
        r.match = c.match;
        // This first run also warms the statement path before the timed rounds.
        size_t hits = search.run(r).rows.size();
        // A mismatch is only printed; the case is still timed and reported with the statement
        // path's count.
        if (indexed.run(r).rows.size() != hits) std::printf("DIFFERENT HIT COUNTS: %s\n", c.name);
        std::vector<double> alone, fast, bare;
        // The three timings alternate within each round, so a load change during a case hits all
        // three columns alike.
        for (int i = 0; i < runs; ++i) {
            alone.push_back(msOf([&] { search.run(r); }));
            fast.push_back(msOf([&] { indexed.run(r); }));
            bare.push_back(msOf([&] { engine(); }));
        }
        std::printf("| %-44s | %7zu | %9.1f | %9.1f | %9.1f |\n", c.name, hits, median(alone),
                    median(fast), median(bare));
        // Flushed per case so that each line shows up as soon as it is done, even when the output
        // goes to a pipe or file.
        std::fflush(stdout);
    }

    // The other way: a narrow table of the lower-cased titles, as triggers would keep it,
    // searched by the engine; against the index's own scan of the same strings.
    if (db.scalar(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = "
                                 "'BENCH_KCIM'"))
            .toInt() == 0) {
        // The narrow table is a copy of the titles taken when it is created; later runs reuse it
        // as it stands.
        db.exec(QStringLiteral("create table bench_kcim (id integer, cim varchar(250))"));
        db.exec(QStringLiteral("insert into bench_kcim select id, lower(cim) from kcim"));
        db.exec(QStringLiteral("create index ix_bench_kcim on bench_kcim (cim)"));
    }
    // "%sárkány%" is passed as an argument to %-44s, so its percent signs are printed literally
    // instead of read as a format.
    std::printf("\n| %-44s | %7s | %9s |\n|---|---:|---:|\n", "title keys for \"%sárkány%\"",
                "keys", "median ms");
    measure("narrow trigger-kept table, engine", runs, [&] {
        size_t n = 0;
        // distinct, because one record can have several title rows that match.
        db.forEachRow(QStringLiteral("select distinct id from bench_kcim where cim like :p"),
                      {{QStringLiteral("p"), QStringLiteral("%sárkány%")}},
                      [&](const db::Row &) { ++n; });
        return n;
    });
    measure("narrow trigger-kept table, prefix \"tündér%\"", runs, [&] {
        size_t n = 0;
        db.forEachRow(QStringLiteral("select distinct id from bench_kcim where cim like :p"),
                      {{QStringLiteral("p"), QStringLiteral("tündér%")}},
                      [&](const db::Row &) { ++n; });
        return n;
    });
    // The index takes the same LIKE-style patterns as the engine, so both sides search the same
    // strings with the same pattern.
    measure("in-memory index", runs,
            [&] { return index.find(CatalogueIndex::Titles, QStringLiteral("%sárkány%")).size(); });
    measure("in-memory index, prefix \"tündér%\"", runs,
            [&] { return index.find(CatalogueIndex::Titles, QStringLiteral("tündér%")).size(); });
    return 0;
}
