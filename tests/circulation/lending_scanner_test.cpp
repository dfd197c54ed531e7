// The lending page as a librarian with a barcode scanner meets it: every scan does what it
// says, every command says what happened, fees and limits are not lost on the way.
#include "circulation_messages.h"
#include "desk_fixture.h"
#include "lending_page.h"
#include "print_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

using namespace kodrix;
using circulation::LendingPage;
using test::Book;
using test::Copy;
using test::Loan;
using test::Reader;

namespace {

class LendingScannerTest : public test::DeskTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        addAdultCategory();
        test::LibraryBuilder b(db);
        b.category({.id = 2, .name = QStringLiteral("Gyerek"), .fee = 0, .loans = 1});
        b.reader(adult(1, QStringLiteral("Kovács Anna"), QStringLiteral("A1")));
        b.reader(adult(2, QStringLiteral("Kovács Béla"), QStringLiteral("A2")));
        Reader child = adult(3, QStringLiteral("Tóth Béla"), QStringLiteral("B3"));
        child.category = QStringLiteral("Gyerek");
        b.reader(child);
        b.book({.id = 1,
                .author = QStringLiteral("Gárdonyi Géza"),
                .title = QStringLiteral("Egri csillagok")});
        b.copy({.barcode = QStringLiteral("K1"), .number = 1, .status = QStringLiteral("2 hét")});
        b.copy({.barcode = QStringLiteral("K2"), .number = 2, .status = QStringLiteral("2 hét")});
        b.book({.id = 2,
                .author = QStringLiteral("Fekete István"),
                .title = QStringLiteral("Tüskevár")});
        b.copy({.barcode = QStringLiteral("T1"), .number = 3, .status = QStringLiteral("2 hét")});
        // Two copies sharing an inventory number: found, they are browsed, not lent at once.
        b.book({.id = 3,
                .author = QStringLiteral("Móra Ferenc"),
                .title = QStringLiteral("Kincskereső kisködmön")});
        b.copies(2, {.number = 50, .status = QStringLiteral("2 hét")});
        db.exec(QStringLiteral("update kpld set vonalkod='X'||sorszam where lszam=50"));
    }
    // Anna's two loans, lent on 1 March: K1 due today, T1 due on the day given.
    void annaBorrowed(const QDate &t1Due = QDate(2024, 3, 29)) {
        test::LibraryBuilder(db)
            .loan({.id = 1,
                   .reader = 1,
                   .barcode = QStringLiteral("K1"),
                   .lent = QDate(2024, 3, 1),
                   .due = QDate(2024, 3, 15),
                   .status = QStringLiteral("0"),
                   .type = QStringLiteral("Könyv"),
                   .author = QStringLiteral("Gárdonyi Géza"),
                   .title = QStringLiteral("Egri csillagok")})
            .loan({.id = 2,
                   .reader = 1,
                   .barcode = QStringLiteral("T1"),
                   .lent = QDate(2024, 3, 1),
                   .due = t1Due,
                   .status = QStringLiteral("0"),
                   .type = QStringLiteral("Könyv"),
                   .author = QStringLiteral("Fekete István"),
                   .title = QStringLiteral("Tüskevár")});
    }
    void open() {
        w = openDesk();
        ASSERT_TRUE(w);
        window->activateWindow();
        w->pages()->setCurrentIndex(Tbeiratk::Lending);
        settle();
        page = w->lendingPage();
        readerField = field<QLineEdit>("readerSearchText");
        documentField = field<QLineEdit>("documentText");
    }
    template <typename T> T *field(const char *name) const {
        return test::namedChild<T>(page, name);
    }
    QString text(const char *name) const { return field<QLineEdit>(name)->text(); }
    // What a barcode scanner does: the code typed over the field's text, then Enter.
    void scan(QLineEdit *into, const QString &code) {
        into->setFocus();
        into->selectAll();
        typeText(into, code);
        QTest::keyClick(into, Qt::Key_Return);
        settle();
    }
    // Enter on whatever has the cursor, as the scanner's Enter or the librarian's key.
    void enter() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
    }
    QVariant loanColumn(const char *barcode, const char *column) {
        return db.scalar(
            QStringLiteral("select %1 from kolcson where vonalkod=:v").arg(QLatin1String(column)),
            {{"v", QString::fromLatin1(barcode)}});
    }
    int loansOf(int reader) {
        return db
            .scalar(QStringLiteral("select count(*) from kolcson where olvid=:o"), {{"o", reader}})
            .toInt();
    }
    bool waitsForScan() const {
        return documentField->hasFocus() && documentField->selectedText() == documentField->text();
    }

    Tbeiratk *w = nullptr;
    LendingPage *page = nullptr;
    QLineEdit *readerField = nullptr;
    QLineEdit *documentField = nullptr;
};

