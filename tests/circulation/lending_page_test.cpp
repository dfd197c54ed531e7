// The lending page of the circulation window used from the keyboard, as at the desk: a card
// and a pile of books scanned, a book brought back scanned.
#include "circulation_messages.h"
#include "desk_fixture.h"
#include "lending_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

using namespace kodrix;
using circulation::LendingPage;

namespace {

class LendingPageTest : public test::DeskTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        addAdultCategory();
        addKovacsAnna();
        for (int i = 1; i <= 3; ++i) {
            db.exec(QStringLiteral("insert into konyv (id,doktipus,szerzo,fc) values "
                                   "(:id,'Könyv','Gárdonyi Géza',:fc)"),
                    {{"id", i}, {"fc", QStringLiteral("Egri csillagok %1").arg(i)}});
            db.exec(QStringLiteral("insert into kpld (sorszam,id,vonalkod,lszam,statusz,doktipus) "
                                   "values (:id,:id,:v,:id,'2 hét','Könyv')"),
                    {{"id", i}, {"v", QStringLiteral("K%1").arg(i)}});
        }
        w = openDesk();
        ASSERT_TRUE(w);
        window->activateWindow();
        w->pages()->setCurrentIndex(Tbeiratk::Lending);
        settle();
        page = w->lendingPage();
        readerField = qobject_cast<QLineEdit *>(page->field(QStringLiteral("readerSearchText")));
        documentField = qobject_cast<QLineEdit *>(page->field(QStringLiteral("documentText")));
    }
    // What a barcode scanner does: the code typed, then Enter.
    void scan(QLineEdit *field, const QString &code) {
        field->selectAll();
        typeText(field, code);
        QTest::keyClick(field, Qt::Key_Return);
        settle();
    }
    QString text(const char *name) const {
        return qobject_cast<QLineEdit *>(page->field(QString::fromLatin1(name)))->text();
    }
    int loans() { return db.scalar(QStringLiteral("select count(*) from kolcson")).toInt(); }

    Tbeiratk *w = nullptr;
    LendingPage *page = nullptr;
    QLineEdit *readerField = nullptr;
    QLineEdit *documentField = nullptr;
};

TEST_F(LendingPageTest, ScanCardThenBooksLendsThemAndScanningOneBackReturnsIt) {
    EXPECT_TRUE(w->pages()->isTabEnabled(Tbeiratk::Lending));
    scan(readerField, QStringLiteral("A1"));
    EXPECT_EQ(text("nev"), QStringLiteral("Kovács Anna"));
    EXPECT_EQ(text("loanLimit"), QStringLiteral("5"));
    EXPECT_TRUE(documentField->hasFocus());

    scan(documentField, QStringLiteral("K1"));
    scan(documentField, QStringLiteral("K2"));
    EXPECT_EQ(loans(), 2);
    EXPECT_EQ(window->statusText(), QStringLiteral("Kölcsönzés OK."));
    EXPECT_TRUE(documentField->hasFocus());
    EXPECT_TRUE(documentField->text().isEmpty());
    EXPECT_EQ(text("loanCount"), QStringLiteral("2 db"));
    auto *grid = page->findChild<QTableView *>(QStringLiteral("loanGrid"));
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(grid->model()->index(0, 1).data().toString(), QStringLiteral("Egri csillagok 1"));
    EXPECT_EQ(grid->model()->index(0, 4).data().toString(), QStringLiteral("2024.03.29"));
    EXPECT_EQ(grid->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Hossz."));

    // Back: the scan brings up the loan with the return button under the cursor; Enter.
    scan(documentField, QStringLiteral("K1"));
    QPushButton *giveBack = page->command(QStringLiteral("Visszahozatal"));
    ASSERT_TRUE(giveBack->hasFocus());
    QTest::keyClick(giveBack, Qt::Key_Return);
    settle();
    EXPECT_EQ(loans(), 1);
    EXPECT_FALSE(db.selectFirst(QStringLiteral("select id from kolcson where vonalkod='K1'")));
    EXPECT_FALSE(giveBack->isEnabled());
    // The cursor waits for the next scan, the field's text selected to be typed over.
    EXPECT_TRUE(documentField->hasFocus());
    EXPECT_EQ(text("loanCount"), QStringLiteral("1 db"));

    // A renewal leaves the cursor in the document field, so the next scan is looked up and
    // its Enter does not press the return button the disabled renewal button passed it to.
    scan(documentField, QStringLiteral("K2"));
    QPushButton *renew = page->command(QStringLiteral("Hosszabbítás"));
    renew->setFocus();
    QTest::keyClick(renew, Qt::Key_Return);
    settle();
    // Lent today, its due date would not move: the renewal is refused and not counted.
    EXPECT_EQ(db.scalar(QStringLiteral("select statusz from kolcson where vonalkod='K2'")).toInt(),
              0);
    EXPECT_EQ(dialogs.texts().last(), msg::kRenewalChangesNothing);
    EXPECT_TRUE(documentField->hasFocus());
    // The scanner types over whatever the field still holds.
    typeText(documentField, QStringLiteral("K3"));
    QTest::keyClick(documentField, Qt::Key_Return);
    settle();
    EXPECT_EQ(loans(), 2);
    EXPECT_TRUE(db.selectFirst(QStringLiteral("select id from kolcson where vonalkod='K2'")));
}

TEST_F(LendingPageTest, CaptionsHelpAndLegend) {
    for (QLabel *label : page->findChildren<QLabel *>(QRegularExpression("^lbl_")))
        if (label->objectName() != QLatin1String("lbl_alapjan"))
            EXPECT_TRUE(label->buddy()) << label->objectName().toStdString();
    for (const char *caption :
         {"Kölcsönzés", "Hosszabbítás", "Visszahozatal", "Mind visszahoz", "Mind hosszabbít",
          "Keres", "Keresés", "Fizet", "Nyomtat", "Bezár", "Súgó", "Mentés"})
        EXPECT_TRUE(page->command(QString::fromUtf8(caption))) << caption;
    QTest::mouseClick(page->command(QStringLiteral("Súgó")), Qt::LeftButton);
    EXPECT_TRUE(dialogs.texts().last().startsWith(
        QStringLiteral("A képernyő három részre oszlik:\n1. Az olvasók")));

    scan(readerField, QStringLiteral("A1"));
    scan(documentField, QStringLiteral("K3"));
    auto *grid = page->findChild<QTableView *>(QStringLiteral("loanGrid"));
    const QRect cell = grid->visualRect(grid->model()->index(0, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    settle();
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(
        dialogs.texts().last().startsWith(QStringLiteral("Státusz jelmagyarázat:\nKölcs D")));
    // Clicking the loan puts its copy into the document panel.
    EXPECT_EQ(documentField->text(), QStringLiteral("K3"));
    EXPECT_EQ(text("fc"), QStringLiteral("Egri csillagok 3"));
    EXPECT_TRUE(page->command(QStringLiteral("Hosszabbítás"))->isEnabled());
}

} // namespace
