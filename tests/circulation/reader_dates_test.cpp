// Age by year, one year ago and the visitor age bands.
#include "reader_dates.h"

#include <gtest/gtest.h>

using namespace kodrix;

// Age is the difference of the years alone: 2022.12.31 on 2024.01.02 gives 2024 − 2022 = 2, and
// 2009.12.31 already counts 15 on 1 January. In these rows isChild holds up to 14 and fails from
// 15. An invalid birth date gives no age and is not a child.
TEST(ReaderDates, AgeByYearIgnoresDayAndMonth) {
    const struct {
        QDate birth;
        QDate today;
        int age;
        bool child;
    } cases[] = {
        {{2022, 12, 31}, {2024, 1, 2}, 2, true},   // December birthday of the year before last, in
                                                   // January
        {{2009, 12, 31}, {2024, 1, 1}, 15, false}, // turns 15 this year: an adult from 1 January
        {{2010, 1, 1}, {2024, 12, 31}, 14, true},
        {{2008, 2, 29}, {2024, 2, 28}, 16, false},
        {{2024, 2, 29}, {2024, 2, 29}, 0, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ageByYear(c.birth, c.today), c.age) << c.birth.toString().toStdString();
        EXPECT_EQ(isChild(c.birth, c.today), c.child) << c.birth.toString().toStdString();
    }
    EXPECT_FALSE(ageByYear(QDate(), QDate(2024, 1, 1)).has_value());
    EXPECT_FALSE(isChild(QDate(), QDate(2024, 1, 1)));
}

// The text is yyyy.MM.dd. A 29 February today falls back to 28 February of the previous year.
TEST(ReaderDates, OneYearAgo) {
    const struct {
        QDate today;
        const char *text;
    } cases[] = {
        {{2024, 3, 15}, "2023.03.15"},
        {{2024, 2, 29}, "2023.02.28"}, // no 29 February the year
                                       // before
        {{2025, 2, 28}, "2024.02.28"},
        {{2025, 3, 1}, "2024.03.01"},
        {{2024, 1, 1}, "2023.01.01"},
        {{2024, 12, 31}, "2023.12.31"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(oneYearAgo(c.today), QString::fromLatin1(c.text));
}

// The band limits traced here are 0–3, 4–6, 7–14, 15–18, 19–65 and 66–111. An age of 112 and a
// negative age both get an empty column name.
TEST(ReaderDates, AgeBands) {
    const struct {
        int age;
        const char *column;
    } cases[] = {{0, "lszam1"},  {3, "lszam1"},   {4, "lszam2"},  {6, "lszam2"},  {7, "lszam3"},
                 {14, "lszam3"}, {15, "lszam4"},  {18, "lszam4"}, {19, "lszam5"}, {65, "lszam5"},
                 {66, "lszam6"}, {111, "lszam6"}, {112, ""},      {-1, ""}};
    for (const auto &c : cases)
        EXPECT_EQ(ageBandColumn(c.age), QString::fromLatin1(c.column)) << c.age;
}
