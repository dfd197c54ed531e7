// The yearly accession list: its lines, sums, counts and the saved file.
#include "accession_list.h"
#include "stock_fixture.h"
#include "test_database.h"
#include "text_file.h"

#include <QDir>
#include <QFile>

using namespace kodrix;

namespace {

// Tests the accession list from three sides: accessionLine, which turns one entry into a line of
// text; AccessionList::list and counts, which read a year's copies from the database that the
// fixture fills; and AccessionList::save, which writes text to a file in a given folder. The line
// and save tests need no database. The fixture holds four books and six copies: five copies bought
// in 2020 and one in 2021.
TEST(AccessionLineTest, PartsWithEmptyFieldsAreLeftOut) {
    AccessionEntry full;
    full.szakj = "894";
    full.raktj = "A 12";
    full.szerzo = "Arany János";
    full.fc = "Toldi";
    full.kiadas = "Budapest : Móra";
    full.kiadev = "1990";
    full.ter = "120 p.";
    full.kotes = "kötött";
    // The expected text shows this value as "1500,5", with a decimal comma.
    full.ar = 1500.5;
    full.pnem = "Ft";
    full.lbetu = "K";
    // With lbetu "K" and lszam2 2, the inventory part reads "K 100/2".
    full.lszam = 100;
    full.lszam2 = 2;
    full.lhely = "Felnőtt";
    AccessionEntry sparse;
    sparse.fc = "Cím";
    sparse.lszam = 12;
    // The copy of the full entry empties the price, the second number and the letter. Its expected
    // line shows that the price and the "/2" drop out while the currency Ft stays.
    AccessionEntry free = full;
    free.ar = 0;
    free.lszam2 = 0;
    free.lbetu.clear();
    const struct {
        const char *name;
        AccessionEntry entry;
        QString line;
    } cases[] = {
        {"full", full,
         "894  A 12 Arany János:   Toldi. - Budapest : Móra, 1990. - 120 p.    kötött 1500,5 Ft "
         "Leltári szám:K 100/2  Felnőtt"},
        {"sparse", sparse, "  Cím Leltári szám:12"},
        {"price 0 left out", free,
         "894  A 12 Arany János:   Toldi. - Budapest : Móra, 1990. - 120 p.    kötött Ft Leltári "
         "szám:100  Felnőtt"},
    };
    // Streaming the name labels the failing case.
    for (const auto &c : cases)
        EXPECT_EQ(accessionLine(c.entry), c.line) << c.name;
}

class AccessionListTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Each copy's beszdatum holds only a year, and the year passed to list and counts selects
        // copies by it. The 2020 and 2021 results below show this split.
        const auto bought = [](const char *year) { return QVariantMap{{"beszdatum", year}}; };
        test::LibraryBuilder lib(db);
        // Both Toldi copies cost 1500 Ft, but only copy 20 has a location. That is why only its
        // line ends in "  Felnőtt".
        lib.book(test::toldi({{"ar", 1500}, {"pnem", "Ft"}}))
            .copy({.number = 20, .location = QStringLiteral("Felnőtt"), .more = bought("2020")})
            .copy({.number = 10, .more = bought("2020")});
        // The empty subject and zero price leave Ópium's line with neither a subject nor a price,
        // but it keeps Ft.
        lib.book({.id = 2,
                  .title = QStringLiteral("Ópium"),
                  .more = {{"szakj", ""}, {"ar", 0}, {"pnem", "Ft"}}})
            .copy({.number = 30, .more = bought("2020")});
        lib.book(test::film({{"pnem", "EUR"}})).copy({.number = 5, .more = bought("2020")});
        lib.book({.id = 4, .title = QStringLiteral("Mese"), .more = {{"pnem", "Ft"}}})
            .copy({.number = 40, .more = bought("2020")});
        // This copy is the only one outside 2020, so the 2021 results hold this single copy.
        lib.copy({.book = 1, .number = 50, .more = bought("2021")});
    }
    // Built over the fixture's database; each test calls it after SetUp has filled the tables.
    AccessionList list{db};
};

