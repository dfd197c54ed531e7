// The backup page's rules without the page: what each command says when its work is over,
// and whether the window goes.
#include "backup_desk.h"
#include "library_builder.h"
#include "test_database.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

using namespace kodrix;

namespace {

// The fixture writes the library name into the settings and builds a desk on its dialogs, db and a
// temporary data folder. It passes a callback that reports whether other windows are open.
class BackupDeskTest : public test::DbTest {
protected:
    void SetUp() override {
        test::DbTest::SetUp();
        test::LibraryBuilder(db).settings({{QStringLiteral("kvtnev"), QStringLiteral("Próba")}});
    }
    // Runs what the desk gives to its end, as the page does on its worker thread.
    void runAll(std::optional<BackupWork> work) {
        // A desk command can take more than one piece of work. Each piece runs, and any
        // BackupError text is handed to finished, which gives the next piece or none.
        while (work) {
            QString failure;
            try {
                work->run({});
            } catch (const BackupError &e) {
                failure = e.text();
            }
            work = desk.finished(failure);
        }
    }
    static QString size(const QString &file) {
        // The size is in MB with one decimal in Hungarian form, so 1572864 bytes gives 1,5.
        return QLocale(QLocale::Hungarian).toString(QFileInfo(file).size() / 1048576.0, 'f', 1);
    }

    QTemporaryDir data;
    QTemporaryDir place;
    bool othersOpen = false;
    // The desk is declared after data, so data.path() already exists when the desk is built.
    BackupDesk desk{dialogs, db, data.path(), [this] { return othersOpen; }};
};

TEST_F(BackupDeskTest, EachWaySayWhereTheBackupWent) {
    const QString archive = QDir(data.path()).filePath(QStringLiteral("Kodrix3fdb.zip"));
    const QString copy = place.filePath(QStringLiteral("pendrive.zip"));
    // The chosen place pendrive turns into the copy pendrive.zip. An empty choice reports the
    // archive in the data folder. A place under a missing folder gives an error naming that
    // folder, and the window stays open.
    const struct {
        const char *name;
        QString chosen; // the place given for the copy
        QString kind;
        std::function<QString()> says;
        bool closes;
    } cases[] = {
        {"a copy", place.filePath(QStringLiteral("pendrive")), QStringLiteral("message"),
         [&] { return QStringLiteral("A mentés elkészült: %1, %2 MB").arg(copy, size(copy)); },
         true},
        {"no place chosen", QString(), QStringLiteral("message"),
         [&] {
             return QStringLiteral("A mentés másolása elmaradt (a mentés helyét nem adta "
                                   "meg).\nA mentés elkészült: %1, %2 MB")
                 .arg(archive, size(archive));
         },
         true},
        {"a place that cannot be written", place.filePath(QStringLiteral("nincs/ilyen.zip")),
         QStringLiteral("error"),
         [&] {
             return QStringLiteral("A mentés nem másolható ide: %1\nNincs ilyen mappa: %2")
                 .arg(place.filePath(QStringLiteral("nincs/ilyen.zip")),
                      place.filePath(QStringLiteral("nincs")));
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        dialogs.files = {c.chosen};
        // While the work is outstanding, both backup and restore are off.
        std::optional<BackupWork> work = desk.backup();
        ASSERT_TRUE(work);
        EXPECT_FALSE(desk.view().canBackup);
        EXPECT_FALSE(desk.view().canRestore);
        runAll(std::move(work));
        // Each case shows exactly one dialog of its kind, with the expected text.
        EXPECT_EQ(dialogs.texts(c.kind), QStringList{c.says()});
        EXPECT_EQ(desk.view().closeWindow, c.closes);
        // Once the work is over, backup is allowed again, after a failure too.
        EXPECT_TRUE(desk.view().canBackup);
    }
}

TEST_F(BackupDeskTest, ARestoreWaitsForTheOtherWindowsAndForTheAnswer) {
    runAll(desk.backup()); // no place for the copy: the archive of the data folder stays
    const QString archive = QDir(data.path()).filePath(QStringLiteral("Kodrix3fdb.zip"));
    // Reader 7 is written after the archive was made, so whether it is still there tells whether a
    // restore happened.
    test::LibraryBuilder(db).reader({.id = 7, .name = QStringLiteral("Később Károly")});

    othersOpen = true;
    dialogs.clear();
    // With other windows open, restore gives no work and shows only the warning.
    EXPECT_FALSE(desk.restore());
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("A visszatöltés előtt zárja be a többi ablakot!")});

    othersOpen = false;
    dialogs.clear();
    dialogs.files = {archive};
    // After a No answer nothing is restored: reader 7 stays, no .restore file is left beside the
    // database and the window stays open.
    dialogs.answers = {Dialogs::Answer::No};
    runAll(desk.restore());
    EXPECT_FALSE(desk.view().closeWindow);
    EXPECT_TRUE(db.selectFirst(QStringLiteral("select id from olvaso where id = 7")));
    EXPECT_FALSE(QFile::exists(dbFile + QStringLiteral(".restore")));

    dialogs.clear();
    dialogs.files = {archive};
    dialogs.answers = {Dialogs::Answer::Yes};
    // After a Yes answer reader 7 is gone and the window closes.
    runAll(desk.restore());
    EXPECT_TRUE(desk.view().closeWindow);
    EXPECT_FALSE(db.selectFirst(QStringLiteral("select id from olvaso where id = 7")));
    ASSERT_EQ(dialogs.texts(QStringLiteral("message")).size(), 1);
    // section('\n', 2) takes everything from the message's third line on, which is the path of the
    // kept database.
    const QString kept = dialogs.texts(QStringLiteral("message")).first().section('\n', 2);
    EXPECT_TRUE(QFile::exists(kept)) << kept.toStdString();
    // The kept database is removed, so it does not stay beside the test database.
    QFile::remove(kept);
}

} // namespace
