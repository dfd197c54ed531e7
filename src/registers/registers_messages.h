#pragma once

#include <QString>

// What the statistics and register windows say in message boxes. A %1 is filled in with arg().
namespace kodrix::msg {

// The statistics window ("Statisztika").
inline const QString kStatsYearRange = QStringLiteral("Az év 2000 és 9999 közötti szám lehet!");
inline const QString kStatsAgeNeeded =
    QStringLiteral("Az életkort két számjeggyel adja meg (tól és -ig)!");
inline const QString kStatsAgeOrder =
    QStringLiteral("Az életkor „tól” értéke nem lehet nagyobb az „-ig” értékénél!");
inline const QString kStatsDateNeeded =
    QStringLiteral("A dátumot éééé.hh.nn alakban adja meg (tól és -ig)!");
inline const QString kStatsFileNotWritable = QStringLiteral("A fájl nem írható: %1\n%2");

} // namespace kodrix::msg
