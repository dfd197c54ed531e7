// The expenses register: numbering within the year, totals, the text list and the printout,
// and the window's grid.
#include "expenses_desk.h"
#include "expenses_store.h"
#include "expenses_window.h"
#include "grid_cells.h"
#include "library_builder.h"
#include "pdf_text.h"
#include "shell_fixture.h"
#include "text_file.h"

#include <QDir>
#include <QSpinBox>

using namespace kodrix;

namespace {

// One row for the kiadas table; sorszam is a QVariant so a case can leave the number null, and
// amounts holds any further columns by name.
struct Invoice {
    QDate datum;
    QVariant sorszam;
    QVariantMap amounts = {};
};

// Each test gets its own work directory named after the test, so a text list or PDF left by one
// test is never read by another.
class ExpensesTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        workDir =
            test::scratchDir() + QStringLiteral("/expenses-") +
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir().mkpath(workDir);
        store = std::make_unique<ExpenseStore>(db);
        // The desk works on the store's list and writes its text list into workDir, as
        // kiadasok.txt.
        desk = std::make_unique<ExpensesDesk>(*store, dialogs, clock, workDir);
    }
    // Inserts the invoices with ids 1, 2, 3 and so on; lastId is never reset, so ids keep rising
    // across calls and across the cases of one test. The amounts are copied first, so id, datum
    // and sorszam override keys of the same name.
    void add(const QList<Invoice> &invoices) {
        test::LibraryBuilder b(db);
        for (const Invoice &i : invoices) {
            QVariantMap row = i.amounts;
            row.insert(QStringLiteral("id"), ++lastId);
            row.insert(QStringLiteral("datum"), i.datum);
            row.insert(QStringLiteral("sorszam"), i.sorszam);
            b.row(QStringLiteral("kiadas"), row);
        }
    }
    qint64 lastId = 0;
    QString workDir;
    std::unique_ptr<ExpenseStore> store;
    std::unique_ptr<ExpensesDesk> desk;
};

// nextNumber(year) gives the highest number above zero among that year's invoices plus one, or 1
// when there is none: seven numbered 1 to 7 give 8, and a year holding only 0 and -3 gives 1.
TEST_F(ExpensesTest, NewInvoiceIsNumberedWithinTheYearChosen) {
    struct Case {
        const char *name;
        QList<Invoice> invoices;
        int year;
        qint64 expected;
    };
    const QList<Case> cases = {
        {"seven in the year",
         {{QDate(2024, 2, 1), 1},
          {QDate(2024, 2, 2), 2},
          {QDate(2024, 3, 1), 3},
          {QDate(2024, 3, 2), 4},
          {QDate(2024, 3, 3), 5},
          {QDate(2024, 3, 4), 6},
          {QDate(2024, 3, 5), 7}},
         2024,
         8},
        {"none in the year", {{QDate(2023, 6, 1), 12}}, 2024, 1},
        // The numbers are stored as text: 10 is greater than 9 all the same.
        {"ten after nine", {{QDate(2024, 2, 1), 9}, {QDate(2024, 2, 2), 10}}, 2024, 11},
        // 1 January belongs to its year; 31 December of the year before does not.
        {"first of January",
         {{QDate(2023, 12, 31), 40}, {QDate(2024, 1, 1), 3}, {QDate(2025, 1, 1), 70}},
         2024,
         4},
        {"the year chosen, not today's", {{QDate(2024, 5, 1), 5}, {QDate(2022, 5, 1), 2}}, 2022, 3},
        {"only numbers of 0 or less", {{QDate(2024, 2, 1), 0}, {QDate(2024, 2, 2), -3}}, 2024, 1},
        {"no number", {{QDate(2024, 2, 1), QVariant()}}, 2024, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty table, so rows of one case never affect the next.
        db.exec(QStringLiteral("delete from kiadas"));
        add(c.invoices);
        // For "first of January" only the 2024 row, number 3, counts, so 4 is expected and the 40
        // of 2023 and the 70 of 2025 are ignored; for "the year chosen" 2022's 2 gives 3 although
        // 2024 holds 5.
        EXPECT_EQ(desk->nextNumber(c.year), c.expected);
    }
}

TEST_F(ExpensesTest, NewRowIsDatedTodayKeyedAndStoredWithItsNumber) {
    add({{QDate(2023, 12, 31), 1},
         {QDate(2024, 1, 1), 1},
         {QDate(2024, 2, 1), 2},
         {QDate(2025, 1, 5), 1}});
    // The new row gets id 5, one above the highest stored id 4 even though that row belongs to
    // 2025, and is stored with number 3, one above 2024's highest 2.
    const int row = desk->add(2024);
    db::ListEditor &list = store->list();
    // The list shows every invoice from the year on, and the new row last.
    ASSERT_EQ(list.rowCount(), 4);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(list.value(row, QStringLiteral("id")).toLongLong(), 5);
    EXPECT_EQ(list.value(row, QStringLiteral("datum")).toDate(), clock.today());
    list.setValue(row, QStringLiteral("szallito"), QStringLiteral("Könyvház Kft."));
    // The amount is typed as text; the stored konyv reads back as the number 12500.
    list.setValue(row, QStringLiteral("konyv"), QStringLiteral("12500"));
    ASSERT_TRUE(desk->save(row));
    const db::Rows stored = db.select(QStringLiteral("select * from kiadas where id=5"));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.front().text(QStringLiteral("sorszam")).toInt(), 3);
    EXPECT_EQ(stored.front().text(QStringLiteral("szallito")), QStringLiteral("Könyvház Kft."));
    EXPECT_EQ(stored.front().toLongLong(QStringLiteral("konyv")), 12500);
    EXPECT_EQ(stored.front().date(QStringLiteral("datum")), clock.today());
    // The saved row now counts, so the next number in 2024 is 4.
    EXPECT_EQ(desk->nextNumber(2024), 4);
}

