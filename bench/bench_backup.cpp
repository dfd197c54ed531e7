// Times the database backup on a large database while the program goes on writing, the copy
// of the archive, and the unpacking and check of a restore.
//   bench_backup [data-folder] [megabytes]
// The database is generated into the folder once (300 MB by default) and reused.
#include "database_backup.h"
#include "file_validation.h"
#include "library_builder.h"
#include "main_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

using namespace kodrix;

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QString folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                         : QStringLiteral("/tmp/kodrix-bench-backup"))
                               .absolutePath();
    const qint64 megabytes = argc > 2 ? QByteArray(argv[2]).toLongLong() : 300;
    QDir().mkpath(folder);
    db::prepareEmbeddedEngine(folder);
    db::ConnectionSpec connection;
    connection.database = db::mainDatabasePath(folder);
    db::Database db;
    db::openMainDatabase(db, connection, true);
    // A backup needs the library's settings row.
    test::LibraryBuilder(db).settings({{QStringLiteral("kvtnev"), QStringLiteral("Mérés")}});

    // Readers with long remarks of random letters, which the engine cannot compress.
    int id = db.scalar(QStringLiteral("select coalesce(max(id), 0) from olvaso")).toInt();
    while (QFileInfo(connection.database).size() < megabytes * 1024 * 1024) {
        db::Transaction tx(db);
        test::LibraryBuilder lib(db, test::LibraryBuilder::Bulk);
        for (int i = 0; i < 20000; ++i) {
            QString text(480, Qt::Uninitialized);
            for (QChar &c : text)
                c = QChar(u'a' + QRandomGenerator::global()->bounded(26));
            ++id;
            lib.reader(
                {.id = id,
                 .name = QStringLiteral("Olvasó %1").arg(id),
                 .more = {{QStringLiteral("nyilvszam"), id}, {QStringLiteral("megj"), text}}});
        }
        tx.commit();
    }
    const double dbMb = QFileInfo(connection.database).size() / 1048576.0;

    // The program writes one row after the other while the backup runs; the slowest write
    // shows whether the backup holds it up.
    DatabaseBackup backup(connection, folder);
    std::atomic<bool> done{false};
    std::atomic<int> percentUpdates{0};
    QElapsedTimer total;
    total.start();
    std::thread worker([&] {
        backup.makeArchive([&](int) { ++percentUpdates; });
        done = true;
    });
    double slowestWrite = 0;
    int writes = 0;
    test::LibraryBuilder writer(db);
    while (!done) {
        QElapsedTimer t;
        t.start();
        writer.reader({.id = ++id, .name = QStringLiteral("Írás mentés közben")});
        slowestWrite = std::max(slowestWrite, t.nsecsElapsed() / 1e6);
        ++writes;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    worker.join();
    const double backupMs = total.nsecsElapsed() / 1e6;
    const double zipMb = QFileInfo(backup.archivePath()).size() / 1048576.0;

    const QString copy = folder + QStringLiteral("/copy/Kodrix3fdb.zip");
    QDir().mkpath(QFileInfo(copy).absolutePath());
    total.restart();
    backup.copyArchive(copy);
    const double copyMs = total.nsecsElapsed() / 1e6;

    total.restart();
    {
        DatabaseRestore restore(connection);
        restore.unpack(backup.archivePath());
    }
    const double unpackMs = total.nsecsElapsed() / 1e6;

    // The two checks of a restored file on their own: the engine's full validation, and
    // every table read once.
    db.close();
    total.restart();
    const QString errors = db::validateDatabaseFile(connection.database);
    const double validateMs = total.nsecsElapsed() / 1e6;
    total.restart();
    {
        db::Database reader(QStringLiteral("bench-read"));
        reader.open(connection);
        db::readEveryTable(reader);
    }
    const double readMs = total.nsecsElapsed() / 1e6;

    std::printf("| database | archive | backup | progress updates | writes during | slowest write "
                "| copy | restore unpack+check | of which validation | of which reading |\n");
    std::printf("| %.0f MB | %.0f MB | %.1f s | %d | %d | %.1f ms | %.1f s | %.1f s | %.1f s | "
                "%.1f s |\n",
                dbMb, zipMb, backupMs / 1000, percentUpdates.load(), writes, slowestWrite,
                copyMs / 1000, unpackMs / 1000, validateMs / 1000, readMs / 1000);
    if (!errors.isEmpty()) std::printf("validation: %s\n", errors.toLocal8Bit().constData());
    return 0;
}
