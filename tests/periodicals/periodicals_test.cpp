// The periodical records and the cardex without the window: the searchable titles a save
// writes, paging, subscriptions, checking in issues and the lists' numbers.
#include "cardex_desk.h"
#include "library_builder.h"
#include "periodical_list_desk.h"
#include "record_desk.h"
#include "subscription_desk.h"
#include "test_database.h"
#include "title_index.h"

using namespace kodrix;
using namespace kodrix::periodicals;

namespace {

// One titleIndex case: the two #-separated fields given, and the titles expected after the main
// title.
struct TitleCase {
    QString melleklap;
    QString folyt;
    QStringList titles; // after the main title "Fő"
};

TEST(TitleIndex, SplitsSupplementsAndContinuations) {
    // Parts are split on "#"; a "[" is dropped at the start of the field but kept after a
    // separator; one-letter parts, repeats, empty parts and a part equal to the main title are
    // left out; a long part is cut to 30 characters, as the "címe, " case shows; "A" and "Z" are
    // both single letters, so nothing is added.
    const std::vector<TitleCase> cases = {
        {"Alpha#Beta#Gamma", "", {"Alpha", "Beta", "Gamma"}},
        {"Alpha# [Beta", "", {"Alpha", " [Beta"}},
        {"[Alpha#Beta", "", {"Alpha", "Beta"}},
        {"Alpha#B#Gamma", "", {"Alpha", "Gamma"}},
        {"Alpha#Alpha#Beta", "", {"Alpha", "Beta"}},
        {"", "#Egy#Kettő", {"Egy", "Kettő"}},
        {"Fő#Más", "", {"Más"}},
        {"Nagyon hosszú melléklap címe, amely túl hosszú", "", {"Nagyon hosszú melléklap címe, "}},
        {"A#", "Z", {}},
    };
    for (const TitleCase &c : cases) {
        TitleFields f;
        f.fc = QStringLiteral("Fő");
        f.melleklap = c.melleklap;
        f.folyt = c.folyt;
        EXPECT_EQ(titleIndex(f), QStringList{"Fő"} + c.titles) << c.melleklap.toStdString();
    }
    // TitleFields is filled in declaration order; the index keeps that order, splitting the two
    // #-separated fields into their parts.
    TitleFields all{"Fő", "Al", "M1#M2", "Előző", "F1#F2", "Párh", "Párh al"};
    EXPECT_EQ(titleIndex(all),
              QStringList({"Fő", "Al", "M1", "M2", "Előző", "F1", "F2", "Párh", "Párh al"}));
}

TEST(TitleIndex, MissingNumbersAndOverview) {
    // Gaps are found between the smallest and largest numbers in any input order; 0 is not taken
    // as the low end, so with 2 and 5 the gaps are 3 and 4 and 1 is not reported.
    EXPECT_EQ(missingNumbers({1, 2, 4, 5}), std::vector<int>{3});
    EXPECT_EQ(missingNumbers({5, 2, 0}), std::vector<int>({3, 4}));
    EXPECT_TRUE(missingNumbers({}).empty());
    // The chart is 15 rows of 25 numbers: n goes to row (n-1)/25 and column (n-1)%25, so 375 lands
    // at (14, 24), while 376 and 0 fall outside at (-1, -1).
    const std::vector<std::pair<int, std::pair<int, int>>> cells = {
        {1, {0, 0}}, {25, {0, 24}}, {26, {1, 0}}, {375, {14, 24}}, {376, {-1, -1}}, {0, {-1, -1}}};
    for (const auto &[n, at] : cells) {
        EXPECT_EQ(overviewCell(n).row, at.first) << n;
        EXPECT_EQ(overviewCell(n).column, at.second) << n;
    }
    EXPECT_EQ(overviewCells({26}).at(1).at(0), QStringLiteral("26"));
}

// Database fixture with the same context as the article tests and helpers that insert periodicals,
// subscriptions and issues directly.
class PeriodicalsTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        ctx.emplace(PeriodicalsContext{db,
                                       dialogs,
                                       clock.today(),
                                       QStringLiteral("Kiss Éva"),
                                       QStringLiteral("Ft"),
                                       test::scratchDir(),
                                       {}});
    }
    // The extra columns come in more; id and fc are inserted last, so they override any value
    // given there.
    void periodical(qint64 id, const QString &fc, QVariantMap more = {}) {
        more.insert(QStringLiteral("id"), id);
        more.insert(QStringLiteral("fc"), fc);
        test::LibraryBuilder(db).row(QStringLiteral("periodika"), more);
    }
    void subscription(qint64 id, qint64 periodical,
                      const QString &place = QStringLiteral("Olvasóterem")) {
        test::LibraryBuilder(db).row(QStringLiteral("pelofiz"),
                                     {{"id", id}, {"ujsagid", periodical}, {"lhely", place}});
    }
    void issue(qint64 id, qint64 periodical, qint64 sub, int year, int number,
               QVariantMap more = {}) {
        more.insert("id", id);
        more.insert("ujsagid", periodical);
        more.insert("elofizid", sub);
        more.insert("ev", year);
        more.insert("szam1", number);
        test::LibraryBuilder(db).row(QStringLiteral("pcardex"), more);
    }
    // The searchable titles of one periodical in sorszam order.
    QStringList indexOf(qint64 id) {
        QStringList out;
        for (const db::Row &r :
             db.select(QStringLiteral("select cim from pcim where id=:id order by sorszam"),
                       {{"id", id}}))
            out.append(r.text("cim"));
        return out;
    }
    std::optional<PeriodicalsContext> ctx;
};

