// Analytic entries: their index rows under the host record, the host's own save keeping them,
// the yearly counts, and the daily cataloguing count of the statistics page.
#include "analytic_desk.h"
#include "analytic_store.h"
#include "catalogue_fixture.h"
#include "catalogue_messages.h"
#include "daily_count_desk.h"
#include "library_builder.h"
#include "session.h"

using namespace kodrix;

namespace {

// Adds an analytic store to the catalogue fixture, bound to its database and clock and saving
// under the librarian name that the tests expect to find in kvtaros and kvtaros2.
class AnalyticTest : public test::CatalogueTest {
protected:
    AnalyticStore store{db, clock, QStringLiteral("Kiss Anna")};

    // Builds a new entry under the host's id with the Könyv document type, lays the given fields
    // over it key by key and saves it. The first save passes true; the edit later in this file
    // passes false.
    Record saveEntry(const Record &host, const QVariantMap &fields) {
        Record e = store.newEntry(host.value(QStringLiteral("id")), QStringLiteral("Könyv"));
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            e.insert(it.key(), it.value());
        store.save(e, true);
        return e;
    }
};

// A name or title is indexed under the host unless the host already has it, wherever else it
// occurs; an edited entry adds its new names and keeps the rows of the old ones.
TEST_F(AnalyticTest, EntriesAreIndexedUnderTheirHost) {
    // A second record holds the same author and title. This shows that an entry's names are
    // indexed under its host even when they occur elsewhere in the catalogue.
    const Record other = addBook({{"szerzo", "Petőfi Sándor"}, {"fc", "Versek"}});
    const Record host =
        addBook({{"szerzo", "Arany János"}, {"fc", "Válogatás"}, {"tft", "Tompa Mihály"}});
    // Of the entry's two names and two titles, the host already has Tompa Mihály. So only Petőfi
    // Sándor, Versek and Első rész are expected to be added.
    Record entry = saveEntry(host, {{"szerzo", "Petőfi Sándor"},
                                    {"tft", "Tompa Mihály"},
                                    {"fc", "Versek"},
                                    {"sc", "Első rész"}});
    // The host's own rows come first, then the entry's new ones in field order; Tompa Mihály
    // appears once.
    EXPECT_EQ(entries("kszerzo", "szerzo", host.value("id")),
              (QStringList{"Arany János", "Tompa Mihály", "Petőfi Sándor"}));
    EXPECT_EQ(entries("kcim", "cim", host.value("id")),
              (QStringList{"Válogatás", "Versek", "Első rész"}));
    // The other record keeps only its own row, even though the entry shares its author.
    EXPECT_EQ(entries("kszerzo", "szerzo", other.value("id")), QStringList{"Petőfi Sándor"});
    // Two kcim rows carry the analytic type: Versek and Első rész, the titles the entry added.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from kcim where doktipus=:t"),
                        {{QStringLiteral("t"), kAnalyticIndexType}})
                  .toInt(),
              2);

    // Changing the author of a saved entry adds Jókai Mór and keeps the row of Petőfi Sándor.
    entry.insert(QStringLiteral("szerzo"), QStringLiteral("Jókai Mór"));
    store.save(entry, false);
    EXPECT_EQ(entries("kszerzo", "szerzo", host.value("id")),
              (QStringList{"Arany János", "Tompa Mihály", "Petőfi Sándor", "Jókai Mór"}));
    // The edit records the librarian in kvtaros2, and the host still has one entry rather than a
    // second copy.
    EXPECT_EQ(entry.value("kvtaros2").toString(), QStringLiteral("Kiss Anna"));
    EXPECT_EQ(store.entriesOf(host.value("id")).size(), 1u);
}

// Saving the host rebuilds its own rows; those of its analytic entries stay.
TEST_F(AnalyticTest, SavingTheHostKeepsItsEntriesFindable) {
    Record host = addBook({{"szerzo", "Arany János"}, {"fc", "Válogatás"}});
    saveEntry(host, {{"szerzo", "Petőfi Sándor"}, {"fc", "Versek"}});
    // The same host edit is saved twice, once flagged as leaving the authors alone and once as
    // changing them, so both paths of the host save are checked.
    const struct {
        const char *what;
        bool authorsChanged;
    } saves[] = {{"title edited", false}, {"author edited", true}};
    for (const auto &s : saves) {
        // Both fields change before each save, so the host's own rows are rebuilt from the new
        // values.
        host.insert(QStringLiteral("szerzo"), QStringLiteral("Arany J."));
        host.insert(QStringLiteral("fc"), QStringLiteral("Válogatott"));
        ASSERT_EQ(records.save(host, false, s.authorsChanged), RecordStore::SaveResult::Saved);
        // After each save, the entry's title and author must still be under the host, next to the
        // host's new title.
        EXPECT_TRUE(entries("kcim", "cim", host.value("id")).contains("Versek")) << s.what;
        EXPECT_TRUE(entries("kszerzo", "szerzo", host.value("id")).contains("Petőfi Sándor"))
            << s.what;
        EXPECT_TRUE(entries("kcim", "cim", host.value("id")).contains("Válogatott")) << s.what;
    }
    // Arany János is gone after the rebuild; the entry's author is listed before the host's new
    // one.
    EXPECT_EQ(entries("kszerzo", "szerzo", host.value("id")),
              (QStringList{"Petőfi Sándor", "Arany J."}));
}

