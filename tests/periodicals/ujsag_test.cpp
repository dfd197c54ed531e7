// The periodicals window as the librarian uses it from the keyboard: a new periodical typed in
// and saved, a week's issues checked in with a few keys.
#include "beiratkozas.h"
#include "lending_page.h"
#include "library_builder.h"
#include "shell_fixture.h"
#include "ujsag.h"
#include "ujsag_kereses.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace kodrix;

namespace {

// Fixture on top of the shell test that drives the periodicals window as a keyboard user would: it
// opens the window with a librarian set on the session, and sends each key to whatever widget has
// focus at that moment.
class UjsagTest : public test::ShellTest {
protected:
    // The librarian name is set before the window opens because saved rows record it, as the
    // kvtaros1 and kvtaros checks below show. EXPECT_TRUE is used here instead of ASSERT_TRUE
    // because gtest's ASSERT macros only work in functions returning void, so each caller asserts
    // the returned pointer itself.
    Tujsag *openWindow() {
        window->session().librarianName = QStringLiteral("Kiss Anna");
        window->showGroupsForRights(QStringLiteral("11111"));
        Tujsag *w = open<Tujsag>(cmd::Periodicals);
        EXPECT_TRUE(w);
        // The shell window is activated and events are settled so the window's initial focus is in
        // place before the first typed text goes to the focus widget.
        window->activateWindow();
        settle();
        return w;
    }
    // The key goes to the current focus widget and not to a fixed one, so Tab and Return follow
    // the window's own focus chain. Settling after every key lets focus moves and saves finish
    // before the next key or check runs.
    static void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), modifiers);
        settle();
    }
};

TEST_F(UjsagTest, NewPeriodicalIsTypedAndSavedWithItsTitles) {
    Tujsag *w = openWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Periodika (újság, folyóirat)"));
    // Mnemonics are pressed as Alt plus the letter after the & in the caption.
    key(Qt::Key_J, Qt::AltModifier); // "Ú&j folyóirat", clicked as the button shows it
    QLineEdit *code = namedChild<QLineEdit>(w, "nyilvkod");
    // The move of focus to the code field is waited for, up to 2000 ms, instead of being checked
    // once, because it may arrive only after further events.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == code; }, 2000));
    // The fields are filled in tab order: code, number, title, kind, then further titles joined by
    // #.
    typeText(QApplication::focusWidget(), QStringLiteral("F"));
    key(Qt::Key_Tab);
    typeText(QApplication::focusWidget(), QStringLiteral("12"));
    key(Qt::Key_Tab);
    typeText(QApplication::focusWidget(), QStringLiteral("Élet és Tudomány"));
    key(Qt::Key_Tab);
    typeText(QApplication::focusWidget(), QStringLiteral("hetilap"));
    key(Qt::Key_Tab);
    // The four pcim rows counted after the save come from the titles typed here and in the title
    // field.
    typeText(QApplication::focusWidget(), QStringLiteral("Természet#Világ#T"));
    key(Qt::Key_M, Qt::AltModifier); // "&Mentés"
    // The save is polled for up to 2000 ms so the test does not depend on when the insert lands;
    // exactly one periodika row must appear.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return db.scalar(QStringLiteral("select count(*) from periodika")).toInt() == 1; },
        2000));
    // With only one row present, selectFirst needs no filter.
    const auto row = db.selectFirst(QStringLiteral("select * from periodika"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("nyilvkod"), QStringLiteral("F"));
    EXPECT_EQ(row->toInt("nyilvszam"), 12);
    EXPECT_EQ(row->text("kvtaros1"), QStringLiteral("Kiss Anna"));
    // Ordered by sorszam only so the query is stable; only the count of titles is checked.
    EXPECT_EQ(db.select(QStringLiteral("select cim from pcim order by sorszam")).size(), 4u);
    EXPECT_FALSE(namedChild<QPushButton>(w, "saveButton")->isEnabled()); // the pause
}

