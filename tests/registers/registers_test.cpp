// The registers of visitors, programmes, trainings and remote use: the lookup by barcode, the
// periods of the lists, the programme checks, the copies, the summaries and the text files.
#include "latogato.h"
#include "library_builder.h"
#include "platform_messages.h"
#include "register_desks.h"
#include "registers_messages.h"
#include "shell_fixture.h"
#include "text_file.h"

#include <QDir>
#include <QLineEdit>
#include <QTableView>

using namespace kodrix;

namespace {

// Shorthand so the date tables below read as year, month and day.
QDate day(int y, int m, int d) {
    return QDate(y, m, d);
}

// Each test starts from the database, dialog log and clock of test::DbTest, and builds its rows
// with add() or test::LibraryBuilder before opening a desk.
class RegistersTest : public test::DbTest {
protected:
    // Inserts one row under db.nextId(table), so callers never choose keys. columns is taken by
    // value, so adding "id" leaves the caller's map as it was.
    void add(const QString &table, QVariantMap columns) {
        columns.insert(QStringLiteral("id"), db.nextId(table));
        test::LibraryBuilder(db).row(table, columns);
    }
    // Reads the "datum" column of every row in list order as text. A comparison with a QStringList
    // therefore checks both which rows are listed and the order they come in.
    static QStringList dates(const db::ListEditor &rows) {
        QStringList out;
        for (int r = 0; r < rows.rowCount(); ++r)
            out.append(db::dateText(rows.value(r, QStringLiteral("datum"))));
        return out;
    }
    // Desks that write files, such as the programme and training desks, get this scratch folder as
    // their working directory.
    QString workDir() const { return test::scratchDir(); }
};

TEST_F(RegistersTest, VisitorFoundByBarcodeCountsInTheBandOfHisAgeOnceADay) {
    // Each birth date is paired with the single lszam column its visit must raise; the other five
    // columns must stay 0.
    const struct {
        QDate born;
        const char *band;
    } cases[] = {
        {day(1954, 6, 1), "lszam6"}, {day(2022, 1, 1), "lszam1"}, {day(2008, 12, 31), "lszam4"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.band);
        // Both tables and the dialog log are emptied for every case. Otherwise the one-row count
        // and the two expected messages would add up across the three cases.
        db.exec(QStringLiteral("delete from olvaso"));
        db.exec(QStringLiteral("delete from latogato"));
        dialogs.clear();
        test::LibraryBuilder(db).reader(
            {.name = QStringLiteral("Olvasó"), .barcode = QStringLiteral("V1"), .born = c.born});
        // A fresh desk per case, so nothing found in the previous case is still on its form.
        VisitorsDesk desk(db, dialogs, clock);
        // groupsOnly is false here, the same setting under which the list test shows a single
        // reader's visit.
        desk.take(
            {.year = 2024, .period = 2, .groupsOnly = false, .barcode = QStringLiteral("V1")});
        // The first find takes the reader and gives no message. The expected texts below hold only
        // the two messages from the later finds.
        desk.find();
        desk.find(); // the same reader again, before the save
        // save must be on after a reader is found; without it, the save below would store nothing
        // and the row count would be 0.
        ASSERT_TRUE(desk.view().save);
        desk.save();
        desk.find(); // and after it
        // Three finds must still give only one row dated today: the repeat before the save and the
        // find after it are refused with kVisitedToday.
        const db::Rows rows = db.select(QStringLiteral("select * from latogato"));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].date(QStringLiteral("datum")), clock.today());
        EXPECT_EQ(rows[0].text(QStringLiteral("nev")), QStringLiteral("Olvasó"));
        // Exactly the case's column is 1. For example, born 1954.06.01 gives lszam6 = 1 and lszam1
        // to lszam5 = 0.
        for (int b = 1; b <= 6; ++b) {
            const QString column = QStringLiteral("lszam%1").arg(b);
            EXPECT_EQ(rows[0].toInt(column), column == QLatin1String(c.band) ? 1 : 0) << b;
        }
        EXPECT_EQ(dialogs.texts(),
                  QStringList(2, msg::kVisitedToday.arg(QStringLiteral("Olvasó"))));
    }
    // The unknown-barcode check runs after the loop on the database the last case left behind. The
    // message names the barcode exactly as it was typed.
    VisitorsDesk desk(db, dialogs, clock);
    dialogs.clear();
    desk.take({.barcode = QStringLiteral("NINCS")});
    desk.find();
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kNoSuchVisitor.arg(QStringLiteral("NINCS"))});
}

