// The anniversaries window: saving with the year check, copying, the round anniversaries of a
// year and the text list.
#include "anniversaries_desk.h"
#include "anniversaries_window.h"
#include "grid_cells.h"
#include "library_builder.h"
#include "shell_fixture.h"
#include "text_file.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

using namespace kodrix;

namespace {

// The texts of one evfordulo row; month, day and description may be left empty.
struct Row {
    QString nev;
    QString ev;
    QString ho = {};
    QString nap = {};
    QString leiras = {};
};

// Each test gets its own work folder named after the test, so saved text lists never meet. The
// store reads the fixture's database, and the desk works over the store with the recording
// dialogs.
class AnniversariesTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        workDir =
            test::scratchDir() + QStringLiteral("/anniv-") +
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir().mkpath(workDir);
        store = std::make_unique<AnniversaryStore>(db);
        desk = std::make_unique<AnniversariesDesk>(*store, dialogs, workDir);
    }
    // Inserts the rows with ids counting up from 1 in the order given, all in one category and
    // with the same picture file.
    void add(const QList<Row> &rows) {
        test::LibraryBuilder b(db);
        for (const Row &r : rows)
            b.row(QStringLiteral("evfordulo"),
                  {{QStringLiteral("id"), ++lastId},
                   {QStringLiteral("kategoria"), QStringLiteral("Irodalmi")},
                   {QStringLiteral("nev"), r.nev},
                   {QStringLiteral("ev"), r.ev},
                   {QStringLiteral("ho"), r.ho},
                   {QStringLiteral("nap"), r.nap},
                   {QStringLiteral("leiras"), r.leiras},
                   {QStringLiteral("kepfile"), QStringLiteral("kep.jpg")}});
    }
    // The names the desk currently lists, in the desk's order.
    QStringList names() const {
        QStringList out;
        for (const Anniversary &a : desk->view().rows)
            out.append(a.nev);
        return out;
    }
    qint64 lastId = 0;
    QString workDir;
    std::unique_ptr<AnniversaryStore> store;
    std::unique_ptr<AnniversariesDesk> desk;
};

// A row belongs to a year when the year minus the row's year is a positive multiple of five. For
// 2024, the rows of 1874, 1899, 1924 and 1999 are 150, 125, 100 and 25 years back. The 2024 row (0
// years), the 2029 row (after it) and the 1930 row (94 years) stay out.
TEST_F(AnniversariesTest, RoundAnniversariesOfAYearAreMultiplesOfFiveYearsBeforeIt) {
    add({{"a1874", "1874"},
         {"a1899", "1899"},
         {"a1924", "1924", "10", "2"},
         {"a1924b", "1924", "9", "30"},
         {"a1999", "1999"},
         {"a1925", "1925"},
         {"a2024", "2024"},
         {"a2029", "2029"},
         {"a1976", "1976"},
         {"a2026", "2026"},
         {"a1930", "1930"}});
    struct Case {
        const char *year;
        QStringList expected; // in date order
    };
    // For 2026 only 1976 is 50 years back. For 2030 and 2035 the same two rows qualify: 1925 and
    // 1930 are 105 and 100 years back, or 110 and 105.
    const QList<Case> cases = {
        // September before October: months compare as numbers.
        {"2024", {"a1874", "a1899", "a1924b", "a1924", "a1999"}},
        {"2026", {"a1976"}},
        {"2030", {"a1925", "a1930"}},
        {"2035", {"a1925", "a1930"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year);
        desk->roundList(QString::fromLatin1(c.year));
        EXPECT_EQ(names(), c.expected);
    }
    // A year that is no four-digit number leaves the list as it was.
    for (const char *bad : {"202", "20a4", ""}) {
        SCOPED_TRACE(bad);
        dialogs.clear();
        // Each bad year gives exactly one error and leaves the list built for the last good year,
        // 2035.
        desk->roundList(QString::fromLatin1(bad));
        EXPECT_EQ(dialogs.texts(QStringLiteral("error")).size(), 1);
        EXPECT_EQ(names(), cases.last().expected);
    }
}

// addNew opens a new row in the category "Helyismeret". A year with a letter in it, or no year at
// all, makes save fail with the one error shown.
TEST_F(AnniversariesTest, YearMustBeAWholeNumberAndTheKeyGivenStaysWithTheRow) {
    add({{"Petőfi Sándor", "1823", "1", "1"}});
    desk->addNew();
    EXPECT_EQ(desk->view().rows.back().kategoria, QStringLiteral("Helyismeret"));
    for (const char *bad : {"18a4", ""}) {
        SCOPED_TRACE(bad);
        dialogs.clear();
        desk->take({QStringLiteral("Helyismeret"), QStringLiteral("Vasútállomás"),
                    QString::fromLatin1(bad), QString(), QString(), QStringLiteral("átadás"),
                    QString()});
        EXPECT_FALSE(desk->save());
        EXPECT_EQ(dialogs.texts(QStringLiteral("error")),
                  QStringList{QStringLiteral("Az év csak évszám lehet!")});
        // A refused save keeps the key offered to the new row, the one after the existing row's 1,
        // and stores nothing.
        EXPECT_EQ(desk->view().sorszam, QStringLiteral("2"));
        EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from evfordulo")).toInt(), 1);
    }
    desk->take({QStringLiteral("Helyismeret"), QStringLiteral("Vasútállomás"),
                QStringLiteral("1874"), QStringLiteral("5"), QString(), QStringLiteral("átadás"),
                QString()});
    // A valid year saves the row under key 2.
    EXPECT_TRUE(desk->save());
    EXPECT_EQ(db.scalar(QStringLiteral("select nev from evfordulo where id=2")).toString(),
              QStringLiteral("Vasútállomás"));
    // Saved again, the row is modified, not added.
    desk->take({QStringLiteral("Irodalmi"), QStringLiteral("Vasútállomás"), QStringLiteral("1875"),
                QStringLiteral("5"), QString(), QStringLiteral("átadás"), QString()});
    // The key stays with the row, so the second save rewrites row 2: the count stays 2 and its
    // year becomes 1875.
    EXPECT_TRUE(desk->save());
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from evfordulo")).toInt(), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("select ev from evfordulo where id=2")).toString(),
              QStringLiteral("1875"));
}