// 1 and 7: a scanned return says what came back and leaves the cursor for the next scan, so
// the next scan is looked up instead of its Enter renewing the reader's other loan.
TEST_F(LendingScannerTest, AReturnSaysSoAndTheNextScanIsLookedUp) {
    annaBorrowed();
    open();
    scan(documentField, QStringLiteral("K1"));
    ASSERT_TRUE(field<QPushButton>("returnButton")->hasFocus());
    enter();
    EXPECT_FALSE(loanColumn("K1", "id").isValid());
    EXPECT_EQ(window->statusText(), QStringLiteral("Visszavéve: Gárdonyi Géza: Egri csillagok"));
    EXPECT_TRUE(waitsForScan());

    scan(documentField, QStringLiteral("T1"));
    EXPECT_EQ(loanColumn("T1", "statusz").toString(), QStringLiteral("0"));
    EXPECT_EQ(loanColumn("T1", "lejardatum").toDate(), QDate(2024, 3, 29));
    EXPECT_TRUE(field<QPushButton>("returnButton")->hasFocus());
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

// 7: a return whose title another reader reserved says that it is to be set aside.
TEST_F(LendingScannerTest, AReturnWithAReservationWaitingSaysThatToo) {
    annaBorrowed();
    test::LibraryBuilder(db).reservation({.id = 1,
                                          .reader = 3,
                                          .author = QStringLiteral("Gárdonyi Géza"),
                                          .title = QStringLiteral("Egri csillagok"),
                                          .type = QStringLiteral("Könyv"),
                                          .date = QDate(2024, 3, 2)});
    open();
    scan(documentField, QStringLiteral("K1"));
    enter();
    ASSERT_EQ(dialogs.texts(QStringLiteral("ask")).size(), 1);
    EXPECT_TRUE(dialogs.texts(QStringLiteral("ask"))
                    .first()
                    .endsWith(QStringLiteral("vonalkód: B3\nEz az a dokumentum?")));
    EXPECT_EQ(window->statusText(),
              QStringLiteral("Visszavéve: Gárdonyi Géza: Egri csillagok") + msg::kReturnedReserved);
    EXPECT_EQ(db.scalar(QStringLiteral("select vissza from elojegyz where id=1")).toString(),
              QStringLiteral("1"));
    EXPECT_TRUE(waitsForScan());
}

// 2: a name search is one deliberate act; a copy's code in the reader field is taken for what
// it is.
TEST_F(LendingScannerTest, TheReaderSearchGoesBackToBarcodesAndACopyCodeIsADocument) {
    open();
    auto *by = field<QComboBox>("readerSearchBy");
    scan(readerField, QStringLiteral("K2"));
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kCopyCodeInReaderField});
    EXPECT_EQ(loansOf(1) + loansOf(2) + loansOf(3), 0);

    by->setCurrentIndex(1); // "Név szerint"
    scan(readerField, QStringLiteral("Tóth"));
    EXPECT_EQ(text("nev"), QStringLiteral("Tóth Béla"));
    EXPECT_EQ(by->currentIndex(), 0);
    scan(readerField, QStringLiteral("A1"));
    EXPECT_EQ(text("nev"), QStringLiteral("Kovács Anna"));
    EXPECT_EQ(dialogs.texts().size(), 1);

    // The book scanned into the reader field with Anna shown is lent to her.
    scan(readerField, QStringLiteral("K2"));
    EXPECT_EQ(loanColumn("K2", "olvid").toInt(), 1);
    EXPECT_EQ(readerField->text(), QStringLiteral("A1"));
    EXPECT_EQ(window->statusText(), msg::kLendingOk);
    EXPECT_TRUE(waitsForScan());
}

