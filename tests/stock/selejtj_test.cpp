// The discard list window, opened through the menu and driven as a librarian uses it.
#include "print_preview.h"
#include "selejtj.h"
#include "shell_fixture.h"
#include "stock_fixture.h"
#include "text_file.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

using namespace kodrix;

namespace {

// Fixture for the discard list window. It adds Toldi with a fractional price, Ópium, and three
// copies, where the first addCopy argument is the copy key shown later in "kpld". Copies 3 and 4
// share inventory number 200 and differ only in prefix, K and Z. A stored list 2023/09 holds one
// item whose inventory number 999 has no copy.
class SelejtjTest : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        test::addToldi(db, {{"ar", 1500.5}, {"pnem", "Ft"}});
        test::addOpium(db);
        test::addCopy(db, 1, 1, {{"lszam", 100}, {"kat", "Ifjúsági"}, {"lhely", "Gyerek"}});
        test::addCopy(db, 3, 2, {{"lszam", 200}, {"lbetu", "K"}});
        test::addCopy(db, 4, 2, {{"lszam", 200}, {"lbetu", "Z"}});
        // Because this row is the only stored list, the window opens showing 2023/09 as the last
        // list number.
        test::insertRow(db, QStringLiteral("selejtj"),
                        {{"id", 5},
                         {"jegyzek", "2023/09"},
                         {"sorszam", "1"},
                         {"lszam", 999},
                         {"szerzo", "Régi"},
                         {"db", 1}});
        w = open<Tselejtjegyzek>(cmd::DiscardLists);
        ASSERT_TRUE(w);
    }
    template <typename T> T *field(const char *name) const { return namedChild<T>(w, name); }
    QLineEdit *edit(const char *name) const { return field<QLineEdit>(name); }
    QString text(const char *name) const { return edit(name)->text(); }
    // A missing button is recorded as a non-fatal failure, and the lookup continues.
    QPushButton *command(const QString &caption) const {
        QPushButton *b = button(w, caption);
        EXPECT_TRUE(b) << caption.toStdString();
        return b;
    }
    void press(const QString &caption) { pressButton(w, caption); }
    // Clearing first means the typed value replaces the field's content, and Return triggers the
    // field's action as a keyboard user would.
    void typeAndEnter(const char *name, const QString &value) {
        edit(name)->clear();
        typeText(edit(name), value);
        QTest::keyClick(edit(name), Qt::Key_Return);
        settle();
    }
    // The result keeps the order of the given captions, so it can be compared directly with a
    // literal list.
    QStringList enabledOf(const QStringList &captions) const {
        QStringList out;
        for (const QString &c : captions)
            if (command(c)->isEnabled()) out.append(c);
        return out;
    }
    QTableView *grid() const { return field<QTableView>("itemsGrid"); }

    // These seven commands change a list. The tests check which of them are enabled in each state
    // of the window.
    const QStringList changing = {
        "Keresés",    "Selejtjegyzékre tesz", "Javítás mentése", "Törlés a jegyzékről",
        "Selejtezés", "A jegyzék törlése",    "Lezárás"};
    Tselejtjegyzek *w = nullptr;
};

