// The stock audit window, opened through the menu and driven from the keyboard as a librarian
// with a barcode scanner uses it.
#include "allomany.h"
#include "grid_cells.h"
#include "library_builder.h"
#include "print_preview.h"
#include "shell_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTableView>

using namespace kodrix;

namespace {

// Tests the stock audit window Talell as the shell opens it through the StockAudit command. SetUp
// stores library code SAJAT, a location Gyerek, one book priced 1500, and three copies with
// barcodes B101 to B103 and numbers 101 to 103. Helpers find child widgets by object name. scan
// imitates a barcode scanner on the focused barcode field, and scanned reads the stored scans back
// from the alell table in insertion order. The second test is one sequence of scanning, recording,
// listing missing copies, making a discard list and printing, where each step relies on the state
// left by the one before.
class AllomanyTest : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        test::LibraryBuilder lib(db);
        lib.settings({{"kvtkod", "SAJAT"}, {"kvtnev", "Falusi Könyvtár"}})
            .location(QStringLiteral("Gyerek"), 1)
            .book({.id = 1,
                   .author = QStringLiteral("Arany János"),
                   .title = QStringLiteral("Toldi"),
                   .more = {{"ar", 1500}}});
        // Copy keys run 1 to 3 and are all owned by SAJAT, the owner the window opens with.
        for (int k = 1; k <= 3; ++k)
            lib.copy({.key = k,
                      .barcode = QStringLiteral("B10%1").arg(k),
                      .number = 100 + k,
                      .location = QStringLiteral("Gyerek"),
                      .more = {{"tulaj", "SAJAT"}}});
        window->session().librarianId = QStringLiteral("mm");
        w = open<Talell>(cmd::StockAudit);
        ASSERT_TRUE(w);
    }
    template <typename T> T *field(const char *name) const { return namedChild<T>(w, name); }
    QLineEdit *edit(const char *name) const { return field<QLineEdit>(name); }
    QString label(const char *name) const { return field<QLabel>(name)->text(); }
    void press(const char *name) { ShellTest::press(w, name); }
    QTableView *grid(const char *name) const { return field<QTableView>(name); }
    // Types into the focused field and presses Enter, as a scanner does.
    void scan(const QString &barcode) {
        QWidget *focused = QApplication::focusWidget();
        // An ASSERT failure here leaves only scan, not the calling test, so the test goes on and
        // reports its own mismatches too.
        ASSERT_EQ(focused, edit("barcode"));
        typeText(focused, barcode);
        QTest::keyClick(focused, Qt::Key_Return);
        // Lets queued events run so the labels are updated before the test reads them.
        settle();
    }
    QStringList scanned() {
        QStringList out;
        // Ordering by id gives the order in which scans were stored.
        for (const db::Row &r : db.select(QStringLiteral("select vonalkod from alell order by id")))
            out.append(r.text("vonalkod"));
        return out;
    }
    Talell *w = nullptr;
};

TEST_F(AllomanyTest, OpensWithTheLibraryCodeTheYearAndTheListNumber) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Állomány és hiánylista"));
    EXPECT_EQ(edit("owner")->text(), QStringLiteral("SAJAT"));
    EXPECT_EQ(edit("year")->text(), QStringLiteral("2024"));
    EXPECT_EQ(edit("recordYear")->text(), QStringLiteral("2024"));
    EXPECT_EQ(edit("listNumber")->text(), QStringLiteral("2024/ZELK"));
    EXPECT_EQ(field<QComboBox>("typeCombo")->currentText(), QStringLiteral("Könyv"));
    auto *locations = field<QComboBox>("locationCombo");
    // Two entries: the whole library, then the single location Gyerek.
    ASSERT_EQ(locations->count(), 2);
    EXPECT_EQ(locations->itemText(0), QStringLiteral("Egész könyvtár"));
    // Every caption ending in a colon needs a buddy so that its mnemonic reaches a field. sumLabel
    // is left out because it shows a result such as "Összeg: 1500,-Ft".
    for (QLabel *l : w->findChildren<QLabel *>()) {
        if (l->text().endsWith(QLatin1Char(':')) && l != field<QLabel>("sumLabel")) {
            EXPECT_TRUE(l->buddy()) << l->objectName().toStdString();
        }
    }
    // Printing and the discard list stay disabled until a list has been made.
    EXPECT_FALSE(field<QPushButton>("printButton")->isEnabled());
    EXPECT_FALSE(field<QPushButton>("discardListButton")->isEnabled());
}

