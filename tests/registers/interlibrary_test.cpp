// The inter-library loan register: its rows, their keys and the monthly summary.
#include "grid_cells.h"
#include "interlibrary_desk.h"
#include "interlibrary_store.h"
#include "interlibrary_window.h"
#include "library_builder.h"
#include "shell_fixture.h"

#include <QSpinBox>

using namespace kodrix;

namespace {

// One kvkozi row: counts fill the count columns in the order of InterlibraryStore::countColumns(),
// and a shorter list leaves the later columns unset.
struct Entry {
    QDate datum;
    QStringList counts; // beerk … kapeforma, as stored
    QString odr = {};
};

class InterlibraryTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        store = std::make_unique<InterlibraryStore>(db);
        desk = std::make_unique<InterlibraryDesk>(*store, dialogs, clock);
    }
    // Ids run 1, 2, 3 from lastId, which is never reset within a test, and datum and odr are set
    // on every row.
    void add(const QList<Entry> &entries) {
        test::LibraryBuilder b(db);
        for (const Entry &e : entries) {
            QVariantMap row = {{QStringLiteral("id"), ++lastId},
                               {QStringLiteral("datum"), e.datum},
                               {QStringLiteral("odr"), e.odr}};
            for (int i = 0; i < e.counts.size(); ++i)
                row.insert(InterlibraryStore::countColumns().at(i), e.counts.at(i));
            b.row(QStringLiteral("kvkozi"), row);
        }
    }
    qint64 lastId = 0;
    std::unique_ptr<InterlibraryStore> store;
    std::unique_ptr<InterlibraryDesk> desk;
};

using Sums = std::array<qint64, 9>;