TEST_F(UjsagTest, ThreeIssuesAreCheckedInFromTheKeyboard) {
    // Seeds one periodical with one subscription and two issues, numbered 1 and 2, that share
    // volume 45 and price 690 Ft, so the new issues have something to continue from.
    test::LibraryBuilder b(db);
    b.row(QStringLiteral("periodika"), {{"id", 1}, {"fc", "Magyar Világ"}});
    b.row(QStringLiteral("pelofiz"), {{"id", 1}, {"ujsagid", 1}, {"lhely", "Olvasóterem"}});
    for (int n = 1; n <= 2; ++n)
        b.row(QStringLiteral("pcardex"), {{"id", n},
                                          {"ujsagid", 1},
                                          {"elofizid", 1},
                                          {"ev", 2024},
                                          {"evfolyam", "45"},
                                          {"szam1", n},
                                          {"ar", 690},
                                          {"pnem", "Ft"}});
    Tujsag *w = openWindow();
    ASSERT_TRUE(w);
    // The text goes into whatever has focus when the window opens; the lowercase text must still
    // find the seeded periodical.
    typeText(QApplication::focusWidget(), QStringLiteral("magyar"));
    key(Qt::Key_Return);
    key(Qt::Key_P, Qt::AltModifier); // "Cardexla&p"
    ASSERT_EQ(w->pages()->currentIndex(), int(Tujsag::Cardex));
    // Focus must already be on the new-issue button, so each Return below presses it without any
    // clicks.
    ASSERT_EQ(QApplication::focusWidget(), namedChild<QPushButton>(w, "newIssueButton"));
    // Three presses give issues 3, 4 and 5: each continues after the highest number so far and
    // carries over the volume and the price.
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Return);
    const db::Rows issues =
        db.select(QStringLiteral("select * from pcardex where id>2 order by szam1"));
    ASSERT_EQ(issues.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Worked: i = 0, 1, 2 gives issue numbers 3, 4, 5.
        EXPECT_EQ(issues.at(size_t(i)).toInt("szam1"), 3 + i);
        EXPECT_EQ(issues.at(size_t(i)).text("evfolyam"), QStringLiteral("45"));
        EXPECT_EQ(issues.at(size_t(i)).toDouble("ar"), 690);
        EXPECT_EQ(issues.at(size_t(i)).text("kvtaros"), QStringLiteral("Kiss Anna"));
    }
}

