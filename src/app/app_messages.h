#pragma once

#include <QString>

// What the program says while it starts, before the main window opens. A %1 is filled in
// with arg().
namespace kodrix::msg {

// The data and working folders: the folder.
inline const QString kFolderNotCreated = QStringLiteral("A mappa nem hozható létre: %1");

// A second start while the program runs.
inline const QString kAlreadyRunning = QStringLiteral("A program már fut! Zárja be.");

// Opening the database: the database, then the engine's text where there is one.
inline const QString kDemoNeedsNewDatabase =
    QStringLiteral("A bemutató könyvtár csak új adatbázisba kerülhet, de ez már létezik:\n%1\n\n"
                   "Adjon meg egy üres adatmappát (--data-dir).");
inline const QString kDatabaseTooNew =
    QStringLiteral("Ezt az adatbázist a Kodrix újabb változata hozta létre, ezért ez a program "
                   "nem nyitja meg, nehogy kárt tegyen benne:\n%1\n\nIndítsa el a Kodrix "
                   "újabb változatát.\n\n%2");
inline const QString kDatabaseDamaged =
    QStringLiteral("Az adatbázisfájl sérült, vagy nem Kodrix-adatbázis:\n%1\n\n%2");
inline const QString kDatabaseInUse =
    QStringLiteral("Az adatbázist egy már futó Kodrix program használja:\n%1\n\n"
                   "Zárja be a másik programot, és indítsa újra.");
inline const QString kDatabaseNotOpened =
    QStringLiteral("Az adatbázis nem nyitható meg:\n%1\n\n%2");

// What the start mended before the program opened (the status line), and what it asks first.
inline const QString kStalledBackupEnded = QStringLiteral(
    "Egy félbeszakadt mentés zárolása alatt állt az adatbázis: a zárolás megszűnt, a közben "
    "rögzített adatok megmaradtak.");
inline const QString kStalledBackupOnServer = QStringLiteral(
    "A kiszolgálón lévő adatbázis egy félbeszakadt mentés zárolása alatt áll:\n%1\n\n"
    "A zárolást a kiszolgáló gazdája tudja megszüntetni (ALTER DATABASE END BACKUP); addig "
    "minden változás a mentés melletti delta fájlba kerül.");
inline const QString kRestoreFinished =
    QStringLiteral("A félbeszakadt visszatöltés befejeződött: a mentésből visszatöltött "
                   "adatbázis került használatba.");
inline const QString kMainDatabaseMissing = QStringLiteral(
    "Az adatbázis nincs meg:\n%1\n\nA mappában korábbi adatbázisok vannak:\n%2\n\n"
    "Új, üres könyvtárat hoz létre? (Egy korábbi adatbázis használatához zárja be a programot, "
    "és nevezze át a kívánt fájlt %3 névre.)");
inline const QString kEmptyLibraryNotCreated =
    QStringLiteral("A program nem hozott létre új adatbázist.");

} // namespace kodrix::msg
