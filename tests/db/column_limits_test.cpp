// What fits a column: texts cut at character boundaries, widths read from the table
// definitions, amounts the numeric columns hold.
#include "money.h"
#include "schema_tables.h"
#include "test_database.h"
#include "text_cut.h"

#include <cmath>

using namespace kodrix;
using namespace kodrix::db;

namespace {

const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units

// cutText counts characters, not UTF-16 units, and never splits the two units of kSmile. For
// "ab"+kSmile+"cd" with max 3 it keeps "ab" plus the whole kSmile, four units. With 39 'x' and max
// 40, kSmile is the fortieth character and is kept whole. A max of 0 gives an empty text.
TEST(TextCut, CutsWholeCharactersOnly) {
    const struct {
        QString text;
        int max;
        QString cut;
    } cases[] = {
        {"abc", 2, "ab"},
        {"abc", 5, "abc"},
        {"", 3, ""},
        {"árvíztűrő", 4, "árví"},
        {"ab" + kSmile + "cd", 3, "ab" + kSmile},
        {"ab" + kSmile + "cd", 2, "ab"},
        {kSmile + kSmile + kSmile, 2, kSmile + kSmile},
        {QString(39, 'x') + kSmile + "y", 40, QString(39, 'x') + kSmile},
        {"abc", 0, ""},
    };
    for (const auto &c : cases) {
        const QString cut = cutText(c.text, c.max);
        EXPECT_EQ(cut, c.cut) << c.text.toStdString() << " / " << c.max;
        // isValidUtf16 fails on a lone surrogate, which a cut between the two units of kSmile
        // would leave.
        EXPECT_TRUE(cut.isValidUtf16()) << c.text.toStdString();
    }
    // charCount counts kSmile as one, so "ab"+kSmile is 3.
    EXPECT_EQ(charCount("ab" + kSmile), 3);
    EXPECT_EQ(charCount(QString()), 0);
}

class ColumnWidthTest : public test::DbTest {};

// Table and column names are matched case-insensitively ("KONYV", "MT"). Numbers, BLOB text and
// unknown tables all give 0.
TEST_F(ColumnWidthTest, WidthsAreTheDatabasesOwn) {
    EXPECT_EQ(columnWidth("konyv", "kotet"), 500);
    EXPECT_EQ(columnWidth("KONYV", "MT"), 1000);
    EXPECT_EQ(columnWidth("konyv", "ar"), 0);   // a number
    EXPECT_EQ(columnWidth("konyv", "megj"), 0); // BLOB text
    EXPECT_EQ(columnWidth("nincs", "fc"), 0);
    // Every varchar column of every table, as the database itself declares it.
    const Rows rows = db.select(QStringLiteral(
        "select trim(rf.rdb$relation_name) as t, trim(rf.rdb$field_name) as c, "
        "f.rdb$character_length as w "
        "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
        "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
        "where r.rdb$system_flag = 0 and f.rdb$field_type = 37"));
    // The lower bound makes sure the catalog query really returned the schema, so an empty result
    // cannot let the loop pass with no checks.
    ASSERT_GT(rows.size(), 300u);
    for (const Row &r : rows)
        EXPECT_EQ(columnWidth(r.text("t"), r.text("c")), r.toInt("w"))
            << r.text("t").toStdString() << "." << r.text("c").toStdString();
}

// parseAmount takes a comma or a dot, trims spaces, accepts a leading separator and a minus sign,
// and rounds to two decimals ("0.125" becomes 0.13). It refuses exponents, inf, nan, hex, two
// separators, words, empty text and anything above 9999999999999.99 after rounding. For example,
// "9999999999999.999" rounds to 10000000000000 and is refused.
TEST_F(ColumnWidthTest, AmountsAreFiniteNumbersTheColumnHolds) {
    const struct {
        const char *text;
        std::optional<double> amount;
    } cases[] = {
        {"2490,5", 2490.5},
        {"2490.5", 2490.5},
        {" 100 ", 100},
        {"0,99", 0.99},
        {",5", 0.5},
        {"0.125", 0.13},
        {"-5", -5},
        {"9999999999999.99", 9999999999999.99},
        {"10000000000000", std::nullopt},
        {"9999999999999.999", std::nullopt}, // rounds past the largest
        {"1e300", std::nullopt},
        {"1e17", std::nullopt},
        {"1E2", std::nullopt},
        {"inf", std::nullopt},
        {"-inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"12,5,0", std::nullopt},
        {"húsz", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto amount = parseAmount(QString::fromUtf8(c.text));
        EXPECT_EQ(amount.has_value(), c.amount.has_value()) << c.text;
        // The value is compared only when both sides have one; the line above already checks that
        // acceptance agrees.
        if (amount && c.amount) EXPECT_DOUBLE_EQ(*amount, *c.amount) << c.text;
    }
    // What is accepted is stored as typed, the largest amount included.
    for (const auto &[typed, stored] : {std::pair{"9999999999999,99", "9999999999999.99"},
                                        {"-9999999999999.99", "-9999999999999.99"},
                                        {"2490,5", "2490.50"},
                                        {"0.125", "0.13"}}) {
        // Row 1 is inserted the first time and updated after that. Reading it back through a cast
        // shows the column's two decimals, so "2490,5" is stored as "2490.50".
        db.exec(
            QStringLiteral("update or insert into konyv (id, ar) values (1, :ar) matching (id)"),
            {{QStringLiteral("ar"), *parseAmount(QString::fromLatin1(typed))}});
        EXPECT_EQ(
            db.scalar(QStringLiteral("select cast(ar as varchar(30)) from konyv where id = 1"))
                .toString(),
            QString::fromLatin1(stored));
    }
    // amountText writes a comma and no trailing zeros, shows whole amounts without decimals, and
    // writes -0.0 as "0".
    for (const auto &[value, text] : {std::pair{2490.5, "2490,5"},
                                      {100.0, "100"},
                                      {0.99, "0,99"},
                                      {-0.0, "0"},
                                      {9999999999999.99, "9999999999999,99"}})
        EXPECT_EQ(amountText(value), QString::fromLatin1(text));
}

} // namespace
