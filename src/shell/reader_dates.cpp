/*
 * Date rules for readers: age by year alone, child status, the date text one year back and the
 * visitor register's age bands.
 */
#include "reader_dates.h"

#include "dates.h"

namespace kodrix {

std::optional<int> ageByYear(const QDate &birth, const QDate &today) {
    if (!birth.isValid()) return std::nullopt;
    return today.year() - birth.year();
}

bool isChild(const QDate &birth, const QDate &today) {
    const auto age = ageByYear(birth, today);
    // An unknown birth date gives no age, so the reader is not a child.
    return age && *age < kAdultAge;
}

QString oneYearAgo(const QDate &today) {
    QDate day(today.year() - 1, today.month(), today.day());
    // Only 29 February can fail here: 2024.02.29 gives 2023.02.28.
    if (!day.isValid()) day = QDate(today.year() - 1, today.month(), 28);
    return db::dateText(day);
}

QString ageBandColumn(int age) {
    struct Band {
        int upTo;
        const char *column;
    };
    static const Band bands[] = {{3, "lszam1"},  {6, "lszam2"},  {14, "lszam3"},
                                 {18, "lszam4"}, {65, "lszam5"}, {111, "lszam6"}};
    if (age < 0) return QString();
    // Bands are checked in rising order and the first limit not below the age wins: age 15 gives
    // lszam4, age 66 gives lszam6.
    for (const Band &b : bands)
        if (age <= b.upTo) return QString::fromLatin1(b.column);
    return QString();
}

} // namespace kodrix
