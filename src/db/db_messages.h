#pragma once

#include <QString>

// The texts the data layer puts into its errors; a window's command guard shows them in the
// error box. A %1 is filled in with arg().
namespace kodrix::msg {

// Statements and transactions.
inline const QString kBadIdentifier = QStringLiteral("Érvénytelen azonosító: %1");
inline const QString kNumberOutOfRange =
    QStringLiteral("A megadott szám túl nagy vagy túl kicsi: %1");
inline const QString kNoConnection = QStringLiteral("Nincs adatbázis-kapcsolat.");
inline const QString kRolledBack =
    QStringLiteral("A műveletet visszavontuk, mert egy része nem sikerült.");

// Editable tables and lists: the table and its key; a column's caption and the typed text.
inline const QString kUnknownTable = QStringLiteral("Ismeretlen tábla: %1");
inline const QString kEmptyKey = QStringLiteral("A sor nem tárolható: a kulcs (%1.%2) üres.");
inline const QString kKeyInUse = QStringLiteral("Ilyen azonosító már van!");
inline const QString kNeedsInteger =
    QStringLiteral("A(z) „%1” oszlopba egész számot kell írni: %2");
inline const QString kIntegerOutOfRange =
    QStringLiteral("A(z) „%1” oszlopba írt szám túl nagy vagy túl kicsi: %2");

// Opening, creating and upgrading the main database.
inline const QString kNewDatabaseNotRenamed =
    QStringLiteral("Az új adatbázis nem nevezhető át: %1 -> %2");
inline const QString kForeignTables =
    QStringLiteral("Az adatbázisban más program táblái vannak, a Kodrix táblái nincsenek.");
inline const QString kSchemaTooNew = QStringLiteral(
    "Az adatbázis sémaváltozata %1, ez a program legfeljebb a %2. változatot ismeri.");
inline const QString kDatabaseFileMissing = QStringLiteral("Az adatbázisfájl nem létezik: %1");
inline const QString kNoLibrarySchema =
    QStringLiteral("Az adatbázisban nincsenek meg a Kodrix táblái.");
inline const QString kNoLibrarySettings =
    QStringLiteral("Az adatbázisban nincsenek meg a könyvtár adatai (a beállítások sora).");
inline const QString kMadeByNewerVersion =
    QStringLiteral("Az adatbázist a program újabb változata hozta létre (%1. változat).");

// The mail settings a letter cannot leave without.
inline const QString kNoMailServer = QStringLiteral(
    "Nincs beállítva levelezőszerver: a könyvtár beállításai között meg kell adni a "
    "kimenő levelek kiszolgálóját és portját (smtphost, smtpport), addig a program nem "
    "tud levelet küldeni.");
inline const QString kNoLibraryAddress = QStringLiteral(
    "Nincs beállítva a könyvtár e-mail címe: a \"Könyvtár adatai\" ablak \"Email cím:\" "
    "mezőjében kell megadni, ez lesz a levelek feladója.");

} // namespace kodrix::msg
