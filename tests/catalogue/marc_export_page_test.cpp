// The catalogue export window, opened through the menu as a librarian with the cataloguing
// right, its exports run on a worker while the window stays usable.
#include "library_builder.h"
#include "marc_export_page.h"
#include "marc_readers.h"
#include "shell_fixture.h"
#include "text_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>

using namespace kodrix;

namespace {

// Fixture with 300 catalogued books, each with one copy, and the export window already open in w.
class MarcExportPageTest : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The bulk builder writes all 300 books inside one transaction, committed before the
        // window is opened.
        db::Transaction tx(db);
        test::LibraryBuilder lib(db, test::LibraryBuilder::Bulk);
        // Copies are numbered 200001 to 200300, and the HunMARC test expects all 300 records in
        // its file.
        for (int i = 1; i <= 300; ++i)
            lib.book({.id = i,
                      .author = QStringLiteral("Őry Ödön"),
                      .title = QStringLiteral("Árvíztűrő %1").arg(i),
                      .more = {{"isbn", "963-1"}, {"kotes", "fűzött"}}})
                .copy({.number = 200000 + i, .status = "3 hét"});
        tx.commit();
        // The same rights string under which the menu test expects the cataloguing group to be
        // visible.
        window->showGroupsForRights(QStringLiteral("10000"));
        w = open<Tkatexport>(cmd::CatExport);
        ASSERT_TRUE(w);
    }

    // Children are looked up inside the export window w by object name.
    template <typename T> T *field(const char *name) const { return namedChild<T>(w, name); }
    QPushButton *command(const char *name) const { return field<QPushButton>(name); }

    // Waits until the export started last has ended and said so.
    void waitForEnd() {
        QElapsedTimer t;
        t.start();
        // Polls every 20 ms for up to 60 s. The cancel button turning disabled is taken as the end
        // of the export, and the assert below fails the test if that never happens.
        while (command("cancelButton")->isEnabled() && t.elapsed() < 60000)
            QTest::qWait(20);
        ASSERT_FALSE(command("cancelButton")->isEnabled());
        settle();
    }

    QString path(const char *name) const {
        // Native separators, because the end messages compared against path() show the path that
        // way.
        return QDir::toNativeSeparators(QDir(test::scratchDir()).absoluteFilePath(name));
    }

    Tkatexport *w = nullptr;
};

TEST_F(MarcExportPageTest, CataloguingRightOpensItFromTheCataloguingMenu) {
    QAction *entry = window->action(cmd::CatExport);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(visibleGroups(),
              QStringList({"Kodrix", "Keresés", "Katalogizálás", "Egyéb", "Névjegy"}));
    bool inCataloguing = false;
    // Only the top-level group whose plain caption is "Katalogizálás" decides inCataloguing, so
    // the entry must sit directly in that group's menu.
    for (QAction *group : window->menuBar()->actions())
        if (plainCaption(group->text()) == QStringLiteral("Katalogizálás"))
            inCataloguing = group->menu()->actions().contains(entry);
    EXPECT_TRUE(inCataloguing);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Katalógus exportálása"));
    const struct {
        const char *button, *caption;
    } buttons[] = {{"alephBookButton", "Export Aleph Könyv"},
                   {"alephAvButton", "Export Aleph AV"},
                   {"audioButton", "Export hangzó"},
                   {"hunmarcButton", "Export HUNMARC"},
                   {"exportButton", "Export"},
                   {"oneLineButton", "Export: szerző, cím, kiad. év, és tárgyszó 1 sorba"},
                   {"cancelButton", "Mégsem"}};
    // Button captions go through plainCaption, as the group caption does above.
    for (const auto &b : buttons)
        EXPECT_EQ(plainCaption(command(b.button)->text()), QString::fromUtf8(b.caption));
    EXPECT_EQ(command("oneLineButton")->toolTip(),
              QStringLiteral("Összes rekordot exportálja, $ az elválasztó jel"));
    // Each range label is tied to its line edit as its buddy.
    EXPECT_EQ(field<QLabel>("tolLabel")->buddy(), field<QLineEdit>("tol"));
    EXPECT_EQ(field<QLabel>("igLabel")->buddy(), field<QLineEdit>("ig"));
    EXPECT_FALSE(field<QProgressBar>("progressBar")->accessibleName().isEmpty());
    // While no export is running, the cancel button is off.
    EXPECT_FALSE(command("cancelButton")->isEnabled());
}