TEST_F(SelejtjTest, OpensWithItsCaptionsDefaultsAndHints) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Selejtjegyzék"));
    EXPECT_EQ(text("lastNumber"), QStringLiteral("2023/09"));
    EXPECT_EQ(
        field<QLabel>("statusLine")->text(),
        QStringLiteral("Javaslat: negyedévente dokumentum típusonként 1 jegyzéket készítsen."));
    const struct {
        const char *combo;
        int count;
        const char *current;
    } combos[] = {{"orderCombo", 4, "Leltári szám"},
                  {"typeCombo", 8, "Könyv"},
                  {"reasonCombo", 5, "Elhasználódás"},
                  {"criterionCombo", 3, "Leltári szám"}};
    for (const auto &c : combos) {
        EXPECT_EQ(field<QComboBox>(c.combo)->count(), c.count) << c.combo;
        EXPECT_EQ(field<QComboBox>(c.combo)->currentText(), QString::fromUtf8(c.current));
    }
    // With no list listed yet, adding, discarding and deleting the list are off, and so is
    // printing.
    EXPECT_EQ(enabledOf(changing + QStringList{"Nyomtatás"}),
              QStringList({"Keresés", "Javítás mentése", "Törlés a jegyzékről", "Lezárás"}));
    const struct {
        QWidget *widget;
        const char *hint;
    } hints[] = {
        {edit("numberEdit"), "Pl. 2001/01, vagy 01/2001/Könyv formátumban"},
        {command("Lista"), "Ha nem ad meg sorszámot, a program a teljes jegyzéket listázza."},
        {command("Selejtezés"),
         "Selejtezéskor a példányadat státusza 'Selejtezve' feliratra változik"},
        {edit("valueEdit"), "Csak számot írjon!"},
        {command("Törlés a jegyzékről"), "Egy tétel törlése a selejtjegyzékről"},
        {command("Jegyzék mentése fájlba"), "Mentés szövegfájlba"}};
    for (const auto &h : hints)
        EXPECT_EQ(h.widget->toolTip(), QString::fromUtf8(h.hint));
    // Every field label ending in a colon except totalLabel must have a buddy, so each field can
    // be reached through its label.
    for (QLabel *l : w->findChildren<QLabel *>())
        if (l->text().endsWith(QLatin1Char(':')) && l->objectName() != QLatin1String("totalLabel"))
            EXPECT_TRUE(l->buddy()) << l->objectName().toStdString();
    QStringList headers;
    for (int c = 0; c < grid()->model()->columnCount(); ++c)
        headers.append(grid()->model()->headerData(c, Qt::Horizontal).toString());
    // The grid has 17 columns. Column 6, "db", is the one the correction test edits.
    EXPECT_EQ(headers, QStringList({"Sorszám", "Lelt.betű", "Lelt. szám", "lszám2", "Szerző", "Cím",
                                    "db", "Ár", "P.nem", "Szakj.", "Rakt.", "Kötet", "Törlés oka",
                                    "Kat.", "Jegyzék", "Dok. típus", "Doboz"}));

    press(QStringLiteral("Súgó"));
    EXPECT_EQ(dialogs.texts(), QStringList{DiscardList::helpText()});
    dialogs.clear();
    // Listing with an empty list number is refused with a prompt for the number.
    press(QStringLiteral("Lista"));
    EXPECT_EQ(dialogs.texts(), QStringList{"Adja meg a jegyzékszámot!"});
}