TEST_F(PeriodicalsTest, SavingWritesTheRecordItsTitlesAndEditorsAgainEachTime) {
    RecordDesk desk(*ctx);
    desk.newPeriodical();
    // A new record takes its pnem from the context's currency, and the count shows no records yet.
    EXPECT_EQ(desk.view().fields.value("pnem"), QStringLiteral("Ft"));
    EXPECT_EQ(desk.view().count, QStringLiteral("0 db"));
    RecordInput in;
    in.fields = desk.view().fields;
    in.fields.insert("nyilvkod", "F");
    in.fields.insert("nyilvszam", "12");
    in.fields.insert("fc", "Világgazdaság");
    in.fields.insert("melleklap", "Alpha#Alpha#Beta");
    in.fields.insert("szer", "Kovács Pál # Szabó Éva");
    // The price uses a decimal comma and is stored as 1200.5; the repeated supplement part is
    // indexed once; each editor in szer becomes its own pszerzo row with the spaces trimmed.
    in.fields.insert("elofizar", "1200,50");
    desk.take(in);
    desk.save();
    const RecordView v = desk.view();
    EXPECT_EQ(v.count, QStringLiteral("1 db"));
    // Saving is disabled right after a save until pauseOver() is called.
    EXPECT_FALSE(v.commands.save); // the pause after a save
    EXPECT_EQ(v.id, QStringLiteral("1"));
    EXPECT_EQ(v.catalogued, QStringLiteral("Kiss Éva 2024.03.15"));
    EXPECT_EQ(db.scalar("select elofizar from periodika where id=1").toDouble(), 1200.5);
    EXPECT_EQ(indexOf(1), QStringList({"Világgazdaság", "Alpha", "Beta"}));
    EXPECT_EQ(
        db.scalar(
              "select count(*) from pszerzo where id=1 and szerzo in ('Kovács Pál','Szabó Éva')")
            .toInt(),
        2);

    desk.pauseOver();
    // The second save starts from the saved fields, adds ac and saves again: the index is
    // rewritten with ac second, so nothing is doubled, and the record is updated rather than
    // added.
    in.fields = v.fields;
    in.fields.insert("ac", "Napilap");
    desk.take(in);
    desk.save();
    EXPECT_EQ(indexOf(1), QStringList({"Világgazdaság", "Napilap", "Alpha", "Beta"}));
    EXPECT_EQ(desk.view().modified, QStringLiteral("Kiss Éva 2024.03.15"));
    EXPECT_EQ(db.scalar("select count(*) from periodika").toInt(), 1);
}

TEST_F(PeriodicalsTest, BadRegisterNumberOrPriceIsRefusedAndNothingStored) {
    RecordDesk desk(*ctx);
    desk.newPeriodical();
    // Each bad value is refused with exactly one dialog and focus on its field; the fields hold
    // only fc and the one bad column.
    for (const auto &[column, text, focus] :
         std::vector<std::tuple<QString, QString, RecordDesk::Focus>>{
             {"nyilvszam", "12a", RecordDesk::Focus::RegisterNumber},
             {"elofizar", "sok", RecordDesk::Focus::Price}}) {
        RecordInput in;
        in.fields = {{"fc", "Cím"}, {column, text}};
        desk.take(in);
        dialogs.clear();
        desk.save();
        EXPECT_EQ(dialogs.shown.size(), 1) << column.toStdString();
        EXPECT_EQ(desk.view().focus, focus);
    }
    EXPECT_EQ(db.scalar("select count(*) from periodika").toInt(), 0);
}

