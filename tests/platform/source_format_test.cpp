// The sources keep the repository's own format, so that a change reads as its diff: C++ as
// .clang-format says, forms in Designer's indented layout.
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

const QString kRoot = QStringLiteral(KODRIX_SOURCE_DIR);

// Runs a program in the source folder; its exit status and what it printed.
std::pair<int, QString> run(const QString &program, const QStringList &arguments) {
    QProcess p;
    p.setWorkingDirectory(kRoot);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(300000)) return {-1, program + QStringLiteral(" did not run")};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAll())};
}

TEST(SourceFormat, CppFollowsClangFormat) {
    QStringList files;
    for (const QString &folder : {"src", "tests", "bench"}) {
        QDirIterator it(kRoot + QLatin1Char('/') + folder, {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(kRoot).relativeFilePath(it.next());
    }
    ASSERT_GT(files.size(), 100);
    const auto [status, output] =
        run(QStringLiteral("clang-format"), QStringList{"--dry-run", "--Werror"} + files);
    EXPECT_EQ(status, 0) << "run clang-format -i on these files:\n" << output.toStdString();
}

TEST(SourceFormat, FormsAreInDesignersLayout) {
    const auto [status, output] =
        run(QStringLiteral("python3"), {QStringLiteral("scripts/format-forms"), "--check"});
    EXPECT_EQ(status, 0) << "run scripts/format-forms:\n" << output.toStdString();
}

} // namespace
