// The library statistics: the day table, the yearly summaries and the readers by age, checked
// against figures counted by hand on a small library of 2024; and the window over them.
#include "library_builder.h"
#include "pdf_text.h"
#include "print_preview.h"
#include "registers_messages.h"
#include "shell_fixture.h"
#include "statistics_desk.h"
#include "statisztika.h"
#include "text_file.h"
#include "traffic_statistics.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>

using namespace kodrix;

namespace {

// Shorthand so the date tables below read as year, month and day.
QDate day(int y, int m, int d) {
    return QDate(y, m, d);
}

// The library of 2024, "today" 2024.03.15:
// - readers 1 (child) and 2 (adult) joined on 5 March, 3 (child) on 1 January, 4 (adult) on
//   31 December, 5 on 31 December 2023; readers 1 and 3 are new (regdatum);
// - reader 1 borrows twice and renews once on 5 March, reader 2 borrows on 5 and 31 March,
//   reader 3 an e-book on 1 January, reader 4 on 31 December; reader 5 on the days around the
//   year;
// - visits, programmes, trainings, internet use and searches on 5 March and at the year's ends.
void buildYear(db::Database &db) {
    // Each pastLoan in the chains below belongs to the reader added just before it, as the comment
    // above describes.
    test::LibraryBuilder lib(db);
    // A register row under the table's next key.
    const auto add = [&](const QString &table, QVariantMap columns) {
        columns.insert(QStringLiteral("id"), db.nextId(table));
        lib.row(table, columns);
    };
    // regdatum is set only for readers 1, 3 and 5.
    lib.reader({.id = 1,
                .name = QStringLiteral("Kis Panni"),
                .born = day(2015, 6, 1),
                .registered = day(2024, 3, 5),
                .more = {{"regdatum", day(2024, 3, 5)}}});
    lib.pastLoan({.date = day(2024, 3, 5), .child = true})
        .pastLoan({.date = day(2024, 3, 5), .child = true})
        .pastLoan({.date = day(2024, 3, 5), .renewal = true, .child = true});
    lib.reader({.id = 2,
                .name = QStringLiteral("Nagy Péter"),
                .born = day(1980, 2, 2),
                .registered = day(2024, 3, 5)});
    lib.pastLoan({.date = day(2024, 3, 5)}).pastLoan({.date = day(2024, 3, 31)});
    lib.reader({.id = 3,
                .name = QStringLiteral("Újév Jani"),
                .born = day(2012, 1, 1),
                .registered = day(2024, 1, 1),
                .more = {{"regdatum", day(2024, 1, 1)}}});
    lib.pastLoan({.date = day(2024, 1, 1), .type = QStringLiteral("E-könyv"), .child = true});
    lib.reader({.id = 4,
                .name = QStringLiteral("Szilveszter Ede"),
                .born = day(1950, 1, 1),
                .registered = day(2024, 12, 31)});
    lib.pastLoan({.date = day(2024, 12, 31)});
    lib.reader({.id = 5,
                .name = QStringLiteral("Régi Olga"),
                .born = day(1990, 5, 5),
                .registered = day(2023, 12, 31),
                .more = {{"regdatum", day(2023, 12, 31)}}});
    // Reader 5's loans fall on the days just before and after 2024, so no 2024 figure may include
    // them.
    lib.pastLoan({.date = day(2023, 12, 31)}).pastLoan({.date = day(2025, 1, 1)});

    const auto visit = [&](QDate d, QVariantMap more) {
        more.insert(QStringLiteral("datum"), d);
        add(QStringLiteral("latogato"), more);
    };
    visit(day(2024, 3, 5), {{"nev", "Kis Panni"}, {"lszam3", 1}});
    visit(day(2024, 3, 5),
          {{"nev", "Nyugdíjas klub"}, {"tema", "Mese"}, {"lszam5", 2}, {"lszam6", 1}});
    visit(day(2024, 3, 5), {{"nev", "Régi sor"}, {"kor", "6-14 év"}}); // counted by its age text
    visit(day(2024, 12, 31), {{"nev", "Baba"}, {"lszam1", 1}});
    // A visit in 2025, outside every period of 2024.
    visit(day(2025, 1, 1), {{"nev", "Később"}, {"lszam5", 5}});

    const auto event = [&](const char *table, QDate d, QVariant children, QVariant adults) {
        add(QString::fromLatin1(table), {{"datum", d}, {"gyerek", children}, {"felnott", adults}});
    };
    event("programok", day(2024, 3, 5), 10, 2);
    // A programme with an empty adult count, which the figures must take as 0.
    event("programok", day(2024, 3, 5), 5, QVariant());
    event("programok", day(2024, 12, 31), 1, 1);
    event("kepzes", day(2024, 3, 5), 3, 4);
    event("kepzes", day(2024, 1, 1), 0, 2);

    // Three internet rows on 5 March, two with olvkat "g" and one with "f".
    for (const char *kat : {"g", "g", "f"})
        add(QStringLiteral("internet"), {{"datum", day(2024, 3, 5)}, {"olvkat", kat}});
    add(QStringLiteral("keresstat"), {{"datum", day(2024, 3, 5)}, {"keresolv", 7}, {"kerkt", 3}});
    // A negative search count on 6 March; the day table shows 0 for it, and the yearly figure adds
    // nothing for it.
    add(QStringLiteral("keresstat"), {{"datum", day(2024, 3, 6)}, {"keresolv", -1}});
    add(QStringLiteral("keresstat"), {{"datum", day(2024, 12, 31)}, {"keresolv", 1}, {"kerkt", 1}});
}

// Collects the figure of each statistics line in order, so a whole summary column is compared in
// one list.
QStringList figures(const std::vector<StatsLine> &lines) {
    QStringList out;
    for (const StatsLine &l : lines)
        out.append(l.figure);
    return out;
}

// stats is constructed before SetUp fills the database, and the tests still see the year's rows,
// so it reads the database at each call.
class StatisticsTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        buildYear(db);
    }
    TrafficStatistics stats{db};
};