TEST_F(RegistersTest, ListsCoverTheirPeriodsFromTheFirstToTheLastDay) {
    // Each date sits on or next to a period border: both ends of 2024, of March, and of the school
    // year 2024.09.01 to 2025.08.31. The lists must include the border days and leave out their
    // neighbours.
    for (QDate d :
         {day(2023, 12, 31), day(2024, 1, 1), day(2024, 3, 1), day(2024, 3, 31), day(2024, 8, 31),
          day(2024, 9, 1), day(2024, 12, 31), day(2025, 8, 31), day(2025, 9, 1)}) {
        // The organiser "Kiss Éva" on every programme row lets the organiser search for "Kiss"
        // find each row of the year. Each tavhaszn row has tel 1, which the year totals at the end
        // add up.
        add(QStringLiteral("programok"), {{"datum", d}, {"szervezo", "Kiss Éva"}});
        add(QStringLiteral("kepzes"), {{"datum", d}});
        add(QStringLiteral("tavhaszn"), {{"datum", d}, {"tel", "1"}});
        add(QStringLiteral("latogato"), {{"datum", d}, {"tema", "Mese"}});
    }
    // A visit with a nev and no tema. The whole-year and school-year visitor lists, taken without
    // groupsOnly, leave it out; only the March list with groupsOnly false shows it.
    add(QStringLiteral("latogato"), {{"datum", day(2024, 3, 2)}, {"nev", "Egy olvasó"}});
    // Expected lists in date order. Whole year: 2023.12.31 and 2025.08.31 fall outside 2024.
    // School year: 2024.08.31 and 2025.09.01 fall outside it.
    const QStringList wholeYear = {"2024.01.01", "2024.03.01", "2024.03.31",
                                   "2024.08.31", "2024.09.01", "2024.12.31"};
    const QStringList schoolYear = {"2024.09.01", "2024.12.31", "2025.08.31"};
    const QStringList march = {"2024.03.01", "2024.03.31"};

    ProgrammesDesk programmes(db, dialogs, clock, workDir());
    TrainingsDesk trainings(db, dialogs, clock, workDir());
    RemoteUseDesk remote(db, dialogs, clock);
    VisitorsDesk visitors(db, dialogs, clock);
    // Runs the input and list steps it is given, then reads the dates from the desk's book. All
    // four desks are read the same way through their LogDesk base.
    const auto listed = [&](LogDesk &desk, auto list) {
        list();
        return dates(desk.book().rows());
    };
    EXPECT_EQ(listed(programmes,
                     [&] {
                         // For programmes, period 0 is the whole year, 13 the school year and 3
                         // March. The visitor desk below uses 12, 13 and 2 for the same lists.
                         programmes.take({.year = 2024, .period = 0});
                         programmes.list();
                     }),
              wholeYear);
    EXPECT_EQ(listed(programmes,
                     [&] {
                         programmes.take({.year = 2024, .period = 13});
                         programmes.list();
                     }),
              schoolYear);
    EXPECT_EQ(listed(programmes,
                     [&] {
                         programmes.take({.year = 2024, .period = 3});
                         programmes.list();
                     }),
              march);
    EXPECT_EQ(listed(programmes,
                     [&] {
                         // No period is set, yet only 2024 rows come back. The search limits to
                         // the year and matches "Kiss" against the longer "Kiss Éva".
                         programmes.take({.year = 2024, .organiser = QStringLiteral("Kiss")});
                         programmes.listByOrganiser();
                     }),
              wholeYear);
    EXPECT_EQ(listed(trainings,
                     [&] {
                         trainings.take({.year = 2024});
                         trainings.list();
                     }),
              wholeYear);
    EXPECT_EQ(listed(trainings,
                     [&] {
                         trainings.take({.year = 2024, .schoolYear = true});
                         trainings.list();
                     }),
              schoolYear);
    EXPECT_EQ(listed(remote,
                     [&] {
                         // month 2 lists March, the same list as the programmes' period 3.
                         remote.take({.year = 2024, .month = 2});
                         remote.list();
                     }),
              march);
    EXPECT_EQ(listed(visitors,
                     [&] {
                         visitors.take({.year = 2024, .period = 12});
                         visitors.list();
                     }),
              wholeYear);
    EXPECT_EQ(listed(visitors,
                     [&] {
                         visitors.take({.year = 2024, .period = 13});
                         visitors.list();
                     }),
              schoolYear);
    // Without "Csak a csoportok" the single reader's visit shows too.
    EXPECT_EQ(listed(visitors,
                     [&] {
                         visitors.take({.year = 2024, .period = 2, .groupsOnly = false});
                         visitors.list();
                     }),
              QStringList({"2024.03.01", "2024.03.02", "2024.03.31"}));
    // The count follows the listed rows: the two group visits in March plus the single reader's
    // visit on 2024.03.02 make 3.
    EXPECT_EQ(visitors.view().count, QStringLiteral("3 db"));

    // Six tavhaszn rows fall in 2024, each with tel 1. The first line of the totals is therefore
    // 6, and the last line, the sum of all, is 6 as well.
    remote.take({.year = 2024});
    remote.yearTotals();
    EXPECT_EQ(remote.view().totals.split(QLatin1Char('\n')).first(), QStringLiteral("Telefon: 6"));
    EXPECT_EQ(remote.view().totals.split(QLatin1Char('\n')).last(), QStringLiteral("Összesen: 6"));
}

