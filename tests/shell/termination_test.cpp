// The program ends on a termination signal at every moment, also while its start-up error
// box waits for OK.
#include "test_database.h"

#include <QFile>
#include <QProcess>
#include <QThread>
#include <csignal>

namespace {

TEST(Program, EndsOnATerminationSignalWhileTheStartUpErrorIsShown) {
    // A damaged database: the program shows why it cannot start and waits for OK.
    const QString damaged = kodrix::test::scratchDir() + QStringLiteral("/signal-damaged.fdb");
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(64 * 1024, '\x5a'));
    f.close();
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(KODRIX_BIN),
                      {QStringLiteral("--database"), damaged, QStringLiteral("--work-dir"),
                       kodrix::test::scratchDir(), QStringLiteral("--data-dir"),
                       kodrix::test::scratchDir() + QStringLiteral("/signal-data")});
        ASSERT_TRUE(program.waitForStarted(10000));
        // Give it time to reach the error box; it stays there until OK is pressed.
        EXPECT_FALSE(program.waitForFinished(1500)) << "the program did not wait at its error box";
        ::kill(pid_t(program.processId()), sig);
        ASSERT_TRUE(program.waitForFinished(15000)) << "the program did not end on signal " << sig;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1) << "a start that failed ends with 1";
    }
    EXPECT_EQ(QFile(damaged).size(), 64 * 1024);
}

} // namespace
