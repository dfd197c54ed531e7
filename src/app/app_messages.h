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

} // namespace kodrix::msg