TEST_F(AccessionListTest, ListsEveryTypeOfTheYearInOrder) {
    const AccessionList::Result r = list.list(2020);
    // 5 counts the 2020 copies only; copy 50 from 2021 is left out.
    EXPECT_EQ(r.count, 5);
    ASSERT_EQ(r.lines.size(), 5);
    // Ordered by document type, then inventory number: the AV copy first.
    EXPECT_EQ(r.lines.at(0), QStringLiteral("  Film 2000 EUR Leltári szám:5"));
    EXPECT_EQ(r.lines.at(1), QStringLiteral("894Arany János:   Toldi 1500 Ft Leltári szám:10"));
    EXPECT_EQ(r.lines.at(2),
              QStringLiteral("894Arany János:   Toldi 1500 Ft Leltári szám:20  Felnőtt"));
    EXPECT_EQ(r.lines.at(3), QStringLiteral("  Ópium Ft Leltári szám:30"));
    EXPECT_EQ(r.lines.at(4), QStringLiteral("  Mese Ft Leltári szám:40"));
    // 5000 is 1500 + 1500 + 2000. The film's 2000 EUR is added as it stands, and Ópium's 0 and
    // Mese's missing price add nothing.
    EXPECT_DOUBLE_EQ(r.value, 5000);
    EXPECT_EQ(AccessionList::countText(r.count),
              QStringLiteral("Beszerzett dokumentumok száma: 5 db"));
    EXPECT_EQ(AccessionList::valueText(r), QStringLiteral("Érték összesen: 5000Ft"));

    const AccessionList::Result none = list.list(2005);
    EXPECT_EQ(none.count, 0);
    EXPECT_TRUE(none.lines.isEmpty());
    EXPECT_EQ(AccessionList::valueText(none), QStringLiteral("Érték összesen: 0"));
}

TEST_F(AccessionListTest, CountsFictionByEmptySubject) {
    test::LibraryBuilder(db)
        .book({.id = 5, .title = QStringLiteral("Atlasz"), .more = {{"szakj", "912"}}})
        .copy({.number = 60, .more = {{"beszdatum", "2020"}}});
    // 2020: Toldi twice and Atlasz have a subject; Ópium (empty), Mese (none) and the AV copy
    // are fiction, the AV copy counted in the total with the books.
    const struct {
        int year;
        qint64 nonFiction, fiction, total;
    } cases[] = {{2020, 3, 3, 6}, {2021, 1, 0, 1}, {2005, 0, 0, 0}};
    for (const auto &c : cases) {
        const AccessionList::Counts counts = list.counts(c.year);
        EXPECT_EQ(counts.nonFiction, c.nonFiction) << c.year;
        EXPECT_EQ(counts.fiction, c.fiction) << c.year;
        EXPECT_EQ(counts.total, c.total) << c.year;
    }
}

TEST(AccessionSaveTest, FileIsWindows1250WithCrLf) {
    const QString dir = QDir(test::scratchDir()).filePath(QStringLiteral("mentes"));
    QDir().mkpath(dir);
    QString error;
    ASSERT_TRUE(
        AccessionList::save(dir, QStringLiteral("Gyarapodási jegyzék\nŐsz Űr 1500 Ft"), &error))
        << error.toStdString();
    // save takes only a folder; the file name inside it is fixed.
    QFile file(QDir(dir).filePath(QStringLiteral("Gyarapodási-jegyzék.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The newline in the text becomes CR LF, and a CR LF also ends the last line, which had no
    // newline in the input.
    EXPECT_EQ(bytes, QByteArray("Gyarapod\xE1si jegyz\xE9k\r\n\xD5sz \xDBr 1500 Ft\r\n"));
    // A path under a missing folder makes save return false.
    EXPECT_FALSE(AccessionList::save(QDir(dir).filePath(QStringLiteral("nincs/ilyen")),
                                     QStringLiteral("x"), &error));
}

} // namespace
