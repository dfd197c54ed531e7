// The catalogue search through the in-memory index gives the rows the statements give alone:
// every mode over a table of texts on a generated library, and again after the catalogue
// changed under the index.
#include "catalogue_index.h"
#include "catalogue_search.h"
#include "library_builder.h"
#include "sample_library.h"
#include "test_database.h"

#include <QThread>
#include <chrono>

using namespace kodrix;
using M = CatalogueSearch::Match;

namespace {

// One search. second is a second term, used by the modes whose case fills it in, such as the year
// range 1990 to 1992.
struct Case {
    int mode;
    const char *text;
    const char *second = "";
};

// Texts that find many records, few, none; wildcards and quotes typed as text; accented
// capitals; texts that match only inside a value; second terms.
const Case kCases[] = {
    {CatalogueSearch::Author, "kovács"},
    {CatalogueSearch::Author, "né "},
    {CatalogueSearch::Author, "szabó anna"},
    {CatalogueSearch::Author, "o'brien"},
    {CatalogueSearch::Author, "ÁBEL"},
    {CatalogueSearch::Author, "100%"},
    {CatalogueSearch::Author, "a_b"},
    {CatalogueSearch::Author, "kiss", "a"},
    {CatalogueSearch::Author, "nincs ilyen szerző"},
    {CatalogueSearch::Title, "sárkány"},
    {CatalogueSearch::Title, "a kis"},
    {CatalogueSearch::Title, "ŐSZI"},
    {CatalogueSearch::Title, "tündér", "n"},
    {CatalogueSearch::Title, "it's"},
    {CatalogueSearch::Title, "back\\slash"},
    {CatalogueSearch::Subject, "irodalom"},
    {CatalogueSearch::Subject, "vers"},
    {CatalogueSearch::Subject, "hazai irodalom"},
    {CatalogueSearch::Subject, "regény", "mese"},
    {CatalogueSearch::Publication, "szeged : mó"},
    {CatalogueSearch::Publication, "budapest"},
    {CatalogueSearch::Printer, "eger"},
    {CatalogueSearch::Udc, "894.511-3"},
    {CatalogueSearch::Udc, "511"},
    {CatalogueSearch::Isbn, "963-5"},
    {CatalogueSearch::Issn, "1234"},
    {CatalogueSearch::Tmt, "xy"},
    {CatalogueSearch::Tmt, "különleges"},
    {CatalogueSearch::Language, "német"},
    {CatalogueSearch::Language, "magyar"},
    {CatalogueSearch::Genre, "dráma"},
    {CatalogueSearch::Genre, "regény"},
    {CatalogueSearch::Genre, "Regény"},
    {CatalogueSearch::AudiobookList, "xx"},
    {CatalogueSearch::Year, "1990", "1992"},
    {CatalogueSearch::InventoryNumber, "12"},
    {CatalogueSearch::Barcode, "K0000042"},
    {CatalogueSearch::FullList, "xx"},
};

struct Narrowing {
    const char *location;
    const char *type;
};
// Location and type narrowings: none, one of each, and both together. "Gyerek" is only part of the
// location "Gyerekrészleg" that book 5002's copies have.
const Narrowing kNarrowings[] = {{"", ""}, {"Gyerek", ""}, {"", "AV"}, {"Raktár", "Könyv"}};

class CatalogueIndexTest : public test::DbTest {
protected:
    // 700 generated records, plus three hand-made books that carry the values the case table looks
    // for.
    void SetUp() override {
        DbTest::SetUp();
        SampleLibrary sample;
        sample.records = 700;
        sample.fill(db);
        // Values the sample does not have: quotes, wildcards and backslashes as text, accented
        // capitals, ISSN and TMT, a genre with trailing blanks, NULLs.
        test::LibraryBuilder lib(db);
        // .indexed() runs before the copies are added, for each hand-made book. Book 5001 carries
        // every awkward text, so the quote, percent, underscore and backslash cases find it.
        lib.book({.id = 5001,
                  .author = QStringLiteral("O'Brien Ábel"),
                  .title = QStringLiteral("It's 100% a_b back\\slash"),
                  .more = {{"issn", "1234-5678"},
                           {"tmt", "Különleges xy"},
                           {"irmufaj", "dráma  "},
                           {"tszo", "VERS"},
                           {"kiadas", "Budapest : Móra"},
                           {"eto", "894.511-3"}}})
            .indexed()
            .copy({.location = QStringLiteral("Raktár")});
        lib.book({.id = 5002,
                  .author = QStringLiteral("ŐSZI ÁBEL"),
                  .title = QStringLiteral("ŐSZI NAPOK"),
                  .more = {{"irmufaj", "Regény"}, {"tszo", "Hangoskönyv"}}})
            .indexed()
            .copies(2, {.location = QStringLiteral("Gyerekrészleg")});
        // A record with a title and no author.
        lib.book({.id = 5003, .title = QStringLiteral("Cím szerző nélkül")}).indexed().copy();
    }