// Register numbers 3, 7 and 5 differ from the key order, so the paging below shows which order
// next and previous follow.
TEST_F(PeriodicalsTest, SearchAndPagingStopAtTheEnds) {
    periodical(1, "Magyar Világ", {{"nyilvszam", 3}});
    periodical(2, "Világgazdaság", {{"nyilvszam", 7}});
    periodical(3, "Élet és Tudomány", {{"nyilvszam", 5}});
    subscription(1, 2);
    issue(1, 2, 1, 2024, 1, {{"vonalkod", "P001"}});
    RecordDesk desk(*ctx);
    RecordInput in;
    const auto go = [&](PeriodicalStore::SearchBy by, const QString &text) {
        in.by = by;
        in.searchText = text;
        desk.take(in);
        desk.search();
        in.fields = desk.view().fields;
    };
    const auto step = [&](void (RecordDesk::*command)()) {
        desk.take(in);
        (desk.*command)();
        in.fields = desk.view().fields;
        return desk.view().fields.value("fc").toString();
    };
    // From register number 5, next goes to 7 and stays there; previous walks back through 5 and 3
    // and stays at 3, so paging follows register numbers, not keys.
    go(PeriodicalStore::SearchBy::RegisterNumber, "5");
    EXPECT_EQ(step(&RecordDesk::next), QStringLiteral("Világgazdaság"));
    EXPECT_EQ(step(&RecordDesk::next), QStringLiteral("Világgazdaság")); // the highest stays
    EXPECT_EQ(step(&RecordDesk::previous), QStringLiteral("Élet és Tudomány"));
    EXPECT_EQ(step(&RecordDesk::previous), QStringLiteral("Magyar Világ"));
    EXPECT_EQ(step(&RecordDesk::previous), QStringLiteral("Magyar Világ"));

    // The title search "ma" matches one record; an empty text lists all three, shown in title
    // order, with previous disabled on the first and next disabled on the last.
    go(PeriodicalStore::SearchBy::Title, "ma");
    EXPECT_EQ(desk.view().count, QStringLiteral("1 db"));
    go(PeriodicalStore::SearchBy::Title, "");
    EXPECT_EQ(desk.view().count, QStringLiteral("3 db"));
    EXPECT_EQ(desk.view().fields.value("fc"), QStringLiteral("Élet és Tudomány"));
    EXPECT_FALSE(desk.view().commands.previous);
    EXPECT_EQ(step(&RecordDesk::next), QStringLiteral("Magyar Világ"));
    EXPECT_EQ(step(&RecordDesk::next), QStringLiteral("Világgazdaság"));
    EXPECT_FALSE(desk.view().commands.next);

    // A barcode search finds the periodical through its issue's ujsagid and makes it the shown
    // one; an unknown barcode shows a message and leaves the shown periodical as it was.
    go(PeriodicalStore::SearchBy::Barcode, "P001");
    EXPECT_EQ(ctx->shown.id, 2);
    go(PeriodicalStore::SearchBy::Barcode, "P999");
    EXPECT_EQ(dialogs.shown.back().text, QStringLiteral("Nincs ilyen vonalkódú folyóirat!"));
    EXPECT_EQ(ctx->shown.id, 2); // the previous one stays
}

TEST_F(PeriodicalsTest, SubscriptionWithIssuesIsNotDeleted) {
    periodical(1, "Magyar Világ");
    subscription(1, 1, "Raktár");
    subscription(2, 1, "Olvasóterem");
    issue(1, 1, 1, 2024, 1);
    ctx->shown = {1, "Magyar Világ", ""};
    SubscriptionDesk desk(*ctx);
    desk.enter();
    ASSERT_EQ(desk.view().rows.size(), 2u);
    // The subscriptions are sorted by location, so row 1 is the one in Raktár, subscription 1,
    // which has an issue.
    EXPECT_EQ(desk.view().rows.front().lhely, QStringLiteral("Olvasóterem")); // by location
    SubscriptionInput in;
    in.row = 1;
    desk.take(in);
    // A subscription that has issues is refused with a message; the one without issues, row 0, is
    // deleted, leaving one row.
    desk.remove();
    EXPECT_EQ(dialogs.shown.back().text,
              QStringLiteral("Az előfizetés nem törölhető, mert lapadatokat tartalmaz!"));
    in.row = 0;
    desk.take(in);
    desk.remove();
    EXPECT_EQ(db.scalar("select count(*) from pelofiz").toInt(), 1);

    // A new subscription is stored under the shown periodical's key.
    desk.newSubscription();
    in = {};
    in.fields.lhely = QStringLiteral("Gyermekrészleg");
    in.fields.statusz = QStringLiteral("1 hét");
    desk.take(in);
    desk.save();
    EXPECT_EQ(db.scalar("select ujsagid from pelofiz where lhely='Gyermekrészleg'").toInt(), 1);
}

