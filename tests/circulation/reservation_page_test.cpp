// The reservation page used as the librarian does, and the set-aside notice sent from the
// lending page while the window keeps working.
#include "desk_fixture.h"
#include "lending_page.h"
#include "reservation_desk.h"
#include "reservation_page.h"
#include "smtp_sink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

using namespace kodrix;
using circulation::ReservationPage;

namespace {

// Two adult readers, one book with a single copy and the library's name and address are set up,
// then the desk window is opened on them.
class ReservationPageTest : public test::DeskTest {
protected:
    void SetUp() override {
        // The base setup runs first, so the database and window the rest relies on exist.
        ShellTest::SetUp();
        addAdultCategory();
        test::LibraryBuilder lib(db);
        // Reader 1 has a town and reader 2 an empty one. Reader 2 therefore gets no "allvaros"
        // field, and the page later shows a warning in place of the address.
        for (const auto &[id, name, town] :
             {std::tuple{1, "Kovács Anna", "Kiskőrös"}, std::tuple{2, "Tóth Béla", ""}}) {
            test::Reader reader = adult(id, QString::fromUtf8(name), QStringLiteral("A%1").arg(id));
            reader.email = QStringLiteral("olvaso%1@example.hu").arg(id);
            if (*town) reader.more.insert("allvaros", QString::fromUtf8(town));
            lib.reader(reader);
        }
        // The "ac" field "regény" is what fillTitleButton later copies into the subtitle field
        // "alcim".
        lib.book({.id = 1,
                  .author = QStringLiteral("Gárdonyi Géza"),
                  .title = QStringLiteral("Egri csillagok"),
                  .more = {{"ac", "regény"}}})
            .copy({.key = 1, .barcode = QStringLiteral("K1"), .status = QStringLiteral("2 hét")});
        lib.settings({{"kvtnev", "Városi Könyvtár"}, {"email", "konyvtar@varosi.example"}});
        w = openDesk();
        ASSERT_TRUE(w);
        // The hasFocus and focusWidget checks below depend on the window being the active one.
        window->activateWindow();
        page = namedChild<ReservationPage>(w, "ReservationPage");
    }
    QTabWidget *pages() const { return namedChild<QTabWidget>(w, "pages"); }
    void enterPage() {
        // Switching tabs and settling lets the page's own entry handling run before the test looks
        // at it.
        pages()->setCurrentIndex(Tbeiratk::Reservations);
        settle();
    }
    QLineEdit *edit(const char *name) const { return namedChild<QLineEdit>(page, name); }
    QPushButton *button(const char *name) const { return namedChild<QPushButton>(page, name); }
    void click(const char *name) {
        QPushButton *b = button(name);
        // An ASSERT inside a void helper leaves only the helper, so a missing button is reported
        // and the test carries on.
        ASSERT_TRUE(b) << name;
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    QTableView *grid() const { return namedChild<QTableView>(page, "reservationGrid"); }
    // The lending page, where the reader is found by a scanned card.
    circulation::LendingPage *lending() const {
        return namedChild<circulation::LendingPage>(w, "LendingPage");
    }
    // The click lands in the centre of the row's first cell on the viewport, as a mouse would,
    // rather than setting the current index.
    void clickRow(int row) {
        const QRect cell = grid()->visualRect(grid()->model()->index(row, 0));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
        settle();
    }
    // The number of rows in the reservation table, read straight from the database.
    int reservations() {
        return db.scalar(QStringLiteral("select count(*) from elojegyz")).toInt();
    }

    Tbeiratk *w = nullptr;
    ReservationPage *page = nullptr;
};

TEST_F(ReservationPageTest, RecordSelectAndDeleteAReservation) {
    EXPECT_TRUE(pages()->isTabEnabled(Tbeiratk::Reservations));
    // Every label whose object name ends in "Label" must have a buddy, so that its shortcut moves
    // the focus to a field.
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (label->objectName().endsWith(QLatin1String("Label"))) {
            EXPECT_TRUE(label->buddy()) << label->objectName().toStdString();
        }
    }
    enterPage();
    EXPECT_EQ(grid()->model()->rowCount(), 0);
    EXPECT_EQ(grid()->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Vissza"));

    click("newButton");
    EXPECT_TRUE(edit("szerzo")->hasFocus());
    auto *type = namedChild<QComboBox>(page, "doktipus");
    EXPECT_EQ(type->currentText(), QStringLiteral("Könyv"));
    // The title typed, then the cursor leaves it: the title is not on loan.
    QTest::keyClick(edit("szerzo"), Qt::Key_Tab);
    typeText(edit("cim"), QStringLiteral("Egri csillagok"));
    QTest::keyClick(edit("cim"), Qt::Key_Tab);
    settle();
    EXPECT_EQ(namedChild<QLabel>(page, "statusText")->text(),
              QStringLiteral("A dokumentum nincs kikölcsönözve."));
    // Fills the author and the subtitle from the catalogue record found by the typed title.
    click("fillTitleButton");
    EXPECT_EQ(edit("szerzo")->text(), QStringLiteral("Gárdonyi Géza"));
    EXPECT_EQ(edit("alcim")->text(), QStringLiteral("regény"));

    // The reader by his exact name: the barcode comes with him.
    typeText(edit("readerName"), QStringLiteral("Kovács Anna"));
    QTest::mouseClick(button("findReaderButton"), Qt::LeftButton);
    settle();
    EXPECT_EQ(edit("readerBarcode")->text(), QStringLiteral("A1"));
    EXPECT_EQ(edit("lakcim")->text(), QStringLiteral("Kiskőrös"));
    EXPECT_EQ(edit("email")->text(), QStringLiteral("olvaso1@example.hu"));
    EXPECT_EQ(edit("readerId")->text(), QStringLiteral("1"));

    // Saving stores reader 1, the return flag "1" and the author from the catalogue, then clears
    // the form and lists the new row.
    click("saveButton");
    EXPECT_EQ(reservations(), 1);
    const auto row = db.selectFirst(QStringLiteral("select * from elojegyz where id=1"));
    EXPECT_EQ(row->toInt("olvid"), 1);
    EXPECT_EQ(row->text("vissza"), QStringLiteral("1"));
    EXPECT_EQ(row->text("szerzo"), QStringLiteral("Gárdonyi Géza"));
    EXPECT_FALSE(button("saveButton")->isEnabled());
    // The focus does not pass from the disabled button to "Törlés", which deletes at once.
    EXPECT_EQ(page->window()->focusWidget(), button("newButton"));
    EXPECT_TRUE(edit("readerBarcode")->text().isEmpty());
    EXPECT_EQ(grid()->model()->rowCount(), 1);
    EXPECT_EQ(grid()->model()->index(0, 0).data().toString(), QStringLiteral("Kovács Anna"));
    EXPECT_EQ(grid()->model()->index(0, 5).data().toString(), QStringLiteral("2024.03.15"));

    // A second one, filled from a copy, for the other reader.
    click("newButton");
    EXPECT_TRUE(edit("cim")->text().isEmpty());
    // A copy barcode followed by Return fills the title from that copy's book.
    typeText(edit("copyBarcode"), QStringLiteral("K1"));
    QTest::keyClick(edit("copyBarcode"), Qt::Key_Return);
    settle();
    EXPECT_EQ(edit("cim")->text(), QStringLiteral("Egri csillagok"));
    typeText(edit("readerBarcode"), QStringLiteral("A2"));
    // A card barcode followed by Return fills the reader's fields the way the name search did.
    QTest::keyClick(edit("readerBarcode"), Qt::Key_Return);
    settle();
    EXPECT_EQ(edit("nev")->text(), QStringLiteral("Tóth Béla"));
    EXPECT_EQ(edit("lakcim")->text(), QStringLiteral("Az olvasónak hiányzik a lakcíme!"));
    // "&Mentés" rests a while after the first save: the second waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(button("saveButton")->isEnabled(), 8000);
    click("saveButton");
    EXPECT_EQ(reservations(), 2);

    // The list by reader, only the names beginning with "t".
    QTest::mouseClick(namedChild<QRadioButton>(page, "byReader"), Qt::LeftButton);
    settle();
    // Choosing the reader order puts the cursor in the letters filter. Both rows stay listed until
    // a letter is typed.
    EXPECT_TRUE(edit("letters")->hasFocus());
    EXPECT_EQ(grid()->model()->rowCount(), 2);
    // Only "Tóth Béla" begins with "t".
    typeText(edit("letters"), QStringLiteral("t"));
    settle();
    ASSERT_EQ(grid()->model()->rowCount(), 1);

    // Chosen from the list, the reservation is loaded; deleted at once.
    clickRow(0);
    EXPECT_EQ(edit("readerBarcode")->text(), QStringLiteral("A2"));
    EXPECT_EQ(edit("cim")->text(), QStringLiteral("Egri csillagok"));
    // Deleting asks nothing: the row is gone and no dialog text was recorded.
    click("deleteButton");
    EXPECT_EQ(reservations(), 1);
    EXPECT_FALSE(db.selectFirst(QStringLiteral("select id from elojegyz where olvid=2")));
    EXPECT_EQ(grid()->model()->rowCount(), 0);
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

// The arrow keys choose a reservation as a click does; the row the grid makes current as it
// takes the focus leaves the form alone.
TEST_F(ReservationPageTest, TheArrowKeysChooseAReservation) {
    test::LibraryBuilder(db)
        .reservation({.id = 1,
                      .reader = 1,
                      .author = QStringLiteral("Gárdonyi Géza"),
                      .title = QStringLiteral("Egri csillagok"),
                      .type = QStringLiteral("Könyv"),
                      .date = QDate(2024, 3, 2)})
        .reservation({.id = 2,
                      .reader = 2,
                      .author = QStringLiteral("Fekete István"),
                      .title = QStringLiteral("Tüskevár"),
                      .type = QStringLiteral("Könyv"),
                      .date = QDate(2024, 3, 1)});
    enterPage();
    ASSERT_EQ(grid()->model()->rowCount(), 2);
    // Giving the grid the focus and a current row imitates the grid taking focus. The form must
    // stay empty after that.
    grid()->setFocus();
    grid()->setCurrentIndex(grid()->model()->index(0, 0));
    settle();
    EXPECT_TRUE(edit("cim")->text().isEmpty());
    // Each arrow step loads the row it lands on, title and reader card both.
    QTest::keyClick(grid(), Qt::Key_Down);
    settle();
    EXPECT_EQ(edit("cim")->text(), QStringLiteral("Tüskevár"));
    EXPECT_EQ(edit("readerBarcode")->text(), QStringLiteral("A2"));
    QTest::keyClick(grid(), Qt::Key_Up);
    settle();
    EXPECT_EQ(edit("cim")->text(), QStringLiteral("Egri csillagok"));
}

TEST_F(ReservationPageTest, EnteringThePageLooksUpTheShownReader) {
    // The reader is found on the lending page by card barcode. Entering the reservation page must
    // carry that reader across.
    pages()->setCurrentIndex(Tbeiratk::Lending);
    settle();
    auto *readerField = namedChild<QLineEdit>(lending(), "readerSearchText");
    typeText(readerField, QStringLiteral("A2"));
    QTest::keyClick(readerField, Qt::Key_Return);
    settle();
    enterPage();
    EXPECT_EQ(edit("readerBarcode")->text(), QStringLiteral("A2"));
    EXPECT_EQ(edit("nev")->text(), QStringLiteral("Tóth Béla"));
}

// Ticking "Olvasónak félretéve" sends the notice from a worker; the page stays usable and the
// status bar follows the sending.
TEST_F(ReservationPageTest, SetAsideNoticeSentWhileTheWindowWorks) {
    test::SmtpSink sink;
    ASSERT_TRUE(sink.isRunning());
    // Only the server is set here. The library's sender address comes from SetUp.
    test::LibraryBuilder(db).settings({{"smtphost", "127.0.0.1"}, {"smtpport", sink.port()}});
    // An open loan of copy K1 to reader 1, so the lending page has a row to set aside.
    test::LibraryBuilder(db).loan({.id = 1,
                                   .reader = 1,
                                   .barcode = QStringLiteral("K1"),
                                   .lent = QDate(2024, 3, 1),
                                   .due = QDate(2024, 3, 29),
                                   .status = QStringLiteral("0"),
                                   .type = QStringLiteral("Könyv"),
                                   .author = QStringLiteral("Gárdonyi Géza"),
                                   .title = QStringLiteral("Egri csillagok")});
    pages()->setCurrentIndex(Tbeiratk::Lending);
    settle();
    circulation::LendingPage *lending = this->lending();
    auto *readerField = namedChild<QLineEdit>(lending, "readerSearchText");
    typeText(readerField, QStringLiteral("A1"));
    QTest::keyClick(readerField, Qt::Key_Return);
    settle();
    auto *loans = namedChild<QTableView>(lending, "loanGrid");
    QTest::mouseClick(loans->viewport(), Qt::LeftButton, {},
                      loans->visualRect(loans->model()->index(0, 0)).center());
    settle();
    auto *setAside = namedChild<QCheckBox>(lending, "setAside");
    ASSERT_TRUE(setAside->isEnabled());
    // Clicks at the left edge, on the box itself.
    QTest::mouseClick(setAside, Qt::LeftButton, {}, QPoint(4, setAside->height() / 2));
    // Checked with no settle first: the set-aside flag is already stored when the click returns,
    // while the mail may still be going out.
    EXPECT_EQ(db.scalar(QStringLiteral("select elteve from kolcson where id=1")).toString(),
              QStringLiteral("i"));
    // noticesSending counts the notices still being sent. The window keeps running while it waits
    // up to ten seconds for none to be left.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lending->noticesSending() == 0; }, 10000));
    EXPECT_EQ(window->statusText(),
              QStringLiteral("Az előjegyzés értesítés elment: olvaso1@example.hu"));
    // Exactly one message arrived, addressed to the reader and with the notice's subject.
    const auto got = sink.messages();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got.front().value("subject").toString(), QStringLiteral("Előjegyzés értesítés"));
    EXPECT_EQ(got.front().value("rcpt").toString(), QStringLiteral("olvaso1@example.hu"));
    EXPECT_TRUE(dialogs.texts().isEmpty());

    // The server stopped: the librarian is told, the reservation notice is not claimed sent.
    sink.stop();
    QTest::mouseClick(setAside, Qt::LeftButton, {}, QPoint(4, setAside->height() / 2));
    settle();
    QTest::mouseClick(setAside, Qt::LeftButton, {}, QPoint(4, setAside->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lending->noticesSending() == 0; }, 10000));
    // The failure reaches the librarian as one dialog naming the address. The status bar says
    // nothing was sent, and the sink still holds only the first message.
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().front().startsWith(
        QStringLiteral("Az előjegyzés értesítést nem sikerült elküldeni (olvaso1@example.hu).\nA "
                       "levelezőszerver")))
        << dialogs.texts().front().toStdString();
    EXPECT_TRUE(window->statusText().isEmpty());
    EXPECT_EQ(sink.messages().size(), 1);
}

} // namespace
