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

// The registers window ("Látogatók, programok, képzések, távhasználat, referensz kérdések").
inline const QString kNoSuchVisitor = QStringLiteral("Nincs ilyen vonalkódú olvasó: %1");
inline const QString kVisitorBarcodeTwice =
    QStringLiteral("Ez a vonalkód több olvasónál is szerepel: %1");
inline const QString kVisitedToday = QStringLiteral("%1 mai látogatása már szerepel.");
inline const QString kRegisterBadDate = QStringLiteral("A dátumot éééé.hh.nn alakban adja meg!");
inline const QString kRegisterBadNumber =
    QStringLiteral("A(z) „%1” mezőbe egész számot kell írni: %2");
inline const QString kParticipantsNeeded = QStringLiteral("A résztvevők számát meg kell adni!");
inline const QString kChooseEventType = QStringLiteral("Válassza ki a rendezvény típusát!");
inline const QString kChooseEventTheme = QStringLiteral("Válassza ki a rendezvény tematikáját!");
inline const QString kChooseEventTarget = QStringLiteral("Válassza ki a rendezvény célcsoportját!");

} // namespace kodrix::msg
