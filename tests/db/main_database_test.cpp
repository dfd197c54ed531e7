// The main database file: built whole before it takes its name, refused when it is damaged,
// foreign or newer than the program, and written with forced writes.
#include "main_database.h"
#include "options.h"
#include "schema.h"
#include "startup.h"
#include "test_database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

using namespace kodrix;
using namespace kodrix::db;

namespace {

class MainDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        folders.data =
            test::scratchDir() + QStringLiteral("/main-") +
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        folders.work = test::scratchDir();
        QDir().mkpath(folders.data);
        path = mainDatabasePath(folders.data);
    }
    // The program's own start on the data folder (or on a named file).
    bool start(const QString &named = QString()) {
        Options options;
        options.database = named;
        return openDatabase(db, options, folders, dialogs);
    }
    static QByteArray digest(const QString &file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    QStringList userTables() {
        QStringList out;
        for (const Row &r :
             db.select(QStringLiteral("select trim(rdb$relation_name) as n from rdb$relations "
                                      "where rdb$system_flag = 0 order by 1")))
            out.append(r.text(QStringLiteral("n")));
        return out;
    }

    Folders folders;
    QString path;
    Database db{QStringLiteral("main-db-test")};
    test::RecordingDialogs dialogs;
};

TEST_F(MainDatabaseTest, FirstStartBuildsTheFileWholeWithForcedWrites) {
    // What a first start stopped half-way left behind: it is thrown away and built again.
    QFile leftover(path + QStringLiteral(".new"));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write("half a database");
    leftover.close();

    ASSERT_TRUE(start()) << dialogs.texts().join(' ').toStdString();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".new")));
    EXPECT_EQ(schemaVersion(db), latestSchemaVersion());
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from reszleg")).toInt(), 2);
    // Every commit is on the disk before it returns, so a power cut loses no saved row.
    EXPECT_EQ(db.scalar(QStringLiteral("select mon$forced_writes from mon$database")).toInt(), 1);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(MainDatabaseTest, ANewFileThatCannotBeCompletedIsNotLeftBehind) {
    ConnectionSpec connection;
    connection.database = path;
    EXPECT_THROW(openMainDatabase(db, connection, true,
                                  [](Database &) { throw DbError(QStringLiteral("megszakadt")); }),
                 DbError);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".new")));
    // The next start simply builds it.
    EXPECT_TRUE(openMainDatabase(db, connection, true));
    EXPECT_EQ(schemaVersion(db), latestSchemaVersion());
}

TEST_F(MainDatabaseTest, AnEmptyVersionTableLeftByAnEarlierVersionIsCompleted) {
    // Earlier versions built the file in place: one killed before its first step committed
    // left the version table alone, and every later start failed on creating it again.
    Database::createFile(path);
    ConnectionSpec connection;
    connection.database = path;
    db.open(connection);
    db.exec(QStringLiteral(
        "create table schema_version (version integer not null primary key, applied timestamp "
        "default current_timestamp)"));
    db.close();
    ASSERT_TRUE(start()) << dialogs.texts().join(' ').toStdString();
    EXPECT_EQ(schemaVersion(db), latestSchemaVersion());
}

TEST_F(MainDatabaseTest, ADatabaseOfANewerVersionIsRefusedAndLeftAsItWas) {
    ASSERT_TRUE(start());
    const int newer = latestSchemaVersion() + 1;
    db.exec(QStringLiteral("insert into schema_version (version) values (:v)"),
            {{QStringLiteral("v"), newer}});
    db.exec(QStringLiteral("create table jovo (id integer)"));
    const QStringList tables = userTables();
    db.close();

    EXPECT_FALSE(start());
    ASSERT_EQ(dialogs.texts(QStringLiteral("error")).size(), 1);
    const QString text = dialogs.texts().first();
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("Ezt az adatbázist a Kodrix újabb változata hozta létre")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(path));
    EXPECT_FALSE(db.isOpen());

    ConnectionSpec connection;
    connection.database = path;
    db.open(connection);
    EXPECT_EQ(schemaVersion(db), newer);
    EXPECT_EQ(userTables(), tables);
    // The schema steps refuse it too, whoever calls them.
    EXPECT_THROW(upgradeSchema(db), DbError);
}

TEST_F(MainDatabaseTest, ADamagedOrForeignFileIsReportedAsSuchWithTheEnginesText) {
    // A real database to damage.
    ASSERT_TRUE(start());
    db.close();
    const QByteArray good = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QByteArray garbagePages = good;
    for (int i = 3 * 8192; i < 7 * 8192; ++i)
        garbagePages[i] = char((i * 7919) >> 3);

    const struct {
        const char *name;
        QByteArray content;
        bool engineText;
    } cases[] = {
        {"zaj.fdb", QByteArray(256 * 1024, '\x5a'), true},
        {"ures.fdb", QByteArray(), true},
        {"szoveg.fdb", QByteArray("Kedves Olvasó!\n"), true},
        {"serult.fdb", garbagePages, true},
    };
    for (const auto &c : cases) {
        const QString file = folders.data + QLatin1Char('/') + QString::fromLatin1(c.name);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        const QByteArray before = digest(file);
        dialogs.clear();
        EXPECT_FALSE(start(file)) << c.name;
        ASSERT_EQ(dialogs.texts(QStringLiteral("error")).size(), 1) << c.name;
        const QStringList parts = dialogs.texts().first().split(QStringLiteral("\n\n"));
        ASSERT_EQ(parts.size(), 2) << dialogs.texts().first().toStdString();
        EXPECT_EQ(parts.at(0),
                  QStringLiteral("Az adatbázisfájl sérült, vagy nem Kodrix-adatbázis:\n") + file);
        EXPECT_FALSE(parts.at(1).trimmed().isEmpty()) << c.name;
        EXPECT_EQ(digest(file), before) << c.name;
        EXPECT_FALSE(db.isOpen());
    }

    // Another program's Firebird database is not taken over.
    const QString foreign = folders.data + QStringLiteral("/masik.fdb");
    Database::createFile(foreign);
    ConnectionSpec connection;
    connection.database = foreign;
    db.open(connection);
    db.exec(QStringLiteral("create table szamla (id integer)"));
    db.close();
    dialogs.clear();
    EXPECT_FALSE(start(foreign));
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().startsWith(
        QStringLiteral("Az adatbázisfájl sérült, vagy nem Kodrix-adatbázis:")));
    db.open(connection);
    EXPECT_EQ(userTables(), QStringList({"SZAMLA"}));
}

} // namespace
