// The backup of the open database into a ZIP archive, checked by unzip and by the engine,
// and the restore from such an archive.
#include "backup_page.h"
#include "database_backup.h"
#include "db_error_text.h"
#include "konyvtar.h"
#include "library_builder.h"
#include "main_database.h"
#include "schema.h"
#include "shell_fixture.h"
#include "zip_archive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QTabWidget>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

using namespace kodrix;

namespace {

// Runs a program with its output channels merged and waits up to 120 seconds. exitCode becomes -1
// on a timeout or a crash. The return value is the trimmed output, or a short note when the
// program did not finish.
QString runTool(const QString &program, const QStringList &args, int *exitCode) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(120000)) {
        *exitCode = -1;
        return QStringLiteral("%1 did not finish").arg(program);
    }
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAll()).trimmed();
}

// Gives the SHA-1 of the file's bytes, or an empty array when the file cannot be opened, so a
// missing file never matches a real hash.
QByteArray fileHash(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(&f);
    return h.result();
}

class BackupTest : public test::DbTest {
protected:
    void SetUp() override {
        test::DbTest::SetUp();
        test::LibraryBuilder(db).settings({{QStringLiteral("kvtnev"), QStringLiteral("Próba")}});
    }
    // All the readers go in through one transaction, using the builder's Bulk mode. Each reader
    // has a 400-character remark of one letter chosen by i % 26; for example, i = 27 gives 'b'.
    void addReaders(int from, int count) {
        db::Transaction tx(db);
        test::LibraryBuilder lib(db, test::LibraryBuilder::Bulk);
        for (int i = from; i < from + count; ++i)
            lib.reader({.id = i,
                        .name = QStringLiteral("Olvasó %1").arg(i),
                        .more = {{"nyilvszam", i},
                                 {"allcim", QStringLiteral("Árvíztűrő utca %1.").arg(i)},
                                 {"megj", QString(400, QLatin1Char('a' + i % 26))}}});
        tx.commit();
    }
    int readers() { return db.scalar(QStringLiteral("select count(*) from olvaso")).toInt(); }

    db::ConnectionSpec connection() const { return db.connectionSpec(); }
    // The archive's path inside the data folder, under kArchiveName.
    QString archive() const { return QDir(data.path()).filePath(DatabaseBackup::kArchiveName); }

    // Unpacks the archive with unzip and checks the database in it with the engine's own
    // validation; the unpacked file's path, or empty after a failed expectation.
    QString unpackAndValidate(const QString &zip) {
        int code = 0;
        const QString tested = runTool(QStringLiteral("unzip"), {QStringLiteral("-t"), zip}, &code);
        EXPECT_EQ(code, 0) << tested.toStdString();
        EXPECT_TRUE(tested.contains(QStringLiteral("No errors detected"))) << tested.toStdString();
        const QString list = runTool(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip}, &code);
        // unzip -Z1 lists only the entry names, one per line, so equality with kEntryName means
        // the archive holds exactly that one entry.
        EXPECT_EQ(list, DatabaseBackup::kEntryName);
        // Each unpack goes into a new folder n1, n2 and so on, so a later unpack does not
        // overwrite an earlier one.
        const QString out = unpacked.filePath(QStringLiteral("n%1").arg(++unpackCount));
        const QString unzipped = runTool(
            QStringLiteral("unzip"), {QStringLiteral("-o"), zip, QStringLiteral("-d"), out}, &code);
        EXPECT_EQ(code, 0) << unzipped.toStdString();
        const QString file = QDir(out).filePath(DatabaseBackup::kEntryName);
        // gfix -v -full validates the whole database; a clean result prints nothing, which the
        // isEmpty check relies on.
        const QString validated = runTool(QStringLiteral("gfix"),
                                          {QStringLiteral("-v"), QStringLiteral("-full"),
                                           QStringLiteral("-user"), QStringLiteral("SYSDBA"), file},
                                          &code);
        EXPECT_EQ(code, 0) << validated.toStdString();
        EXPECT_TRUE(validated.isEmpty()) << validated.toStdString();
        return code == 0 && validated.isEmpty() ? file : QString();
    }

    int readersIn(const QString &file) {
        // The connection name takes a fresh number from the same counter, so no two calls use the
        // same name.
        db::Database other(QStringLiteral("other-%1").arg(++unpackCount));
        db::ConnectionSpec s;
        s.database = file;
        other.open(s);
        return other.scalar(QStringLiteral("select count(*) from olvaso")).toInt();
    }

    QTemporaryDir data;
    QTemporaryDir unpacked;
    int unpackCount = 0;
};