TEST_F(ExpensesTest, ListOfAYearHoldsItsFirstAndLastDay) {
    add({{QDate(2023, 12, 31), 1},
         {QDate(2024, 1, 1), 1},
         {QDate(2024, 12, 31), 2},
         {QDate(2025, 1, 1), 1}});
    // list(year) keeps 2024-01-01 and 2024-12-31 and drops the days on either side of them.
    desk->list(2024);
    ASSERT_EQ(store->list().rowCount(), 2);
    EXPECT_EQ(store->list().value(0, QStringLiteral("datum")).toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(store->list().value(1, QStringLiteral("datum")).toDate(), QDate(2024, 12, 31));
}

TEST_F(ExpensesTest, TotalsSkipAmountsBelowOneAndDoNotWrap) {
    // Amounts below 1 are left out of each sum: konyv gives 100 from 100, -20 and 0, and akonyv
    // gives 5 from 0, 5 and -5.
    auto amounts = [](int konyv, int av, int ossz, int akonyv) {
        return QVariantMap{{QStringLiteral("konyv"), konyv},
                           {QStringLiteral("av"), av},
                           {QStringLiteral("ossz"), ossz},
                           {QStringLiteral("akonyv"), akonyv}};
    };
    add({{QDate(2024, 2, 1), 1, amounts(100, 40000, 40100, 0)},
         {QDate(2024, 2, 2), 2, amounts(-20, 40000, 39980, 5)},
         {QDate(2024, 2, 3), 3, amounts(0, 2000000000, 2000000000, -5)}});
    desk->list(2024);
    // totals() stays empty until computeTotals runs, even after the list is filled.
    EXPECT_FALSE(desk->totals());
    desk->computeTotals();
    ASSERT_TRUE(desk->totals());
    // av sums to 40000 + 40000 + 2000000000 = 2000080000 and ossz to 2000080080; the sixth value,
    // 2000080100, equals the first two added together.
    const ExpenseTotals expected = {100,        2000080000, 0, 0, 0, 2000080100,
                                    2000080080, 5,          0, 0, 0, 0};
    EXPECT_EQ(*desk->totals(), expected);
}

TEST_F(ExpensesTest, TextListIsWrittenWholeAndNamesItsPath) {
    add({{QDate(2024, 2, 1),
          1,
          {{QStringLiteral("szallito"), QStringLiteral("Pécsi Könyvesbolt")},
           {QStringLiteral("konyv"), 1200},
           {QStringLiteral("av"), 300},
           {QStringLiteral("hangzo"), -5},
           {QStringLiteral("ekonyv"), 80}}},
         {QDate(2024, 3, 9), 2, {{QStringLiteral("mmedia"), 70000}}}});
    // A file of an earlier save is replaced whole.
    QFile old(workDir + QStringLiteral("/kiadasok.txt"));
    // Fifty old lines are written first, so a shorter new file would leave old lines behind if it
    // were not replaced whole.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray("régi sor\r\n").repeated(50));
    old.close();
    desk->list(2024);
    desk->saveText();
    // Read back as Windows-1250 text; before computeTotals the totals line carries only its
    // labels.
    const auto before = readWin1250File(workDir + QStringLiteral("/kiadasok.txt"));
    ASSERT_TRUE(before);
    EXPECT_EQ(before->value(5), QStringLiteral("Összesen: Könyv: AV:  Mmédia:  Hg:  Ekönyv: "));
    desk->computeTotals();
    // Clearing the recorded dialogs leaves only the second save's message to check.
    dialogs.clear();
    desk->saveText();
    const QString path = workDir + QStringLiteral("/kiadasok.txt");
    const auto lines = readWin1250File(path);
    ASSERT_TRUE(lines);
    // Amounts below one are left off the row line and count as 0: hangzo -5 does not appear on the
    // first row and the totals show Hg: 0.
    const QStringList expected = {
        QString(),
        QString(),
        QStringLiteral("          Megrendelés lista"),
        QStringLiteral("2024.02.01 1.  Pécsi Könyvesbolt  Könyv: 1200  AV 300  Ekönyv: 80"),
        QStringLiteral("2024.03.09 2.   Mmédia: 70000"),
        QStringLiteral("Összesen: Könyv:1200 AV: 300 Mmédia: 70000 Hg: 0 Ekönyv: 80")};
    EXPECT_EQ(*lines, expected);
    EXPECT_EQ(dialogs.texts(QStringLiteral("message")),
              QStringList{QStringLiteral("Az adatok a \"") + path +
                          QStringLiteral(" file-ban találhatók!")});
}

// The printout is laid out in landscape; its totals line sums konyv to 50000 + 30000 = 80000.
TEST_F(ExpensesTest, PrintoutListsTheRowsAndTheirSumsInLandscape) {
    add({{QDate(2024, 2, 1),
          1,
          {{QStringLiteral("szallito"), QStringLiteral("Libri")},
           {QStringLiteral("konyv"), 50000},
           {QStringLiteral("ossz"), 50000}}},
         {QDate(2024, 2, 5),
          2,
          {{QStringLiteral("szallito"), QStringLiteral("Líra")},
           {QStringLiteral("konyv"), 30000},
           {QStringLiteral("ossz"), 30000},
           {QStringLiteral("gynyt"), QStringLiteral("GY-12")}}}});
    desk->list(2024);
    const QString pdf = workDir + QStringLiteral("/kiadas.pdf");
    ASSERT_TRUE(report::writePdf(desk->printout(), pdf));
    const test::PdfText text = test::readPdf(pdf);
    EXPECT_TRUE(text.landscape());
    const QString all = text.all();
    EXPECT_TRUE(all.contains(QStringLiteral("Dokumentum beszerzések számlanyilvántartása")));
    EXPECT_TRUE(all.contains(QStringLiteral("2024.02.05"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("GY-12")));
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("Összesen:\\s+80000\\s+0"))))
        << all.toStdString();
    // An empty list prints too.
    desk->list(2030);
    // A year with no rows still yields a printout with its totals line.
    ASSERT_TRUE(report::writePdf(desk->printout(), pdf));
    EXPECT_TRUE(test::readPdf(pdf).all().contains(QStringLiteral("Összesen:")));
}