TEST_F(PeriodicalsTest, NewIssueFollowsTheLastOneAndIsStoredAtOnce) {
    periodical(1, "Magyar Világ");
    subscription(1, 1);
    for (int n = 10; n <= 12; ++n)
        issue(n, 1, 1, 2024, n, {{"evfolyam", "45"}, {"ar", 890}, {"pnem", "Ft"}});
    ctx->shown = {1, "Magyar Világ", ""};
    CardexDesk desk(*ctx);
    CardexInput in;
    in.year = 2024;
    in.subscriptionRow = 0;
    desk.take(in);
    desk.enter();
    EXPECT_EQ(desk.view().focus, CardexDesk::Focus::NewIssue);
    // In a year that already has issues, the new issue is stored at once: number 12 + 1 = 13 under
    // the next key, with the chosen year, the subscription of row 0 and the librarian's name, and
    // focus stays on the new-issue command for the next one.
    desk.newIssue();
    const auto stored = db.selectFirst("select * from pcardex where id=13");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->toInt("szam1"), 13);
    EXPECT_EQ(stored->text("evfolyam"), QStringLiteral("45"));
    EXPECT_EQ(stored->toDouble("ar"), 890);
    EXPECT_EQ(stored->toInt("ev"), 2024);
    EXPECT_EQ(stored->toInt("elofizid"), 1);
    EXPECT_EQ(stored->text("kvtaros"), QStringLiteral("Kiss Éva"));
    EXPECT_EQ(desk.view().focus, CardexDesk::Focus::NewIssue);

    // An empty year starts at number 1, not stored until "Mentés".
    in.year = 2025;
    desk.take(in);
    desk.list();
    desk.newIssue();
    EXPECT_EQ(desk.issues().rowCount(), 1);
    EXPECT_EQ(desk.issues().value(0, "szam1").toInt(), 1);
    EXPECT_EQ(db.scalar("select count(*) from pcardex where ev=2025").toInt(), 0);
    desk.enter(); // coming back to the page keeps what is typed
    EXPECT_TRUE(desk.hasUnsavedIssues());
    desk.save();
    EXPECT_EQ(db.scalar("select count(*) from pcardex where ev=2025 and szam1=1").toInt(), 1);
}

// A year chosen in the spin without "Lista" starts its own numbers: "Új lap" never continues
// the year listed before.
TEST_F(PeriodicalsTest, NewIssueFollowsTheYearChosenNotTheOneListed) {
    periodical(1, "Magyar Világ");
    subscription(1, 1);
    for (int n = 1; n <= 3; ++n)
        issue(n, 1, 1, 2024, n);
    ctx->shown = {1, "Magyar Világ", ""};
    CardexDesk desk(*ctx);
    CardexInput in;
    in.year = 2024;
    in.subscriptionRow = 0;
    desk.take(in);
    desk.enter();
    // The year is changed without listing it, yet each press numbers within that year, 1, 2 and 3,
    // instead of continuing from the 3 of the year listed.
    in.year = 2025;
    for (int i = 0; i < 3; ++i) {
        desk.take(in);
        desk.newIssue();
    }
    desk.take(in);
    desk.save();
    // After the save, focus moves to the issue list.
    EXPECT_EQ(desk.view().focus, CardexDesk::Focus::Issues);
    QStringList numbers;
    for (const db::Row &r : db.select("select ev, szam1 from pcardex where id>3 order by szam1"))
        numbers.append(r.text("ev") + '/' + r.text("szam1"));
    EXPECT_EQ(numbers, QStringList({"2025/1", "2025/2", "2025/3"}));
}

