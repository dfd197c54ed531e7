// A backup or restore stopped by a kill at its worst moments, and the start after it: the
// library is never lost, the next start finishes the job, and what was left is removed.
#include "app_messages.h"
#include "database_backup.h"
#include "file_validation.h"
#include "library_builder.h"
#include "main_database.h"
#include "options.h"
#include "startup.h"
#include "test_database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <csignal>

using namespace kodrix;

namespace {

// Each test works in its own data folder under the scratch directory, named after the test; the
// work folder is the scratch directory itself.
class BackupCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        folders.data =
            test::scratchDir() + QStringLiteral("/crash-") +
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        folders.work = test::scratchDir();
        // Emptying the folder first keeps files from an earlier run of the same test, such as kept
        // databases or restore leftovers, out of what a start finds.
        QDir(folders.data).removeRecursively();
        QDir().mkpath(folders.data);
        path = db::mainDatabasePath(folders.data);
    }
    // Closing here releases the database file, so the next SetUp can remove the folder.
    void TearDown() override { db.close(); }

    // The program's own start on the data folder.
    bool start() {
        // The connection is closed so openDatabase meets the file as a fresh program start does.
        // The note is cleared so each start's message is checked on its own.
        db.close();
        note.clear();
        return openDatabase(db, Options(), folders, dialogs, &note);
    }
    // A library of one reader, named `reader`.
    void makeLibrary(const QString &reader) {
        db.close();
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(test::freshDatabaseFile(), path));
        // The owner gets read and write rights on the copied file, so the start can write to it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(start());
        // The settings row kvtnev is written along with reader 1. A fresh file without it is
        // refused as a restore source in backup_test.
        test::LibraryBuilder(db)
            .settings({{QStringLiteral("kvtnev"), QStringLiteral("Próba Könyvtár")}})
            .reader({.id = 1, .name = reader});
    }
    // Readers are returned in id order, so comparing them with a one-item list gives a stable
    // result.
    QStringList readerNames() {
        QStringList out;
        for (const db::Row &r : db.select(QStringLiteral("select nev from olvaso order by id")))
            out.append(r.text(QStringLiteral("nev")));
        return out;
    }
    QStringList filesLeft() const { return QDir(folders.data).entryList(QDir::Files, QDir::Name); }

    Folders folders;
    QString path;
    QString note;
    db::Database db{QStringLiteral("backup-crash")};
    test::RecordingDialogs dialogs;
};

TEST_F(BackupCrashTest, AStartEndsABackupLockLeftByAKillAndKeepsTheRowsWrittenMeanwhile) {
    makeLibrary(QStringLiteral("Előtte Éva"));
    db.close();
    // A program killed while the engine's backup lock was set and rows were being written.
    QProcess child;
    // In lock mode the child prints the id of each reader it has committed, one per line, while
    // the engine's backup lock is set.
    child.start(QStringLiteral(SAVE_CHILD), {QStringLiteral("lock"), path});
    ASSERT_TRUE(child.waitForStarted(10000));
    QSet<int> committed;
    // Reading goes on until 25 distinct ids have been seen, waiting up to 30 seconds for each new
    // output. Only ids the child reported are in committed, so every one of them must survive.
    while (committed.size() < 25 && (child.canReadLine() || child.waitForReadyRead(30000)))
        while (child.canReadLine())
            committed.insert(child.readLine().trimmed().toInt());
    ASSERT_GE(committed.size(), 25) << child.readAllStandardError().toStdString();
    ::kill(pid_t(child.processId()), SIGKILL);
    // SIGKILL lets the child neither end the lock nor remove its delta file; the next line checks
    // that the delta file is still there.
    child.waitForFinished(20000);
    ASSERT_TRUE(QFile::exists(db::deltaPath(path)));

    // This start has to end the stalled lock, bring in the delta and report kStalledBackupEnded.
    ASSERT_TRUE(start()) << dialogs.texts().join(' ').toStdString();
    EXPECT_EQ(note, msg::kStalledBackupEnded);
    EXPECT_FALSE(db::isUnderBackupLock(db));
    EXPECT_FALSE(QFile::exists(db::deltaPath(path)));
    QSet<int> stored;
    for (const db::Row &r : db.select(QStringLiteral("select id from olvaso")))
        stored.insert(r.toInt(QStringLiteral("id")));
    // stored may hold more rows than committed, because the child can commit rows after its last
    // line was read.
    for (int id : committed)
        EXPECT_TRUE(stored.contains(id)) << "reader " << id << " written under the lock is lost";
    db.close();
    // The file alone now holds everything, and is whole.
    EXPECT_EQ(db::validateDatabaseFile(path), QString());
    ASSERT_TRUE(start());
    // A second start finds nothing to repair, so its note stays empty.
    EXPECT_TRUE(note.isEmpty());
}