// An issue lent from the cardex goes into the circulation window's loans: refused twice, and
// taken back there by scanning it.
TEST_F(UjsagTest, IssueLentFromTheCardexIsTakenBackAtTheCirculationDesk) {
    test::LibraryBuilder b(db);
    // Two categories: the first allows 5 loans, the second 0, which is the reader later refused
    // lending.
    b.category({.id = 1, .name = QStringLiteral("Felnőtt"), .fee = 800, .loans = 5});
    b.category({.id = 2, .name = QStringLiteral("Regisztrált tag"), .fee = 0, .loans = 0});
    // The address fields given here are what readerAddress shows after the reader is found.
    const QVariantMap more = {
        {"av", false}, {"keskod", 0}, {"allvaros", "Kiskőrös"}, {"allcim", "Petőfi tér 1."}};
    b.reader({.id = 1,
              .name = QStringLiteral("Kovács Anna"),
              .barcode = QStringLiteral("A1"),
              .category = QStringLiteral("Felnőtt"),
              .born = QDate(1980, 1, 1),
              .registered = QDate(2024, 3, 1),
              .more = more});
    b.reader({.id = 2,
              .name = QStringLiteral("Nagy Béla"),
              .barcode = QStringLiteral("R2"),
              .category = QStringLiteral("Regisztrált tag"),
              .born = QDate(1980, 1, 1),
              .registered = QDate(2024, 3, 1),
              .more = more});
    b.row(QStringLiteral("periodika"), {{"id", 1}, {"fc", "Magyar Világ"}});
    b.row(QStringLiteral("pelofiz"), {{"id", 1}, {"ujsagid", 1}, {"lhely", "Olvasóterem"}});
    // Each issue has its own number (szam1), an optional combined label (szam) and an optional
    // barcode (vonalkod).
    const auto issue = [&](int id, int number, const QString &combined, const QString &barcode) {
        b.row(QStringLiteral("pcardex"), {{"id", id},
                                          {"ujsagid", 1},
                                          {"elofizid", 1},
                                          {"ev", 2024},
                                          {"szam1", number},
                                          {"szam", combined},
                                          {"vonalkod", barcode}});
    };
    // Issue 12 can be lent, issue 5 has no barcode, and the double issue has number 0 with the
    // label 3-4.
    issue(1, 12, QString(), QStringLiteral("P12"));
    issue(2, 5, QString(), QString());
    issue(3, 0, QStringLiteral("3-4"), QStringLiteral("P34"));
    Tujsag *w = openWindow();
    ASSERT_TRUE(w);
    typeText(QApplication::focusWidget(), QStringLiteral("magyar"));
    key(Qt::Key_Return);
    key(Qt::Key_P, Qt::AltModifier); // "Cardexla&p"
    QTableView *issues = namedChild<QTableView>(w, "issuesGrid");
    QLineEdit *reader = namedChild<QLineEdit>(w, "readerText");
    ASSERT_EQ(issues->model()->rowCount(), 3);
    // Ctrl+Home first makes the row absolute: choose(2) always lands on the third row, whatever
    // row was current before.
    const auto choose = [&](int row) {
        issues->setFocus();
        key(Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < row; ++i)
            key(Qt::Key_Down);
    };
    // The reader's card is scanned into the panel, Enter lends the issue chosen.
    const auto lendTo = [&](const QString &card) {
        // selectAll before typing makes the card replace the previous reader's text. A second
        // Return is sent only when the lookup moved focus to the lend button; otherwise focus
        // stays in the reader field.
        key(Qt::Key_O, Qt::AltModifier); // "Kölcsönzéshez &olvasó kiválasztása:"
        EXPECT_EQ(QApplication::focusWidget(), reader);
        reader->selectAll();
        typeText(reader, card);
        key(Qt::Key_Return);
        if (QApplication::focusWidget() == namedChild<QPushButton>(w, "lendButton"))
            key(Qt::Key_Return);
    };
    // Counts every loan row, so each refusal below must leave it at 1.
    const auto loans = [&] {
        return db.scalar(QStringLiteral("select count(*) from kolcson")).toInt();
    };

    choose(0); // number 12
    lendTo(QStringLiteral("A1"));
    EXPECT_EQ(namedChild<QLineEdit>(w, "readerName")->text(), QStringLiteral("Kovács Anna"));
    EXPECT_EQ(namedChild<QLineEdit>(w, "readerAddress")->text(),
              QStringLiteral("Kiskőrös,  Petőfi tér 1."));
    const auto loan = db.selectFirst(QStringLiteral("select * from kolcson where vonalkod='P12'"));
    ASSERT_TRUE(loan);
    EXPECT_EQ(loan->toInt("olvid"), 1);
    // The author column of the loan is built from the year and the issue number, for example 2024
    // and 12.
    EXPECT_EQ(loan->text("szerzo"), QStringLiteral("2024 év. 12. szám"));
    EXPECT_EQ(loan->text("cim"), QStringLiteral("Magyar Világ"));
    EXPECT_EQ(loan->text("doktipus"), QStringLiteral("Periodika"));
    EXPECT_EQ(loan->date("lejardatum"), QDate(2024, 3, 22));
    EXPECT_EQ(loan->text("kvtaros"), QStringLiteral("Kiss Anna"));
    // Lending also writes one kolcsdok row of kind 'k' for the same barcode and reader.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from kolcsdok where dokvkod='P12' and "
                                       "olvid=1 and kh='k'"))
                  .toInt(),
              1);
    EXPECT_EQ(issues->model()->index(0, 6).data().toString(), QStringLiteral("Sorszám: 1"));
    // A successful lend shows no box; on failure the message lists every text that was shown.
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();

    struct Refusal {
        int row;
        QString card;
        QString message;
    };
    // In order: the issue already lent, the issue without a barcode, a reader whose category
    // allows 0 loans, and a card matching no reader.
    const std::vector<Refusal> refusals = {
        {0, "A1", "Már ki van kölcsönözve!"},
        {1, "A1", "Ez a szám nem kölcsönözhető, mert nincs vonalkódja!"},
        {2, "R2", "Az olvasó nem kölcsönözhet!"},
        {2, "ZZ", "Az olvasó nem található az adatbázisban!"},
    };
    // dialogs is cleared before each attempt so contains() only sees the texts of that attempt.
    for (const Refusal &r : refusals) {
        choose(r.row);
        dialogs.clear();
        lendTo(r.card);
        if (QApplication::focusWidget() == reader) reader->selectAll();
        // The lend button is clicked directly because a failed lookup leaves focus in the reader
        // field, so the Return in lendTo never reached the button.
        namedChild<QPushButton>(w, "lendButton")->click();
        settle();
        EXPECT_TRUE(dialogs.texts().contains(r.message)) << r.message.toStdString();
        EXPECT_EQ(loans(), 1) << r.message.toStdString();
    }
    // After the unknown card the reader field is left empty.
    EXPECT_TRUE(reader->text().isEmpty()); // no reader "ZZ"

    // With szam1 0, the author text takes the combined label, which brings the double space into
    // the expected text.
    choose(2); // the double issue
    lendTo(QStringLiteral("A1"));
    EXPECT_EQ(
        db.scalar(QStringLiteral("select szerzo from kolcson where vonalkod='P34'")).toString(),
        QStringLiteral("2024 év.  3-4. szám"));

    // At the circulation desk the scan of the issue brings up its borrower, Enter takes it back.
    window->showGroupsForRights(QStringLiteral("11111"));
    Tbeiratk *desk = open<Tbeiratk>(cmd::Circulation);
    ASSERT_TRUE(desk);
    window->activateWindow();
    // The lending page is selected directly; only the document scan and the Return are done from
    // the keyboard.
    desk->pages()->setCurrentIndex(Tbeiratk::Lending);
    settle();
    QWidget *page = desk->lendingPage();
    QLineEdit *document = namedChild<QLineEdit>(page, "documentText");
    document->setFocus();
    typeText(document, QStringLiteral("P12"));
    QTest::keyClick(document, Qt::Key_Return);
    settle();
    // Scanning a lent issue's barcode must move focus to the return button, so one Return takes it
    // back.
    ASSERT_EQ(QApplication::focusWidget(), namedChild<QPushButton>(page, "returnButton"));
    key(Qt::Key_Return);
    // One loan is left: P12 is returned and the double issue P34 stays lent.
    EXPECT_EQ(loans(), 1);
    EXPECT_FALSE(
        db.scalar(QStringLiteral("select id from kolcson where vonalkod='P12'")).isValid());
    EXPECT_TRUE(db.scalar(QStringLiteral("select megj from pcardex where id=1")).isNull());
}