// Each step fixes one field, and the save then names the next thing still missing. Participants
// are checked first, then type, theme and target group; after the last edit the save goes through
// with no message.
TEST_F(RegistersTest, ProgrammeIsSavedOnlyWithTypeThemeTargetAndHeadCounts) {
    ProgrammesDesk desk(db, dialogs, clock, workDir());
    desk.add();
    // add() puts one new, unsaved row into the book; the edits and saves below all act on it.
    ASSERT_EQ(desk.book().rows().rowCount(), 1);
    const struct {
        const char *column;
        QString text;
        QString message; // what the save says after this edit; empty: saved
    } steps[] = {
        {"gyerek", QString(), msg::kParticipantsNeeded},
        {"gyerek", QStringLiteral("12"), msg::kChooseEventType},
        {"tipus", ProgrammesDesk::types().at(1), msg::kChooseEventTheme},
        {"tematika", ProgrammesDesk::themes().at(0), msg::kChooseEventTarget},
        {"celcsop", ProgrammesDesk::targetGroups().at(4), QString()},
    };
    // The dialog log is cleared before each edit, so each step sees only its own save's message.
    for (const auto &s : steps) {
        dialogs.clear();
        desk.edit(QString::fromLatin1(s.column), s.text);
        desk.save();
        EXPECT_EQ(dialogs.texts(), s.message.isEmpty() ? QStringList() : QStringList{s.message})
            << s.column;
    }
    // The row is saved only after the last step, and as the first programme it gets id 1.
    const db::Row saved = *db.selectFirst(QStringLiteral("select * from programok"));
    EXPECT_EQ(saved.toInt(QStringLiteral("id")), 1);
    EXPECT_EQ(saved.toInt(QStringLiteral("gyerek")), 12);
    // felnott was never typed, yet it is stored as 0, not left empty.
    EXPECT_EQ(saved.toInt(QStringLiteral("felnott")), 0);
    EXPECT_EQ(saved.date(QStringLiteral("datum")), clock.today());
    // A successful save turns save off until the next edit.
    EXPECT_FALSE(desk.view().save);

    // A copy keeps what describes the programme, not its head counts, and is stored at once.
    desk.edit(QStringLiteral("cim"),
              QStringLiteral("Mesedélután a könyvtárban, minden hónap első szombatján"));
    // The title edit is saved before the copy, so the copy's title comes from the stored row.
    desk.save();
    // The copy becomes id 2 and is in the table without a further save. It keeps cim and tipus,
    // while the head count gyerek is left NULL.
    desk.copy();
    const db::Row copy = *db.selectFirst(QStringLiteral("select * from programok where id=2"));
    EXPECT_EQ(copy.text(QStringLiteral("cim")),
              QStringLiteral("Mesedélután a könyvtárban, minden hónap első szombatján"));
    EXPECT_EQ(copy.text(QStringLiteral("tipus")), ProgrammesDesk::types().at(1));
    EXPECT_TRUE(copy.isNull(QStringLiteral("gyerek")));
}