TEST_F(BackupTest, BackupWhileRowsAreWrittenHoldsWhatWasCommittedBefore) {
    addReaders(1, 3000);
    const int before = readers();
    // The worker sets finished after makeArchive returns or throws; until then the main thread
    // keeps writing.
    std::atomic<bool> finished{false};
    QSemaphore locked, written;
    QString failure;
    std::atomic<int> calls{0};
    int lastPercent = -1;
    bool ordered = true;
    std::thread worker([&] {
        try {
            DatabaseBackup(connection(), data.path()).makeArchive([&](int percent) {
                // calls counts the progress callbacks, and only the first one hands over to the
                // main thread.
                if (calls++ == 0) {
                    // The file is locked: let the program write before the archiver reads on.
                    locked.release();
                    // The wait is capped at 60 seconds, so the worker does not hang if the main
                    // thread stops before releasing.
                    written.tryAcquire(1, 60000);
                }
                // ordered turns false if a reported percent is ever lower than the one before it.
                if (percent < lastPercent) ordered = false;
                lastPercent = percent;
            });
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
            // The release on failure lets the main thread's tryAcquire return at once; failure is
            // then checked after the join.
            locked.release();
        }
        finished = true;
    });
    ASSERT_TRUE(locked.tryAcquire(1, 60000));
    int next = 100000;
    // While the archiver is paused, 50 readers from 100000 are added, readers 1 to 100 are renamed
    // and readers 200 to 209 are deleted.
    addReaders(next, 50);
    next += 50;
    db.exec(QStringLiteral("update olvaso set nev = 'Átírt' where id <= 100"));
    db.exec(QStringLiteral("delete from olvaso where id between 200 and 209"));
    written.release();
    // After the archiver goes on, the main thread writes one reader at a time until the archive is
    // done; next ends at 100050 plus the number written in this loop.
    while (!finished) {
        addReaders(next++, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    worker.join();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_TRUE(ordered);
    EXPECT_EQ(lastPercent, 100);

    const QString file = unpackAndValidate(archive());
    ASSERT_FALSE(file.isEmpty());
    // The archive holds exactly the count from before the backup, so none of the changes made
    // during it are in it.
    EXPECT_EQ(readersIn(file), before);
    // What was written during the backup stays in the program's database, which is out of
    // the backup lock again.
    EXPECT_EQ(readers(), before + 50 - 10 + (next - 100050));
    // A mon$backup_state of 0 means the engine's backup lock is no longer set.
    EXPECT_EQ(db.scalar(QStringLiteral("select mon$backup_state from mon$database")).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from olvaso where nev = 'Átírt'")).toInt(),
              100);
}

TEST_F(BackupTest, NewArchiveReplacesTheOldOneOnlyWhenComplete) {
    addReaders(1, 10);
    DatabaseBackup backup(connection(), data.path());
    backup.makeArchive();
    const QByteArray first = fileHash(archive());
    // A database file that has gone: the old archive stays as it was.
    db::ConnectionSpec gone = connection();
    // The spec points at a file that does not exist in the data folder.
    gone.database = QDir(data.path()).filePath(QStringLiteral("nincs.fdb"));
    try {
        DatabaseBackup(gone, data.path()).makeArchive();
        ADD_FAILURE() << "no error";
    } catch (const BackupError &e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("Nincs meg a fájl!")))
            << e.text().toStdString();
    }
    EXPECT_EQ(fileHash(archive()), first);
    // The failed run leaves no .part file behind.
    EXPECT_FALSE(QFile::exists(archive() + QStringLiteral(".part")));
    // An archive that cannot be written: the real cause reported, the old one kept, the
    // lock ended.
    ASSERT_TRUE(QDir().mkdir(archive() + QStringLiteral(".part")));
    try {
        backup.makeArchive();
        ADD_FAILURE() << "no error";
    } catch (const BackupError &e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("A mentés nem készíthető el:")))
            << e.text().toStdString();
    }
    QDir().rmdir(archive() + QStringLiteral(".part"));
    EXPECT_EQ(fileHash(archive()), first);
    EXPECT_EQ(db.scalar(QStringLiteral("select mon$backup_state from mon$database")).toInt(), 0);

    // The copy where the librarian wants it; one that cannot be written is reported.
    const QString target = unpacked.filePath(QStringLiteral("pendrive.zip"));
    // The copy is byte for byte the archive, so its hash equals first.
    backup.copyArchive(target);
    EXPECT_EQ(fileHash(target), first);
    try {
        // Two missing folders in the path make the copy fail.
        backup.copyArchive(unpacked.filePath(QStringLiteral("nincs/ilyen/mappa.zip")));
        ADD_FAILURE() << "no error";
    } catch (const BackupError &e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("A mentés nem másolható ide:")))
            << e.text().toStdString();
    }
}