    // Every case through the statements alone and through the index, compared row by row.
    void expectSameResults(CatalogueIndex &index) {
        // Both searches read the same database; the second gets the index as well.
        CatalogueSearch alone(db);
        CatalogueSearch indexed(db, &index);
        // 38 cases, 3 match kinds and 4 narrowings give 456 requests, each run both ways.
        for (const Case &c : kCases)
            for (M match : {M::Anywhere, M::Exact, M::Prefix})
                for (const Narrowing &n : kNarrowings) {
                    CatalogueSearch::Request r;
                    r.mode = c.mode;
                    r.text = QString::fromUtf8(c.text);
                    r.second = QString::fromUtf8(c.second);
                    r.match = match;
                    r.location = QString::fromUtf8(n.location);
                    r.type = QString::fromUtf8(n.type);
                    // Names the request in a failure, so a mismatch among the 456 can be found.
                    SCOPED_TRACE(
                        QStringLiteral("mode %1 \"%2\" / \"%3\", match %4, in \"%5\" of \"%6\"")
                            .arg(c.mode)
                            .arg(r.text, r.second)
                            .arg(int(match))
                            .arg(r.location, r.type)
                            .toStdString());
                    const CatalogueSearch::Result expected = alone.run(r);
                    const CatalogueSearch::Result got = indexed.run(r);
                    EXPECT_EQ(got.ran, expected.ran);
                    EXPECT_EQ(got.columns, expected.columns);
                    // Row counts are asserted before rows are compared by position. The first
                    // difference stops the helper, so one fault gives one report.
                    ASSERT_EQ(got.rows.size(), expected.rows.size());
                    for (size_t i = 0; i < got.rows.size(); ++i)
                        ASSERT_EQ(got.rows[i], expected.rows[i]) << "row " << i;
                }
    }

    // Rows found by the cases, to be sure the table finds something in every mode.
    size_t rowsFound() {
        CatalogueSearch alone(db);
        size_t total = 0;
        for (const Case &c : kCases) {
            CatalogueSearch::Request r;
            r.mode = c.mode;
            r.text = QString::fromUtf8(c.text);
            r.second = QString::fromUtf8(c.second);
            // FullList is run narrowed to the location "Raktár"; the other modes run without a
            // location.
            r.location = c.mode == CatalogueSearch::FullList ? QStringLiteral("Raktár") : QString();
            total += alone.run(r).rows.size();
        }
        return total;
    }
};

TEST_F(CatalogueIndexTest, EveryModeFindsTheRowsOfTheStatementsInTheirOrder) {
    CatalogueIndex index;
    index.build(db);
    ASSERT_TRUE(index.ready());
    // More than 1000 rows over the cases, so the comparisons are not between empty results.
    EXPECT_GT(rowsFound(), 1000u);
    expectSameResults(index);
}

TEST_F(CatalogueIndexTest, ChangesMadeAfterTheIndexWasReadAreFound) {
    CatalogueIndex index;
    index.build(db);
    // A new record, a changed one, a record whose index entries were rewritten and one
    // deleted: made outside the index, as another program or a save would make them.
    test::LibraryBuilder(db)
        .book({.id = 6001,
               .author = QStringLiteral("Újonnan Jött Sárkány"),
               .title = QStringLiteral("Friss sárkány"),
               .more = {{"tszo", "vers"}, {"irmufaj", "dráma"}, {"nyelv", "német"}}})
        .indexed()
        .copy({.location = QStringLiteral("Raktár")});
    db.exec(QStringLiteral("update konyv set tszo = 'irodalom', nyelv = 'magyar', irmufaj = "
                           "'regény' where id = 10"));
    db.exec(QStringLiteral("update kszerzo set szerzo = 'Kovács Sárkány' where id = 11"));
    db.exec(QStringLiteral("delete from kcim where id = 12"));
    db.exec(QStringLiteral("insert into kcim (sorszam, id, cim) values (999999, 12, 'Sárkány "
                           "a kertben')"));
    db.exec(QStringLiteral("delete from kszerzo where id = 13"));
    db.exec(QStringLiteral("delete from kcim where id = 13"));
    db.exec(QStringLiteral("delete from kpld where id = 13"));
    db.exec(QStringLiteral("delete from konyv where id = 13"));
    expectSameResults(index);
    // One build only: the index read the changed records instead of the whole catalogue.
    EXPECT_EQ(index.builds(), 1) << "the changed records were read again, not the catalogue";

    // Only book 6001, added after the build, has this author, so exactly one row is found.
    CatalogueSearch::Request r;
    r.mode = CatalogueSearch::Author;
    r.text = QStringLiteral("jött sárkány");
    EXPECT_EQ(CatalogueSearch(db, &index).run(r).rows.size(), 1u);
}

TEST_F(CatalogueIndexTest, AnEarlierDatabaseIsReadAgainWhole) {
    CatalogueIndex index;
    index.build(db);
    // A database put back from a backup: its change numbers are behind the index's.
    db.exec(QStringLiteral("update konyv set tszo = 'vers' where id < 50"));
    ASSERT_TRUE(index.catchUp(db));
    // Emptying katvalt and restarting kx_katvalt at 0 puts the database's change numbers behind
    // the index's.
    db.exec(QStringLiteral("delete from katvalt"));
    db.exec(QStringLiteral("alter sequence kx_katvalt restart with 0"));
    db.exec(QStringLiteral("update konyv set tszo = 'irodalom' where id < 50"));
    EXPECT_FALSE(index.catchUp(db)) << "searches go to the database until it is read again";
    // The loop calls no build; the index reads the database again on its own. It waits up to two
    // minutes, looking every 20 ms, and builds() then counts that second read.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!index.ready() && std::chrono::steady_clock::now() < deadline)
        QThread::msleep(20);
    ASSERT_TRUE(index.ready());
    EXPECT_EQ(index.builds(), 2);
    expectSameResults(index);
}

} // namespace
