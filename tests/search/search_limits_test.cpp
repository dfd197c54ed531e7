// Search texts longer than the columns they are compared with find nothing, without an
// error from the database.
#include "catalogue_search.h"
#include "library_builder.h"
#include "test_database.h"

using namespace kodrix;

namespace {

class SearchLimitsTest : public test::DbTest {};

TEST_F(SearchLimitsTest, AYearLongerThanTheColumnFindsNothing) {
    // The book's extra column kiadev holds 1990 and the book has one copy, so a matching year
    // search gives exactly one row.
    test::LibraryBuilder(db)
        .book({.id = 1, .title = QStringLiteral("Régi"), .more = {{"kiadev", "1990"}}})
        .copy({.key = 1, .number = 1});
    CatalogueSearch search(db);
    // Each case gives a year, an optional second year and the rows expected. The 1989 to 1991
    // range finds the book, so the zero counts in the 21, 25 and 30 character cases come from the
    // text's length alone.
    const struct {
        QString text;
        QString second;
        size_t found;
    } cases[] = {
        {"1990", "", 1},
        {"1989", "1991", 1},
        {QString(21, QLatin1Char('1')), "", 0},
        {"1989", QString(25, QLatin1Char('9')), 0},
        {QString(30, QLatin1Char('1')), "1991", 0},
    };
    for (const auto &c : cases) {
        CatalogueSearch::Request r;
        r.mode = CatalogueSearch::Year;
        r.text = c.text;
        r.second = c.second;
        const CatalogueSearch::Result result = search.run(r);
        // ran must stay true for the long texts too: the search runs and finds nothing instead of
        // failing.
        EXPECT_TRUE(result.ran) << c.text.toStdString();
        EXPECT_EQ(result.rows.size(), c.found)
            << c.text.toStdString() << " " << c.second.toStdString();
    }
    // 4294967297 modulo 2^32 is 1, the copy key built above, so a value that wrapped to 32 bits
    // would find that copy.
    CatalogueSearch::Request byNumber;
    byNumber.mode = CatalogueSearch::InventoryNumber;
    byNumber.text = QStringLiteral("4294967297"); // 2^32 + 1: must not be taken for 1
    EXPECT_TRUE(search.run(byNumber).rows.empty());
}

} // namespace
