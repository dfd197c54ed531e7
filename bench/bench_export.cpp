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
        // Where the time goes: reading the rows alone.
        std::printf("\n| %-52s | %7s | %9s | %9s | %9s |\n|---|---:|---:|---:|---:|\n", "rows read",
                    "rows", "median ms", "cpu ms", "worst ms");
        const QString plain = QStringLiteral(
            "k.id, k.doktipus, k.szakj, k.raktj, k.szerzo, k.kiegadat, k.fc, k.ac, k.pc, k.pac, "
            "k.szerad, k.kiadjel, k.kiadas, k.kiadev, k.nyomda, k.ter, k.sc1, k.issn, k.sc2, "
            "k.sorszam, k.isbn, k.kotes, k.ar, k.tmt, k.eto, k.tszo, k.nyelv, k.mt, k.kvtaros2, "
            "k.rdatum, k.mdatum");
        const std::pair<const char *, QString> reads[] = {
            {"HUNMARC selection (k.*, joined copies)",
             QStringLiteral("select k.*, p.lszam as copy_lszam from kpld p join konyv k on "
                            "k.id=p.id where p.lszam>=200000 and p.doktipus='Könyv' order by "
                            "p.id")},
            {"HUNMARC selection, needed columns",
             QStringLiteral("select ") + plain +
                 QStringLiteral(", k.megj, k.tartmeg, k.tft from kpld p join konyv k on "
                                "k.id=p.id where p.lszam>=200000 and p.doktipus='Könyv' order by "
                                "p.id")},
            {"the selection's copies alone",
             QStringLiteral("select p.id from kpld p where p.lszam>=200000 and "
                            "p.doktipus='Könyv' order by p.id")},
            {"konyv, columns without memos",
             QStringLiteral("select ") + plain + QStringLiteral(" from konyv k order by k.id")},
            {"konyv, columns and the three memos",
             QStringLiteral("select ") + plain +
                 QStringLiteral(", k.megj, k.tartmeg, k.tft from konyv k order by k.id")},
            {"konyv, all columns (k.*)", QStringLiteral("select k.* from konyv k order by k.id")},
            {"konyv, memos alone",
             QStringLiteral("select k.megj, k.tartmeg, k.tft from konyv k order by k.id")},
            {"kpld, columns of kpld.txt",
             QStringLiteral("select id, vonalkod, lbetu, lszam, lszam2, kotszam, lhely, statusz "
                            "from kpld order by id")},
            {"kpld, all columns (*)", QStringLiteral("select * from kpld order by id")},
        };
        // A fifth argument measures only the reads whose names contain it.
        const QString part = argc > 5 ? QString::fromLocal8Bit(argv[5]) : QString();
        for (const auto &[name, sql] : reads)
            if (QString::fromUtf8(name).contains(part))
                bench::measureCpu(name, runs, [&] {
                    qint64 n = 0;
                    db.forEachRow(sql, {}, [&](const db::Row &) { ++n; });
                    return n;
                });
        if (QStringLiteral("count").contains(part)) {
            bench::measureCpu("count of the book export's records", runs, [&] {
                return MarcExport(db, marc::Variant::AlephBook, out).count();
            });
            bench::measureCpu("count of the HUNMARC copies", runs,
                              [&] { return MarcExport(db, marc::Variant::Hunmarc, out).count(); });
        }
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
