// The desiderata window: enabled by the library data, entering an item with its duplicate
// check, and the order list.
#include "desiderata_window.h"
#include "grid_cells.h"
#include "konyvtar.h"
#include "library_builder.h"
#include "library_settings.h"
#include "shell_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

using namespace kodrix;

namespace {

// Shared setup for both tests: the librarian name set here is what the window shows in its
// "librarian" label and what a save writes into the kvtaros column.
class DesiderataWindowTest : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        window->session().librarianName = QStringLiteral("Kiss Anna");
        // Runs before any window is opened, since both tests reach their windows through commands
        // of the main window.
        window->showGroupsForRights(QStringLiteral("11111"));
    }
};

TEST_F(DesiderataWindowTest, LibraryDataSettingEnablesTheCommand) {
    // In a fresh database the desiderata setting is off, so the command starts disabled and the
    // checkbox below starts unchecked.
    EXPECT_FALSE(window->action(cmd::Desiderata)->isEnabled());
    auto *data = open<Tkonyvtar>(cmd::LibraryData);
    ASSERT_TRUE(data);
    auto *use = namedChild<QCheckBox>(data, "desidhaszn");
    EXPECT_FALSE(use->isChecked());
    // Checking the box alone, with no save pressed, both enables the command and writes the
    // setting to the database.
    use->setChecked(true);
    EXPECT_TRUE(window->action(cmd::Desiderata)->isEnabled());
    EXPECT_TRUE(LibrarySettings(db).desiderataEnabled());
    // A new start keeps the choice.
    Tfomenu again(db, dialogs, clock, test::scratchDir(), test::scratchDir());
    // A second main window over the same database enables the command on its own start, so the
    // choice lives in the database and not only in the first window.
    registerModules(again);
    EXPECT_TRUE(again.action(cmd::Desiderata)->isEnabled());
    // Unchecking works the same way in reverse and disables the command in the open window at
    // once.
    use->setChecked(false);
    EXPECT_FALSE(window->action(cmd::Desiderata)->isEnabled());
}

TEST_F(DesiderataWindowTest, ItemIsCheckedForDuplicatesSavedAndListed) {
    // Both the stored setting and the command state are set directly, so this test does not depend
    // on the library data window.
    LibrarySettings(db).setDesiderataEnabled(true);
    window->setCommandEnabled(cmd::Desiderata, true);
    // The stored title equals the one typed below, so the duplicate check finds exactly this one
    // record and lists it as author, colon, title.
    test::LibraryBuilder(db).book({{},
                                   QStringLiteral("Könyv"),
                                   QStringLiteral("Gárdonyi Géza"),
                                   QStringLiteral("Egri csillagok")});
    auto *w = open<Tdesid>(cmd::Desiderata);
    ASSERT_TRUE(w);
    EXPECT_EQ(namedChild<QLabel>(w, "librarian")->text(),
              QStringLiteral("Bejelentkezve: Kiss Anna"));
    press(w, "addButton");
    EXPECT_EQ(namedChild<QLabel>(w, "count")->text(), QStringLiteral("0 db"));
    auto *cim = namedChild<QLineEdit>(w, "cim");
    cim->setFocus();
    typeText(cim, QStringLiteral("Egri csillagok"));
    // Moving focus away from the title runs the check; settle lets the queued focus events reach
    // the window before the result is read.
    namedChild<QLineEdit>(w, "szerzo")->setFocus(); // leaving the title checks it
    settle();
    EXPECT_EQ(
        namedChild<QPlainTextEdit>(w, "result")->toPlainText(),
        QStringLiteral(
            "Ezek a dokumentumok szerepelnek az adatbázisban:\nGárdonyi Géza: Egri csillagok"));
    // The value typed into the "db" combo comes back in column 3 of the list grid.
    namedChild<QComboBox>(w, "db")->setEditText(QStringLiteral("2"));
    press(w, "saveButton");
    EXPECT_TRUE(dialogs.texts(QStringLiteral("error")).isEmpty());
    EXPECT_EQ(db.scalar(QStringLiteral("select kvtaros from desid where cim='Egri csillagok'"))
                  .toString(),
              QStringLiteral("Kiss Anna"));
    // After a save the save button is disabled and the count rises from 0 to 1.
    EXPECT_FALSE(namedChild<QPushButton>(w, "saveButton")->isEnabled());
    EXPECT_EQ(namedChild<QLabel>(w, "count")->text(), QStringLiteral("1 db"));

    namedChild<QTabWidget>(w, "pages")->setCurrentIndex(1);
    settle();
    press(w, "listButton");
    auto *grid = namedChild<QTableView>(w, "listGrid");
    ASSERT_EQ(test::rowCount(grid), 1);
    EXPECT_EQ(test::cellText(grid, 0, 1), QStringLiteral("Egri csillagok"));
    EXPECT_EQ(test::cellText(grid, 0, 3), QStringLiteral("2"));
    // Archiving removes the row from the list grid; the archive page, index 2, then lists it in
    // its own grid.
    press(w, "archiveButton");
    EXPECT_EQ(test::rowCount(grid), 0);
    namedChild<QTabWidget>(w, "pages")->setCurrentIndex(2);
    settle();
    press(w, "archiveListButton");
    EXPECT_EQ(test::rowCount(namedChild<QTableView>(w, "archiveGrid")), 1);
}

} // namespace
