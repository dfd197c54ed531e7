// The old-book windows driven through the menu as a librarian and a reader use them.
#include "katced.h"
#include "ker_rkv.h"
#include "library_builder.h"
#include "list_grid.h"
#include "oldbooks_messages.h"
#include "regikv.h"
#include "shell_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>

using namespace kodrix;

namespace {

// Fixture that sets a librarian name on the shell session and shows the menu groups for a rights
// string, so the commands these tests open are present in the menu.
class RegikvTest : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        window->session().librarianName = QStringLiteral("Kiss Anna");
        window->showGroupsForRights(QStringLiteral("10000"));
    }
    // Focuses the line edit with the given object name and types the text into it as key presses,
    // so the window receives the same events as from a user rather than a direct setText.
    static void type(QWidget *parent, const char *name, const QString &text) {
        auto *field = test::namedChild<QLineEdit>(parent, name);
        field->setFocus();
        typeText(field, text);
    }
};

// A book typed in and saved gets key 1; the fc and ac fields become the book's searchable titles
// in rcim, joined here in that order, and the created stamp is the session name followed by the
// test clock's day.
TEST_F(RegikvTest, ANewBookIsSavedWithItsTitlesAndGetsACopy) {
    Tregikv *w = open<Tregikv>(cmd::CatOldBook);
    ASSERT_NE(w, nullptr);
    press(w, "newBookButton");
    type(w, "jelzet", QStringLiteral("RD 1"));
    type(w, "fc", QStringLiteral("Hodoegus"));
    type(w, "ac", QStringLiteral("Igazságra vezérlő kalauz"));
    press(w, "saveButton");
    EXPECT_EQ(test::namedChild<QLineEdit>(w, "id")->text(), QStringLiteral("1"));
    EXPECT_EQ(db.scalar("select list(cim, '|') from rcim where id = 1").toString(),
              QStringLiteral("Hodoegus|Igazságra vezérlő kalauz"));
    EXPECT_EQ(test::namedChild<QLineEdit>(w, "stampCreated")->text(),
              QStringLiteral("Kiss Anna 2024.03.15"));

    // The copy page is made current and events are settled before its button is pressed, so the
    // add command acts on the copies page.
    test::namedChild<QTabWidget>(w, "pages")->setCurrentIndex(Tregikv::Copies);
    settle();
    press(w, "addCopyButton");
    // The new copy's lbetu starts as "R", the same letter that begins the jelzet typed above.
    EXPECT_EQ(test::namedChild<QLineEdit>(w, "lbetu")->text(), QStringLiteral("R"));
    type(w, "lszam", QStringLiteral("101"));
    type(w, "gynyt", QStringLiteral("2024/7"));
    press(w, "saveCopyButton");
    // The stored copy joins lbetu and lszam with no separator, so "R" and "101" read as "R101",
    // followed by the gynyt value.
    EXPECT_EQ(
        db.scalar("select lbetu || lszam || ' ' || gynyt from rkvpld where id = 1").toString(),
        QStringLiteral("R101 2024/7"));
    // Saved, the record leaves no question on closing.
    w->close();
    settle();
    // Closing after a save records no "ask" dialog.
    EXPECT_TRUE(dialogs.texts("ask").isEmpty());
}

TEST_F(RegikvTest, TheSearchDescribesTheChosenBookInACardEditor) {
    test::LibraryBuilder lib(db);
    lib.row("rkonyv", {{"id", 1},
                       {"jelzet", "RA 1"},
                       {"szerzo", "Bod Péter"},
                       {"fc", "Historia"},
                       {"kiadas", "Budae"},
                       {"nyomda", "typis Regiis"}});
    lib.row("rcim", {{"sorszam", 1}, {"id", 1}, {"cim", "Historia"}});
    // An empty rights string is a reader: the search window opens without any librarian session.
    window->showGroupsForRights(QString()); // a reader: no login needed
    Tker_rkv *w = open<Tker_rkv>(cmd::SearchOldBooks);
    ASSERT_NE(w, nullptr);
    auto *criterion = test::namedChild<QComboBox>(w, "criterion");
    // The criterion is picked by its visible label, so renaming that combo entry breaks this
    // lookup.
    criterion->setCurrentIndex(criterion->findText(QStringLiteral("Cím")));
    // "stor" lies inside the title "Historia", so a hit shows that the title search matches inside
    // a title and not only at its start.
    type(w, "searchText", QStringLiteral("stor"));
    QTest::keyClick(test::namedChild<QLineEdit>(w, "searchText"), Qt::Key_Return);
    auto *grid = test::namedChild<QTableView>(w, "grid");
    ASSERT_EQ(grid->model()->rowCount(), 1);
    // The bibliography button stays disabled until a description card has been opened from the
    // grid.
    EXPECT_FALSE(test::namedChild<QPushButton>(w, "bibliographyButton")->isEnabled());
    grid->setFocus();
    // Return on the focused grid opens the current row in exactly one card editor.
    QTest::keyClick(grid, Qt::Key_Return);
    settle();
    const QList<Tkatced *> cards = openWindows<Tkatced>();
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards.first()->windowTitle(), msg::kOldBookDescriptionCaption);
    // The card lists jelzet, then szerzo, then fc followed by " — ", kiadas, " : " and nyomda,
    // each part taken from the rkonyv row built above.
    EXPECT_EQ(cards.first()->editor()->toPlainText(),
              QStringLiteral("RA 1\nBod Péter\nHistoria. — Budae : typis Regiis"));
    EXPECT_TRUE(test::namedChild<QPushButton>(w, "bibliographyButton")->isEnabled());
}

} // namespace
