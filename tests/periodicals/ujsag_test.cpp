// The periodicals window as the librarian uses it from the keyboard: a new periodical typed in
// and saved, a week's issues checked in with a few keys.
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

class UjsagTest : public test::ShellTest {
protected:
    Tujsag *openWindow() {
        window->session().librarianName = QStringLiteral("Kiss Anna");
        window->showGroupsForRights(QStringLiteral("11111"));
        Tujsag *w = open<Tujsag>(cmd::Periodicals);
        EXPECT_TRUE(w);
        window->activateWindow();
        settle();
        return w;
    }
    static void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), modifiers);
        settle();
    }
};

TEST_F(UjsagTest, NewPeriodicalIsTypedAndSavedWithItsTitles) {
    Tujsag *w = openWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Periodika (újság, folyóirat)"));
    key(Qt::Key_J, Qt::AltModifier); // "Ú&j folyóirat", clicked as the button shows it
    QLineEdit *code = namedChild<QLineEdit>(w, "nyilvkod");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == code; }, 2000));
    typeText(QApplication::focusWidget(), QStringLiteral("F"));
    key(Qt::Key_Tab);
    typeText(QApplication::focusWidget(), QStringLiteral("12"));
    key(Qt::Key_Tab);
    typeText(QApplication::focusWidget(), QStringLiteral("Élet és Tudomány"));
    key(Qt::Key_Tab);
    typeText(QApplication::focusWidget(), QStringLiteral("hetilap"));
    key(Qt::Key_Tab);
    typeText(QApplication::focusWidget(), QStringLiteral("Természet#Világ#T"));
    key(Qt::Key_M, Qt::AltModifier); // "&Mentés"
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return db.scalar(QStringLiteral("select count(*) from periodika")).toInt() == 1; },
        2000));
    const auto row = db.selectFirst(QStringLiteral("select * from periodika"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("nyilvkod"), QStringLiteral("F"));
    EXPECT_EQ(row->toInt("nyilvszam"), 12);
    EXPECT_EQ(row->text("kvtaros1"), QStringLiteral("Kiss Anna"));
    EXPECT_EQ(db.select(QStringLiteral("select cim from pcim order by sorszam")).size(), 4u);
    EXPECT_FALSE(namedChild<QPushButton>(w, "saveButton")->isEnabled()); // the pause
}

TEST_F(UjsagTest, ThreeIssuesAreCheckedInFromTheKeyboard) {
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
    typeText(QApplication::focusWidget(), QStringLiteral("magyar"));
    key(Qt::Key_Return);
    key(Qt::Key_P, Qt::AltModifier); // "Cardexla&p"
    ASSERT_EQ(w->pages()->currentIndex(), int(Tujsag::Cardex));
    ASSERT_EQ(QApplication::focusWidget(), namedChild<QPushButton>(w, "newIssueButton"));
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Return);
    const db::Rows issues =
        db.select(QStringLiteral("select * from pcardex where id>2 order by szam1"));
    ASSERT_EQ(issues.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(issues.at(size_t(i)).toInt("szam1"), 3 + i);
        EXPECT_EQ(issues.at(size_t(i)).text("evfolyam"), QStringLiteral("45"));
        EXPECT_EQ(issues.at(size_t(i)).toDouble("ar"), 690);
        EXPECT_EQ(issues.at(size_t(i)).text("kvtaros"), QStringLiteral("Kiss Anna"));
    }
}

TEST_F(UjsagTest, PeriodicalSearchWorksWithoutLoginFromTheKeyboard) {
    test::LibraryBuilder b(db);
    b.row(QStringLiteral("periodika"), {{"id", 1}, {"fc", "Világgazdaság"}});
    b.row(QStringLiteral("periodika"), {{"id", 2}, {"fc", "Magyar Világ"}});
    b.row(QStringLiteral("pcim"), {{"sorszam", 1}, {"id", 1}, {"cim", "Világgazdaság"}});
    b.row(QStringLiteral("pcim"), {{"sorszam", 2}, {"id", 2}, {"cim", "Magyar Világ"}});
    b.row(QStringLiteral("pcardex"), {{"id", 1}, {"ujsagid", 2}, {"ev", 2024}, {"szam1", 26}});
    Tujsagker *w = open<Tujsagker>(cmd::SearchPeriodicals);
    ASSERT_TRUE(w);
    window->activateWindow();
    settle();
    typeText(QApplication::focusWidget(), QStringLiteral("világ"));
    key(Qt::Key_Return);
    QTableView *titles = namedChild<QTableView>(w, "titlesGrid");
    ASSERT_EQ(titles->model()->rowCount(), 2);
    EXPECT_EQ(titles->model()->index(0, 0).data().toString(), QStringLiteral("Magyar Világ"));
    key(Qt::Key_C, Qt::AltModifier); // "&Cardex": the chart of the current title
    QTableView *chart = namedChild<QTableView>(w, "cardexGrid");
    EXPECT_EQ(chart->model()->index(1, 0).data().toString(), QStringLiteral("26"));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from pcardex")).toInt(), 1);
}

} // namespace
