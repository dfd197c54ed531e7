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

} // namespace kodrix::msg
