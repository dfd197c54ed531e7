#pragma once

#include <QString>

// The texts the platform's own pieces say in message boxes; every window's file errors use
// them too. A %1 is filled in with arg().
namespace kodrix::msg {

// The deletion confirmation and a module window closed with unsaved changes.
inline const QString kDeleteQuestion = QStringLiteral("Biztosan törölni kívánja?");
inline const QString kUnsavedQuestion =
    QStringLiteral("Az ablakban mentetlen módosítások vannak.\nMenti őket bezárás előtt?");

// A command stopped by something that is not an error with a text of its own.
inline const QString kUnknownError = QStringLiteral("Ismeretlen hiba történt.");

// Files a window reads or writes: the path, then the system's reason.
inline const QString kFileNotWritable = QStringLiteral("A fájl nem írható: %1\n%2");
inline const QString kFileNotReadable = QStringLiteral("A fájl nem nyitható meg: %1\n%2");
// Why a file or folder could not be written, in the librarian's words: the path, then (for
// the rest) the system's reason.
inline const QString kDiskFull = QStringLiteral("Betelt a lemez: %1");
inline const QString kNoWriteRight = QStringLiteral("Nincs írási jog: %1");
inline const QString kTargetIsFolder = QStringLiteral("A megadott hely egy mappa, nem fájl: %1");
inline const QString kNoSuchFolder = QStringLiteral("Nincs ilyen mappa: %1");
inline const QString kFileWriteFailed = QStringLiteral("A fájl nem írható: %1 (%2)");
// A PDF of a report that came out empty: the path.
inline const QString kPdfNotWritable = QStringLiteral("A fájl nem írható: %1");
// An entry of a ZIP archive cut short: the archive, the entry.
inline const QString kZipEntryShort = QStringLiteral("%1: %2 hiányos");

// Said by windows of subsystems that share no header above this one (a sentence several
// subsystems say lives in the lowest header they all reach): the file; the typed text.
inline const QString kDataInFile = QStringLiteral("Az adatok a \"%1\" file-ban találhatók!");
inline const QString kNoSuchBarcode = QStringLiteral("Nincs ilyen vonalkódú dokumentum");
inline const QString kNoSuchInventoryNumber =
    QStringLiteral("Nincs ilyen leltári számú dokumentum");

// Printing a report.
inline const QString kNoDefaultPrinter = QStringLiteral("Nincs alapértelmezett nyomtató.");
inline const QString kPrintFailed = QStringLiteral("A nyomtatás nem sikerült.");

// The engine's common failures explained above its own text in the error box.
inline const QString kKeyAlreadyStored =
    QStringLiteral("Ilyen azonosító már van! A sor nem menthető: a kulcsa egy már tárolt soré.");
inline const QString kRowReferenced =
    QStringLiteral("A sor nem törölhető és a kulcsa nem módosítható, mert egy másik tábla "
                   "sorai hivatkoznak "
                   "rá.");
inline const QString kTextTooLong =
    QStringLiteral("A beírt szöveg hosszabb, mint amennyit a mező tárolni tud. Rövidítse le!");
inline const QString kNotNumberOrDate =
    QStringLiteral("A beírt érték nem szám vagy nem dátum, pedig a mezőbe az való.");
inline const QString kValueTooLarge =
    QStringLiteral("A beírt érték túl hosszú vagy túl nagy a mezőhöz.");
inline const QString kDiskFullSaving =
    QStringLiteral("Betelt a lemez: az adatbázis nem írható, az adat nem került mentésre. "
                   "Szabadítson fel helyet a lemezen, majd mentse újra!");

// Why a letter was not sent: the server's name, or its name and port.
inline const QString kMailHostUnknown = QStringLiteral("A levelezőszerver neve (%1) nem ismert.");
inline const QString kMailServerUnreachable =
    QStringLiteral("A levelezőszerver (%1) nem érhető el.");
inline const QString kMailServerTimedOut =
    QStringLiteral("A levelezőszerver (%1) nem válaszolt időben.");
inline const QString kMailNoEncryption =
    QStringLiteral("A levelezőszerver (%1) nem kínál titkosított kapcsolatot, a "
                   "beállítás szerint pedig csak titkosítva lehet levelet küldeni.");
inline const QString kMailLoginDenied =
    QStringLiteral("A levelezőszerver nem fogadta el a felhasználónevet vagy a jelszót.");
inline const QString kMailEncryptionFailed =
    QStringLiteral("A titkosított kapcsolat a levelezőszerverrel (%1) nem jött létre.");
inline const QString kMailRefused =
    QStringLiteral("A levelezőszerver (%1) nem fogadta el a levelet.");
inline const QString kMailBadRecipient = QStringLiteral("A címzett e-mail címe (%1) érvénytelen.");
inline const QString kMailNotStarted = QStringLiteral("A levélküldés nem indítható el.");

} // namespace kodrix::msg
