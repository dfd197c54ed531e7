// Times the catalogue exports on a large library: "Export HUNMARC" (ISO 2709, one record per
// copy numbered from 200000), "Export Aleph Könyv" (the sequential layout), the text "Export"
// of the whole catalogue (four files) and the one-line export.
//   bench_export [data-folder] [records] [runs]
// The library is generated into the folder once (100 000 records by default) and reused. Its
// books get a binding and their copies inventory numbers from 200000, so that the two book
// exports write every book.
#include "bench_support.h"
#include "dates.h"
#include "marc_export.h"
#include "text_export.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace kodrix;

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QString dir = bench::benchFolder(argc, argv, "kodrix-bench-export");
    const int records = argc > 2 ? std::atoi(argv[2]) : 100000;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 3;
    db::Database db;
    bench::openBenchLibrary(db, dir, [&] {
        bench::fillSampleLibrary(db, records);
        db.exec(QStringLiteral("update konyv set kotes=:k where doktipus=:t"),
                {{"k", QStringLiteral("fűzött")}, {"t", QStringLiteral("Könyv")}});
        db.exec(QStringLiteral("update kpld set lszam=lszam+200000 where doktipus=:t"),
                {{"t", QStringLiteral("Könyv")}});
    });
    const QString out = dir + QStringLiteral("/export");
    QDir().mkpath(out);
    const qint64 total = db.scalar(QStringLiteral("select count(*) from konyv")).toLongLong();
    std::printf("library: %lld records\n\n| %-52s | %7s | %8s | %8s |\n|---|---:|---:|---:|\n",
                total, "export (written to a file)", "written", "median ms", "worst ms");
    std::vector<std::pair<const char *, double>> rates;
    const auto rate = [&](const char *name, auto work) {
        qint64 written = 0;
        QElapsedTimer t;
        bench::measure(name, runs, [&] {
            t.start();
            const ExportOutcome o = work();
            if (o.end != ExportOutcome::End::Done)
                std::fprintf(stderr, "%s: %s\n", name, qPrintable(o.failure));
            written = o.written;
            return o.written;
        });
        rates.emplace_back(name, written / (t.nsecsElapsed() / 1e9));
    };
    rate("Export HUNMARC (ISO 2709)",
         [&] { return MarcExport(db, marc::Variant::Hunmarc, out).run({}); });
    rate("Export Aleph Könyv (sequential)",
         [&] { return MarcExport(db, marc::Variant::AlephBook, out).run({}); });
    rate("Export (konyv, kpld, kszerzo, kcim .txt), all records",
         [&] { return TextExport(db, out, QDate::currentDate()).catalogue(1, std::nullopt, {}); });
    rate("Export: szerző, cím, kiad. év, és tárgyszó 1 sorba",
         [&] { return TextExport(db, out, QDate::currentDate()).oneLine({}); });
    std::printf("\n| %-52s | %14s |\n|---|---:|\n", "export (last run)", "records / s");
    for (const auto &[name, r] : rates)
        std::printf("| %-52s | %14.0f |\n", name, r);
    return 0;
}
