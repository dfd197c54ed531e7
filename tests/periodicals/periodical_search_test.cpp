// The periodical search: its criteria, the refusal of a short text, the issues of a year as a
// list and a chart, and the description of a periodical.
#include "library_builder.h"
#include "periodical_search_desk.h"
#include "test_database.h"

using namespace kodrix;

namespace {

using Criterion = PeriodicalSearch::Criterion;

// Two periodicals with their pcim titles (the second has two), an author and a subscription for
// the second, and four issues numbered 1, 2, 25 and 26 whose lszam1 is 100 plus the number (101,
// 102, 125, 126).
class PeriodicalSearchTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        test::LibraryBuilder b(db);
        b.row("periodika", {{"id", 1},
                            {"fc", "Világgazdaság"},
                            {"kiadas", "Budapest"},
                            {"issn", "0139-1682"},
                            {"tmt", "gazdaság"},
                            {"nyilvszam", 15}});
        b.row("periodika", {{"id", 2},
                            {"nyilvkod", "H"},
                            {"nyilvszam", 12},
                            {"fc", "Magyar Világ"},
                            {"ac", "hetilap"},
                            {"szerk", "Magyar Világ Kft."},
                            {"kiadas", "Szeged"},
                            {"kiado", "Kovács Pál"},
                            {"indev", "1990"},
                            {"elofizar", 12500.5},
                            {"pnem", "Ft"}});
        b.row("pcim", {{"sorszam", 1}, {"id", 1}, {"cim", "Világgazdaság"}});
        b.row("pcim", {{"sorszam", 2}, {"id", 2}, {"cim", "Magyar Világ"}});
        b.row("pcim", {{"sorszam", 3}, {"id", 2}, {"cim", "hetilap"}});
        b.row("pszerzo", {{"id", 2}, {"szerzo", "Szabó Éva"}});
        b.row("pelofiz",
              {{"id", 1}, {"ujsagid", 2}, {"lhely", "Olvasóterem"}, {"statusz", "1 hét"}});
        for (int n : {1, 2, 25, 26})
            b.row("pcardex", {{"id", n},
                              {"ujsagid", 2},
                              {"elofizid", 1},
                              {"ev", 2024},
                              {"szam1", n},
                              {"lszam1", 100 + n}});
    }
    // Runs a fresh search and keeps only the titles of what it found, in the order returned.
    QStringList titles(Criterion c, const QString &text) {
        QStringList out;
        for (const FoundPeriodical &f : PeriodicalSearch(db).search(c, text))
            out.append(f.title);
        return out;
    }
};

TEST_F(PeriodicalSearchTest, CriteriaFindWhatTheyMatch) {
    // Title, edition and tmt match anywhere in the text, regardless of case; ISSN and author match
    // from the start, so "éva" misses the author row that "szab" finds; a quote in the text finds
    // nothing instead of failing; the inventory number "126" reaches Magyar Világ through the
    // lszam1 of issue 26; a register number must be a number.
    const std::vector<std::tuple<Criterion, QString, QStringList>> cases = {
        {Criterion::Title, "világ", {"Magyar Világ", "Világgazdaság"}},
        {Criterion::Title, "VILÁG'", {}},
        {Criterion::Author, "szab", {"Magyar Világ"}},
        {Criterion::Author, "éva", {}}, // the author matches from the beginning
        {Criterion::Edition, "dapes", {"Világgazdaság"}},
        {Criterion::Issn, "0139", {"Világgazdaság"}},
        {Criterion::Tmt, "azdas", {"Világgazdaság"}},
        {Criterion::InventoryNumber, "126", {"Magyar Világ"}},
        {Criterion::RegisterNumber, "15", {"Világgazdaság"}},
        {Criterion::RegisterNumber, "tizenöt", {}},
    };
    for (const auto &[criterion, text, expected] : cases)
        EXPECT_EQ(titles(criterion, text), expected) << text.toStdString();
    // The pattern trims and lower-cases the text, putting % on both sides for a title search but
    // only at the end for ISSN.
    EXPECT_EQ(PeriodicalSearch::pattern(Criterion::Title, "  Világ "), QStringLiteral("%világ%"));
    EXPECT_EQ(PeriodicalSearch::pattern(Criterion::Issn, "0139"), QStringLiteral("0139%"));
}

// Two characters are too few: one message, no hits and a non-empty status line.
TEST_F(PeriodicalSearchTest, ShortTextIsRefusedAndTheIssuesFollowTheCurrentTitle) {
    PeriodicalSearchDesk desk(db, dialogs);
    PeriodicalSearchInput in;
    in.text = "vi";
    desk.take(in);
    desk.search();
    EXPECT_EQ(dialogs.texts(), QStringList{"Kérem adjon meg pontosabb adatot!"});
    EXPECT_TRUE(desk.found().empty());
    EXPECT_FALSE(desk.status().isEmpty());

    in.text = "magyar";
    desk.take(in);
    desk.search();
    ASSERT_EQ(desk.found().size(), 1u);
    // Row 0 is the only hit; the issues of its year are listed, and 126 comes last.
    in.row = 0;
    in.issuesYear = in.cardexYear = 2024;
    desk.take(in);
    desk.listIssues();
    ASSERT_EQ(desk.issues().size(), 4u);
    EXPECT_EQ(desk.issues().back().leltari, QStringLiteral("126"));
    // The chart holds 25 numbers per row, so 25 lands at row 0, column 24 and 26 at row 1, column
    // 0; number 3 was never received, so its cell is empty.
    desk.listCardex();
    EXPECT_EQ(desk.cells().at(0).at(24), QStringLiteral("25"));
    EXPECT_EQ(desk.cells().at(1).at(0), QStringLiteral("26"));
    EXPECT_EQ(desk.cells().at(0).at(2), QString());

    // The description of the current hit joins nyilvkod and nyilvszam; fc and ac; szerk, kiadas,
    // kiado and indev; the price with its pnem; and the location and status of its subscription.
    EXPECT_EQ(desk.description(),
              QStringList({"Nyilvántartási szám: H 12", "Cím: Magyar Világ  :  hetilap",
                           "Kiadás: Magyar Világ Kft.. —  Szeged : Kovács Pál (1990)",
                           "Ár: 12500,5 Ft", "Lelőhely: Olvasóterem  Státusz: 1 hét"}));
    // With no current row, only the empty title label is left.
    in.row = -1;
    desk.take(in);
    EXPECT_EQ(desk.description(), QStringList{"Cím: "});
}

} // namespace
