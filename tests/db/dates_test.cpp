// Dates are yyyy.mm.dd everywhere, and compare as days in the database.
#include "dates.h"
#include "test_database.h"

using namespace kodrix;
using namespace kodrix::db;

namespace {

// dateText writes a zero-padded year.month.day with dots, and parseDateText accepts looser forms;
// a null QDate in the table below marks a text that must be refused.
TEST(DateText, WritesAndReadsTheLibrarysForm) {
    EXPECT_EQ(dateText(QDate(2024, 3, 5)), QStringLiteral("2024.03.05"));
    // An invalid QDate writes as an empty string, not as placeholder text.
    EXPECT_EQ(dateText(QDate()), QString());
    // The table shows one-digit months and days, dashes, surrounding spaces and a trailing dot are
    // accepted, while a day past the month's end, day-first order and empty text give an invalid
    // date.
    const struct {
        const char *text;
        QDate date;
    } cases[] = {
        {"2024.03.15", QDate(2024, 3, 15)},
        {"2024.3.5", QDate(2024, 3, 5)},
        {"2024-03-15", QDate(2024, 3, 15)},
        {" 2000.01.01. ", QDate(2000, 1, 1)},
        {"2024.02.30", QDate()},
        {"15.03.2024", QDate()},
        {"", QDate()},
    };
    // Each input is streamed with its check so a failure names the case.
    for (const auto &c : cases)
        EXPECT_EQ(parseDateText(QString::fromUtf8(c.text)), c.date) << c.text;
}

TEST(DateText, FixedClockGivesToday) {
    // FixedClock pins today, so todayText has a known value to compare against.
    FixedClock clock(QDate(2024, 3, 15));
    EXPECT_EQ(clock.todayText(), QStringLiteral("2024.03.15"));
}

using DateColumnTest = test::DbTest;

TEST_F(DateColumnTest, DateTypedAsTextIsStoredAsThatDayAndFoundByItsText) {
    // The parsed QDate is bound as the value, so the column gets a date and not the typed text.
    db.exec(QStringLiteral("insert into keresstat (id, datum) values (1, :d)"),
            {{QStringLiteral("d"), parseDateText(QStringLiteral("2024.03.15"))}});
    EXPECT_EQ(db.scalar(QStringLiteral("select datum from keresstat")).toDate(),
              QDate(2024, 3, 15));
    // The engine is expected to read a yyyy.mm.dd literal as a day: the count of 1 shows the text
    // finds the stored date.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from keresstat where datum = '2024.03.15'"))
                  .toInt(),
              1);
    // An ordering comparison also works on the literal as a date.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from keresstat where datum > '2000.01.01'"))
                  .toInt(),
              1);
    // A bound QDate finds the same row as the literal.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from keresstat where datum = :d"),
                        {{QStringLiteral("d"), QDate(2024, 3, 15)}})
                  .toInt(),
              1);
}

} // namespace