// Leap and common Februaries, a 30-day and a 31-day month: last is always the month's final day.
TEST(StatsPeriodTest, MonthsEndOnTheirLastDay) {
    const struct {
        int year, month, days;
    } cases[] = {{2024, 2, 29}, {2023, 2, 28}, {2024, 4, 30}, {2024, 12, 31}};
    for (const auto &c : cases) {
        const StatsPeriod p = StatsPeriod::month(c.year, c.month);
        EXPECT_EQ(p.first, day(c.year, c.month, 1));
        EXPECT_EQ(p.last, day(c.year, c.month, c.days)) << c.year << "." << c.month;
    }
}

// The day table has one row per day of the month, and the first figure is the day's number.
TEST_F(StatisticsTest, DayTableCountsEachDayOfTheMonth) {
    const auto rows = stats.dayTable(2024, 3, clock.today());
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(TrafficStatistics::dayCaptions().size(), 22);
    // Reader 1 borrows twice and renews once: one borrower, two loans, one renewal.
    EXPECT_EQ(rows[4], QStringList({"5", "1", "1",  "2", "1", "1", "0", "1", "1", "1", "2",
                                    "3", "2", "15", "2", "1", "3", "4", "2", "1", "7", "3"}));
    QStringList sixth(22, QStringLiteral("0"));
    sixth[0] = QStringLiteral("6"); // a search count below 0 counts 0
    EXPECT_EQ(rows[5], sixth);
    // The only row of 31 March is reader 2's second loan, so apart from the day number, just two
    // figures are 1.
    QStringList last(22, QStringLiteral("0"));
    last[0] = QStringLiteral("31");
    last[2] = last[4] = QStringLiteral("1");
    EXPECT_EQ(rows[30], last);

    // The row count follows the month's length, leap February included.
    EXPECT_EQ(stats.dayTable(2024, 2, clock.today()).size(), 29u);
    EXPECT_EQ(stats.dayTable(2023, 2, clock.today()).size(), 28u);
    EXPECT_EQ(stats.dayTable(2024, 4, clock.today()).size(), 30u);
}

