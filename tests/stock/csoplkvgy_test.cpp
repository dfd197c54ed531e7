// The group registers window, opened through the menu and driven from the keyboard.
#include "csoplkvgy.h"
#include "library_builder.h"
#include "shell_fixture.h"
#include "stock_messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

using namespace kodrix;

namespace {

// Tests the group register window Tcslkv and its three pages: accessions, withdrawals and the
// stock balance. SetUp sets the currency to Ft, adds two copies of record 1 (price 1000) and one
// copy of record 2 (price 500), all on accession list 2024/1 but acquired in different ways, and
// adds a withdrawal row S/1 of two books worth 250.5. It then opens the window through the
// GroupRegisters command. Helpers find widgets page by page, type a value and press Return, read
// grid rows as text and count stored rows. The second test is one sequence, and each step reads
// the state left by the steps before it.
class CslkvTest : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        test::LibraryBuilder lib(db);
        lib.settings({{"pnem", "Ft"}});
        // Two copies of the first record and one of the second, bought or given in one batch.
        lib.book({.id = 1, .more = {{"szakj", "894"}, {"ar", 1000}}})
            .copies(2, {.number = 10, .more = {{"gynyt", "2024/1"}, {"beszmod", "Vétel"}}});
        lib.book({.id = 2, .more = {{"ar", 500}}})
            .copy({.number = 11, .more = {{"gynyt", "2024/1"}, {"beszmod", "Ajándék"}}});
        lib.row(QStringLiteral("selejtj"), {{"id", 1},
                                            {"jegyzek", "S/1"},
                                            {"db", 2},
                                            {"torles", "Elavulás"},
                                            {"ar", 250.5},
                                            {"doktipus", "Könyv"}});
        w = open<Tcslkv>(cmd::GroupRegisters);
        // If the window fails to open, any dialog text raised while opening is shown with the
        // failure.
        ASSERT_TRUE(w) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
    }
    // Lookups are scoped to one page because the pages reuse names such as listButton and
    // yearSpin.
    template <typename T> T *field(QWidget *page, const char *name) const {
        return namedChild<T>(page, name);
    }
    // The three pages, as their forms name them.
    QWidget *page(const char *name) const { return namedChild<QWidget>(w, name); }
    QWidget *accessions() const { return page("CslkvAccessions"); }
    QWidget *withdrawals() const { return page("CslkvWithdrawals"); }
    QWidget *balance() const { return page("CslkvBalance"); }
    QTabWidget *pages() const { return namedChild<QTabWidget>(w, "pages"); }
    // Clearing first keeps an earlier value from being prefixed to the new one; Return then runs
    // the field's action.
    void typeAndEnter(QWidget *page, const char *name, const QString &value) {
        auto *edit = field<QLineEdit>(page, name);
        edit->setFocus();
        edit->clear();
        typeText(edit, value);
        QTest::keyClick(edit, Qt::Key_Return);
        settle();
    }
    // Reads each column of row r as display text, so numbers are compared as strings such as
    // "1500" or "250,5".
    static QStringList row(QTableView *grid, int r) {
        QStringList out;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            out.append(grid->model()->index(r, c).data().toString());
        return out;
    }
    int stored(const QString &table) {
        // The table name is appended to the SQL as it stands; only the tests' own names are
        // passed.
        return db.scalar(QStringLiteral("select count(*) from ") + table).toInt();
    }
    Tcslkv *w = nullptr;
};