TEST_F(PeriodicalsTest, DuplicateBarcodeIsRefusedWithTheOtherIssuesKey) {
    periodical(1, "Magyar Világ");
    subscription(1, 1);
    issue(7, 1, 1, 2024, 1, {{"vonalkod", "P7"}});
    issue(8, 1, 1, 2024, 2, {{"vonalkod", "P8"}});
    ctx->shown = {1, "Magyar Világ", ""};
    CardexDesk desk(*ctx);
    CardexInput in;
    in.year = 2024;
    in.subscriptionRow = 0;
    desk.take(in);
    desk.enter();
    desk.list();
    // The assert pins row 0 to issue 8 before its barcode is changed to the one issue 7 holds.
    ASSERT_EQ(desk.issues().value(0, "id").toInt(), 8);
    desk.issues().setValue(0, "vonalkod", "P7");
    desk.save();
    // The save is refused with a message that names key 7 of the issue holding that barcode, and
    // the stored barcode of issue 8 is unchanged.
    EXPECT_EQ(dialogs.shown.back().text, QStringLiteral("Ilyen vonalkód már van! Sorszám: 7"));
    EXPECT_EQ(db.scalar("select vonalkod from pcardex where id=8").toString(),
              QStringLiteral("P8"));
    // Its own barcode saves again.
    dialogs.clear();
    // The row's own barcode is not counted as a duplicate, so the change to megj saves with no
    // dialog.
    desk.issues().setValue(0, "vonalkod", "P8");
    desk.issues().setValue(0, "megj", "kötve");
    desk.save();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(db.scalar("select megj from pcardex where id=8").toString(), QStringLiteral("kötve"));
}

TEST_F(PeriodicalsTest, DeletingAPeriodicalTakesEverythingOfItOrNothing) {
    periodical(1, "Magyar Világ");
    periodical(2, "Másik");
    subscription(1, 1);
    subscription(2, 2);
    issue(1, 1, 1, 2024, 1);
    issue(2, 2, 2, 2024, 1);
    // Twelve pcim rows for the first periodical, all of which the deletion must remove.
    for (int i = 1; i <= 12; ++i)
        test::LibraryBuilder(db).row("pcim", {{"sorszam", i}, {"id", 1}, {"cim", "Cím"}});
    ctx->shown = {1, "Magyar Világ", ""};
    CardexDesk desk(*ctx);
    CardexInput in;
    // A wrong deletion code makes removePeriodical do nothing and show no dialog; the accepted
    // code enables the command.
    in.deleteCode = "rossz";
    desk.take(in);
    desk.removePeriodical();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    in.deleteCode = "Qorbelt";
    desk.take(in);
    EXPECT_TRUE(desk.view().commands.removePeriodical);
    desk.removePeriodical();
    // Only the first periodical, its subscription and its issue go; one row of each is left for
    // the other periodical, its pcim rows are all gone and the shown key is reset to 0.
    for (const char *table : {"periodika", "pelofiz", "pcardex"})
        EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(), 1);
    EXPECT_EQ(db.scalar("select count(*) from pcim").toInt(), 0);
    EXPECT_EQ(ctx->shown.id, 0);
}

TEST_F(PeriodicalsTest, ListsAndTheNumbersOfAYear) {
    periodical(1, "Világgazdaság", {{"megszun", "2020"}});
    periodical(2, "Magyar Világ");
    subscription(1, 2);
    for (int n : {1, 2, 4, 5})
        issue(n, 2, 1, 2024, n);
    PeriodicalListDesk desk(*ctx);
    ListInput in;
    desk.take(in);
    desk.list();
    // The plain list holds both periodicals sorted by title; the current filter leaves out the one
    // with megszun set, so the count is 1.
    ASSERT_EQ(desk.rows().size(), 2u);
    EXPECT_EQ(desk.rows().front().fc, QStringLiteral("Magyar Világ"));
    in.current = true;
    desk.take(in);
    desk.list();
    EXPECT_EQ(desk.count(), QStringLiteral("1"));
    in = {};
    // The year filter keeps only periodicals that have issues in that year.
    in.year = "2024";
    desk.take(in);
    desk.list();
    ASSERT_EQ(desk.rows().size(), 1u);
    in.row = 0;
    in.numbersYear = 2024;
    desk.take(in);
    // For the chosen row and year, the received numbers are joined with ", " and the gap 3 is
    // reported as missing.
    desk.chooseRow();
    EXPECT_EQ(desk.received(), QStringLiteral("1, 2, 4, 5"));
    EXPECT_EQ(desk.missing(), QStringLiteral("3"));
}

} // namespace
