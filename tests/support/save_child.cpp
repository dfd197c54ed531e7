// Test helper for the crash test, run as a child process that the test kills:
//   save_child start <data folder>  the program's first start: creates the main database,
//                                   prints "ready" and waits for its standard input to close;
//   save_child save <database>      saves records with their index entries one after another,
//                                   printing each record's id once its save has committed;
//   save_child lock <database>      sets the engine's backup lock, as a backup does, then
//                                   writes readers one after another, printing each id once
//                                   committed (the test kills it, as if during a backup);
//   save_child restore <data folder> <archive> <step>
//                                   restores the archive over the main database of the
//                                   folder and kills itself once the restore reached the
//                                   step (DatabaseRestore::Step as a number).
#include "database_backup.h"
#include "dates.h"
#include "library_builder.h"
#include "main_database.h"
#include "record_store.h"

#include <QCoreApplication>
#include <csignal>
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
        if (mode == QLatin1String("restore") && argc >= 5) {
            connection.database = db::mainDatabasePath(target);
            db::openMainDatabase(database, connection, false);
            const int stop = QByteArray(argv[4]).toInt();
            DatabaseRestore restore(connection, [stop](DatabaseRestore::Step step) {
                if (int(step) == stop) std::raise(SIGKILL);
            });
            restore.unpack(QString::fromLocal8Bit(argv[3]));
            restore.install(database, QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)));
            return 0;
        }
        connection.database = target;
        database.open(connection);
        if (mode == QLatin1String("lock")) {
            database.exec(QStringLiteral("alter database begin backup"));
            for (int id = 1000;; ++id) {
                test::LibraryBuilder(database).reader(
                    {.id = id, .name = QStringLiteral("Zárolás alatt %1").arg(id)});
                std::printf("%d\n", id);
                std::fflush(stdout);
            }
        }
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
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