TEST_F(RegistersTest, SummariesCountEachValueOfTheirList) {
    // The first programme stores this theme cut to 30 characters with "…" appended, the second
    // stores it whole. The summary by theme must count them as one value.
    const QString longTheme = ProgrammesDesk::themes().at(2); // longer than 30 characters
    add(QStringLiteral("programok"), {{"datum", day(2024, 1, 1)},
                                      {"tipus", "Kiállítás"},
                                      {"tematika", longTheme.left(30) + "…"},
                                      {"gyerek", 5},
                                      {"felnott", 1}});
    add(QStringLiteral("programok"), {{"datum", day(2024, 12, 31)},
                                      {"tipus", "Kiállítás"},
                                      {"tematika", longTheme},
                                      {"gyerek", 2},
                                      {"felnott", 3}});
    // The second "Egyéb" programme is dated 2025, so the 2024 summary counts only the first one.
    add(QStringLiteral("programok"),
        {{"datum", day(2024, 6, 1)}, {"tipus", "Egyéb"}, {"gyerek", 1}});
    add(QStringLiteral("programok"),
        {{"datum", day(2025, 1, 1)}, {"tipus", "Egyéb"}, {"gyerek", 9}});
    ProgrammesDesk desk(db, dialogs, clock, workDir());
    // attribute 1 summarises by tipus, attribute 2 by tematika.
    desk.take({.summaryYear = 2024, .attribute = 1});
    desk.summarize();
    auto rows = desk.view().summary.rows;
    // Seven rows, the total last. Kiállítás counts 2 programmes, 5+2=7 children and 1+3=4 adults.
    // The "Egyéb" row of 2024 has 1 child and an empty adult count, which becomes 0. The total is
    // 3, 8 and 4.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[1], QStringList({"Kiállítás", "2", "7", "4"}));
    EXPECT_EQ(rows[5], QStringList({"Egyéb", "1", "1", "0"}));
    EXPECT_EQ(rows[6], QStringList({"Összesen:", "3", "8", "4"}));
    desk.take({.summaryYear = 2024, .attribute = 2});
    desk.summarize();
    rows = desk.view().summary.rows;
    // Both Kiállítás rows count under the full theme (2, 7, 4). The "Egyéb" row has no tematika,
    // so the theme total stays 2, 7, 4.
    EXPECT_EQ(rows[2], QStringList({longTheme, "2", "7", "4"}));
    EXPECT_EQ(rows.back(), QStringList({"Összesen:", "2", "7", "4"}));

    // Both trainings share the target group. Each has one head count empty, so the row adds up to
    // 4 children and 6 adults, and the summary below is taken after list().
    add(QStringLiteral("kepzes"), {{"datum", day(2024, 5, 1)},
                                   {"celcsop", "Fogyatékos"},
                                   {"eloado", "Kiss Éva"},
                                   {"cim", "Tabletek"},
                                   {"gyerek", 4}});
    add(QStringLiteral("kepzes"), {{"datum", day(2024, 2, 1)},
                                   {"celcsop", "Fogyatékos"},
                                   {"cim", "Braille"},
                                   {"felnott", 6}});
    TrainingsDesk trainings(db, dialogs, clock, workDir());
    trainings.take({.year = 2024});
    trainings.list();
    trainings.summarize();
    EXPECT_EQ(trainings.view().summary.rows[3], QStringList({"Fogyatékos", "2", "4", "6"}));
    EXPECT_EQ(trainings.view().summary.rows.back(), QStringList({"Összesen:", "2", "4", "6"}));

    // The dialog is answered with a path that has no extension, and the file appears at that path
    // with ".txt" added.
    const QString path = QDir(workDir()).filePath(QStringLiteral("kepzesek"));
    dialogs.files = {path};
    trainings.saveFile();
    // The 2024.02.01 training comes first although it was added second, so the file is in date
    // order. Where eloado is set it goes before the title with ": ", and two spaces separate the
    // date from the text.
    EXPECT_EQ(readWin1250File(path + QStringLiteral(".txt")),
              QStringList({"", "2024. évi képzések", "", "2024.02.01  Braille",
                           "2024.05.01  Kiss Éva: Tabletek"}));
}

