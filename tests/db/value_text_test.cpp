// Values shown as text read the same on every grid, form and report.
#include "money.h"
#include "value_text.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace kodrix::db;

namespace {

// Dates read year.month.day with two-digit month and day. A date-time shows only its date. A
// string is returned as it was typed. A null, a typed null or an invalid date gives empty text.
TEST(ValueText, DatesAmountsAndFlags) {
    const std::pair<QVariant, const char *> dates[] = {
        {QDate(2024, 3, 5), "2024.03.05"},
        {QDateTime(QDate(2024, 12, 31), QTime(23, 59)), "2024.12.31"},
        {QVariant(QStringLiteral("2024.3.5")), "2024.3.5"}, // typed text stays as typed
        {QVariant(), ""},
        {QVariant(QMetaType::fromType<QDate>()), ""},
        {QDate(), ""}};
    for (const auto &[value, text] : dates)
        EXPECT_EQ(dateText(value), QString::fromUtf8(text)) << text;

    // Amounts use a decimal comma, drop trailing zeros and round to two places: 0.125 gives
    // "0,13", 100.0 gives "100". −0.0 shows as "0" with no sign.
    const std::pair<QVariant, const char *> amounts[] = {
        {2490.5, "2490,5"}, {100.0, "100"},   {0.99, "0,99"},
        {-0.0, "0"},        {-12.5, "-12,5"}, {0.125, "0,13"},
        {QVariant(), ""},   {QString(), ""},  {9999999999999.99, "9999999999999,99"}};
    for (const auto &[value, text] : amounts) {
        EXPECT_EQ(amountText(value), QString::fromUtf8(text)) << text;
        // What a field shows is read back as the same amount.
        if (*text) EXPECT_EQ(amountText(*parseAmount(amountText(value))), amountText(value));
    }
    // Unlike amountText, a zero price shows as empty text.
    EXPECT_EQ(priceText(0.0), QString());
    EXPECT_EQ(priceText(12.5), QStringLiteral("12,5"));

    // centsText divides by 100: 1250000 gives "12500", −15 gives "−0,15", 7 gives "0,07".
    const std::pair<qint64, const char *> cents[] = {
        {1250000, "12500"}, {123450, "1234,5"}, {-15, "-0,15"}, {0, "0"}, {7, "0,07"}};
    for (const auto &[value, text] : cents)
        EXPECT_EQ(centsText(value), QString::fromUtf8(text)) << text;

    // Lists and printouts set the thousands apart from five digits on, with a no-break space.
    const std::pair<double, const char *> listed[] = {{1658100, "1 658 100"}, {12500.5, "12 500,5"},
                                                      {1500, "1500"},         {-250000, "-250 000"},
                                                      {0.5, "0,5"},           {100000, "100 000"}};
    // Grouping starts at five integer digits: 1500 stays "1500", while 12500.5 becomes "12 500,5".
    for (const auto &[value, text] : listed)
        EXPECT_EQ(listAmountText(value), QString::fromUtf8(text)) << text;
    // 165810000 cents is 1658100 units, grouped as listAmountText groups them.
    EXPECT_EQ(listCentsText(165810000), QStringLiteral("1 658 100"));
    EXPECT_EQ(listAmountText(QVariant()), QString());

    // flagText gives "i" for true and "n" for false. markText gives "i" for true and nothing for
    // false.
    EXPECT_EQ(flagText(true) + flagText(false), QStringLiteral("in"));
    EXPECT_EQ(markText(true) + markText(false), QStringLiteral("i"));
    EXPECT_TRUE(isFlagSet(QStringLiteral("i")));
    EXPECT_FALSE(isFlagSet(QStringLiteral("n")));
    // A null value never counts as a set flag.
    EXPECT_FALSE(isFlagSet(QVariant()));
    EXPECT_EQ(numberText(QVariant()), QString());
    // A number beyond 32 bits is shown whole.
    EXPECT_EQ(numberText(qlonglong(4294967397)), QStringLiteral("4294967397"));
}

} // namespace
