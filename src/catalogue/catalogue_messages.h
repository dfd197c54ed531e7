#pragma once

#include <QString>

// What the cataloguing window and the card editor say in message boxes. A %1 is filled in
// with arg().
namespace kodrix::msg {

// The description page ("Leírás"): leaving a record with typed changes, saving it.
inline const QString kLeaveQuestion = QStringLiteral(
    "Az adatlapon mentetlen módosítások vannak.\nMenti őket, mielőtt másik dokumentumra lép?");
inline const QString kTitleRequired = QStringLiteral("Főcím megadása kötelező!");

// Finding a record by its author, inventory number, barcode or serial number (the two
// numbers' sentences are shared with the discard list).
inline const QString kNoSuchAuthor = QStringLiteral("Nincs ilyen szerző");
inline const QString kNoSuchRecordId = QStringLiteral("Nincs ilyen sorszámú dokumentum");

// The copies page ("Példányadatok"): the inventory number of the copy with the barcode; the
// serial number of the other copy.
inline const QString kBarcodeInUse = QStringLiteral("Ilyen vonalkód már van! Leltári szám: %1");
inline const QString kNoInventoryNumberQuestion =
    QStringLiteral("Nincs megadva a leltári szám! Menti?");
inline const QString kInventoryNumberInUseQuestion =
    QStringLiteral("Ilyen leltári számú dokumentum már létezik. Folytatja a mentést?");
inline const QString kBarcodeInUseQuestion =
    QStringLiteral("Ilyen vonalkódú dokumentum már létezik!\nSorszám: %1. Folytatja a mentést?");
inline const QString kNeedsPrice = QStringLiteral("A leltárkönyvbe mentéshez árat meg kell adni!");
inline const QString kDiscardThroughList =
    QStringLiteral("Figyelem! Selejtezéshez tegye selejtjegyzékre, majd úgy selejtezze!!!");

// The card editor ("Katalógus cédula szerkesztése, nyomtatása"): the file; the count.
inline const QString kCardChangedQuestion =
    QStringLiteral("A %1 fájl tartalma megváltozott.\n\nKívánja menteni a változásokat?\n"
                   "(helyi lemezre, szövegfájlként!)");
inline const QString kCharacterCount = QStringLiteral("A szöveg %1 karaktert tartalmaz.");

} // namespace kodrix::msg