TEST_F(AllomanyTest, ScansFromTheKeyboardClearTheFieldAndMarkRepeatsAndUnknownBarcodes) {
    // The window opens ready for scanning.
    EXPECT_EQ(field<QTabWidget>("pages")->currentWidget()->objectName(),
              QStringLiteral("scanPage"));
    scan(QStringLiteral("B101"));
    EXPECT_TRUE(edit("barcode")->text().isEmpty());
    EXPECT_EQ(label("scannedCount"), QStringLiteral("1"));
    EXPECT_EQ(label("scanMark"), QStringLiteral("Mentve: B101"));

    // A repeat is not stored, and the field is ready for the next scan all the same.
    scan(QStringLiteral("B101"));
    EXPECT_TRUE(edit("barcode")->text().isEmpty());
    EXPECT_EQ(label("scanMark"), QStringLiteral("Már beolvasott vonalkód: B101"));
    scan(QStringLiteral("B102"));
    // X1 belongs to no copy, yet it is stored, as the mark's "(mentve)" and the scanned list show.
    scan(QStringLiteral("X1"));
    EXPECT_EQ(label("scanMark"),
              QStringLiteral("Ismeretlen vonalkód, nincs ilyen példány: X1 (mentve)"));
    EXPECT_EQ(scanned(), QStringList({"B101", "B102", "X1"}));
    // The barcode of no copy is counted apart from the copies found.
    EXPECT_EQ(label("scannedCount"), QStringLiteral("2 (ismeretlen: 1)"));
    // Read again from the scans when the page is shown again.
    field<QTabWidget>("pages")->setCurrentIndex(0);
    // Leaving the scan page and returning to it makes the window count the stored scans again.
    field<QTabWidget>("pages")->setCurrentWidget(field<QWidget>("scanPage"));
    EXPECT_EQ(label("scannedCount"), QStringLiteral("2 (ismeretlen: 1)"));

    press("scanListButton");
    QTableView *scans = grid("scanGrid");
    ASSERT_EQ(test::rowCount(scans), 3);
    // X1 is in row 0 although it was scanned last, so this grid does not follow scan order. Row 1,
    // column 2 holds 101, the number of copy B101.
    EXPECT_EQ(test::cellText(scans, 0, 0), QStringLiteral("X1"));
    EXPECT_EQ(test::cellText(scans, 1, 2), QStringLiteral("101"));

    // Recording stamps the two known copies with year 2024 in kpld and lists X1 as a problem.
    press("recordButton");
    EXPECT_EQ(dialogs.texts(), QStringList{"Kész!"});
    auto *problems = field<QListView>("problems");
    ASSERT_EQ(problems->model()->rowCount(), 1);
    EXPECT_EQ(problems->model()->index(0, 0).data().toString(),
              QStringLiteral("X1: nincs ilyen vonalkódú példány"));
    EXPECT_EQ(db.scalar("select count(*) from kpld where alldatum='2024'").toInt(), 2);

    // The missing list holds the copy not scanned and becomes a discard list.
    QTest::keyClick(edit("barcode"), Qt::Key_PageUp, Qt::ControlModifier);
    settle();
    ASSERT_EQ(field<QTabWidget>("pages")->currentWidget()->objectName(),
              QStringLiteral("listPage"));
    EXPECT_TRUE(edit("owner")->hasFocus());
    // Only copy 103 was never scanned, so the missing list holds one copy, and its sum is the
    // book's 1500.
    press("missingListButton");
    ASSERT_EQ(test::rowCount(grid("listGrid")), 1);
    EXPECT_EQ(test::cellText(grid("listGrid"), 0, 2), QStringLiteral("103"));
    EXPECT_EQ(label("countLabel"), QStringLiteral("1 db"));
    EXPECT_EQ(label("sumLabel"), QStringLiteral("Összeg: 1500,-Ft"));
    dialogs.clear();
    // The discard list is stored under list number 2024/ZELK and refers to kpld 3, the key of copy
    // 103.
    press("discardListButton");
    EXPECT_EQ(dialogs.texts(), QStringList{"A selejtjegyzék elkészült!"});
    EXPECT_EQ(db.scalar("select kpld from selejtj where jegyzek='2024/ZELK'").toInt(), 3);

    // Enter in the year field lists the stock: the two scanned copies.
    edit("year")->setFocus();
    QTest::keyClick(edit("year"), Qt::Key_Return);
    settle();
    // Listing the stock replaces the missing list, so the discard button is disabled again.
    EXPECT_EQ(test::rowCount(grid("listGrid")), 2);
    EXPECT_FALSE(field<QPushButton>("discardListButton")->isEnabled());

    // previewOf captures the preview that printing opens: one portrait page and no error dialog.
    const auto preview = test::previewOf([&] { press("printButton"); });
    EXPECT_EQ(preview.pages, 1);
    EXPECT_TRUE(preview.portrait);
    EXPECT_EQ(dialogs.texts("error"), QStringList());
}

} // namespace
