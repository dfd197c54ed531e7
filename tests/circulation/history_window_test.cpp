// The loan history, internet and postal book pages of the circulation window, opened
// through the menu and used as at the desk.
#include "desk_fixture.h"
#include "print_preview.h"
#include "shown_reader.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>

using namespace kodrix;

namespace {

// Fixture that seeds one adult reader with card code A1, a postal address and two past loans, then
// opens the circulation window; each test drives the window's pages through their named widgets.
class CirculationPagesTest : public test::DeskTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        addAdultCategory();
        test::Reader anna = adult(1, QStringLiteral("Kovács Anna"), QStringLiteral("A1"));
        // The extra fields give the reader a town, street and postal code; the postal book test
        // expects the town and postal code to be copied into postakonyv.
        anna.more.insert(
            {{"allvaros", "Szeged"}, {"allcim", "Tisza utca 3."}, {"allirsz", "6720"}});
        test::LibraryBuilder lib(db);
        // Library name and address settings, the same keys the parcel label test uses for the
        // sender side of the label.
        lib.settings({{"kvtnev", "Városi Könyvtár"},
                      {"telepules", "Eger"},
                      {"kvtcim", "Kossuth utca 2."},
                      {"irszam", "3300"}});
        // Two loans of Anna's.
        lib.reader(anna);
        // The loans fall in March and February of 2024, so the history page's month filter can
        // keep exactly one of them; both use barcode K1.
        for (const auto &[day, author, title] :
             {std::tuple{QDate(2024, 3, 1), "Gárdonyi Géza", "Egri csillagok"},
              std::tuple{QDate(2024, 2, 10), "Jókai Mór", "A kőszívű ember fiai"}})
            lib.pastLoan({.date = day,
                          .type = QStringLiteral("Könyv"),
                          .barcode = QStringLiteral("K1"),
                          .author = QString::fromUtf8(author),
                          .title = QString::fromUtf8(title)});
        // ASSERT_TRUE stops the test if no window came back, since every test dereferences w.
        w = openDesk();
        ASSERT_TRUE(w);
        window->activateWindow();
    }
    QTabWidget *pages() const { return namedChild<QTabWidget>(w, "pages"); }
    // A page of the window, as its form names it.
    QWidget *page(const char *name) const { return namedChild<QWidget>(w, name); }
    // Each page switch is followed by settle(), as scanReader does after Enter, so the widgets are
    // read only after the switch's work has run.
    void showPage(int page) {
        pages()->setCurrentIndex(page);
        settle();
    }
    // The reader found on the lending page, as a card is scanned.
    void scanReader(const QString &code) {
        // Readers are looked up on the lending page; the history and internet tests then read that
        // same reader from the other pages.
        showPage(Tbeiratk::Lending);
        auto *field = child<QLineEdit>(page("LendingPage"), "readerSearchText");
        // Selecting first makes the typed code replace whatever the field held, as a scanner's
        // input would.
        field->selectAll();
        typeText(field, code);
        QTest::keyClick(field, Qt::Key_Return);
        settle();
    }
    template <typename T> T *child(QWidget *page, const char *name) const {
        return namedChild<T>(page, name);
    }
    // Presses a button that opens the print preview; gives the pages it showed.
    int previewPages(QPushButton *b) {
        return test::previewOf([&] { QTest::mouseClick(b, Qt::LeftButton); }).pages;
    }
    // Reads a one-value query as an int; a null or non-numeric result gives 0 through
    // QVariant::toInt.
    int count(const char *sql) { return db.scalar(QString::fromUtf8(sql)).toInt(); }

    Tbeiratk *w = nullptr;
};

