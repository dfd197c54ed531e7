#pragma once

#include <QString>

// What the expenses register, the inter-library loan register and the anniversaries window say.
// A %1 is filled in with arg().
namespace kodrix::msg {

// The expenses register: the text list written (its path), a date typed into a grid.
inline const QString kExpensesWritten = QStringLiteral("Az adatok a \"%1 file-ban találhatók!");
inline const QString kDateCellNeedsDate =
    QStringLiteral("A(z) „Dátum” oszlopba dátumot kell írni (éééé.hh.nn): %1");
inline const QString kExpenseFileFailed = QStringLiteral("A fájl nem írható: %1\n%2");

// The anniversaries window: a year that is no whole number, the year of the round
// anniversaries.
inline const QString kYearMustBeNumber = QStringLiteral("Az év csak évszám lehet!");
inline const QString kRoundYearNeeded = QStringLiteral("Négyjegyű évszámot írjon az „Év:” mezőbe!");

// The desiderata window.
inline const QString kDesiderataDuplicate =
    QStringLiteral("Ez vagy hasonló dokumentum már szerepel a desiderátában!");
inline const QString kDesiderataInCatalogue =
    QStringLiteral("Ezek a dokumentumok szerepelnek az adatbázisban:");
inline const QString kPlaceFirst = QStringLiteral("Előbb írja be a beszerzési helyet!");
inline const QString kArrivalBooksOnly =
    QStringLiteral("Sajnos ez a funkció egyenlőre csak Könyvnél működik!");
inline const QString kArrivalExists = QStringLiteral("A dokumentum már szerepel az adatbázisban");
inline const QString kArrivalDone = QStringLiteral("Érkeztetés megtörtént!");
inline const QString kPriceTotal = QStringLiteral("Ár összesen: %1");
inline const QString kOldRowsFollow =
    QStringLiteral("Az 1 évnél régebben felvitt rekordok törlése következik");
inline const QString kOldRowsQuestion =
    QStringLiteral("%1 tétel törlődik.\nBiztosan törölni kívánja?");
inline const QString kDesiderataCount = QStringLiteral("%1 db");
inline const QString kBadDesiderataNumber = QStringLiteral("A(z) „%1” mezőbe számot kell írni: %2");

} // namespace kodrix::msg