TEST_F(StatisticsTest, YearlyTrafficCountsFromTheFirstToTheLastDay) {
    // The last two figures, 8 and 4, are 7+1 and 3+1 from the searches of 5 March and 31 December;
    // the -1 of 6 March adds nothing. The first figure, 2, counts the two child borrowers of 2024,
    // readers 1 and 3.
    const auto lines = stats.yearlyTraffic(2024, clock.today());
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines.front().label, QStringLiteral("14 éven aluli kölcsönzők száma:"));
    EXPECT_EQ(lines.back().label, QStringLiteral("A Kodrixben keresések száma / könyvtárosok:"));
    EXPECT_EQ(figures(lines),
              QStringList({"2", "2", "3",  "3", "1", "0", "2", "2", "2", "0", "3",
                           "3", "3", "16", "3", "2", "3", "6", "2", "1", "8", "4"}));
}

TEST_F(StatisticsTest, UseSummaryOfTheYearAndItsHalves) {
    // The first figure counts the readers who joined in the period: 4 in 2024 (readers 1 to 4), 3
    // up to 5 March and 1 on 31 December. Index 13 is the e-book loan of 1 January, so it is 1, 1
    // and 0 for year, first half and second half. The empty entries are lines with no figure.
    const struct {
        StatsPeriod period;
        QStringList expected;
    } cases[] = {
        {StatsPeriod::year(2024),
         {"4", "2", "0", "0", "1", "0", "1", "", "4", "3", "", "7", "4", "1", "12", "4"}},
        {StatsPeriod::firstHalf(2024),
         {"3", "2", "0", "0", "1", "0", "0", "", "3", "3", "", "6", "4", "1", "10", "3"}},
        {StatsPeriod::secondHalf(2024),
         {"1", "0", "0", "0", "0", "0", "1", "", "1", "0", "", "1", "0", "0", "2", "1"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(figures(stats.useSummary(c.period, clock.today())), c.expected)
            << db::dateText(c.period.first).toStdString();
}

// Ages are measured in 365-day years. The six readers, 14*365-1 days old and then exactly on each
// border, must each land in a different band: 1 in each of the six bands, 6 in all.
TEST_F(StatisticsTest, AReaderBornOnABandBorderCountsInTheBandAboveIt) {
    db.exec(QStringLiteral("delete from olvaso"));
    test::LibraryBuilder lib(db);
    const QDate today = clock.today();
    // One reader a day younger than 14 years of 365 days, then one on each border.
    for (int days : {14 * 365 - 1, 14 * 365, 18 * 365, 30 * 365, 55 * 365, 65 * 365})
        lib.reader({.name = QStringLiteral("Határ %1").arg(days),
                    .born = today.addDays(-days),
                    .registered = day(2024, 2, 1)});
    const auto lines = stats.useSummary(StatsPeriod::year(2024), today);
    EXPECT_EQ(figures(lines).mid(0, 7), QStringList({"6", "1", "1", "1", "1", "1", "1"}));
}

TEST_F(StatisticsTest, ReadersByAgeIncludeBothBirthdaysOfToday) {
    db.exec(QStringLiteral("delete from olvaso"));
    test::LibraryBuilder lib(db);
    // With today 2024.03.15, a reader counts for ages 14 to 18 when born between 2006.03.15 and
    // 2010.03.15, both days included. So 2006.03.14 and 2010.03.16 stay out, and 2 of the four
    // joined by 29 February.
    for (QDate born : {day(2006, 3, 15), day(2010, 3, 15), day(2010, 3, 16), day(2006, 3, 14)})
        lib.reader({.name = db::dateText(born), .born = born, .registered = day(2024, 1, 10)});
    lib.reader(
        {.name = QStringLiteral("Később"), .born = day(2008, 1, 1), .registered = day(2024, 3, 1)});
    EXPECT_EQ(stats.readersByAge(14, 18, day(2024, 1, 1), day(2024, 2, 29), clock.today()), 2);
    // "Később" joined on 1 March, so moving the end of the joining range to that day adds them:
    // the end day is included.
    EXPECT_EQ(stats.readersByAge(14, 18, day(2024, 1, 1), day(2024, 3, 1), clock.today()), 3);

    // On 29 February a year without it takes 28 February.
    lib.reader({.name = QStringLiteral("Szökőnapos"),
                .born = day(2023, 2, 28),
                .registered = day(2024, 1, 10)});
    // With today 2024.02.29, one year back is 2023.02.28, so the reader born that day counts as 1
    // year old. The other readers are older than 1, so only this one counts.
    EXPECT_EQ(stats.readersByAge(1, 1, day(2024, 1, 1), day(2024, 12, 31), day(2024, 2, 29)), 1);
}

class StatisticsDeskTest : public StatisticsTest {
protected:
    // The desk works on the database that buildYear filled and writes its files to the scratch
    // folder.
    StatisticsDesk desk{db, dialogs, clock, test::scratchDir()};
};

TEST_F(StatisticsDeskTest, SavedSummaryStartsWithTheYearAndTheCaptions) {
    const QString path = QDir(test::scratchDir()).filePath(QStringLiteral("statisztika"));
    dialogs.files = {path};
    // half 1 is the first half. Its first figure is 3, the readers who joined from 1 January to 5
    // March, and "Beiratk. össz::" shows it in the file.
    desk.take({.useYear = 2024, .half = 1});
    desk.listUse();
    desk.saveUse();
    // Written with ".txt" added to the chosen path. The file opens with a blank line, the year's
    // heading, a blank line and the caption line; then each label and its figure follow, two
    // spaces apart.
    const auto lines = readWin1250File(path + QStringLiteral(".txt"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->mid(0, 6), QStringList({"", "2024. évi statisztika", "", "Megnevezés:  db",
                                             "Beiratk. össz::  3", "ebből <14::  2"}));
    EXPECT_TRUE(dialogs.texts(QStringLiteral("error")).isEmpty());
}

TEST_F(StatisticsDeskTest, ReadersCountRefusesWhatIsNotAnAgeOrADate) {
    // Each input breaks one rule: a missing age, an age that is not a number, youngest above
    // oldest, an impossible date (2024.02.30) and a missing date. The refusal must name it and put
    // the focus on that field.
    const struct {
        StatisticsInput typed;
        QString message;
        StatisticsDesk::Focus focus;
    } cases[] = {
        {{.youngest = "", .oldest = "18", .joinedFrom = "2024.01.01", .joinedTo = "2024.12.31"},
         msg::kStatsAgeNeeded,
         StatisticsDesk::Focus::Youngest},
        {{.youngest = "14", .oldest = "x", .joinedFrom = "2024.01.01", .joinedTo = "2024.12.31"},
         msg::kStatsAgeNeeded,
         StatisticsDesk::Focus::Oldest},
        {{.youngest = "20", .oldest = "18", .joinedFrom = "2024.01.01", .joinedTo = "2024.12.31"},
         msg::kStatsAgeOrder,
         StatisticsDesk::Focus::Youngest},
        {{.youngest = "14", .oldest = "18", .joinedFrom = "2024.02.30", .joinedTo = "2024.12.31"},
         msg::kStatsDateNeeded,
         StatisticsDesk::Focus::JoinedFrom},
        {{.youngest = "14", .oldest = "18", .joinedFrom = "2024.01.01", .joinedTo = ""},
         msg::kStatsDateNeeded,
         StatisticsDesk::Focus::JoinedTo},
    };
    for (const auto &c : cases) {
        dialogs.clear();
        desk.take(c.typed);
        desk.countReaders();
        EXPECT_EQ(dialogs.texts(), QStringList{c.message}) << c.message.toStdString();
        EXPECT_EQ(desk.view().focus, c.focus) << c.message.toStdString();
        // A refused count leaves the result at "0 db".
        EXPECT_EQ(desk.view().readerCount, QStringLiteral("0 db"));
    }
}

class TstatisztikaTest : public test::ShellTest {
protected:
    // The window is opened only after buildYear, so its lists read the filled library.
    void SetUp() override {
        ShellTest::SetUp();
        buildYear(db);
        w = open<Tstatisztika>(cmd::Statistics);
        ASSERT_TRUE(w);
    }
    template <typename T> T *field(const char *name) const { return namedChild<T>(w, name); }
    Tstatisztika *w = nullptr;
};

// Nothing is listed when the window opens, so the grid is empty and printing is off. Combo index 2
// lists the same 31 days as dayTable(2024, 3).
TEST_F(TstatisztikaTest, DayTablePrintsInLandscapeUnderItsCaptions) {
    EXPECT_TRUE(w->isMaximized());
    EXPECT_EQ(field<QSpinBox>("dayYear")->value(), 2024);
    EXPECT_EQ(field<QTableView>("dayGrid")->model()->rowCount(), 0);
    EXPECT_FALSE(field<QPushButton>("printDaysButton")->isEnabled());
    field<QComboBox>("monthCombo")->setCurrentIndex(2);
    press(w, "listDaysButton");
    const QAbstractItemModel *grid = field<QTableView>("dayGrid")->model();
    ASSERT_EQ(grid->rowCount(), 31);
    EXPECT_EQ(grid->headerData(1, Qt::Horizontal).toString(), QStringLiteral("KöGy"));
    // Row 4 is 5 March, and column 3 shows the same "2" as rows[4][3] of the day table.
    EXPECT_EQ(grid->index(4, 3).data().toString(), QStringLiteral("2"));
    EXPECT_TRUE(field<QLabel>("legend")->text().startsWith(QStringLiteral("JELMAGYARÁZAT")));

    const test::ShownPreview shown = test::previewOf([&] { press(w, "printDaysButton"); });
    EXPECT_TRUE(shown.landscape);
    EXPECT_GE(shown.pages, 1);

    QStringList header = TrafficStatistics::dayCaptions();
    // The desk's month 2 is the same month as the combo's index 2. The PDF must carry the year and
    // month in its title and every caption of the day table.
    StatisticsDesk desk(db, dialogs, clock, test::scratchDir());
    desk.take({.dayYear = 2024, .month = 2});
    desk.listDays();
    const QString pdf = QDir(test::scratchDir()).filePath(QStringLiteral("napi.pdf"));
    ASSERT_TRUE(report::writePdf(desk.dayPrintout(), pdf));
    const test::PdfText printed = test::readPdf(pdf);
    EXPECT_TRUE(printed.all().contains(QStringLiteral("Statisztika 2024. Március")));
    for (const QString &caption : header)
        EXPECT_TRUE(printed.all().contains(caption)) << caption.toStdString();
}

TEST_F(TstatisztikaTest, YearlySummariesAndReadersCountFromTheWindow) {
    field<QTabWidget>("pages")->setCurrentIndex(1);
    // 22 traffic lines and 16 use lines, the same counts as yearlyTraffic and useSummary give.
    press(w, "listTrafficButton");
    EXPECT_EQ(field<QTableView>("trafficGrid")->model()->rowCount(), 22);
    press(w, "listUseButton");
    const QAbstractItemModel *use = field<QTableView>("useGrid")->model();
    ASSERT_EQ(use->rowCount(), 16);
    EXPECT_EQ(use->index(13, 1).data().toString(), QStringLiteral("1")); // the e-book loan
    const test::ShownPreview shown = test::previewOf([&] { press(w, "printTrafficButton"); });
    EXPECT_GE(shown.pages, 1);

    field<QTabWidget>("pages")->setCurrentIndex(2);
    // Ages 0 to 99, joined in 2024: readers 1 to 4 count and reader 5, who joined in 2023, does
    // not, so the result is "4 db" with no dialog.
    for (const auto &[name, text] : {std::pair{"youngest", "0"},
                                     {"oldest", "99"},
                                     {"joinedFrom", "2024.01.01"},
                                     {"joinedTo", "2024.12.31"}})
        typeText(field<QLineEdit>(name), QString::fromUtf8(text));
    press(w, "countButton");
    EXPECT_EQ(field<QLabel>("readerCount")->text(), QStringLiteral("4 db"));
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

} // namespace
