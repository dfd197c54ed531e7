// Times what the librarian waits for after choosing an exchange file with many records: reading
// every record and listing them in the chooser.
//   bench_marc_import [seed-folder] [records] [runs]
// The file is built from the well-formed records of the seed folder (MARC-8 and UTF-8 ones),
// repeated until it holds the number of records asked for (10 000 by default).
#include "bench_support.h"
#include "marc_import.h"
#include "marc_reader.h"

#include <QCoreApplication>
#include <QFile>

using namespace kodrix;

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QDir seeds(argc > 1 ? QString::fromLocal8Bit(argv[1])
                              : QStringLiteral("../shared/data/marc"));
    const int wanted = argc > 2 ? std::atoi(argv[2]) : 10000;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 5;

    // The sound records of the seeds, each kept as its own bytes.
    QList<QByteArray> sound;
    for (const char *name : {"marc4j-chabon.mrc", "marc4j-summerland.mrc", "pymarc-marc8.dat",
                             "pymarc-diacritic.dat", "pymarc-test.dat", "marc4j-brkrtest.mrc"}) {
        QFile f(seeds.filePath(QLatin1String(name)));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = f.readAll();
        for (qsizetype at = 0; at + 5 <= bytes.size();) {
            const int length = bytes.mid(at, 5).toInt();
            if (length < 24 || at + length > bytes.size()) break;
            const QByteArray record = bytes.mid(at, length);
            if (marc::readIso2709(record).value(0).skipped.isEmpty()) sound.append(record);
            at += length;
        }
    }
    if (sound.isEmpty()) {
        std::fprintf(stderr, "no seed records in %s\n", qPrintable(seeds.path()));
        return 1;
    }
    QByteArray file;
    for (int n = 0; n < wanted; ++n)
        file += sound.at(n % sound.size());
    std::printf("file: %d records (%d distinct seeds), %.1f MB\n\n", wanted, int(sound.size()),
                file.size() / 1e6);
    std::printf("| %-52s | %7s | %8s | %8s |\n|---|---:|---:|---:|\n", "work", "records",
                "median ms", "worst ms");
    bench::measure("read every record", runs, [&] { return marc::readIso2709(file).size(); });
    bench::measure("read every record and list them for the chooser", runs,
                   [&] { return marc::chooserItems(marc::readIso2709(file)).size(); });
    return 0;
}
