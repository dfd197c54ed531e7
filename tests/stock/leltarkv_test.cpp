// The inventory book window, opened through the menu and driven as a librarian uses it.
#include "grid_cells.h"
#include "leltarkv.h"
#include "print_preview.h"
#include "shell_fixture.h"
#include "stock_fixture.h"
#include "text_file.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

using namespace kodrix;

namespace {

// Fixture for the inventory book window. It builds a library of two locations and two books with
// two copies each, then opens the window through the menu command. The helpers find child widgets
// by object name, so a renamed widget shows up as a lookup failure rather than a wrong value.
class LeltarkvTest : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        test::LibraryBuilder lib(db);
        // These two locations, together with the whole-library entry, make up the three items the
        // location combo is expected to hold.
        lib.location(QStringLiteral("Felnőtt"), 1).location(QStringLiteral("Gyerek"), 2);
        // Toldi is priced 1500 Ft, and copies 100 and 150 are both bought in 2020. A range of
        // 100–250 therefore yields 3 hits worth 1500+1500+0 = 3000 Ft once Ópium's copy 200 is
        // added.
        lib.book(test::toldi({{"ar", 1500}, {"pnem", "Ft"}}))
            .copy({.key = 1,
                   .number = 100,
                   .location = QStringLiteral("Felnőtt"),
                   .more = {{"beszdatum", "2020"}, {"rdatum", QDate(2020, 3, 5)}}})
            .copy({.key = 2,
                   .number = 150,
                   .location = QStringLiteral("Gyerek"),
                   .more = {{"beszdatum", "2020"}}});
        // Ópium has a zero price, so its copies add nothing to a value total. Copy 300 is the only
        // Ópium copy bought in 2020, and copy 200 belongs to 2021, so the 2020 accession list
        // holds copies 100, 150 and 300.
        lib.book(test::opium({{"ar", 0}, {"pnem", "Ft"}}))
            .copy({.key = 3,
                   .number = 200,
                   .location = QStringLiteral("Felnőtt"),
                   .more = {{"beszdatum", "2021"}}})
            .copy({.key = 4,
                   .number = 300,
                   .location = QStringLiteral("Felnőtt"),
                   .more = {{"beszdatum", "2020"}}});
        // The ASSERT stops the test before any helper dereferences a null window.
        w = open<Tleltkv>(cmd::InventoryBook);
        ASSERT_TRUE(w);
    }
    template <typename T> T *field(const char *name) const { return namedChild<T>(w, name); }
    QString label(const char *name) const { return field<QLabel>(name)->text(); }
    // Clicking and then calling settle() lets the assertions that follow read the window after it
    // has reacted to the click.
    void press(const char *name) {
        QPushButton *b = field<QPushButton>(name);
        ASSERT_TRUE(b) << name;
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    // Choosing the inventory-number criterion matters because it is one of the criteria that
    // enable the upper bound field.
    void setRange(const QString &from, const QString &to) {
        field<QComboBox>("criterionCombo")->setCurrentText(QStringLiteral("Leltári szám"));
        field<QLineEdit>("valueEdit")->setText(from);
        field<QLineEdit>("upToEdit")->setText(to);
    }

    Tleltkv *w = nullptr;
};

TEST_F(LeltarkvTest, OpensWithItsChoicesAndTheBoundFollowsTheCriterion) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Leltárkönyv"));
    auto *tabs = field<QTabWidget>("pages");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Lista"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Gyarapodási jegyzék"));
    auto *locations = field<QComboBox>("locationCombo");
    ASSERT_EQ(locations->count(), 3);
    EXPECT_EQ(locations->itemText(0), QStringLiteral("Egész könyvtár"));
    EXPECT_EQ(field<QComboBox>("typeCombo")->currentText(), QStringLiteral("Könyv"));
    EXPECT_EQ(field<QComboBox>("orderCombo")->currentText(), QStringLiteral("Leltári szám"));
    EXPECT_EQ(field<QSpinBox>("yearSpin")->value(), 2024);
    EXPECT_EQ(field<QPlainTextEdit>("accessionText")->toPlainText(),
              QStringLiteral("Gyarapodási jegyzék"));
    EXPECT_EQ(field<QPushButton>("printButton")->toolTip(),
              QStringLiteral("Fekvő nyomtatás: kezdősorral, összegzéssel"));
    // The buddy links the label's mnemonic to the upper bound field.
    EXPECT_EQ(field<QLabel>("upToLabel")->buddy(), field<QLineEdit>("upToEdit"));

    auto *criterion = field<QComboBox>("criterionCombo");
    auto *upTo = field<QLineEdit>("upToEdit");
    // Only the inventory-number and year criteria take an upper bound; the two register criteria
    // leave upToEdit disabled.
    const struct {
        const char *criterion;
        bool enabled;
    } cases[] = {
        {"Gyar. nyt.", false}, {"Leltári szám", true}, {"Törl. nyt.", false}, {"Év", true}};
    // After each criterion the order is changed as well, to check that the order combo never
    // toggles the bound by itself.
    for (const auto &c : cases) {
        criterion->setCurrentText(QString::fromUtf8(c.criterion));
        EXPECT_EQ(upTo->isEnabled(), c.enabled) << c.criterion;
        // The order does not take the bound away from a range.
        field<QComboBox>("orderCombo")->setCurrentText(QStringLiteral("Főcím"));
        EXPECT_EQ(upTo->isEnabled(), c.enabled) << c.criterion;
    }
}

