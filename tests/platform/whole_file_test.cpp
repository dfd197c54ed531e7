// Files are written whole or not at all: a write that runs out of room leaves the old file.
#include "test_database.h"
#include "text_file.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <sys/resource.h>

using namespace kodrix;

namespace {

QByteArray bytesOf(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes beyond `bytes` fail while it lives, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }

private:
    rlimit old_{};
};

TEST(WholeFile, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryOne) {
    const QString dir = test::scratchDir() + QStringLiteral("/whole");
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/lista.txt");
    ASSERT_TRUE(writeWholeFile(path, "régi tartalom"));
    QString error;
    {
        FileSizeLimit full(4096);
        EXPECT_FALSE(writeWholeFile(path, QByteArray(100000, 'u'), &error));
        EXPECT_FALSE(writeWin1250Text(path, QString(100000, QLatin1Char('w')), LineEnd::CrLf));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(bytesOf(path), QByteArray("régi tartalom"));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList({"lista.txt"}));

    ASSERT_TRUE(writeWholeFile(path, QByteArray(100000, 'u'), &error)) << error.toStdString();
    EXPECT_EQ(bytesOf(path), QByteArray(100000, 'u'));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList({"lista.txt"}));
}

} // namespace