TEST_F(MarcExportPageTest, HunmarcRunsOnAWorkerAndSaysWhereTheFileIs) {
    // Right after the click the export is still on its worker, so the other exports are disabled
    // and only cancel is enabled.
    QTest::mouseClick(command("hunmarcButton"), Qt::LeftButton);
    // While it runs: no second export, "Mégsem" can stop it.
    EXPECT_FALSE(command("alephBookButton")->isEnabled());
    EXPECT_FALSE(command("exportButton")->isEnabled());
    EXPECT_TRUE(command("cancelButton")->isEnabled());
    waitForEnd();
    // Two messages: the record count before the run and the file location after it.
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"Feldolgozandó rekordok száma: 300",
                           "Kész, a rekord a " + path("kodrix.mrc") + " fájlban található!"}));
    EXPECT_EQ(field<QProgressBar>("progressBar")->value(), 100);
    EXPECT_TRUE(command("hunmarcButton")->isEnabled());
    // The file is checked by reading it with yaz, expecting no complaints and all 300 records.
    const test::ReadFile read = test::readWithYaz(path("kodrix.mrc"));
    EXPECT_EQ(read.complaints, QStringList{});
    EXPECT_EQ(read.records.size(), 300);
}

TEST_F(MarcExportPageTest, CancelKeepsThePreviousFile) {
    // A previous file exists before the export; cancelling straight after the start must leave its
    // bytes unchanged.
    ASSERT_TRUE(writeWholeFile(path("kodrix.mrc"), "régi"));
    QTest::mouseClick(command("alephBookButton"), Qt::LeftButton);
    QTest::mouseClick(command("cancelButton"), Qt::LeftButton);
    waitForEnd();
    EXPECT_EQ(dialogs.texts().last(),
              "Az exportálás megszakítva. A korábbi fájl változatlan maradt:\n" +
                  path("kodrix.mrc"));
    QFile f(path("kodrix.mrc"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("régi"));
}

TEST_F(MarcExportPageTest, RangeIsTypedAndEnterRunsTheExport) {
    // A non-numeric start number is refused when Enter is pressed, with a message and the focus
    // back in the field.
    typeText(field<QLineEdit>("tol"), QStringLiteral("abc"));
    QTest::keyClick(field<QLineEdit>("tol"), Qt::Key_Return);
    settle();
    EXPECT_EQ(dialogs.texts(), QStringList{"A sorszám csak pozitív egész szám lehet!"});
    EXPECT_TRUE(field<QLineEdit>("tol")->hasFocus());
    dialogs.clear();
    field<QLineEdit>("tol")->clear();
    typeText(field<QLineEdit>("tol"), QStringLiteral("299"));
    // Enter in the range field starts the export, here from 299, so only the last two of the 300
    // records come out.
    QTest::keyClick(field<QLineEdit>("tol"), Qt::Key_Return);
    waitForEnd();
    // A valid range again ends with two messages.
    EXPECT_EQ(dialogs.texts().size(), 2);
    QFile f(path("kcim.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The export started by Enter writes kcim.txt, one line per record beginning with its number
    // and title, fields separated by '|', lines ending in CR LF, and the expected bytes are built
    // with toWin1250.
    EXPECT_EQ(f.readAll(), toWin1250("299|Árvíztűrő 299|\r\n300|Árvíztűrő 300|\r\n"));
}

} // namespace
