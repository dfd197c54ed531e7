// A child process killed in the middle of saves and of the first start: the engine's own
// validation finds the file whole, every committed save is there with its index entries,
// and a first start killed at any moment simply starts again.
#include "main_database.h"
#include "schema.h"
#include "test_database.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <csignal>

using namespace kodrix;
using namespace kodrix::db;

namespace {

// The engine's full validation of a file no process has open; empty when it is whole.
QString validationErrors(const QString &file) {
    QProcess gfix;
    gfix.setProcessChannelMode(QProcess::MergedChannels);
    gfix.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"),
                                        QStringLiteral("-user"), QStringLiteral("SYSDBA"), file});
    if (!gfix.waitForFinished(60000)) return QStringLiteral("gfix did not finish");
    const QString out = QString::fromLocal8Bit(gfix.readAll()).trimmed();
    if (gfix.exitStatus() != QProcess::NormalExit || gfix.exitCode() != 0)
        return QStringLiteral("gfix exit %1: %2").arg(gfix.exitCode()).arg(out);
    return out;
}

void killChild(QProcess &child) {
    ::kill(pid_t(child.processId()), SIGKILL);
    child.waitForFinished(20000);
}

// Runs the first start to its end; false when it failed.
bool firstStart(const QString &dataDir, qint64 *elapsedMs = nullptr) {
    QElapsedTimer timer;
    timer.start();
    QProcess child;
    child.start(QStringLiteral(SAVE_CHILD), {QStringLiteral("start"), dataDir});
    if (!child.waitForReadyRead(60000)) return false;
    if (elapsedMs) *elapsedMs = timer.elapsed();
    const bool ready = child.readLine().trimmed() == "ready";
    child.closeWriteChannel();
    child.waitForFinished(20000);
    return ready && child.exitCode() == 0;
}

TEST(CrashTest, FirstStartKilledAtAnyMomentStartsAgainOnAWholeDatabase) {
    const QString base = test::scratchDir() + QStringLiteral("/crash-start");
    // One start left alone tells how long a first start takes on this machine; the kills fall
    // at points spread over that time.
    qint64 full = 0;
    ASSERT_TRUE(firstStart(base + QStringLiteral("-whole"), &full));
    int interrupted = 0;
    for (int i = 1; i <= 4; ++i) {
        const QString data = base + QString::number(i);
        const QString file = mainDatabasePath(data);
        QProcess child;
        child.start(QStringLiteral(SAVE_CHILD), {QStringLiteral("start"), data});
        ASSERT_TRUE(child.waitForStarted(10000));
        QThread::msleep(full * i / 5);
        const bool ready = child.state() == QProcess::Running && child.waitForReadyRead(0);
        killChild(child);
        if (!ready) ++interrupted;
        // Either no database yet, or a whole one: never a half-built file under the real name.
        if (QFile::exists(file)) {
            EXPECT_EQ(validationErrors(file), QString()) << "kill " << i;
            Database db(QStringLiteral("crash-check"));
            ConnectionSpec connection;
            connection.database = file;
            db.open(connection);
            EXPECT_EQ(schemaVersion(db), latestSchemaVersion()) << "kill " << i;
        }
        // The next start goes through, and the database it opens is whole.
        ASSERT_TRUE(firstStart(data)) << "start after kill " << i;
        EXPECT_EQ(validationErrors(file), QString()) << "after kill " << i;
        EXPECT_FALSE(QFile::exists(file + QStringLiteral(".new")));
    }
    // Timing on a busy machine varies; most kills still land inside the start.
    EXPECT_GE(interrupted, 1);
}

TEST(CrashTest, SavesKilledMidwayKeepEveryCommittedSaveWithItsIndexEntries) {
    const QString file = test::freshDatabaseFile();
    QSet<qint64> committed;
    for (int round = 0; round < 3; ++round) {
        QProcess child;
        child.start(QStringLiteral(SAVE_CHILD), {QStringLiteral("save"), file});
        ASSERT_TRUE(child.waitForStarted(10000));
        const int wanted = 10 + 15 * round;
        int seen = 0;
        while (seen < wanted) {
            if (!child.canReadLine() && !child.waitForReadyRead(30000)) break;
            while (child.canReadLine() && seen < wanted) {
                committed.insert(child.readLine().trimmed().toLongLong());
                ++seen;
            }
        }
        ASSERT_EQ(seen, wanted) << child.readAllStandardError().toStdString();
        // The child is in the middle of its next saves.
        killChild(child);
        ASSERT_EQ(validationErrors(file), QString()) << "after round " << round;
    }

    Database db(QStringLiteral("crash-saves"));
    ConnectionSpec connection;
    connection.database = file;
    db.open(connection);
    QSet<qint64> stored;
    for (const Row &r : db.select(QStringLiteral("select id from konyv")))
        stored.insert(r.toLongLong(QStringLiteral("id")));
    for (qint64 id : committed)
        EXPECT_TRUE(stored.contains(id)) << "committed record " << id << " is lost";
    // Every stored record, the one being saved at the kill included, has all its entries:
    // a title, and its author with the two names of "tft".
    for (qint64 id : stored) {
        const Params p = {{QStringLiteral("id"), id}};
        EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from kcim where id = :id"), p).toInt(),
                  1)
            << id;
        EXPECT_EQ(
            db.scalar(QStringLiteral("select count(*) from kszerzo where id = :id"), p).toInt(), 3)
            << id;
    }
    // No key was issued twice.
    EXPECT_EQ(
        db.scalar(QStringLiteral("select count(*) - count(distinct sorszam) from kcim")).toInt(),
        0);
}

} // namespace
