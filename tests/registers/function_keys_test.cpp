// The function-key window, its file kodrix.ini and the keys in the data-entry windows.
#include "fbill.h"
#include "function_key_filter.h"
#include "function_keys.h"
#include "shell_fixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace kodrix;

namespace {

// Each test writes kodrix.ini into its own work directory, set as the main window's work directory
// before any window opens.
class FunctionKeysTest : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        workDir =
            test::scratchDir() + QStringLiteral("/work-") +
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir().mkpath(workDir);
        window->context().workDir = workDir;
        window->showGroupsForRights(QStringLiteral("00000"));
    }
    QString iniPath() const { return workDir + QStringLiteral("/kodrix.ini"); }
    // Returns empty bytes when the file is missing, since reading a QFile that failed to open
    // yields nothing.
    QByteArray iniBytes() const {
        QFile f(iniPath());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    void writeIni(const QByteArray &bytes) {
        QFile f(iniPath());
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    // The field of a key; 0 is F2.
    static QLineEdit *keyField(Tfbill *w, int index) {
        // Index 0 is field F2 and index 10 is F12, so the eleven fields cover F2 to F12.
        return namedChild<QLineEdit>(w, QStringLiteral("F%1").arg(index + 2));
    }
    QString workDir;
};

TEST_F(FunctionKeysTest, MissingFileOpensEmptyAndSavingEmptyFieldsWritesElevenEmptyLines) {
    // Opening with no file does not touch the session's texts; only saving replaces them.
    window->session().functionKeys[0] = QStringLiteral("régi");
    Tfbill *w = open<Tfbill>(cmd::FunctionKeys);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Funkcióbillentyűk"));
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(keyField(w, i)->text().isEmpty());
    EXPECT_EQ(window->session().functionKeys[0], QStringLiteral("régi"));
    QPointer<Tfbill> alive = w;
    // A save that succeeds closes the window, which the QPointer shows by turning null.
    QTest::mouseClick(namedChild<QPushButton>(w, "saveButton"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(alive.isNull());
    // Eleven empty fields give eleven CRLF line ends and nothing else, 22 bytes.
    EXPECT_EQ(iniBytes(), QByteArray("\r\n").repeated(11));
    EXPECT_EQ(window->session().functionKeys, QStringList(11, QString()));
}

TEST_F(FunctionKeysTest, ShortFileFillsTheFirstKeysAndSavedTextsComeBack) {
    // Three lines fill F2 to F4; the eight fields after them stay empty.
    writeIni("Bp.\r\nMagyar K\xF6nyvkiad\xF3\r\nill.\r\n");
    Tfbill *w = open<Tfbill>(cmd::FunctionKeys);
    EXPECT_EQ(keyField(w, 0)->text(), QStringLiteral("Bp."));
    EXPECT_EQ(keyField(w, 1)->text(), QStringLiteral("Magyar Könyvkiadó"));
    EXPECT_EQ(keyField(w, 2)->text(), QStringLiteral("ill."));
    for (int i = 3; i < 11; ++i)
        EXPECT_TRUE(keyField(w, i)->text().isEmpty());
    EXPECT_EQ(window->session().functionKeys.at(1), QStringLiteral("Magyar Könyvkiadó"));

    keyField(w, 10)->setText(QStringLiteral("Szeged : Ő & Ű Kft."));
    // The saved text with Ő and Ű reads back unchanged in a reopened window, and the file again
    // holds exactly eleven lines.
    w->save();
    settle();
    Tfbill *again = open<Tfbill>(cmd::FunctionKeys);
    EXPECT_EQ(keyField(again, 10)->text(), QStringLiteral("Szeged : Ő & Ű Kft."));
    EXPECT_EQ(keyField(again, 0)->text(), QStringLiteral("Bp."));
    EXPECT_EQ(iniBytes().count("\r\n"), 11);
    EXPECT_EQ(window->session().functionKeys.at(10), QStringLiteral("Szeged : Ő & Ű Kft."));
}

TEST_F(FunctionKeysTest, UnwritableFileIsReportedAndTheWindowStays) {
    // A folder at the file's path makes the write fail; the window stays open, one error names the
    // path, and the session still takes the new text.
    QDir().mkpath(iniPath()); // a folder where the file should be
    Tfbill *w = open<Tfbill>(cmd::FunctionKeys);
    QPointer<Tfbill> alive = w;
    keyField(w, 0)->setText(QStringLiteral("új"));
    w->save();
    settle();
    EXPECT_FALSE(alive.isNull());
    ASSERT_EQ(dialogs.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(dialogs.texts().first().contains(iniPath()));
    EXPECT_EQ(window->session().functionKeys.at(0), QStringLiteral("új"));
}

TEST_F(FunctionKeysTest, KeysAppendTheirTextToTheFocusedFieldOfTheirWindowOnly) {
    QStringList texts(11, QString());
    texts[0] = QStringLiteral("Budapest");
    texts[10] = QStringLiteral(" : Őrség");
    QWidget form;
    auto *line = new QLineEdit(QStringLiteral("Hely: "), &form);
    auto *readOnly = new QLineEdit(QStringLiteral("zárt"), &form);
    readOnly->setReadOnly(true);
    auto *notes = new QPlainTextEdit(QStringLiteral("Megj."), &form);
    // The filter is installed on the form, so a field outside it gets no text from the keys.
    FunctionKeyFilter::install(&form, texts);
    QLineEdit outside;

    line->setCursorPosition(0);
    // Texts are appended at the end even with the cursor at 0, and the cursor ends after them: F2
    // adds texts[0] and F12 texts[10].
    QTest::keyClick(line, Qt::Key_F2);
    QTest::keyClick(line, Qt::Key_F12);
    EXPECT_EQ(line->text(), QStringLiteral("Hely: Budapest : Őrség"));
    EXPECT_EQ(line->cursorPosition(), line->text().size());
    // A read-only field is left unchanged.
    QTest::keyClick(readOnly, Qt::Key_F2);
    EXPECT_EQ(readOnly->text(), QStringLiteral("zárt"));
    QTest::keyClick(notes, Qt::Key_F2);
    // The plain text editor is appended to as well, giving "Megj.Budapest".
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("MegjBudapest").insert(4, QLatin1Char('.')));
    QTest::keyClick(&outside, Qt::Key_F2);
    EXPECT_TRUE(outside.text().isEmpty());
}

// Writing fourteen texts stores eleven lines, so reading back gives the first eleven; reading a
// missing file yields no value.
TEST(FunctionKeyFile, ReadsElevenTextsAndWritesElevenLines) {
    const QString path = test::scratchDir() + QStringLiteral("/long.ini");
    QStringList many;
    for (int i = 0; i < 14; ++i)
        many.append(QStringLiteral("t%1").arg(i));
    ASSERT_TRUE(function_keys::write(path, many));
    const auto back = function_keys::read(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, many.mid(0, 11));
    EXPECT_FALSE(function_keys::read(path + QStringLiteral(".nincs")));
}

} // namespace