// summary(year) returns thirteen rows, the twelve months and then the year; each row holds nine
// sums built from the seven stored counts.
TEST_F(InterlibraryTest, SummaryCountsEachMonthFromItsFirstToItsLastDay) {
    struct Case {
        const char *name;
        int year;
        QList<Entry> entries;
        int month; // 1-12, or 13 for the year
        Sums expected;
    };
    // With one in every column a row gives 1,1,1,1,3,1,1,1,3: the fifth sum adds the second to
    // fourth counts and the ninth adds the fifth to seventh.
    const QStringList ones = {"1", "1", "1", "1", "1", "1", "1"};
    const QList<Case> cases = {
        {"29 February of a leap year",
         2024,
         {{QDate(2024, 2, 29), ones}, {QDate(2024, 2, 1), ones}},
         2,
         {2, 2, 2, 2, 6, 2, 2, 2, 6}},
        {"28 February ends a common year's February",
         2023,
         {{QDate(2023, 2, 28), ones}, {QDate(2023, 3, 1), ones}},
         2,
         {1, 1, 1, 1, 3, 1, 1, 1, 3}},
        {"1 January and 31 December",
         2024,
         {{QDate(2024, 1, 1), ones}, {QDate(2024, 12, 31), ones}, {QDate(2025, 1, 1), ones}},
         13,
         {2, 2, 2, 2, 6, 2, 2, 2, 6}},
        {"negative and empty counts are left out, the ODR flag changes nothing",
         2024,
         {{QDate(2024, 5, 2), {"3", "-2", "", "4", "0", "2", "-1"}, QStringLiteral("i")},
          {QDate(2024, 5, 9), {"1", "1", "1", "1", "1", "1", "1"}, QStringLiteral("n")}},
         5,
         {4, 1, 1, 5, 7, 1, 3, 1, 5}},
        {"above 65535",
         2024,
         {{QDate(2024, 7, 1), {"40000", "60000", "60000", "60000", "0", "0", "0"}},
          {QDate(2024, 7, 2), {"40000", "10", "0", "0", "0", "0", "0"}}},
         13,
         {80000, 60010, 60000, 60000, 180010, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty table, so rows of one case never reach the next.
        db.exec(QStringLiteral("delete from kvkozi"));
        add(c.entries);
        const auto rows = desk->summary(c.year);
        ASSERT_EQ(rows.size(), 13u);
        // Month m is row m-1; month 13 picks the year row. In May, counts below one and empty ones
        // are skipped: 3+1=4, -2 with 1 gives 1, 4+1=5, so the fifth sum is 1+1+5=7, and 0 with 1,
        // 2+1=3 and -1 with 1 give a ninth of 1+3+1=5.
        EXPECT_EQ(rows.at(size_t(c.month - 1)).values, c.expected);
    }
    // The first row is named after January and the last is the year total.
    const auto rows = desk->summary(2024);
    EXPECT_EQ(rows.front().name, QStringLiteral("Január"));
    EXPECT_EQ(rows.back().name, QStringLiteral("Év össz"));
}

TEST_F(InterlibraryTest, NewRowGetsTheNextKeyAndAStoredRowKeepsItsOwn) {
    add({{QDate(2024, 3, 1), {"1"}}, {QDate(2024, 3, 2), {"2"}}});
    // The second row's key becomes 7, so the stored keys are 1 and 7.
    db.exec(QStringLiteral("update kvkozi set id=7 where id=2"));
    desk->list(2024);
    ASSERT_EQ(store->list().rowCount(), 2);
    // The new row gets id 8, one above the highest stored key 7, and today's date from the fixture
    // clock.
    const int row = desk->add();
    store->list().setValue(row, QStringLiteral("beerk"), QStringLiteral("5"));
    ASSERT_TRUE(desk->save(row));
    EXPECT_EQ(db.scalar(QStringLiteral("select beerk from kvkozi where id=8")).toString(),
              QStringLiteral("5"));
    EXPECT_EQ(db.scalar(QStringLiteral("select datum from kvkozi where id=8")).toDate(),
              clock.today());
    store->list().setValue(1, QStringLiteral("kulder"), QStringLiteral("9"));
    // Saving an existing row updates it under its own id 7, so three rows remain in all.
    ASSERT_TRUE(desk->save(1));
    EXPECT_EQ(db.scalar(QStringLiteral("select kulder from kvkozi where id=7")).toString(),
              QStringLiteral("9"));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from kvkozi")).toInt(), 3);
    // A date that is no date is refused and nothing is stored.
    store->list().setValue(0, QStringLiteral("datum"), QStringLiteral("2024.13.40"));
    // An impossible date is refused with one error, and the row keeps its stored date of
    // 2024-03-01.
    EXPECT_FALSE(desk->save(0));
    EXPECT_EQ(dialogs.texts(QStringLiteral("error")).size(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("select datum from kvkozi where id=1")).toDate(),
              QDate(2024, 3, 1));
}

class InterlibraryWindowTest : public test::ShellTest {};

// The window lists the year's rows on opening and stores a typed row when the current cell moves
// to another row.
TEST_F(InterlibraryWindowTest, RowStoredByMovingToAnotherRowGetsItsKey) {
    test::LibraryBuilder(db).row(QStringLiteral("kvkozi"),
                                 {{QStringLiteral("id"), 4},
                                  {QStringLiteral("datum"), QDate(2024, 1, 1)},
                                  {QStringLiteral("beerk"), QStringLiteral("2")}});
    window->showGroupsForRights(QStringLiteral("11111"));
    auto *w = open<Tkvkozi>(cmd::InterLibraryLoans);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Könyvtárközi kölcsönzés"));
    auto *grid = namedChild<QTableView>(w, "grid");
    // The year's rows are there from the start, 1 January included.
    ASSERT_EQ(test::rowCount(grid), 1);
    press(w, "addButton");
    ASSERT_EQ(test::rowCount(grid), 2);
    // The new row is dated by the fixture clock and shown as year.month.day.
    EXPECT_EQ(test::cellText(grid, 1, 0), QStringLiteral("2024.03.15"));
    // Grid column 2 is the kulder column; the new row is stored under id 5, one above the stored
    // 4.
    ASSERT_TRUE(test::setCellText(grid, 1, 2, QStringLiteral("3")));
    test::setCurrentCell(grid, 0, 1);
    settle();
    EXPECT_EQ(db.scalar(QStringLiteral("select kulder from kvkozi where id=5")).toString(),
              QStringLiteral("3"));
    EXPECT_TRUE(dialogs.texts(QStringLiteral("error")).isEmpty());

    auto *summaryYear = namedChild<QSpinBox>(w, "summaryYear");
    EXPECT_EQ(summaryYear->text(), QStringLiteral("2024"));
    press(w, "summaryButton");
    auto *summary = namedChild<QTableView>(w, "summaryGrid");
    ASSERT_EQ(test::rowCount(summary), 13);
    // Summary grid column 0 holds the row name, so column 1 is the first count: January's beerk of
    // 2.
    EXPECT_EQ(test::cellText(summary, 0, 1), QStringLiteral("2"));
    EXPECT_EQ(test::cellText(summary, 2, 2), QStringLiteral("3"));
    EXPECT_EQ(test::cellText(summary, 12, 0), QStringLiteral("Év össz"));
    // Column 5 is the fifth sum, the second to fourth counts, which for the year holds March's
    // kulder of 3.
    EXPECT_EQ(test::cellText(summary, 12, 5), QStringLiteral("3"));
}

} // namespace