TEST_F(CslkvTest, OpensWithItsPagesCaptionsAndHelp) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Csoportos leltárkönyv"));
    QStringList tabs;
    for (int i = 0; i < pages()->count(); ++i)
        tabs.append(pages()->tabText(i));
    EXPECT_EQ(tabs, QStringList({"Gyarapodás", "Törlés", "Állománymérleg"}));
    using Buttons = QList<std::pair<const char *, QString>>; // name, caption
    const struct {
        QWidget *page;
        Buttons buttons;
    } commands[] = {{accessions(),
                     {{"listButton", "Lista"},
                      {"printButton", "Nyomtatás"},
                      {"newButton", "Új tétel"},
                      {"saveButton", "Mentés"},
                      {"deleteButton", "Törlés"},
                      {"helpButton", "Súgó"},
                      {"importButton", "Import"},
                      {"summaryButton", "Összesítés"},
                      {"summaryPrintButton", "Összesítés nyomtatása"}}},
                    {withdrawals(),
                     {{"listButton", "Lista"},
                      {"newButton", "Új tétel"},
                      {"saveButton", "Mentés"},
                      {"deleteButton", "Törlés"},
                      {"summaryButton", "Összesen"},
                      {"helpButton", "Súgó"},
                      {"importButton", "Import"}}},
                    {balance(),
                     {{"listButton", "Lista"},
                      {"closeQuarterButton", "N. év zárás"},
                      {"closeYearButton", "Év összesítés"},
                      {"stockButton", "Állomány összesítés"},
                      {"printButton", "Nyomtat"},
                      {"newButton", "Új tétel"},
                      {"saveButton", "Mentés"},
                      {"deleteButton", "Törlés"},
                      {"helpButton", "Súgó"}}}};
    // Each page is checked for its button captions (through plainCaption), year 2024, quarter 1
    // and a tooltip saying that 0 lists the whole year.
    for (const auto &p : commands) {
        for (const auto &[name, caption] : p.buttons)
            EXPECT_EQ(plainCaption(field<QPushButton>(p.page, name)->text()), caption) << name;
        EXPECT_EQ(field<QSpinBox>(p.page, "yearSpin")->value(), 2024);
        EXPECT_EQ(field<QSpinBox>(p.page, "quarterSpin")->value(), 1);
        EXPECT_EQ(field<QSpinBox>(p.page, "quarterSpin")->toolTip(),
                  QStringLiteral("Ha 0-át választ, akkor az egész évet listázza!"));
        // Each caption ending in a colon must have a buddy field for keyboard access.
        for (QLabel *l : p.page->findChildren<QLabel *>())
            if (l->text().endsWith(QLatin1Char(':')))
                EXPECT_TRUE(l->buddy()) << l->objectName().toStdString();
    }
    EXPECT_EQ(field<QLineEdit>(accessions(), "gynytEdit")->maxLength(), 8);
    EXPECT_EQ(field<QLineEdit>(withdrawals(), "numberEdit")->maxLength(), 16);

    press(accessions(), "helpButton");
    EXPECT_EQ(dialogs.texts(), QStringList{GroupRegister::helpText()});
    EXPECT_TRUE(dialogs.texts().first().startsWith(
        QStringLiteral("Először adja meg az évet és a negyedévet.\nHa az egész évet")));

    // The print command of the register needs a quarter.
    auto *quarter = field<QSpinBox>(accessions(), "quarterSpin");
    quarter->setFocus();
    // Down moves the quarter from 1 to 0, meaning the whole year. Printing the register needs a
    // single quarter, so the print button is disabled.
    QTest::keyClick(quarter, Qt::Key_Down);
    EXPECT_EQ(quarter->value(), 0);
    EXPECT_FALSE(field<QPushButton>(accessions(), "printButton")->isEnabled());

    // Choosing the withdrawals puts the focus on the list number.
    pages()->setCurrentIndex(1);
    settle();
    EXPECT_TRUE(field<QLineEdit>(withdrawals(), "numberEdit")->hasFocus());
}

