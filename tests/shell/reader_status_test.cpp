// The reader status lists: four pages, each keyed by the next-id rule of its own table.
#include "grid_cells.h"
#include "library_builder.h"
#include "list_grid.h"
#include "olvstatus.h"
#include "shell_fixture.h"

#include <QTabWidget>

using namespace kodrix;

namespace {

// Opens the reader status window through the main window's menu, as a user with every command
// group shown.
class ReaderStatusTest : public test::ShellTest {
protected:
    Tolvstatus *openWindow() {
        // The five-digit rights string shows every command group, so the ReaderStatuses command is
        // visible and open can trigger it.
        window->showGroupsForRights(QStringLiteral("11111"));
        return open<Tolvstatus>(cmd::ReaderStatuses);
    }
    // The grids of the four pages.
    static ListGrid *grid(Tolvstatus *w, int page) {
        // The names follow the tab order, so page must be 0 to 3: categories, occupations,
        // workplaces, postal codes.
        static const char *names[] = {"categoryGrid", "occupationGrid", "workplaceGrid",
                                      "postalCodeGrid"};
        return namedChild<ListGrid>(w, names[page]);
    }
    // Clicks a command below a page's grid: addButton, saveButton or deleteButton.
    static void click(Tolvstatus *w, int page, const char *name) {
        // The buttons are looked up under the grid's parent widget, so each page's button is found
        // among that page's widgets and not on another tab.
        namedChild<QPushButton>(grid(w, page)->parentWidget(), name)->click();
    }
};

// Checks the title, the four tab captions in order (the last without an accelerator mark), the
// first grid's four column headers and the first header of the workplace grid.
TEST_F(ReaderStatusTest, PagesAndCaptions) {
    Tolvstatus *w = openWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Olvasói státuszok beállítása"));
    QStringList tabs;
    auto *pages = namedChild<QTabWidget>(w, "pages");
    for (int i = 0; i < pages->count(); ++i)
        tabs.append(pages->tabText(i));
    EXPECT_EQ(tabs, QStringList({"&Olvasói kategóriák", "&Foglalkozások", "&Munkahelyek",
                                 "Irányítószámok"}));
    QStringList captions;
    for (int c = 0; c < test::columnCount(grid(w, 0)); ++c)
        captions.append(test::headerText(grid(w, 0), c));
    EXPECT_EQ(captions,
              QStringList({"Kategória megnevezése", "Kölcs. dok száma", "Tagdíj", "Felsz. kap?"}));
    EXPECT_EQ(test::headerText(grid(w, 2), 0), QStringLiteral("Nunkahely / Iskola"));
}

// Two categories added and saved in turn on an empty table get ids 1 and 2. The fee column left
// blank is stored as NULL, not 0.
TEST_F(ReaderStatusTest, FirstCategoryGetsKeyOneAndTheNextTwo) {
    Tolvstatus *w = openWindow();
    for (const char *name : {"Diák", "Felnőtt"}) {
        click(w, 0, "addButton");
        ListGrid *g = grid(w, 0);
        // A new row is appended at the end, so the last row index is the row just added.
        const int row = test::rowCount(g) - 1;
        test::setCellText(g, row, 0, QString::fromUtf8(name));
        test::setCellText(g, row, 1, QStringLiteral("5"));
        // Column 3 is the last caption checked above, the yes/no column.
        test::setCellText(g, row, 3, QStringLiteral("i"));
        // Saving after each row stores the first category before the second is added, so the
        // next-id rule runs twice.
        QTest::mouseClick(namedChild<QPushButton>(g->parentWidget(), "saveButton"), Qt::LeftButton);
    }
    const db::Rows rows = db.select(
        QStringLiteral("select id, katnev, kolcsdok, tagdij, fkap from olvkat order by id"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].toInt(QStringLiteral("id")), 1);
    EXPECT_EQ(rows[0].text(QStringLiteral("katnev")), QStringLiteral("Diák"));
    EXPECT_EQ(rows[0].toInt(QStringLiteral("kolcsdok")), 5);
    EXPECT_TRUE(rows[0].isNull(QStringLiteral("tagdij")));
    EXPECT_EQ(rows[1].toInt(QStringLiteral("id")), 2);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(ReaderStatusTest, NewRowOnOnePageAndSaveOnAnotherLeavesTheOtherPagesRows) {
    // Occupations start at ids 4 and 9. Saving the occupation page must keep both ids and must not
    // write the unsaved category row typed on the first page.
    test::LibraryBuilder(db)
        .row(QStringLiteral("foglalk"), {{"id", 4}, {"foglalk", QStringLiteral("Tanuló")}})
        .row(QStringLiteral("foglalk"), {{"id", 9}, {"foglalk", QStringLiteral("Nyugdíjas")}});
    Tolvstatus *w = openWindow();
    click(w, 0, "addButton");
    test::setCellText(grid(w, 0), 0, 0, QStringLiteral("Pedagógus"));
    ListGrid *jobs = grid(w, 1);
    // The grid lists occupations by name, so row 1 is Tanuló, id 4, and it is renamed in place.
    test::setCellText(jobs, 1, 0,
                      QStringLiteral("Tanuló (általános iskola)")); // sorted: Nyugdíjas, Tanuló
    click(w, 1, "saveButton");
    const db::Rows rows = db.select(QStringLiteral("select id, foglalk from foglalk order by id"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].toInt(QStringLiteral("id")), 4);
    EXPECT_EQ(rows[0].text(QStringLiteral("foglalk")), QStringLiteral("Tanuló (általános iskola)"));
    EXPECT_EQ(rows[1].toInt(QStringLiteral("id")), 9);
    // The category typed on the first page waits for its own page's save.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from olvkat")).toInt(), 0);
    // Saved later on its own page, the category gets id 1 from its own empty table, whatever ids
    // the occupation table holds.
    click(w, 0, "saveButton");
    EXPECT_EQ(db.scalar(QStringLiteral("select id from olvkat")).toInt(), 1);
}

// Deleting the only workplace writes to the database at once, with no question asked. A count that
// is not a number gives exactly one error naming its column and stores nothing.
TEST_F(ReaderStatusTest, DeleteIsImmediateAndBadNumbersAreRefused) {
    test::LibraryBuilder(db).row(QStringLiteral("munkahely"),
                                 {{"id", 1}, {"munkahely", QStringLiteral("Városi Könyvtár")}});
    Tolvstatus *w = openWindow();
    // The current cell picks the row the delete button acts on.
    test::setCurrentCell(grid(w, 2), 0, 0);
    click(w, 2, "deleteButton");
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from munkahely")).toInt(), 0);
    EXPECT_TRUE(dialogs.shown.isEmpty());

    click(w, 0, "addButton");
    test::setCellText(grid(w, 0), 0, 0, QStringLiteral("Diák"));
    test::setCellText(grid(w, 0), 0, 1, QStringLiteral("öt"));
    click(w, 0, "saveButton");
    ASSERT_EQ(dialogs.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(dialogs.texts().first().contains(QStringLiteral("Kölcs. dok száma")));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from olvkat")).toInt(), 0);
}

} // namespace
