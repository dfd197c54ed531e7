// Times the catalogue exports on a large library: "Export HUNMARC" (ISO 2709, one record per
// copy numbered from 200000), "Export Aleph Könyv" (the sequential layout), the text "Export"
// of the whole catalogue (four files) and the one-line export.
//   bench_export [data-folder] [records] [runs] [hunmarc|aleph|text|oneline|cursor|files]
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
    std::printf("library: %lld records\n", total);
    if (argc > 4 && QByteArray(argv[4]) == "files") {
        // Every export once, each file kept under the export's name in export/files, to
        // compare the output of two builds byte for byte.
        const QString keep = out + QStringLiteral("/files");
        QDir().mkpath(keep);
        const auto save = [&](const ExportOutcome &o, const QString &prefix) {
            for (const QString &file : o.files) {
                const QString to = keep + QLatin1Char('/') + prefix + QFileInfo(file).fileName();
                QFile::remove(to);
                QFile::rename(file, to);
            }
        };
        const QDate day(2026, 12, 13);
        save(MarcExport(db, marc::Variant::Hunmarc, out).run({}), QStringLiteral("hunmarc-"));
        save(MarcExport(db, marc::Variant::AlephBook, out).run({}), QStringLiteral("aleph-"));
        save(MarcExport(db, marc::Variant::AlephAv, out).run({}), QStringLiteral("av-"));
        save(MarcExport(db, marc::Variant::AlephAudio, out).run({}), QStringLiteral("audio-"));
        save(TextExport(db, out, day).catalogue(1, std::nullopt, {}), QStringLiteral("text-"));
        save(TextExport(db, out, day).catalogue(500, 20000, {}), QStringLiteral("range-"));
        save(TextExport(db, out, day).oneLine({}), QStringLiteral("oneline-"));
        return 0;
    }
    if (argc > 4 && QByteArray(argv[4]) == "cursor") {
        std::printf("\n| %-52s | %7s | %8s | %8s |\n|---|---:|---:|---:|\n", "rows read", "rows",
                    "median ms", "worst ms");
        // Where the time goes: reading the rows alone.
        bench::measure("rows of the HUNMARC selection, read only", 1, [&] {
            qint64 n = 0;
            db.forEachRow(QStringLiteral("select k.*, p.lszam as copy_lszam from kpld p join "
                                         "konyv k on k.id=p.id where p.lszam>=200000 and "
                                         "p.doktipus='Könyv'"),
                          {}, [&](const db::Row &) { ++n; });
            return n;
        });
        bench::measure("rows of konyv without blobs, read only", 1, [&] {
            qint64 n = 0;
            db.forEachRow(QStringLiteral("select id, szerzo, fc, ac, isbn, ter, kiadas from konyv"),
                          {}, [&](const db::Row &) { ++n; });
            return n;
        });
        bench::measure("needed columns, blobs cast to varchar", 1, [&] {
            qint64 n = 0;
            db.forEachRow(
                QStringLiteral(
                    "select k.id, k.doktipus, k.szakj, k.raktj, k.szerzo, k.kiegadat, k.fc, k.ac, "
                    "k.pc, k.pac, k.szerad, k.kiadjel, k.kiadas, k.kiadev, k.nyomda, k.ter, k.sc1, "
                    "k.issn, k.sc2, k.sorszam, k.isbn, k.kotes, k.ar, k.tmt, k.eto, k.tszo, "
                    "k.nyelv, "
                    "k.mt, k.kvtaros2, k.rdatum, k.mdatum, "
                    "cast(substring(k.megj from 1 for 2000) as varchar(2000)) as megj, "
                    "cast(substring(k.tartmeg from 1 for 2000) as varchar(2000)) as tartmeg, "
                    "cast(substring(k.tft from 1 for 2000) as varchar(2000)) as tft, "
                    "case when char_length(k.megj) > 2000 or char_length(k.tartmeg) > 2000 or "
                    "char_length(k.tft) > 2000 then 1 else 0 end as long_text "
                    "from kpld p join konyv k on k.id=p.id where p.lszam>=200000 and "
                    "p.doktipus='Könyv'"),
                {}, [&](const db::Row &) { ++n; });
            return n;
        });
        bench::measure("one joined text column", 1, [&] {
            qint64 n = 0;
            db.forEachRow(
                QStringLiteral(
                    "select k.id, k.ar, k.rdatum, k.mdatum, coalesce(k.doktipus,'') || "
                    "ascii_char(31) || coalesce(k.szakj,'') || ascii_char(31) || "
                    "coalesce(k.raktj,'') || ascii_char(31) || coalesce(k.szerzo,'') || "
                    "ascii_char(31) || coalesce(k.kiegadat,'') || ascii_char(31) || "
                    "coalesce(k.fc,'') || ascii_char(31) || coalesce(k.ac,'') || ascii_char(31) || "
                    "coalesce(k.pc,'') || ascii_char(31) || coalesce(k.pac,'') || ascii_char(31) "
                    "|| coalesce(k.szerad,'') || ascii_char(31) || coalesce(k.kiadjel,'') || "
                    "ascii_char(31) || coalesce(k.kiadas,'') || ascii_char(31) || "
                    "coalesce(k.kiadev,'') || ascii_char(31) || coalesce(k.nyomda,'') || "
                    "ascii_char(31) || coalesce(k.ter,'') || ascii_char(31) || coalesce(k.sc1,'') "
                    "|| ascii_char(31) || coalesce(k.issn,'') || ascii_char(31) || "
                    "coalesce(k.sc2,'') || ascii_char(31) || coalesce(k.sorszam,'') || "
                    "ascii_char(31) || coalesce(k.isbn,'') || ascii_char(31) || "
                    "coalesce(k.kotes,'') || ascii_char(31) || coalesce(k.tmt,'') || "
                    "ascii_char(31) || coalesce(k.eto,'') || ascii_char(31) || coalesce(k.tszo,'') "
                    "|| ascii_char(31) || coalesce(k.nyelv,'') || ascii_char(31) || "
                    "coalesce(k.mt,'') || ascii_char(31) || coalesce(k.kvtaros2,'') || "
                    "ascii_char(31) || coalesce(cast(substring(k.megj from 1 for 2000) as "
                    "varchar(2000)),'') || ascii_char(31) || coalesce(cast(substring(k.tartmeg "
                    "from 1 for 2000) as varchar(2000)),'') || ascii_char(31) || "
                    "coalesce(cast(substring(k.tft from 1 for 2000) as varchar(2000)),'') as t "
                    "from kpld p join konyv k on k.id=p.id where p.lszam>=200000 and "
                    "p.doktipus='Könyv'"),
                {}, [&](const db::Row &) { ++n; });
            return n;
        });
        bench::measure("rows of konyv with blobs, read only", 1, [&] {
            qint64 n = 0;
            db.forEachRow(QStringLiteral("select * from konyv"), {}, [&](const db::Row &) { ++n; });
            return n;
        });
        return 0;
    }
    // The machine is shared: besides the time on the clock, the processor time the export
    // took; the rates are of the medians.
    std::printf("\n| %-52s | %7s | %9s | %9s | %9s |\n|---|---:|---:|---:|---:|\n",
                "export (written to a file)", "written", "median ms", "cpu ms", "worst ms");
    struct Rate {
        const char *name;
        bench::Timing timing;
    };
    std::vector<Rate> rates;
    // A fourth argument (hunmarc, aleph, text, oneline) measures that export alone.
    const QByteArray only = argc > 4 ? QByteArray(argv[4]) : QByteArray();
    const auto rate = [&](const char *key, const char *name, auto work) {
        if (!only.isEmpty() && only != key) return;
        const bench::Timing t = bench::measureCpu(name, runs, [&] {
            const ExportOutcome o = work();
            if (o.end != ExportOutcome::End::Done)
                std::fprintf(stderr, "%s: %s\n", name, qPrintable(o.failure));
            return o.written;
        });
        rates.push_back({name, t});
    };
    rate("hunmarc", "Export HUNMARC (ISO 2709)",
         [&] { return MarcExport(db, marc::Variant::Hunmarc, out).run({}); });
    rate("aleph", "Export Aleph Könyv (sequential)",
         [&] { return MarcExport(db, marc::Variant::AlephBook, out).run({}); });
    rate("text", "Export (konyv, kpld, kszerzo, kcim .txt), all records",
         [&] { return TextExport(db, out, QDate::currentDate()).catalogue(1, std::nullopt, {}); });
    rate("oneline", "Export: szerző, cím, kiad. év, és tárgyszó 1 sorba",
         [&] { return TextExport(db, out, QDate::currentDate()).oneLine({}); });
    std::printf("\n| %-52s | %14s | %18s |\n|---|---:|---:|\n", "export (medians)", "records / s",
                "records / cpu s");
    for (const Rate &r : rates)
        std::printf("| %-52s | %14.0f | %18.0f |\n", r.name,
                    double(r.timing.hits) / (r.timing.wallMs / 1000),
                    double(r.timing.hits) / (r.timing.cpuMs / 1000));
    return 0;
}