class ExpensesWindowTest : public test::ShellTest {};

// Rows typed into the grid reach the database when the current cell moves to another row.
TEST_F(ExpensesWindowTest, RowTypedIntoTheGridIsStoredOnLeavingIt) {
    window->showGroupsForRights(QStringLiteral("11111"));
    auto *w = open<Tkiadas>(cmd::Expenses);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Dokumentum beszerzések számla- és kiadásnyilvántartása"));
    auto *year = namedChild<QSpinBox>(w, "year");
    // The year box starts at 2024 and shows it as plain digits, with no group separator.
    EXPECT_EQ(year->value(), 2024);
    EXPECT_EQ(year->text(), QStringLiteral("2024"));
    auto *grid = namedChild<QTableView>(w, "grid");
    press(w, "addButton");
    press(w, "addButton");
    ASSERT_EQ(test::rowCount(grid), 2);
    // The second row added shows number 2 in column 1.
    EXPECT_EQ(test::cellText(grid, 1, 1), QStringLiteral("2"));
    ASSERT_TRUE(test::setCellText(grid, 1, 2, QStringLiteral("Alexandra")));
    ASSERT_TRUE(test::setCellText(grid, 1, 4, QStringLiteral("4500")));
    // Moving to row 0 stores row 1, with Alexandra as szallito and 4500 as konyv.
    test::setCurrentCell(grid, 0, 2);
    settle();
    EXPECT_EQ(
        db.scalar(QStringLiteral("select konyv from kiadas where szallito='Alexandra'")).toInt(),
        4500);
    press(w, "totalsButton");
    auto *totals = namedChild<QTableView>(w, "totalsGrid");
    // The totals grid's sixth header is "Dok össz." and its first cell holds the one stored
    // amount.
    EXPECT_EQ(test::headerText(totals, 5), QStringLiteral("Dok össz."));
    EXPECT_EQ(test::cellText(totals, 0, 0), QStringLiteral("4500"));
    // Deleting asks nothing.
    test::setCurrentCell(grid, 1, 2);
    press(w, "deleteButton");
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // One row remains after deleting row 1, so the first row added was stored as well.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from kiadas")).toInt(), 1);
}

} // namespace