// No librarian is set and no rights are shown, so the search window is opened without openWindow.
TEST_F(UjsagTest, PeriodicalSearchWorksWithoutLoginFromTheKeyboard) {
    test::LibraryBuilder b(db);
    b.row(QStringLiteral("periodika"), {{"id", 1}, {"fc", "Világgazdaság"}});
    b.row(QStringLiteral("periodika"), {{"id", 2}, {"fc", "Magyar Világ"}});
    b.row(QStringLiteral("pcim"), {{"sorszam", 1}, {"id", 1}, {"cim", "Világgazdaság"}});
    b.row(QStringLiteral("pcim"), {{"sorszam", 2}, {"id", 2}, {"cim", "Magyar Világ"}});
    // Only periodical 2 has an issue, number 26.
    b.row(QStringLiteral("pcardex"), {{"id", 1}, {"ujsagid", 2}, {"ev", 2024}, {"szam1", 26}});
    Tujsagker *w = open<Tujsagker>(cmd::SearchPeriodicals);
    ASSERT_TRUE(w);
    window->activateWindow();
    settle();
    typeText(QApplication::focusWidget(), QStringLiteral("világ"));
    key(Qt::Key_Return);
    QTableView *titles = namedChild<QTableView>(w, "titlesGrid");
    ASSERT_EQ(titles->model()->rowCount(), 2);
    // Both titles match the lowercase text, and the title of periodical 2 comes first in the grid.
    EXPECT_EQ(titles->model()->index(0, 0).data().toString(), QStringLiteral("Magyar Világ"));
    key(Qt::Key_C, Qt::AltModifier); // "&Cardex": the chart of the current title
    QTableView *chart = namedChild<QTableView>(w, "cardexGrid");
    EXPECT_EQ(chart->model()->index(1, 0).data().toString(), QStringLiteral("26"));
    // Opening the chart reads the cardex without adding rows to it.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from pcardex")).toInt(), 1);
}

} // namespace