TEST_F(BackupTest, RestoreRoundTripKeepsThePreviousDatabase) {
    addReaders(1, 20);
    DatabaseBackup(connection(), data.path()).makeArchive();
    // After the archive only readers 1 to 5 remain, and reader 500 is added. This gives 6 readers,
    // which end up in the kept file.
    db.exec(QStringLiteral("delete from olvaso where id > 5"));
    addReaders(500, 1);

    DatabaseRestore restore(connection());
    int lastPercent = 0;
    restore.unpack(archive(), [&](int p) { lastPercent = p; });
    EXPECT_EQ(lastPercent, 100);
    // install returns the path of the kept database. Its name is the database file's base name
    // followed by the given time and .fdb.
    const QString kept = restore.install(db, QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)));
    EXPECT_EQ(QFileInfo(kept).fileName(),
              QFileInfo(dbFile).completeBaseName() + QStringLiteral("-2024.03.15-10.20.30.fdb"));
    // The restored database is open at the same path and holds the archive's 20 readers, without
    // reader 500.
    EXPECT_TRUE(db.isOpen());
    EXPECT_EQ(db.connectionSpec().database, dbFile);
    EXPECT_EQ(readers(), 20);
    EXPECT_FALSE(db.selectFirst(QStringLiteral("select id from olvaso where id = 500")));
    // Reader 600 goes into the restored database, while the kept file still counts 6, so the two
    // files are separate.
    addReaders(600, 1);
    EXPECT_EQ(readersIn(kept), 6);
    // install leaves no unpacked file behind.
    EXPECT_FALSE(QFile::exists(restore.unpackedPath()));
    QFile::remove(kept);
}