// 3: another reader leaves nothing of the previous one's document to lend; a page switch
// keeps the reader.
TEST_F(LendingScannerTest, ANewReaderClearsTheDocumentAndAPageSwitchKeepsTheReader) {
    open();
    field<QComboBox>("readerSearchBy")->setCurrentIndex(1);
    scan(readerField, QStringLiteral("Kovács"));
    ASSERT_EQ(text("nev"), QStringLiteral("Kovács Anna"));
    field<QRadioButton>("byInventory")->setChecked(true);
    scan(documentField, QStringLiteral("50"));
    ASSERT_EQ(text("szerzo"), QStringLiteral("Móra Ferenc"));
    ASSERT_TRUE(field<QPushButton>("lendButton")->isEnabled());

    QTest::mouseClick(field<QPushButton>("readerNext"), Qt::LeftButton);
    settle();
    EXPECT_EQ(text("nev"), QStringLiteral("Kovács Béla"));
    EXPECT_TRUE(documentField->text().isEmpty());
    EXPECT_TRUE(text("szerzo").isEmpty());
    EXPECT_FALSE(field<QPushButton>("lendButton")->isEnabled());

    for (int other : {Tbeiratk::Internet, Tbeiratk::History, Tbeiratk::Registration}) {
        w->pages()->setCurrentIndex(other);
        settle();
        w->pages()->setCurrentIndex(Tbeiratk::Lending);
        settle();
        EXPECT_EQ(text("nev"), QStringLiteral("Kovács Béla")) << other;
    }
}

// 5: the arrow keys choose a loan as a click does; "Olvasónak félretéve" acts on its state,
// however it is changed.
TEST_F(LendingScannerTest, TheKeyboardChoosesALoanAndTicksTheSetAsideBox) {
    annaBorrowed(QDate(2024, 3, 20));
    open();
    scan(readerField, QStringLiteral("A1"));
    auto *grid = field<QTableView>("loanGrid");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    settle();
    QTest::keyClick(grid, Qt::Key_Down);
    settle();
    EXPECT_EQ(documentField->text(), QStringLiteral("T1"));
    auto *renew = field<QPushButton>("renewButton");
    renew->setFocus();
    enter();
    EXPECT_EQ(loanColumn("T1", "statusz").toInt(), 1);
    EXPECT_EQ(loanColumn("K1", "statusz").toInt(), 0);

    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Up);
    settle();
    EXPECT_EQ(documentField->text(), QStringLiteral("K1"));
    field<QCheckBox>("setAside")->toggle(); // as assistive technology does
    settle();
    EXPECT_EQ(loanColumn("K1", "elteve").toString(), QStringLiteral("i"));
    EXPECT_TRUE(loanColumn("T1", "elteve").isNull());
}