TEST_F(AnniversariesTest, CopyStoresTheSameValuesUnderTheNextKey) {
    add({{"Arany János", "1817", "3", "2", "született"}});
    // The search text is in upper case yet finds the row, so the match ignores case.
    desk->search(QStringLiteral("ARANY"));
    ASSERT_EQ(names(), QStringList{QStringLiteral("Arany János")});
    desk->copy();
    // The copy gets the next key, 2, and carries all seven value columns unchanged.
    EXPECT_EQ(desk->view().sorszam, QStringLiteral("2"));
    const db::Rows rows = db.select(QStringLiteral("select * from evfordulo order by id"));
    ASSERT_EQ(rows.size(), 2);
    for (const char *column : {"kategoria", "nev", "ev", "ho", "nap", "leiras", "kepfile"})
        EXPECT_EQ(rows.at(0).text(QString::fromLatin1(column)),
                  rows.at(1).text(QString::fromLatin1(column)))
            << column;
    // Deleting asks nothing and keeps the original.
    desk->remove();
    // remove shows no dialog and deletes only the copy.
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from evfordulo")).toInt(), 1);
}

TEST_F(AnniversariesTest, TextListWritesTheDatesAsTheyAreKnown) {
    add({{"x", "1848", "3", "15", "forradalom"},
         {"y", "1950", "", "", "iskola"},
         {"z", "1848", "4", "", ""}});
    // Dates are written with as much as is known: year, month and day as (1848.3.15.) with a
    // closing dot, year and month as (1848.4) without one, and the year alone as (1950). A
    // description follows after two spaces and is left off when empty. The file starts with an
    // empty line, then the indented title and the column line.
    desk->fullList();
    // The queued file name has no extension; the list is expected under the same name with .txt
    // added.
    dialogs.files.push_back(workDir + QStringLiteral("/lista"));
    desk->saveText();
    const auto lines = readWin1250File(workDir + QStringLiteral("/lista.txt"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (QStringList{QString(), QStringLiteral("         Évforduló lista"),
                                   QStringLiteral(" Dátum         Leírás"),
                                   QStringLiteral("(1848.3.15.)  forradalom"),
                                   QStringLiteral("(1848.4)"), QStringLiteral("(1950)  iskola")}));
}

class AnniversariesWindowTest : public test::ShellTest {};

// Drives the real window through its widgets. The name field stays disabled until Add is pressed;
// it then has the focus and the default category is chosen. The typed name and year are saved
// under key 1, and a round list for 2027 finds the new row, 225 years back.
TEST_F(AnniversariesWindowTest, NewRowTypedAndSavedFromTheKeyboard) {
    window->showGroupsForRights(QStringLiteral("11111"));
    auto *w = open<Tevfordulo>(cmd::Anniversaries);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Évfordulók"));
    EXPECT_FALSE(namedChild<QLineEdit>(w, "nev")->isEnabled());
    press(w, "addButton");
    auto *nev = namedChild<QLineEdit>(w, "nev");
    EXPECT_TRUE(nev->hasFocus());
    EXPECT_EQ(namedChild<QComboBox>(w, "kategoria")->currentText(), QStringLiteral("Helyismeret"));
    typeText(nev, QStringLiteral("Kossuth Lajos"));
    typeText(namedChild<QLineEdit>(w, "ev"), QStringLiteral("1802"));
    press(w, "saveButton");
    EXPECT_TRUE(dialogs.texts(QStringLiteral("error")).isEmpty());
    EXPECT_EQ(db.scalar(QStringLiteral("select nev from evfordulo where ev='1802'")).toString(),
              QStringLiteral("Kossuth Lajos"));
    EXPECT_EQ(namedChild<QLineEdit>(w, "sorszam")->text(), QStringLiteral("1"));
    typeText(namedChild<QLineEdit>(w, "roundYear"), QStringLiteral("2027"));
    press(w, "roundListButton");
    auto *grid = namedChild<QTableView>(w, "grid");
    ASSERT_EQ(test::rowCount(grid), 1);
    EXPECT_EQ(test::cellText(grid, 0, 0), QStringLiteral("Kossuth Lajos"));
}

} // namespace