TEST_F(BackupTest, ArchivesThatAreNoGoodBackupAreRefusedAndNothingChanges) {
    addReaders(1, 5);
    DatabaseBackup(connection(), data.path()).makeArchive();
    const QString dir = data.path();

    QFile::copy(archive(), dir + QStringLiteral("/damaged.zip"));
    {
        // Bytes in the middle of the compressed database changed.
        QFile f(dir + QStringLiteral("/damaged.zip"));
        // Each of the 64 bytes at the middle is inverted bit by bit, so every one of them changes.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(f.size() / 2);
        QByteArray b = f.read(64);
        for (char &c : b)
            c = char(~c);
        f.seek(f.size() / 2);
        f.write(b);
    }
    {
        QFile f(dir + QStringLiteral("/text.zip"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Ez nem ZIP-fájl.\n");
    }
    {
        QFile f(dir + QStringLiteral("/readme.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(10000, 'x'));
    }
    // other.zip holds the 10000-byte text under another entry name. notadb.zip holds the same text
    // under the expected entry name.
    writeZip(dir + QStringLiteral("/other.zip"),
             {QStringLiteral("readme.txt"), dir + QStringLiteral("/readme.txt"), 10000, {}});
    writeZip(dir + QStringLiteral("/notadb.zip"),
             {DatabaseBackup::kEntryName, dir + QStringLiteral("/readme.txt"), 10000, {}});
    {
        // A backup from a program that knows a newer schema.
        const QString newer = dir + QStringLiteral("/newer.fdb");
        // A fresh database gets a schema_version row one higher than this program's latest
        // version.
        QFile::copy(test::freshDatabaseFile(), newer);
        db::Database other(QStringLiteral("newer"));
        db::ConnectionSpec s;
        s.database = newer;
        other.open(s);
        other.exec(QStringLiteral("insert into schema_version (version) values (:v)"),
                   {{QStringLiteral("v"), db::latestSchemaVersion() + 1}});
        other.close();
        writeZip(dir + QStringLiteral("/newer.zip"),
                 {DatabaseBackup::kEntryName, newer, QFileInfo(newer).size(), {}});
    }

    // Databases packed into archives that are themselves whole.
    const auto packed = [&](const QString &name, const QString &file) {
        // Each database is packed into an archive that is itself whole, so only the database
        // inside can be at fault.
        writeZip(dir + name, {DatabaseBackup::kEntryName, file, QFileInfo(file).size(), {}});
    };
    {
        // Readers' pages overwritten: the records on them read as rubbish.
        const QString file = dir + QStringLiteral("/pages.fdb");
        // The file is scanned in 8192-byte steps, skipping a partial last page. Where a page
        // starts with 5, 200 bytes ending 100 bytes before its end are overwritten. overwritten >
        // 0 proves that some page was changed.
        QFile::copy(dbFile, file);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        constexpr int kPage = 8192;
        int overwritten = 0;
        for (qsizetype page = 0; page + kPage <= bytes.size(); page += kPage)
            if (bytes.at(page) == 5) { // a data page: its records lie at its end
                bytes.replace(page + kPage - 300, 200, QByteArray(200, char(0xab)));
                ++overwritten;
            }
        ASSERT_GT(overwritten, 0);
        f.seek(0);
        f.write(bytes);
        f.close();
        packed(QStringLiteral("/pages.zip"), file);
    }
    {
        const QString empty = dir + QStringLiteral("/empty.fdb");
        // createFile gives a database without the program's tables.
        db::Database::createFile(empty);
        packed(QStringLiteral("/empty.zip"), empty);
        // The program's tables, but no library: the settings were never saved.
        const QString bare = dir + QStringLiteral("/bare.fdb");
        QFile::copy(test::freshDatabaseFile(), bare);
        packed(QStringLiteral("/bare.zip"), bare);
    }

    // Each archive is paired with the start of the message its refusal must give. nincs.zip does
    // not exist.
    const struct {
        const char *file;
        const char *message;
    } cases[] = {
        {"/pages.zip", "A mentésben lévő adatbázis sérült, vagy nem Kodrix-adatbázis:"},
        {"/empty.zip", "A mentésben lévő adatbázis sérült, vagy nem Kodrix-adatbázis:"},
        {"/bare.zip", "A mentésben lévő adatbázis sérült, vagy nem Kodrix-adatbázis:"},
        {"/text.zip", "A kiválasztott fájl nem Kodrix-mentés (nem ZIP-fájl, vagy sérült):"},
        {"/other.zip", "A kiválasztott fájl nem Kodrix-mentés, nincs benne KODRIXFB3.FDB:"},
        {"/damaged.zip", "A mentés sérült, nem tölthető vissza:"},
        {"/notadb.zip", "A mentésben lévő adatbázis sérült, vagy nem Kodrix-adatbázis:"},
        {"/newer.zip",
         "Ezt a mentést a Kodrix újabb változata készítette, ez a program nem tölti vissza:"},
        {"/nincs.zip", "A mentés nem bontható ki:"},
    };
    const int count = readers();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        QString unpackedFile;
        try {
            DatabaseRestore restore(connection());
            // unpackedPath is taken before unpack, so the check after the try works even when
            // unpack throws.
            unpackedFile = restore.unpackedPath();
            restore.unpack(dir + QLatin1String(c.file));
            ADD_FAILURE() << "no error";
        } catch (const BackupError &e) {
            EXPECT_TRUE(e.text().startsWith(QString::fromUtf8(c.message)))
                << e.text().toStdString();
        }
        // A refused archive leaves nothing at the unpacked path and does not change the open
        // database.
        EXPECT_FALSE(QFile::exists(unpackedFile));
        EXPECT_EQ(readers(), count);
    }
}

TEST_F(BackupTest, WhatAStoppedBackupOrRestoreLeftIsRemovedByTheNext) {
    const QString restoreLeft = db::restoredPath(dbFile);
    // The leftovers are a .part file, a .part file with an extra suffix, the restored path and the
    // unpacking path, each filled with 4096 bytes.
    const QStringList leftovers = {archive() + QStringLiteral(".part"),
                                   archive() + QStringLiteral(".part.Xy12Ab"), restoreLeft,
                                   db::unpackingPath(dbFile)};
    const auto leave = [&] {
        for (const QString &f : leftovers) {
            QFile file(f);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        }
    };
    leave();
    // A backup removes all four leftovers.
    DatabaseBackup(connection(), data.path()).makeArchive();
    for (const QString &f : leftovers)
        EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    // A restore clears what a restore left beside the database.
    leave();
    {
        // The leftovers are written again before the restore. Unpacking removes what a restore
        // left beside the database.
        DatabaseRestore restore(connection());
        restore.unpack(archive());
        // The ready file is the one just checked, not what was left.
        EXPECT_EQ(readersIn(restore.unpackedPath()), readers());
    }
    // Once the restore object is gone, neither the restored file nor the unpacking file is left.
    EXPECT_FALSE(QFile::exists(restoreLeft));
    EXPECT_FALSE(QFile::exists(db::unpackingPath(dbFile)));
}

// A small file system of its own, mounted for the test (a full disk, a read-only one).
class SmallDisk {
public:
    // Mounts a tmpfs with the given options at dir. mounted_ is true only if mount exits with 0
    // within 10 seconds, and why_ keeps mount's output for the skip or failure text.
    SmallDisk(const QString &dir, const QString &options) : dir_(dir) {
        QDir().mkpath(dir);
        QProcess mount;
        mount.setProcessChannelMode(QProcess::MergedChannels);
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options,
                     QStringLiteral("kodrix-test"), dir});
        mounted_ = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit &&
                   mount.exitCode() == 0;
        why_ = QString::fromLocal8Bit(mount.readAll()).trimmed();
    }
    ~SmallDisk() {
        // The lazy unmount happens only for a file system this object mounted.
        if (mounted_) QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), dir_});
    }
    bool mounted() const { return mounted_; }
    std::string why() const { return why_.toStdString(); }

