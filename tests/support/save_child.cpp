// Test helper for the crash test, run as a child process that the test kills:
//   save_child start <data folder>  the program's first start: creates the main database,
//                                   prints "ready" and waits for its standard input to close;
//   save_child save <database>      saves records with their index entries one after another,
//                                   printing each record's id once its save has committed.
#include "dates.h"
#include "main_database.h"
#include "record_store.h"

#include <QCoreApplication>
#include <cstdio>

using namespace kodrix;

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    db::Database database;
    db::ConnectionSpec connection;
    try {
        if (mode == QLatin1String("start")) {
            connection.database = db::mainDatabasePath(target);
            db::openMainDatabase(database, connection, true);
            std::puts("ready");
            std::fflush(stdout);
            while (std::getchar() != EOF) {
            }
            return 0;
        }
        connection.database = target;
        database.open(connection);
        db::FixedClock clock(QDate(2024, 3, 15));
        RecordStore records(database, clock, QStringLiteral("Könyv"), QStringLiteral("Kiss Anna"));
        for (int i = 1;; ++i) {
            Record r = records.newRecord(QStringLiteral("Ft"));
            r.insert(QStringLiteral("fc"), QStringLiteral("Mentett cím %1").arg(i));
            r.insert(QStringLiteral("szerzo"), QStringLiteral("Szerző %1").arg(i));
            r.insert(QStringLiteral("tft"), QStringLiteral("Társszerző %1. - Fordító %1").arg(i));
            records.save(r, true, true);
            std::printf("%lld\n", r.value(QStringLiteral("id")).toLongLong());
            std::fflush(stdout);
        }
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