// 8: a fee by the day is asked about at the return; unpaid, it stays with the reader until
// "Fizet".
TEST_F(LendingScannerTest, ALateFeeIsKeptAsADebtUntilPaid) {
    test::LibraryBuilder(db).settings({{"kes", "n"}, {"kesdij", 20}});
    annaBorrowed(QDate(2024, 2, 6)); // 38 days late
    open();
    scan(readerField, QStringLiteral("A1"));
    EXPECT_EQ(text("lateFee"), QStringLiteral("760"));
    dialogs.answers.push_back(Dialogs::Answer::No);
    scan(documentField, QStringLiteral("T1"));
    enter();
    EXPECT_EQ(
        dialogs.texts(QStringLiteral("ask")),
        QStringList{QStringLiteral("Késés: 38 nap, késedelmi díj: 760 Ft\nKifizette az olvasó?")});
    EXPECT_FALSE(loanColumn("T1", "id").isValid());
    EXPECT_EQ(db.scalar(QStringLiteral("select tartozas from olvaso where id=1")).toString(),
              QStringLiteral("760"));
    EXPECT_EQ(text("tartozas"), QStringLiteral("760"));
    EXPECT_TRUE(waitsForScan());

    // Paid at once: nothing is added.
    db.exec(QStringLiteral("update kolcson set lejardatum='2024.03.05' where vonalkod='K1'"));
    scan(documentField, QStringLiteral("K1"));
    enter();
    EXPECT_EQ(db.scalar(QStringLiteral("select tartozas from olvaso where id=1")).toString(),
              QStringLiteral("760"));

    // Paid: the receipt with the payment comes up to be printed.
    const test::ShownPreview receipt = test::previewOf([&] {
        QTest::mouseClick(field<QPushButton>("payButton"), Qt::LeftButton);
        settle();
    });
    EXPECT_EQ(receipt.pages, 1);
    EXPECT_EQ(dialogs.texts(QStringLiteral("ask")).last(),
              QStringLiteral("Késedelmi díj: 0 Ft, tartozás: 760 Ft.\nKifizette az olvasó?"));
    EXPECT_TRUE(db.scalar(QStringLiteral("select tartozas from olvaso where id=1")).isNull());
    EXPECT_TRUE(text("tartozas").isEmpty());
    EXPECT_EQ(window->statusText(), QStringLiteral("Befizetve: 760 Ft."));
}

// 9: one more than the category allows, or a second copy of a title held, is asked about.
TEST_F(LendingScannerTest, TheLoanLimitAndASecondCopyAreAskedAbout) {
    test::LibraryBuilder(db).loan({.id = 1,
                                   .reader = 3,
                                   .barcode = QStringLiteral("T1"),
                                   .lent = QDate(2024, 3, 1),
                                   .due = QDate(2024, 3, 29),
                                   .status = QStringLiteral("0"),
                                   .type = QStringLiteral("Könyv"),
                                   .title = QStringLiteral("Tüskevár")});
    open();
    scan(readerField, QStringLiteral("B3"));
    dialogs.answers.push_back(Dialogs::Answer::No);
    scan(documentField, QStringLiteral("K1"));
    EXPECT_EQ(dialogs.texts(QStringLiteral("ask")).last(),
              QStringLiteral("Az olvasónál már 1 dokumentum van, a kategóriájában 1 "
                             "kölcsönözhető.\nMégis kölcsönzi?"));
    EXPECT_EQ(loansOf(3), 1);
    scan(documentField, QStringLiteral("K1")); // the librarian says yes
    EXPECT_EQ(loansOf(3), 2);

    scan(readerField, QStringLiteral("A1"));
    scan(documentField, QStringLiteral("K2"));
    EXPECT_EQ(loansOf(1), 1);
    dialogs.answers.push_back(Dialogs::Answer::No);
    db.exec(QStringLiteral("delete from kolcson where vonalkod='K1'"));
    scan(documentField, QStringLiteral("K1"));
    EXPECT_EQ(dialogs.texts(QStringLiteral("ask")).last(),
              QStringLiteral("Az olvasónál már van egy példány ebből: Egri csillagok.\nMégis "
                             "kölcsönzi?"));
    EXPECT_EQ(loansOf(1), 1);
}

// 6: Enter presses the button that has the cursor, on every page of the window.
TEST_F(LendingScannerTest, EnterPressesTheFocusedButton) {
    open();
    w->pages()->setCurrentIndex(Tbeiratk::Reservations);
    settle();
    QWidget *reservations = test::namedChild<QWidget>(w, "ReservationPage");
    test::namedChild<QPushButton>(reservations, "newButton")->setFocus();
    enter();
    EXPECT_TRUE(test::namedChild<QLineEdit>(reservations, "szerzo")->hasFocus());

    w->pages()->setCurrentIndex(Tbeiratk::Internet);
    settle();
    QWidget *internet = test::namedChild<QWidget>(w, "InternetPage");
    auto *grid = test::namedChild<QTableView>(internet, "internetGrid");
    const int rows = grid->model()->rowCount();
    test::namedChild<QPushButton>(internet, "newButton")->setFocus();
    enter();
    EXPECT_EQ(grid->model()->rowCount(), rows + 1);
}

} // namespace