private:
    QString dir_;
    bool mounted_ = false;
    QString why_;
};

TEST_F(BackupTest, AFullDiskOrAFolderThatCannotBeWrittenIsSaidInWords) {
    addReaders(1, 200);
    const QString full = unpacked.filePath(QStringLiteral("full"));
    SmallDisk disk(full, QStringLiteral("size=64k"));
    // When no tmpfs can be mounted, the whole test is skipped instead of failed.
    if (!disk.mounted()) GTEST_SKIP() << "no small file system could be mounted: " << disk.why();
    const QString readOnly = unpacked.filePath(QStringLiteral("readonly"));
    SmallDisk locked(readOnly, QStringLiteral("size=64k,ro"));
    ASSERT_TRUE(locked.mounted()) << locked.why();

    // Returns the BackupError text of the work, or "no error" when it throws nothing.
    const auto failure = [](const std::function<void()> &work) {
        try {
            work();
        } catch (const BackupError &e) {
            return e.text();
        }
        return QStringLiteral("no error");
    };
    // The archive of a data folder on a full disk.
    const QString made = failure([&] { DatabaseBackup(connection(), full).makeArchive(); });
    // A 64 KiB disk cannot hold the archive of 200 readers. The first line names the failure and
    // the second gives the cause; no file is left and the lock is ended.
    EXPECT_TRUE(made.startsWith(QStringLiteral("A mentés nem készíthető el:\nBetelt a lemez: ")))
        << made.toStdString();
    EXPECT_TRUE(QDir(full).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(db::isUnderBackupLock(db));

    DatabaseBackup backup(connection(), data.path());
    backup.makeArchive();
    // The three copy targets are a full disk, a read-only disk and an existing folder given in
    // place of a file.
    const struct {
        QString target;
        QString reason;
    } copies[] = {
        {full + QStringLiteral("/mentes.zip"), QStringLiteral("Betelt a lemez: ")},
        {readOnly + QStringLiteral("/mentes.zip"), QStringLiteral("Nincs írási jog: ")},
        {unpacked.path(), QStringLiteral("A megadott hely egy mappa, nem fájl: ")},
    };
    for (const auto &c : copies) {
        const QString text = failure([&] { backup.copyArchive(c.target); });
        // The first line of each error names the target, and the second line starts with the
        // cause.
        EXPECT_EQ(text.section(QLatin1Char('\n'), 0, 0),
                  QStringLiteral("A mentés nem másolható ide: %1").arg(c.target));
        EXPECT_TRUE(text.section(QLatin1Char('\n'), 1).startsWith(c.reason)) << text.toStdString();
    }
    EXPECT_TRUE(QDir(full).entryList(QDir::Files).isEmpty());

    // A save into a database whose disk is full.
    const QString small = unpacked.filePath(QStringLiteral("small"));
    // The tmpfs is the database file's size plus 96 KiB, so inserting readers fills it soon.
    SmallDisk dbDisk(small, QStringLiteral("size=%1").arg(QFileInfo(dbFile).size() + 96 * 1024));
    ASSERT_TRUE(dbDisk.mounted()) << dbDisk.why();
    const QString file = small + QStringLiteral("/KODRIXFB3.FDB");
    ASSERT_TRUE(QFile::copy(test::freshDatabaseFile(), file));
    db::Database onFull(QStringLiteral("full-disk"));
    db::ConnectionSpec connection;
    connection.database = file;
    onFull.open(connection);
    // Random letters, which the engine cannot pack.
    QString said;
    // Readers with random 400-letter remarks are added until an insert fails or 1999 have been
    // tried. errorBoxText turns the engine's error into the words the librarian sees.
    for (int id = 1; id < 2000 && said.isEmpty(); ++id) {
        QString remark(400, Qt::Uninitialized);
        for (QChar &c : remark)
            c = QChar(u'a' + QRandomGenerator::global()->bounded(26));
        try {
            test::LibraryBuilder(onFull).reader({.id = id,
                                                 .name = QStringLiteral("Olvasó %1").arg(id),
                                                 .more = {{"megj", remark}}});
        } catch (const db::DbError &e) {
            said = errorBoxText(e.text());
        }
    }
    onFull.close();
    EXPECT_TRUE(said.startsWith(QStringLiteral("Betelt a lemez: "))) << said.toStdString();
}

class BackupWindowTest : public test::ShellTest {
protected:
    // Sets the rights, opens the library data window and switches to its third tab to find the
    // backup panel; returns null if the window did not open.
    BackupPage *openPage() {
        test::LibraryBuilder(db).settings({{QStringLiteral("kvtnev"), QStringLiteral("Próba")}});
        window->showGroupsForRights(QStringLiteral("11111"));
        auto *w = open<Tkonyvtar>(cmd::LibraryData);
        if (!w) return nullptr;
        namedChild<QTabWidget>(w, "pages")->setCurrentIndex(2);
        return namedChild<BackupPage>(w, "backupPanel");
    }
    static QPushButton *backupButton(BackupPage *page) {
        return namedChild<QPushButton>(page, "backupButton");
    }
    static QPushButton *restoreButton(BackupPage *page) {
        return namedChild<QPushButton>(page, "restoreButton");
    }
    QTemporaryDir target;
};

TEST_F(BackupWindowTest, BackupShowsProgressCopiesAndClosesTheWindow) {
    BackupPage *page = openPage();
    ASSERT_TRUE(page);
    // A place that cannot be written: reported, the window stays.
    dialogs.files = {target.filePath(QStringLiteral("nincs/mentes"))};
    // The chosen place lies under a missing folder, so making the archive works but the copy
    // fails.
    QTest::mouseClick(backupButton(page), Qt::LeftButton);
    // Right after the click the page is busy and its button is off.
    EXPECT_TRUE(page->isBusy());
    EXPECT_FALSE(backupButton(page)->isEnabled());
    // The window waits for its work.
    ASSERT_EQ(openWindows<Tkonyvtar>().size(), 1);
    // The window refuses to close while its work runs.
    EXPECT_FALSE(openWindows<Tkonyvtar>().first()->close());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isBusy(); }, 120000));
    ASSERT_EQ(dialogs.texts(QStringLiteral("error")).size(), 1)
        << dialogs.texts().join(' ').toStdString();
    EXPECT_TRUE(dialogs.texts(QStringLiteral("error"))
                    .first()
                    .startsWith(QStringLiteral("A mentés nem másolható ide:")));
    EXPECT_EQ(openWindows<Tkonyvtar>().size(), 1);
    // The archive in the data folder stays after a failed copy.
    EXPECT_TRUE(QFile::exists(QDir(test::scratchDir()).filePath(DatabaseBackup::kArchiveName)));

    dialogs.clear();
    // The place mentes has no extension and becomes mentes.zip.
    dialogs.files = {target.filePath(QStringLiteral("mentes"))};
    QTest::mouseClick(backupButton(page), Qt::LeftButton);
    // A backup with a working copy closes the window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return openWindows<Tkonyvtar>().isEmpty(); }, 120000));
    // It says where the backup went and how big it is.
    const QString copy = target.filePath(QStringLiteral("mentes.zip"));
    // All recorded dialog texts, in order: first the file chooser's title, then the message.
    EXPECT_EQ(
        dialogs.texts(),
        (QStringList{QStringLiteral("A mentés helye"),
                     QStringLiteral("A mentés elkészült: %1, %2 MB")
                         .arg(copy, QLocale(QLocale::Hungarian)
                                        .toString(QFileInfo(copy).size() / 1048576.0, 'f', 1))}));
    int code = 0;
    // The copy has to pass unzip's own test.
    const QString tested =
        runTool(QStringLiteral("unzip"),
                {QStringLiteral("-t"), target.filePath(QStringLiteral("mentes.zip"))}, &code);
    EXPECT_EQ(code, 0) << tested.toStdString();
}

