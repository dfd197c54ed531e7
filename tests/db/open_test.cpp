// Opening the main database or another one named on the command line.
#include "library_builder.h"
#include "main_database.h"
#include "options.h"
#include "startup.h"
#include "test_database.h"

#include <QFile>
#include <QProcess>

using namespace kodrix;
using namespace kodrix::db;

namespace {

class OpenTest : public ::testing::Test {
protected:
    // Each test gets its own data folder named after the test, so main databases from different
    // tests never share a file; the work folder is the shared scratch folder.
    Folders folders() {
        Folders f;
        f.data =
            test::scratchDir() + QStringLiteral("/data-") +
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        f.work = test::scratchDir();
        return f;
    }
    Database db{QStringLiteral("open-test")};
    test::RecordingDialogs dialogs;
};

// A plain path is a file even with a colon after a slash; a host name or address, with an optional
// /port, before the colon names a server.
TEST(ConnectionSpec, TellsServerDatabasesFromFiles) {
    const struct {
        const char *database;
        bool server;
    } cases[] = {
        {"/var/lib/kodrix/KODRIXFB3.FDB", false},
        {"relative/file.fdb", false},
        {"./x:y.fdb", false},
        {"konyvtar.local:/data/kodrix.fdb", true},
        {"10.0.0.5/3051:/data/kodrix.fdb", true},
        {"server:kodrix", true},
    };
    for (const auto &c : cases) {
        ConnectionSpec connection;
        connection.database = QString::fromUtf8(c.database);
        EXPECT_EQ(connection.isServer(), c.server) << c.database;
    }
}

TEST_F(OpenTest, FirstStartCreatesTheMainDatabaseAndLaterStartsOpenTheSameFile) {
    const Folders f = folders();
    Options options;
    // Default Options name no database, so the main file in the data folder is created.
    ASSERT_TRUE(openDatabase(db, options, f, dialogs));
    EXPECT_TRUE(QFile::exists(mainDatabasePath(f.data)));
    // A row written on the first start must be read back on the second, which shows the same file
    // was opened.
    test::LibraryBuilder(db).location(QStringLiteral("Olvasóterem"), 1);
    db.close();
    ASSERT_TRUE(openDatabase(db, options, f, dialogs));
    EXPECT_EQ(db.scalar(QStringLiteral("select lhely from lhely")).toString(),
              QStringLiteral("Olvasóterem"));
    // Neither start may show any dialog.
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(OpenTest, NamedDatabaseThatDoesNotExistIsReportedAndNotCreated) {
    Options options;
    // The folder nincs does not exist, so the named file cannot be there.
    options.database = test::scratchDir() + QStringLiteral("/nincs/ilyen.fdb");
    EXPECT_FALSE(openDatabase(db, options, folders(), dialogs));
    ASSERT_EQ(dialogs.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(
        dialogs.texts().first().startsWith(QStringLiteral("Az adatbázis nem nyitható meg:")));
    EXPECT_TRUE(dialogs.texts().first().contains(options.database));
    // A named database is never created, unlike the main one.
    EXPECT_FALSE(QFile::exists(options.database));
}

TEST_F(OpenTest, UnreachableServerShowsTheDriversText) {
    Options options;
    // Port 1 on the loopback address gives a refused connection; the shown text must be the
    // driver's and must name the host.
    options.database = QStringLiteral("127.0.0.1/1:/data/kodrix.fdb");
    EXPECT_FALSE(openDatabase(db, options, folders(), dialogs));
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().contains(QStringLiteral("127.0.0.1")))
        << dialogs.texts().first().toStdString();
}

TEST_F(OpenTest, FileHeldByAnotherProcessIsReportedAsInUse) {
    const QString file = test::freshDatabaseFile();
    QProcess holder;
    // The holder program gets the file's path and is expected to print "open" once it holds the
    // file; each wait allows up to 20 seconds.
    holder.start(QStringLiteral(DB_HOLDER), {file});
    ASSERT_TRUE(holder.waitForReadyRead(20000)) << holder.readAllStandardError().toStdString();
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("open"));

    Options options;
    options.database = file;
    // While the holder keeps the file, the open must fail with the in-use message.
    EXPECT_FALSE(openDatabase(db, options, folders(), dialogs));
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().startsWith(
        QStringLiteral("Az adatbázist egy már futó Kodrix program használja")))
        << dialogs.texts().first().toStdString();

    // Closing its input is expected to make the holder exit and release the file.
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(20000));
    // Dialogs from the failed open are cleared before the next attempt.
    dialogs.clear();
    // Once the file is released, the same named database opens.
    EXPECT_TRUE(openDatabase(db, options, folders(), dialogs));
}

} // namespace