TEST_F(SelejtjTest, BuildsDiscardsAndClosesAListFromTheKeyboard) {
    // Listing a number that has no items gives an empty grid. Every changing command except adding
    // is enabled, because no copy is shown yet.
    typeAndEnter("numberEdit", QStringLiteral("2024/01"));
    EXPECT_EQ(grid()->model()->rowCount(), 0);
    EXPECT_EQ(enabledOf(changing), QStringList({"Keresés", "Javítás mentése", "Törlés a jegyzékről",
                                                "Selejtezés", "A jegyzék törlése", "Lezárás"}));

    // Entering inventory number 100 fills the copy's fields. The price appears with a decimal
    // comma as "1500,5", and the Ifjúsági category appears in the combo as "i".
    typeAndEnter("lszam", QStringLiteral("100"));
    const struct {
        const char *name, *value;
    } shown[] = {{"szerzo", "Arany János"},
                 {"fc", "Toldi"},
                 {"szakj", "894"},
                 {"ar", "1500,5"},
                 {"pnem", "Ft"},
                 {"lhely", "Gyerek"},
                 {"kpld", "1"},
                 {"darab", "1"}};
    for (const auto &s : shown)
        EXPECT_EQ(text(s.name), QString::fromUtf8(s.value)) << s.name;
    EXPECT_EQ(field<QComboBox>("kat")->currentText(), QStringLiteral("i"));
    // Focus moves to the add button, so the Space key below adds the copy without the mouse.
    EXPECT_TRUE(command("Selejtjegyzékre tesz")->hasFocus());
    QTest::keyClick(command("Selejtjegyzékre tesz"), Qt::Key_Space);
    settle();
    // After adding, the totals show the one piece and its price, and the new number becomes the
    // last list number. Adding is disabled until another copy is shown, and focus goes back to the
    // inventory field for the next copy.
    ASSERT_EQ(grid()->model()->rowCount(), 1);
    EXPECT_EQ(field<QLabel>("piecesTotal")->text(), QStringLiteral("1 db"));
    EXPECT_EQ(field<QLabel>("valueTotal")->text(), QStringLiteral("1500,5 Ft"));
    EXPECT_EQ(text("lastNumber"), QStringLiteral("2024/01"));
    EXPECT_FALSE(command("Selejtjegyzékre tesz")->isEnabled());
    EXPECT_TRUE(command("Nyomtatás")->isEnabled());
    EXPECT_TRUE(edit("lszam")->hasFocus());

    // A number without a copy clears the previous copy and leaves nothing to add.
    typeAndEnter("lszam", QStringLiteral("555"));
    EXPECT_EQ(dialogs.texts(), QStringList{"Nincs ilyen leltári számú dokumentum"});
    EXPECT_TRUE(text("fc").isEmpty());
    EXPECT_TRUE(text("kpld").isEmpty());
    EXPECT_FALSE(command("Selejtjegyzékre tesz")->isEnabled());

    // Two copies share a number: ">>" shows the second, the surplus copy goes in a box.
    typeAndEnter("lszam", QStringLiteral("200"));
    // Of the two copies numbered 200, the K copy is shown first. Pressing ">>" moves to the Z
    // copy, key 4, and disables itself on the last copy.
    EXPECT_EQ(text("lbetu"), QStringLiteral("K"));
    press(QStringLiteral(">>"));
    EXPECT_EQ(text("lbetu"), QStringLiteral("Z"));
    EXPECT_EQ(text("kpld"), QStringLiteral("4"));
    EXPECT_FALSE(command(">>")->isEnabled());
    auto *reason = field<QComboBox>("reasonCombo");
    reason->setFocus();
    // Two steps down from the default "Elhasználódás" reach the surplus-copy reason, and choosing
    // it moves focus to the box field.
    QTest::keyClick(reason, Qt::Key_Down);
    QTest::keyClick(reason, Qt::Key_Down);
    EXPECT_EQ(reason->currentText(), QStringLiteral("Fölös példány"));
    EXPECT_TRUE(edit("doboz")->hasFocus());
    typeText(edit("doboz"), QStringLiteral("3"));
    press(QStringLiteral("Selejtjegyzékre tesz"));
    ASSERT_EQ(grid()->model()->rowCount(), 2);
    const db::Row added = *db.selectFirst(QStringLiteral("select * from selejtj where kpld=4"));
    EXPECT_EQ(added.text("torles"), QStringLiteral("Fölös példány"));
    EXPECT_EQ(added.text("doboz"), QStringLiteral("3"));
    // The second item on the list gets running number 2.
    EXPECT_EQ(added.text("sorszam"), QStringLiteral("2"));

    // Inventory order puts the prefixed copy first; deleting it needs no confirmation.
    grid()->setCurrentIndex(grid()->model()->index(0, 0));
    EXPECT_EQ(grid()->model()->index(0, 1).data().toString(), QStringLiteral("Z"));
    dialogs.clear();
    // Only copy 1 remains after the removal, so the pieces total stays at 1 rather than 2.
    press(QStringLiteral("Törlés a jegyzékről"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    ASSERT_EQ(grid()->model()->rowCount(), 1);
    EXPECT_EQ(field<QLabel>("piecesTotal")->text(), QStringLiteral("1 db"));

    // Discarding sets the status of the listed copy to 'Selejtezve' in kpld and reports the count.
    // The discard command then disables itself.
    press(QStringLiteral("Selejtezés"));
    EXPECT_EQ(field<QLabel>("statusLine")->text(), QStringLiteral("Selejtezett példányok: 1 db"));
    EXPECT_FALSE(command("Selejtezés")->isEnabled());
    EXPECT_EQ(db.scalar(QStringLiteral("select statusz from kpld where sorszam=1")).toString(),
              QStringLiteral("Selejtezve"));

    press(QStringLiteral("Lezárás"));
    // No question is asked here because the list was already discarded; the next test shows that
    // closing an undiscarded list asks first.
    EXPECT_TRUE(dialogs.texts("ask").isEmpty());
    EXPECT_EQ(db.scalar(QStringLiteral("select lezart from selejtj where kpld=1")).toString(),
              QStringLiteral("i"));
    // A closed list can no longer be changed and its grid is read-only, but it can still be
    // printed.
    EXPECT_TRUE(enabledOf(changing).isEmpty());
    EXPECT_EQ(grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(command("Nyomtatás")->isEnabled());
}

// A number typed after "Lista" names another list: nothing changes the listed one until the
// new number is listed.
TEST_F(SelejtjTest, ANewNumberMustBeListedBeforeItsListChanges) {
    typeAndEnter("numberEdit", QStringLiteral("2024/01"));
    typeAndEnter("lszam", QStringLiteral("100"));
    ASSERT_TRUE(command("Selejtjegyzékre tesz")->isEnabled());
    // Typing a different number without Enter disables every changing command, so the shown list
    // cannot be changed under a number that has not been listed.
    edit("numberEdit")->clear();
    typeText(edit("numberEdit"), QStringLiteral("2024/02"));
    settle();
    EXPECT_EQ(enabledOf(changing), QStringList());
    // Listed, the new list takes the copy still shown.
    typeAndEnter("numberEdit", QStringLiteral("2024/02"));
    // All seven commands are enabled, including adding, because copy 100 is still shown from
    // before.
    EXPECT_EQ(enabledOf(changing), changing);
    press(QStringLiteral("Selejtjegyzékre tesz"));
    EXPECT_EQ(db.scalar(QStringLiteral("select jegyzek from selejtj where lszam=100")).toString(),
              QStringLiteral("2024/02"));
}

TEST_F(SelejtjTest, ClosingAnUndiscardedListAsksAndDeletingTheListEmptiesIt) {
    typeAndEnter("numberEdit", QStringLiteral("2024/02"));
    typeAndEnter("lszam", QStringLiteral("100"));
    press(QStringLiteral("Selejtjegyzékre tesz"));

    // Answering No to the question keeps the list open, with lezart left null and discarding still
    // possible.
    dialogs.answers = {Dialogs::Answer::No};
    press(QStringLiteral("Lezárás"));
    EXPECT_EQ(dialogs.texts("ask").size(), 1);
    EXPECT_TRUE(db.scalar(QStringLiteral("select lezart from selejtj where kpld=1")).isNull());
    EXPECT_TRUE(command("Selejtezés")->isEnabled());

    // A correction typed into the grid is stored with "Javítás mentése".
    ASSERT_TRUE(grid()->model()->setData(grid()->model()->index(0, 6), QStringLiteral("4")));
    press(QStringLiteral("Javítás mentése"));
    EXPECT_EQ(field<QLabel>("piecesTotal")->text(), QStringLiteral("4 db"));

    dialogs.clear();
    // The Yes answer confirms the deletion. Afterwards the grid is empty, both totals read zero,
    // the pieces field is cleared and focus returns to the list number, with no error dialog
    // shown.
    dialogs.answers = {Dialogs::Answer::Yes};
    press(QStringLiteral("A jegyzék törlése"));
    EXPECT_EQ(dialogs.texts("confirmDelete"),
              QStringList{"A teljes jegyzék törlésre kerül! Biztosan törölni kívánja?"});
    EXPECT_EQ(grid()->model()->rowCount(), 0);
    EXPECT_EQ(field<QLabel>("valueTotal")->text(), QStringLiteral("0 Ft"));
    EXPECT_EQ(field<QLabel>("piecesTotal")->text(), QStringLiteral("0 db"));
    EXPECT_TRUE(text("darab").isEmpty());
    EXPECT_TRUE(edit("numberEdit")->hasFocus());
    EXPECT_EQ(dialogs.texts("error"), QStringList());
}

TEST_F(SelejtjTest, WritesTheFilePrintsAndSearchesTheDiscardedStock) {
    // The library's row with its name is added before the file and the printout are made.
    test::insertRow(db, QStringLiteral("konyvtar"), {{"id", 1}, {"kvtnev", "Falusi Könyvtár"}});
    typeAndEnter("numberEdit", QStringLiteral("2023/09"));
    ASSERT_EQ(grid()->model()->rowCount(), 1);

    const QString path = QDir(test::scratchDir()).filePath(QStringLiteral("selejtjegyzék.txt"));
    QFile::remove(path);
    press(QStringLiteral("Jegyzék mentése fájlba"));
    // The confirmation names the full path that the file was written to.
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("Az adatok a \"%1\" file-ban találhatók!").arg(path)});
    const auto lines = readWin1250File(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->value(5), QStringLiteral("1 999  Régi  1"));

    const auto preview = test::previewOf([&] { press(QStringLiteral("Nyomtatás")); });
    EXPECT_EQ(preview.pages, 1);
    EXPECT_TRUE(preview.landscape);

    // One hit puts its list number into the list number field; the hits are not for editing.
    edit("numberEdit")->clear();
    // The search runs with the list number field empty. Its single hit fills that field with the
    // hit's list number, but the hits stay read-only, and editing and printing remain off until
    // the number is listed with Enter.
    typeAndEnter("valueEdit", QStringLiteral("999"));
    ASSERT_EQ(grid()->model()->rowCount(), 1);
    EXPECT_EQ(text("numberEdit"), QStringLiteral("2023/09"));
    EXPECT_FALSE(command("Törlés a jegyzékről")->isEnabled());
    EXPECT_FALSE(command("Javítás mentése")->isEnabled());
    EXPECT_FALSE(command("Nyomtatás")->isEnabled());
    EXPECT_EQ(grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    typeAndEnter("numberEdit", QStringLiteral("2023/09"));
    EXPECT_TRUE(command("Törlés a jegyzékről")->isEnabled());
}

} // namespace