TEST_F(LeltarkvTest, ListsARangeAndRefusesABadBound) {
    setRange(QStringLiteral("100"), QStringLiteral("250"));
    // Return in the upper bound field lists the range just as the list button does.
    QTest::keyClick(field<QLineEdit>("upToEdit"), Qt::Key_Return);
    settle();
    EXPECT_EQ(label("hitsLabel"), QStringLiteral("Találatok száma: 3 db"));
    EXPECT_EQ(label("valueLabel"), QStringLiteral("Érték: 3000 Ft"));
    auto *grid = field<QTableView>("registerGrid");
    ASSERT_EQ(grid->model()->rowCount(), 3);
    // Column 6 holds the title. Row 2 being Ópium (copy 200) shows the rows are ordered by
    // inventory number: 100, 150, 200.
    EXPECT_EQ(grid->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Cím"));
    EXPECT_EQ(grid->model()->data(grid->model()->index(2, 6)).toString(), QStringLiteral("Ópium"));

    // Narrowing to the Gyerek location leaves only copy 150 of the range.
    field<QComboBox>("locationCombo")->setCurrentText(QStringLiteral("Gyerek"));
    press("listButton");
    EXPECT_EQ(label("hitsLabel"), QStringLiteral("Találatok száma: 1 db"));

    // An empty lower bound and a non-numeric upper bound are both refused with the same message.
    // The grid and the hit label keep the previous one-row result instead of being cleared.
    for (const auto &[from, to] : {std::pair{"", "200"}, {"100", "sok"}}) {
        dialogs.clear();
        setRange(QString::fromUtf8(from), QString::fromUtf8(to));
        press("listButton");
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Hibás leltári szám!")})
            << from << to;
        EXPECT_EQ(label("hitsLabel"), QStringLiteral("Találatok száma: 1 db"));
        EXPECT_EQ(grid->model()->rowCount(), 1);
    }
}

TEST_F(LeltarkvTest, PrintShowsTheLandscapePreview) {
    // A bound of 1–999999 takes in all four copies. The printout must still fit on one landscape
    // page and raise no dialog.
    setRange(QStringLiteral("1"), QStringLiteral("999999"));
    press("listButton");
    const auto preview = test::previewOf([&] { press("printButton"); });
    EXPECT_EQ(preview.pages, 1);
    EXPECT_TRUE(preview.landscape);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(LeltarkvTest, AccessionListAppendsSavesAndCounts) {
    // Year 2020 is selected so that the accession list holds copies 100, 150 and 300.
    field<QTabWidget>("pages")->setCurrentIndex(1);
    field<QSpinBox>("yearSpin")->setValue(2020);
    press("accessionListButton");
    // Pressing twice appends a second copy of the list below the first rather than replacing it.
    press("accessionListButton");
    // Each line is the notation run into the author, then the title, price, currency, inventory
    // number and location. Ópium has neither notation nor a price figure, because its price is
    // zero.
    const QString once =
        QStringLiteral("894Arany János:   Toldi 1500 Ft Leltári szám:100  Felnőtt\n"
                       "894Arany János:   Toldi 1500 Ft Leltári szám:150  Gyerek\n"
                       "Csáth Géza:   Ópium Ft Leltári szám:300  Felnőtt");
    const QString text = QStringLiteral("Gyarapodási jegyzék\n") + once + QLatin1Char('\n') + once;
    EXPECT_EQ(field<QPlainTextEdit>("accessionText")->toPlainText(), text);
    // The count and value stay at 3 copies and 3000 Ft after two presses, so they describe one run
    // and do not accumulate with the appended text.
    EXPECT_EQ(label("accessionCountLabel"), QStringLiteral("Beszerzett dokumentumok száma: 3 db"));
    EXPECT_EQ(label("accessionValueLabel"), QStringLiteral("Érték összesen: 3000Ft"));

    const QString path =
        QDir(test::scratchDir()).filePath(QStringLiteral("Gyarapodási-jegyzék.txt"));
    // Removing the file first keeps a file left by an earlier run from passing the check.
    QFile::remove(path);
    press("saveButton");
    // The saved file is read back as Windows-1250 text. Its lines, joined with newlines, must
    // equal exactly what the text box shows.
    const auto saved = readWin1250File(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->join(QLatin1Char('\n')), text);

    press("countsButton");
    auto *counts = field<QTableView>("countsGrid");
    // The counts split the three accessioned copies into 2 and 1, and the total row repeats the 3
    // of the count label.
    const QStringList expected[] = {
        {"Szakirodalom", "2"}, {"Szépirodalom", "1"}, {"Összesen", "3"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(test::cellText(counts, r, c), expected[r].at(c)) << r << c;
    EXPECT_EQ(test::headerText(counts, 1), QStringLiteral("DB"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

} // namespace