TEST_F(BackupCrashTest, ARestoreKilledAtEachStepLeavesTheOldOrTheNewLibrary) {
    const QString saved = QStringLiteral("Mentett Margit");
    const QString later = QStringLiteral("Későbbi Kornél");
    // The child stops after the given step. Unpacked, Checked and Kept must leave the old library,
    // which holds the name written after the archive. Switched and Reopened must leave the
    // archive's library.
    const struct {
        DatabaseRestore::Step step;
        bool newLibrary; // what the next start must find
    } cases[] = {
        {DatabaseRestore::Step::Unpacked, false}, {DatabaseRestore::Step::Checked, false},
        {DatabaseRestore::Step::Kept, false},     {DatabaseRestore::Step::Switched, true},
        {DatabaseRestore::Step::Reopened, true},
    };
    const QString archive = test::scratchDir() + QStringLiteral("/crash-restore.zip");
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.step));
        // SetUp is called by hand so that each case starts from an emptied folder; the previous
        // case closed db at its end, which lets the folder be removed.
        SetUp();
        makeLibrary(saved);
        db::ConnectionSpec connection = db.connectionSpec();
        DatabaseBackup backup(connection, folders.data);
        backup.makeArchive();
        QFile::remove(archive);
        // The archive holds the reader under the saved name. The update below renames that reader,
        // so the two libraries differ by that one name.
        ASSERT_TRUE(QFile::copy(backup.archivePath(), archive));
        db.exec(QStringLiteral("update olvaso set nev = :n where id = 1"),
                {{QStringLiteral("n"), later}});
        db.close();

        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The child restores from the copy made outside the data folder.
        child.start(QStringLiteral(SAVE_CHILD), {QStringLiteral("restore"), folders.data, archive,
                                                 QString::number(int(c.step))});
        ASSERT_TRUE(child.waitForFinished(120000));
        // A normal exit would mean the restore was not stopped at the step; the merged output
        // shows what happened.
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAll().toStdString();

        // The next start finds one of the two libraries whole, never an empty one.
        ASSERT_TRUE(start()) << dialogs.texts().join(' ').toStdString();
        EXPECT_EQ(readerNames(), QStringList{c.newLibrary ? saved : later});
        // A second backup clears what the stopped restore left.
        DatabaseBackup(db.connectionSpec(), folders.data).makeArchive();
        // Any file in the data folder whose name contains .restore or .part fails the case.
        for (const QString &f : filesLeft())
            EXPECT_FALSE(f.contains(QStringLiteral(".restore")) ||
                         f.contains(QStringLiteral(".part")))
                << f.toStdString();
        db.close();
        EXPECT_EQ(db::validateDatabaseFile(path), QString());
    }
}

// The test builds by hand what a restore leaves when it stops right after renaming the main file
// away: a kept database beside a checked copy at restoredPath.
TEST_F(BackupCrashTest, AStartFinishesARestoreStoppedWithoutAMainFile) {
    makeLibrary(QStringLiteral("Mentett Margit"));
    DatabaseBackup(db.connectionSpec(), folders.data).makeArchive();
    {
        DatabaseRestore restore(db.connectionSpec());
        // The unpacked file holds the archive's reader name. The update that follows changes the
        // main file, so the library the start ends with shows whether the restore was finished.
        restore.unpack(DatabaseBackup(db.connectionSpec(), folders.data).archivePath());
        db.exec(QStringLiteral("update olvaso set nev = 'Régi Rozália'"));
        db.close();
        // What a restore that renamed the main file away and stopped there left behind.
        ASSERT_TRUE(QFile::rename(path, db::keptDatabasePath(path, QDateTime::currentDateTime())));
        // The side copy outlives the restore object. After the block it is renamed to
        // restoredPath(path) + nothing, which relies on unpackedPath() being that same path.
        ASSERT_TRUE(QFile::copy(restore.unpackedPath(), restore.unpackedPath() + ".x"));
    }
    ASSERT_TRUE(QFile::rename(db::restoredPath(path) + ".x", db::restoredPath(path)));
    // The start finds no main file but does find a restored one, and finishes the restore without
    // asking anything.
    ASSERT_TRUE(start()) << dialogs.texts().join(' ').toStdString();
    EXPECT_EQ(note, msg::kRestoreFinished);
    EXPECT_EQ(readerNames(), QStringList{QStringLiteral("Mentett Margit")});
    EXPECT_FALSE(QFile::exists(db::restoredPath(path)));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(BackupCrashTest, AMissingMainFileBesideKeptDatabasesIsNotReplacedUnasked) {
    makeLibrary(QStringLiteral("Régi Rozália"));
    db.close();
    // The kept name is built from a fixed time, so the question's text can be checked against it.
    const QString kept = db::keptDatabasePath(path, QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    ASSERT_TRUE(QFile::rename(path, kept));

    // A No answer leaves the main file missing and makes the start fail. The one question asked
    // names the kept database.
    dialogs.answers = {Dialogs::Answer::No};
    EXPECT_FALSE(start());
    ASSERT_EQ(dialogs.texts(QStringLiteral("ask")).size(), 1);
    EXPECT_TRUE(dialogs.texts(QStringLiteral("ask")).first().contains(kept));
    EXPECT_FALSE(QFile::exists(path));

    dialogs.clear();
    dialogs.answers = {Dialogs::Answer::Yes};
    // After Yes the start makes a new, empty library, and the kept file stays untouched.
    ASSERT_TRUE(start());
    EXPECT_TRUE(readerNames().isEmpty());
    EXPECT_TRUE(QFile::exists(kept));
}

} // namespace