TEST_F(RegistersTest, VisitorTotalsSumTheListedHeadCounts) {
    // Only the two March visits fall in period 2. lszam2 gives 12, lszam3 gives 25 and lszam5
    // gives 2+1=3, while the April row's lszam6 9 stays out.
    add(QStringLiteral("latogato"),
        {{"datum", day(2024, 3, 4)}, {"tema", "Óvoda"}, {"lszam2", 12}, {"lszam5", 2}});
    add(QStringLiteral("latogato"),
        {{"datum", day(2024, 3, 5)}, {"tema", "Iskola"}, {"lszam3", 25}, {"lszam5", 1}});
    add(QStringLiteral("latogato"), {{"datum", day(2024, 4, 5)}, {"tema", "Klub"}, {"lszam6", 9}});
    VisitorsDesk desk(db, dialogs, clock);
    desk.take({.year = 2024, .period = 2});
    desk.list();
    desk.total();
    EXPECT_EQ(desk.view().summary.captions, VisitorsDesk::totalCaptions());
    // A single totals row with one figure per lszam column, in column order.
    EXPECT_EQ(desk.view().summary.rows,
              std::vector<QStringList>({{"0", "12", "25", "0", "3", "0"}}));
}

// The window tests use test::ShellTest, which opens windows by command and drives them through
// named child widgets.
class TlatogatoTest : public test::ShellTest {};

TEST_F(TlatogatoTest, VisitorsListedAndDeletedFromTheWindow) {
    test::LibraryBuilder(db).row(QStringLiteral("latogato"), {{"id", 1},
                                                              {"datum", day(2024, 3, 4)},
                                                              {"tema", "Óvoda"},
                                                              {"nev", "Napsugár óvoda"},
                                                              {"lszam2", 12}});
    // The window opens maximized. Pressing listButton on its page fills the grid, and the fields
    // below show the current row.
    auto *w = open<Tlatogato>(cmd::Visitors);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isMaximized());
    auto *page = namedChild<QWidget>(w, "LatogatoVisitors");
    press(page, "listButton");
    auto *grid = namedChild<QTableView>(page, "visitGrid");
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(namedChild<QLineEdit>(page, "nev")->text(), QStringLiteral("Napsugár óvoda"));
    EXPECT_EQ(namedChild<QLineEdit>(page, "datum")->text(), QStringLiteral("2024.03.04"));
    // The answer Yes is queued for the delete question, which must be the only dialog shown.
    dialogs.answers = {Dialogs::Answer::Yes};
    press(page, "deleteButton");
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from latogato")).toInt(), 0);
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kDeleteQuestion});
}

} // namespace
