#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace kodrix {

// Readers are classed by the year of birth alone: the current year minus the birth year, day
// and month ignored. Nothing when the birth date is unknown.
std::optional<int> ageByYear(const QDate &birth, const QDate &today);

// A child is under 15 by year; from 1 January of the year he turns 15 he counts as an adult.
constexpr int kAdultAge = 15;
bool isChild(const QDate &birth, const QDate &today);

// The same month and day a year before today, as a date text (yyyy.mm.dd). On 29 February
// it is the 28 February of the year before. Registrations are compared with it as text.
QString oneYearAgo(const QDate &today);

// The visitor register's age-band column for an age by year: lszam1 (0-3) to lszam6
// (66-111); empty above 111 or below 0.
QString ageBandColumn(int age);

} // namespace kodrix