TEST_F(CirculationPagesTest, HistoryPageListsTheShownReaderPrintsAndSaves) {
    for (int page : {Tbeiratk::History, Tbeiratk::Internet, Tbeiratk::PostalBook})
        EXPECT_TRUE(pages()->isTabEnabled(page));
    EXPECT_EQ(plainCaption(pages()->tabText(Tbeiratk::History)), QStringLiteral("Olvasott dok."));
    scanReader(QStringLiteral("A1"));
    showPage(Tbeiratk::History);
    QWidget *page = this->page("HistoryPage");
    auto *grid = child<QTableView>(page, "historyGrid");
    EXPECT_EQ(child<QLineEdit>(page, "readerText")->text(), QStringLiteral("A1"));
    // Two rows, both of reader A1; row 0 is the March loan, so the newer loan is listed first.
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(grid->model()->index(0, 1).data().toString(), QStringLiteral("Egri csillagok"));
    EXPECT_EQ(child<QLabel>(page, "countLabel")->text(), QStringLiteral("Találatok száma: 2 db"));

    // A reader not found leaves no list of the one before.
    child<QLineEdit>(page, "readerText")->setText(QStringLiteral("NINCS"));
    QTest::keyClick(child<QLineEdit>(page, "readerText"), Qt::Key_Return);
    // An unknown code shows one dialog and empties both the grid and the count, instead of keeping
    // A1's rows.
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Nincs ilyen olvasó!")});
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_EQ(child<QLabel>(page, "countLabel")->text(), QStringLiteral("Találatok száma: 0 db"));
    // Clearing the recorded dialogs lets the final error check see only what comes after.
    dialogs.clear();

    // February of the year field, run by Enter in the month list.
    EXPECT_EQ(child<QSpinBox>(page, "year")->value(), 2024);
    auto *month = child<QComboBox>(page, "month");
    month->setCurrentIndex(1);
    month->setFocus();
    QTest::keyClick(month, Qt::Key_Return);
    settle();
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->model()->index(0, 4).data().toString(), QStringLiteral("Kovács Anna"));

    EXPECT_EQ(previewPages(child<QPushButton>(page, "printButton")), 1);
    // The save dialog is answered with a path without an extension; the page adds .txt, which is
    // the file opened below.
    const QString file = QDir(test::scratchDir()).filePath(QStringLiteral("februar"));
    dialogs.files.push_back(file);
    QTest::mouseClick(child<QPushButton>(page, "saveButton"), Qt::LeftButton);
    QFile saved(file + QStringLiteral(".txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // One line per listed loan: author, a colon, the title, two spaces, then the date as
    // yyyy.MM.dd, ending in CR LF.
    EXPECT_EQ(saved.readAll(), QByteArray("J\xf3kai M\xf3r: A k\xf5sz\xedv\xfb ember fiai  "
                                          "2024.02.10\r\n"));

    // The most-borrowed list shows two rows again, so it is not limited to the month chosen above.
    QTest::mouseClick(child<QPushButton>(page, "mostBorrowedButton"), Qt::LeftButton);
    EXPECT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(previewPages(child<QPushButton>(page, "mostBorrowedPrintButton")), 1);
    // No error dialog may appear anywhere in the test, including the two print previews and the
    // save.
    EXPECT_TRUE(dialogs.texts(QStringLiteral("error")).isEmpty());
}

TEST_F(CirculationPagesTest, InternetPageRecordsAScannedCard) {
    scanReader(QStringLiteral("A1"));
    showPage(Tbeiratk::Internet);
    QWidget *page = this->page("InternetPage");
    // The window's reader stays for the other pages.
    EXPECT_TRUE(w->shownReader().isLoaded());
    auto *barcode = child<QLineEdit>(page, "barcode");
    // Focus starts in the barcode field, so a card can be scanned as soon as the page opens.
    EXPECT_TRUE(barcode->hasFocus());
    auto *save = child<QPushButton>(page, "saveButton");
    EXPECT_TRUE(save->isEnabled());

    // Index 4 of the computer list is stored as gepszam '5', as the count query shows; the stored
    // date is the day the desk runs on.
    child<QComboBox>(page, "computer")->setCurrentIndex(4);
    typeText(barcode, QStringLiteral("A1"));
    QTest::keyClick(barcode, Qt::Key_Return);
    settle();
    EXPECT_EQ(child<QStatusBar>(page, "statusBar")->currentMessage(), QStringLiteral("mentve"));
    EXPECT_TRUE(barcode->text().isEmpty());
    // After a stored use the save button stays disabled until "Új" starts another.
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(count("select count(*) from internet where olvid=1 and gepszam='5' and "
                    "datum='2024.03.15'"),
              1);
    auto *grid = child<QTableView>(page, "internetGrid");
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QStringLiteral("2024.03.15"));

    // "Új" with an unknown card: the use is not stored.
    QTest::mouseClick(child<QPushButton>(page, "newButton"), Qt::LeftButton);
    // X9 matches no reader, so the save shows one message and the table keeps its single row.
    typeText(barcode, QStringLiteral("X9"));
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("Az olvasó nem található az adatbázisban!")});
    EXPECT_EQ(count("select count(*) from internet"), 1);
}

TEST_F(CirculationPagesTest, PostalBookFromTheLendingPageAndItsLabels) {
    scanReader(QStringLiteral("A1"));
    QWidget *lending = page("LendingPage");
    QPushButton *postal = child<QPushButton>(lending, "postalButton");
    ASSERT_TRUE(postal);
    EXPECT_TRUE(postal->isEnabled());
    // The postal button stores the shown reader with the postal code and town taken from the
    // reader's allirsz and allvaros fields.
    QTest::mouseClick(postal, Qt::LeftButton);
    EXPECT_EQ(count("select count(*) from postakonyv where nev='Kovács Anna' and irszam='6720' "
                    "and telepules='Szeged'"),
              1);
    QPushButton *parcel = child<QPushButton>(lending, "parcelButton");
    EXPECT_EQ(parcel->toolTip(), QStringLiteral("Csomagcimke nyomtatása"));
    // The parcel button opens a one-page preview of the labels.
    EXPECT_EQ(previewPages(parcel), 1);

    showPage(Tbeiratk::PostalBook);
    QWidget *page = this->page("PostalPage");
    auto *grid = child<QTableView>(page, "postalGrid");
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->model()->index(0, 1).data().toString(), QStringLiteral("Kovács Anna"));
    EXPECT_TRUE(child<QPushButton>(page, "printButton")->isEnabled());

    // The answer queue makes the first clear decline, keeping the row; the second is answered Yes
    // and empties both table and grid.
    dialogs.answers = {Dialogs::Answer::No};
    QTest::mouseClick(child<QPushButton>(page, "clearButton"), Qt::LeftButton);
    EXPECT_EQ(count("select count(*) from postakonyv"), 1);
    dialogs.answers = {Dialogs::Answer::Yes};
    QTest::mouseClick(child<QPushButton>(page, "clearButton"), Qt::LeftButton);
    EXPECT_EQ(count("select count(*) from postakonyv"), 0);
    EXPECT_EQ(grid->model()->rowCount(), 0);
}

} // namespace
