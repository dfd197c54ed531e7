// The card editor: a card from the cataloguing window, the card width, saving and the
// unsaved-change question.
#include "kat_kv.h"
#include "katced.h"
#include "katkv_widgets.h"
#include "rtf.h"
#include "shell_fixture.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextDocument>
#include <QTextEdit>

using namespace kodrix;

namespace {

// Each test gets its card the way a user does, through the cataloguing window's print-card button,
// so the editor's starting text, file name and modified flag are the ones that window hands over.
class KatcedTest : public test::ShellTest {
protected:
    // Sets a librarian name and the rights string, opens the cataloguing window, types into two
    // fields of a new record and presses the print-card button. After settle() the editor is
    // fetched from the session's window map by the key "katced", so the result is null when no
    // such window was registered, which is why callers assert on it.
    Tkatced *cardFromCatalogue() {
        window->session().librarianName = QStringLiteral("Kiss Anna");
        window->showGroupsForRights(QStringLiteral("10000"));
        Tkatkv *w = open<Tkatkv>(cmd::CatBook);
        test::command(w, "newRecordButton")->click();
        static_cast<QLineEdit *>(test::recordField(w, "fc"))->setText(QStringLiteral("A kert"));
        static_cast<QLineEdit *>(test::recordField(w, "szerad"))
            ->setText(QStringLiteral("Kiss Anna"));
        test::command(w, "printCardButton")->click();
        settle();
        return qobject_cast<Tkatced *>(
            window->session().windows.value(QStringLiteral("katced")).data());
    }
    // The whole unsaved-change question for an untitled card, compared verbatim with what the
    // dialog stub recorded under "ask".
    QString changed() const {
        return QStringLiteral(
            "A [Untitled] fájl tartalma megváltozott.\n\nKívánja menteni a változásokat?\n"
            "(helyi lemezre, szövegfájlként!)");
    }
};

TEST_F(KatcedTest, ACardOpensUnmodifiedAndNewReplacesItWithoutAQuestion) {
    Tkatced *card = cardFromCatalogue();
    ASSERT_TRUE(card);
    // The two typed fields come out after four leading spaces, joined by a slash with two spaces
    // on each side.
    EXPECT_EQ(card->editor()->toPlainText(), QStringLiteral("    A kert  /  Kiss Anna"));
    // A freshly generated card counts as unmodified, which is what lets "new" replace it below
    // without asking.
    EXPECT_FALSE(card->isModified());
    EXPECT_EQ(card->windowTitle(),
              QStringLiteral("Katalógus cédula szerkesztése, nyomtatása - [Untitled]"));
    EXPECT_EQ(test::namedChild<QSpinBox>(card, "fontSize")->value(), 10);
    test::namedChild<QAction>(card, "newAction")->trigger();
    // No dialog of any kind is recorded, not merely no question.
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(card->editor()->toPlainText().isEmpty());
}

TEST_F(KatcedTest, SavingAnUntitledCardAsksForItsNameEvenUnchanged) {
    Tkatced *card = cardFromCatalogue();
    ASSERT_FALSE(card->isModified());
    const QString path = test::scratchDir() + QStringLiteral("/uj-cedula.rtf");
    // The dialog stub hands out queued file names in turn; saving an untitled card has to consume
    // this one even though nothing changed.
    dialogs.files = {path};
    test::namedChild<QAction>(card, "saveAction")->trigger();
    EXPECT_EQ(card->fileName(), path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QTextDocument saved;
    // Reading the file back with readRtf checks that it is RTF carrying the card text.
    ASSERT_TRUE(readRtf(f.readAll(), saved));
    EXPECT_EQ(saved.toPlainText(), QStringLiteral("    A kert  /  Kiss Anna"));
}

TEST_F(KatcedTest, CardWidthCutsLinesTo40AndTheCountIsShown) {
    Tkatced *card = cardFromCatalogue();
    // The first line is one character over the 40-character width and the second is exactly at it,
    // so only the first may change.
    card->editor()->setPlainText(QString(41, QLatin1Char('x')) + QLatin1Char('\n') +
                                 QString(40, QLatin1Char('y')));
    card->cutToCardWidth();
    // Each line keeps its first 40 characters; the line already at 40 is untouched.
    EXPECT_EQ(card->editor()->toPlainText(),
              QString(40, QLatin1Char('x')) + QLatin1Char('\n') + QString(40, QLatin1Char('y')));
    card->countCharacters();
    // 81 is 40 + 1 line break + 40, so the count includes the newline.
    EXPECT_EQ(dialogs.texts(), QStringList({"A szöveg 81 karaktert tartalmaz."}));
}

TEST_F(KatcedTest, ChangedCardAsksAndCancellingTheSaveStopsTheReplacement) {
    Tkatced *card = cardFromCatalogue();
    card->editor()->append(QStringLiteral("Új sor"));
    ASSERT_TRUE(card->isModified());
    // Yes to the question followed by a cancelled save dialog must leave the changed text in
    // place.
    dialogs.answers = {Dialogs::Answer::Yes};
    dialogs.files = {QString()}; // the save dialog is cancelled
    card->newDocument();
    EXPECT_EQ(dialogs.texts(QStringLiteral("ask")), QStringList({changed()}));
    EXPECT_TRUE(card->editor()->toPlainText().contains(QStringLiteral("Új sor")));

    dialogs.clear();
    // Cancel on the question itself also keeps the text.
    dialogs.answers = {Dialogs::Answer::Cancel};
    card->newDocument();
    EXPECT_TRUE(card->editor()->toPlainText().contains(QStringLiteral("Új sor")));

    const QString path = test::scratchDir() + QStringLiteral("/cedula.rtf");
    dialogs.clear();
    // Yes plus a file name saves first, then replaces the card with an empty, untitled one.
    dialogs.answers = {Dialogs::Answer::Yes};
    dialogs.files = {path};
    card->newDocument();
    EXPECT_TRUE(card->editor()->toPlainText().isEmpty());
    EXPECT_TRUE(card->fileName().isEmpty()); // the new document is untitled
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QTextDocument saved;
    ASSERT_TRUE(readRtf(f.readAll(), saved));
    // The saved text holds the appended line after the generated one.
    EXPECT_EQ(saved.toPlainText(), QStringLiteral("    A kert  /  Kiss Anna\nÚj sor"));

    // And it opens again, unmodified.
    dialogs.files = {path};
    // Opening the saved file restores its text, clears the modified flag and puts the full path in
    // the title in place of [Untitled].
    card->openDocument();
    EXPECT_EQ(card->editor()->toPlainText(), QStringLiteral("    A kert  /  Kiss Anna\nÚj sor"));
    EXPECT_FALSE(card->isModified());
    EXPECT_EQ(card->windowTitle(),
              QStringLiteral("Katalógus cédula szerkesztése, nyomtatása - ") + path);
}

} // namespace