TEST_F(BackupWindowTest, RestoreFromTheWindowReopensTheRestoredDatabase) {
    test::LibraryBuilder(db).reader({.id = 1, .name = QStringLiteral("Mentett Margit")});
    BackupPage *page = openPage();
    ASSERT_TRUE(page);
    // No place chosen for the copy: said so, with where the backup is.
    dialogs.files = {QString()};
    // An empty choice means no place was given for the copy.
    QTest::mouseClick(backupButton(page), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return openWindows<Tkonyvtar>().isEmpty(); }, 120000));
    const QString archive = QDir(test::scratchDir()).filePath(DatabaseBackup::kArchiveName);
    EXPECT_EQ(dialogs.texts(QStringLiteral("message")),
              QStringList{
                  QStringLiteral("A mentés másolása elmaradt (a mentés helyét nem adta "
                                 "meg).\nA mentés elkészült: %1, %2 MB")
                      .arg(archive, QLocale(QLocale::Hungarian)
                                        .toString(QFileInfo(archive).size() / 1048576.0, 'f', 1))});
    // All readers are deleted, so only a restore can bring reader 1 back.
    db.exec(QStringLiteral("delete from olvaso"));

    // Not while another window works on the database.
    window->showGroupsForRights(QStringLiteral("11111"));
    // The reader statuses window counts as another window working on the database.
    open<QWidget>(cmd::ReaderStatuses);
    page = openPage();
    ASSERT_TRUE(page);
    dialogs.clear();
    QTest::mouseClick(restoreButton(page), Qt::LeftButton);
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("A visszatöltés előtt zárja be a többi ablakot!")});
    // Every sub-window except the one holding the page is closed, and settle lets the closing
    // finish.
    for (QMdiSubWindow *s : workArea()->subWindowList())
        if (!s->isAncestorOf(page)) s->close();
    settle();

    dialogs.clear();
    dialogs.files = {QDir(test::scratchDir()).filePath(DatabaseBackup::kArchiveName)};
    dialogs.answers = {Dialogs::Answer::Yes};
    // After a Yes the restore runs and the window closes. The message's third line onward gives
    // the kept database's path.
    QTest::mouseClick(restoreButton(page), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return openWindows<Tkonyvtar>().isEmpty(); }, 120000));
    const QStringList shown = dialogs.texts(QStringLiteral("message"));
    ASSERT_EQ(shown.size(), 1) << dialogs.texts().join(' ').toStdString();
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("A mentés visszatöltve.")))
        << shown.first().toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("select nev from olvaso where id = 1")).toString(),
              QStringLiteral("Mentett Margit"));
    const QString kept = shown.first().section(QLatin1Char('\n'), 2);
    EXPECT_TRUE(QFile::exists(kept));
    // The kept file is removed, so it does not stay in the scratch directory.
    QFile::remove(kept);
}

} // namespace