TEST_F(CslkvTest, ImportsSummarizesAndClosesAQuarterFromTheKeyboard) {
    QWidget *acc = accessions();
    auto *grid = field<QTableView>(acc, "registerGrid");
    // Return imports batch 2024/1. Its three copies make one grid row with count 3 in column 7 and
    // 1500 in column 16.
    typeAndEnter(acc, "gynytEdit", QStringLiteral("2024/1"));
    EXPECT_EQ(field<QLabel>(acc, "countLabel")->text(), QStringLiteral("3 db"));
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(row(grid, 0).mid(0, 8),
              QStringList({"2024", "1", "1", "2024.03.15", "Ajándék", "2024/1", "Könyv", "3"}));
    EXPECT_EQ(row(grid, 0).at(16), QStringLiteral("1500"));

    // Enter again asks before the batch goes in a second time.
    dialogs.answers = {Dialogs::Answer::No};
    QTest::keyClick(field<QLineEdit>(acc, "gynytEdit"), Qt::Key_Return);
    settle();
    EXPECT_EQ(dialogs.texts(QStringLiteral("ask")).size(), 1);
    EXPECT_EQ(stored(QStringLiteral("csoplkvgy")), 1);

    press(acc, "summaryButton");
    auto *summary = field<QTableView>(acc, "summaryGrid");
    // Nine summary rows: the first is for Könyv and the last, "Összesen", holds the totals.
    ASSERT_EQ(summary->model()->rowCount(), 9);
    EXPECT_EQ(row(summary, 0),
              QStringList({"Könyv", "2", "1", "0", "2", "1", "0", "0", "0", "3", "1500"}));
    EXPECT_EQ(row(summary, 8).first(), QStringLiteral("Összesen"));

    // A row typed by hand: new row, values, save.
    press(acc, "newButton");
    ASSERT_EQ(grid->model()->rowCount(), 2);
    // The new row starts with the year and quarter from the spin boxes.
    EXPECT_EQ(row(grid, 1).mid(0, 2), QStringList({"2024", "1"}));
    // Columns 5, 7 and 16 take the list number, the count and the value. The value "99,5" is typed
    // with a decimal comma and stored as 99.5.
    grid->model()->setData(grid->model()->index(1, 5), QStringLiteral("kézi"));
    grid->model()->setData(grid->model()->index(1, 7), QStringLiteral("2"));
    grid->model()->setData(grid->model()->index(1, 16), QStringLiteral("99,5"));
    press(acc, "saveButton");
    EXPECT_EQ(stored(QStringLiteral("csoplkvgy")), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("select ar from csoplkvgy where jegyzek='kézi'")).toDouble(),
              99.5);
    // Deleting needs no confirmation.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    dialogs.clear();
    press(acc, "deleteButton");
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(stored(QStringLiteral("csoplkvgy")), 1);

    // A number no copy carries imports nothing, and the count says so.
    typeAndEnter(acc, "gynytEdit", QStringLiteral("nincs99"));
    // A number that no copy carries shows kNoSuchList, imports nothing and resets the count to 0
    // db.
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kNoSuchList});
    EXPECT_EQ(field<QLabel>(acc, "countLabel")->text(), QStringLiteral("0 db"));

    pages()->setCurrentIndex(1);
    settle();
    QWidget *wd = withdrawals();
    // S/1 loads the single withdrawal row from SetUp.
    typeAndEnter(wd, "numberEdit", QStringLiteral("S/1"));
    ASSERT_EQ(field<QTableView>(wd, "registerGrid")->model()->rowCount(), 1);
    press(wd, "summaryButton");
    // The two withdrawn books appear in several count columns, and the value is 250,5.
    EXPECT_EQ(row(field<QTableView>(wd, "summaryGrid"), 0),
              QStringList(
                  {"Könyv", "0", "2", "0", "0", "0", "0", "0", "2", "0", "0", "0", "2", "250,5"}));

    pages()->setCurrentIndex(2);
    settle();
    QWidget *bal = balance();
    dialogs.clear();
    // The first close builds the quarter's balance of 24 rows.
    press(bal, "closeQuarterButton");
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kQuarterDone});
    auto *balanceGrid = field<QTableView>(bal, "balanceGrid");
    ASSERT_EQ(balanceGrid->model()->rowCount(), 24);
    // In row 16, -1 is 1 minus 2, and 1249,5 is the 1500 imported minus the 250.5 withdrawn; the
    // hand-typed row was deleted before this.
    EXPECT_EQ(row(balanceGrid, 16), QStringList({"2024", "1", "Összesen", "Könyv", "1", "2", "-1",
                                                 "0", "0", "0", "1249,5", "Ft"}));
    dialogs.clear();
    // Closing the same quarter again shows kQuarterClosed, and csoplkvossz still holds 24 rows, so
    // no rows are added twice.
    press(bal, "closeQuarterButton");
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kQuarterClosed});
    EXPECT_EQ(stored(QStringLiteral("csoplkvossz")), 24);
}

} // namespace