// The accession of a year runs from 1 January to 31 December, both included.
TEST_F(AnalyticTest, HoldingsCountTheWholeYear) {
    const Record host = addBook({{"fc", "Válogatás"}});
    test::LibraryBuilder lib(db);
    // Five kv_an rows under the host: one on each side of both year boundaries and one in
    // mid-year.
    qint64 id = 1;
    for (const QDate day : {QDate(2023, 12, 31), QDate(2024, 1, 1), QDate(2024, 6, 1),
                            QDate(2024, 12, 31), QDate(2025, 1, 1)})
        lib.row(QStringLiteral("kv_an"),
                {{"id", id++}, {"konyvid", host.value("id")}, {"fc", "Rész"}, {"rdatum", day}});
    // For 2024 the accession counts 1 January, 1 June and 31 December, giving 3. The stock counts
    // all five rows, the one dated 2025 as well.
    const auto h = store.holdings(2024);
    EXPECT_EQ(h.accession, 3);
    EXPECT_EQ(h.stock, 5);
}

// The page's commands: no host, a new entry, and the year check.
TEST_F(AnalyticTest, TheDeskNeedsAHostAndAYear) {
    Session session;
    session.librarianName = QStringLiteral("Kiss Anna");
    AnalyticDesk desk(db, clock, dialogs, session, QStringLiteral("Könyv"));
    // With an empty host, newEntry refuses with the no-host message and shows nothing else.
    desk.showHost({});
    desk.newEntry();
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kNoHostRecord});
    const Record host = addBook({{"fc", "Válogatás"}});
    // Once a host is shown, a new entry moves the focus to the author field.
    desk.showHost(host);
    desk.newEntry();
    EXPECT_EQ(desk.view().focus, AnalyticDesk::Focus::Author);
    desk.edit(QStringLiteral("fc"), QStringLiteral("Első rész"));
    // After the save, the count reads 1 db, the save command is off, and the new entry carries the
    // session's librarian in kvtaros.
    desk.saveEntry();
    EXPECT_EQ(desk.view().count, QStringLiteral("1 db"));
    EXPECT_FALSE(desk.view().commands.save);
    EXPECT_EQ(store.entriesOf(host.value("id")).front().value("kvtaros").toString(),
              QStringLiteral("Kiss Anna"));
    // 1999 and x each raise one message; 2024 raises none and counts the entry saved above.
    for (const char *year : {"1999", "x", "2024"}) {
        dialogs.clear();
        desk.typeYear(QString::fromLatin1(year));
        desk.countHoldings();
        EXPECT_EQ(dialogs.texts().size(), QString::fromLatin1(year) == "2024" ? 0 : 1) << year;
    }
    // The labels show the count for 2024, the last year typed and the only one accepted.
    EXPECT_EQ(desk.view().accession, QStringLiteral("Gyarapodás: 1 db"));
    EXPECT_EQ(desk.view().stock, QStringLiteral("Állomány: 1 db"));
}

// One row per day of the month (leap years by the Gregorian rule), then the total; only the
// records of the librarian logged in count.
TEST_F(AnalyticTest, TheDailyCountListsEveryDayOfTheMonth) {
    test::LibraryBuilder lib(db);
    // Three of Kiss Anna's records fall on two days of February 2000. One of another librarian
    // falls on the 3rd and must not count.
    lib.book({.title = "A", .more = {{"rdatum", QDate(2000, 2, 29)}, {"kvtaros1", "Kiss Anna"}}});
    lib.book({.title = "B", .more = {{"rdatum", QDate(2000, 2, 29)}, {"kvtaros1", "Kiss Anna"}}});
    lib.book({.title = "C", .more = {{"rdatum", QDate(2000, 2, 3)}, {"kvtaros1", "Kiss Anna"}}});
    lib.book({.title = "D", .more = {{"rdatum", QDate(2000, 2, 3)}, {"kvtaros1", "Nagy Éva"}}});
    Session session;
    session.librarianName = QStringLiteral("Kiss Anna");
    DailyCountDesk desk(db, clock, dialogs, session);
    // Each case gives the days of the month plus the total row. 2000 is divisible by 400, so
    // February has 29 days and 30 rows. 1900 is divisible by 100 but not by 400, so it has 28 plus
    // 1. April has 30 plus 1, and month 0 gives only the total.
    const struct {
        int year;
        int month;
        size_t rows;
        QString total;
    } cases[] = {{2000, 2, 30, "3"}, {1900, 2, 29, "0"}, {2024, 4, 31, "0"}, {2000, 0, 1, "0"}};
    for (const auto &c : cases) {
        desk.typeYear(QString::number(c.year));
        desk.chooseMonth(c.month);
        desk.list();
        ASSERT_EQ(desk.rows().size(), c.rows) << c.year << "." << c.month;
        // The last row is always the total, labelled Össz.
        EXPECT_EQ(desk.rows().back().day, QStringLiteral("Össz"));
        EXPECT_EQ(desk.rows().back().count, c.total);
    }
    desk.typeYear(QStringLiteral("2000"));
    desk.chooseMonth(2);
    desk.list();
    // Days are two-digit strings. Row 2 is 3 February, counting C but not Nagy Éva's D; row 28 is
    // the 29th, with A and B.
    EXPECT_EQ(desk.rows().at(2).day, QStringLiteral("03"));
    EXPECT_EQ(desk.rows().at(2).count, QStringLiteral("1"));
    EXPECT_EQ(desk.rows().at(28).count, QStringLiteral("2"));
}

} // namespace
