// The command line of kodrix.
#include "options.h"

#include <QThread>
#include <gtest/gtest.h>

using namespace kodrix;

// Checks parseOptions on a full argument list, on the program name alone, and on five forms that
// give help, version or an error. Each list starts with the program name, as argv[0] would.
TEST(Options, ReadsEveryOptionAndRefusesUnknownOnes) {
    // Each option takes the next argument as its value. The database value, host and port
    // included, comes back as one unchanged string.
    const Options o = parseOptions({"kodrix", "--data-dir", "/d", "--work-dir", "/w", "--database",
                                    "srv/3050:/x.fdb", "--user", "ADMIN", "--password", "titok"});
    EXPECT_EQ(o.outcome, Options::Outcome::Run);
    EXPECT_EQ(o.dataDir, QStringLiteral("/d"));
    EXPECT_EQ(o.workDir, QStringLiteral("/w"));
    EXPECT_EQ(o.database, QStringLiteral("srv/3050:/x.fdb"));
    EXPECT_EQ(o.user, QStringLiteral("ADMIN"));
    EXPECT_EQ(o.password, QStringLiteral("titok"));

    // With only the program name, the outcome is still Run, the user and password take their fixed
    // defaults and the database stays empty.
    const Options defaults = parseOptions({"kodrix"});
    EXPECT_EQ(defaults.outcome, Options::Outcome::Run);
    EXPECT_EQ(defaults.user, QStringLiteral("SYSDBA"));
    EXPECT_EQ(defaults.password, QStringLiteral("plumtreex"));
    EXPECT_TRUE(defaults.database.isEmpty());

    // Each case pairs arguments with the expected outcome and a fragment the returned text must
    // hold. Help lists the options, version holds the build's version macro, and the errors show
    // the refusal or the usage text. A bare value and an option missing its value are refused too.
    const struct {
        QStringList args;
        Options::Outcome outcome;
        const char *mustContain;
    } cases[] = {
        {{"kodrix", "--help"}, Options::Outcome::Help, "--data-dir"},
        {{"kodrix", "--version"}, Options::Outcome::Version, KODRIX_VERSION},
        {{"kodrix", "--bogus"}, Options::Outcome::Error, "Ismeretlen kapcsoló"},
        {{"kodrix", "--data-dir"}, Options::Outcome::Error, "Használat: kodrix"},
        {{"kodrix", "extra"}, Options::Outcome::Error, "--work-dir"},
    };
    // The joined arguments go into the failure message, so a failing case names itself.
    for (const auto &c : cases) {
        const Options r = parseOptions(c.args);
        EXPECT_EQ(r.outcome, c.outcome) << c.args.join(' ').toStdString();
        // mustContain is UTF-8 in the source, so it is decoded with fromUtf8 before the search;
        // otherwise the accented Hungarian fragments would not match.
        EXPECT_TRUE(r.text.contains(QString::fromUtf8(c.mustContain))) << r.text.toStdString();
    }
}

// The program itself: started on a fresh data folder, it creates its database, and a
// termination signal ends it in order.
#include "test_database.h"

#include <QFile>
#include <QProcess>
#include <csignal>

// Starts the built binary as a child process, with one new folder as both data and work folder. It
// must create its database file there and end cleanly on SIGTERM.
TEST(Program, StartsOnAFreshDataFolderAndEndsOnTermination) {
    const QString data = kodrix::test::scratchDir() + QStringLiteral("/program-data");
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the GUI program start without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("FIREBIRD_LOCK"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KODRIX_BIN),
                  {QStringLiteral("--data-dir"), data, QStringLiteral("--work-dir"), data});
    ASSERT_TRUE(program.waitForStarted(10000));
    // The database is created, then opened; give it time to come up.
    for (int i = 0; i < 100 && !QFile::exists(data + QStringLiteral("/KODRIXFB3.FDB")); ++i)
        QThread::msleep(100);
    // After the file appears, or after about ten seconds of 100 ms polls, a further 1.5 s lets the
    // program open it. If the process had already ended, the next assertion prints its standard
    // error.
    QThread::msleep(1500);
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(15000)) << "the program did not end on SIGTERM";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("/KODRIXFB3.FDB")));
}

#include "recording_dialogs.h"
#include "startup.h"

#include <QDir>
#include <QTemporaryDir>

// Output files go to "Kodrix" in the documents folder the desktop names (not the folder the
// program was started from), made when missing; --work-dir names another.
TEST(Program, WorkFolderIsKodrixInTheDocumentsFolderUnlessNamed) {
    // HOME and XDG_CONFIG_HOME point into a temporary folder whose user-dirs.dirs names the
    // documents folder, so the documents location the desktop reports is known in advance.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    QDir().mkpath(home.filePath(QStringLiteral(".config")));
    QFile dirs(home.filePath(QStringLiteral(".config/user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    // $HOME in this line is expanded against the overridden HOME, which gives <temporary
    // home>/Dokumentumok.
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumentumok\"\n");
    dirs.close();

    const struct {
        QString named;
        QString expected;
    } cases[] = {
        {QString(), home.filePath(QStringLiteral("Dokumentumok/Kodrix"))},
        {home.filePath(QStringLiteral("listak")), home.filePath(QStringLiteral("listak"))},
    };
    // The first case leaves workDir empty and expects Dokumentumok/Kodrix. The second names a
    // folder outright. In both, prepareFolders must create the folder, set folders.work to it and
    // show no dialog.
    for (const auto &c : cases) {
        Options options;
        options.dataDir = kodrix::test::scratchDir(); // the lock folder the tests use already
        options.workDir = c.named;
        kodrix::test::RecordingDialogs dialogs;
        Folders folders;
        EXPECT_TRUE(prepareFolders(options, dialogs, folders));
        EXPECT_EQ(folders.work, c.expected);
        EXPECT_TRUE(QFileInfo(c.expected).isDir()) << c.expected.toStdString();
        EXPECT_TRUE(dialogs.shown.isEmpty());
    }
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    // qputenv with an empty value leaves the variable set but empty, so a variable that was unset
    // before is removed instead.
    if (oldConfig.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
}
