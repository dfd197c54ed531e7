#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace kodrix::db {

// Values as the library shows them on screen, in lists and in files. Every grid, form and
// report turns a stored value into text here, so a date or an amount reads the same everywhere.

// Dates: yyyy.mm.dd; empty for a missing or invalid date.
QString dateText(const QDate &date);
// A stored value that may be a date (a DATE or TIMESTAMP column) or already text: a date is
// written yyyy.mm.dd, a text is shown as it is, a missing value is empty.
QString dateText(const QVariant &value);

// Amounts (prices, fees) in their shortest form with the Hungarian decimal comma: "1500",
// "12,5", "0,99". Entry fields show this too; parseAmount reads it back.
QString amountText(double amount);
// A stored amount: empty for a missing one.
QString amountText(const QVariant &amount);
// A price as a card or list prints it: like amountText, but empty for 0 as well.
QString priceText(const QVariant &price);

// An amount kept in whole cents (the registers' sums): "12500", "1234,5", "-0,15".
QString centsText(qint64 cents);

// Amounts as lists and printouts show them: like amountText and centsText, the thousands of a
// whole part of five or more digits set apart by a no-break space ("1 658 100", "12 500,5");
// four digits stay together ("1500").
QString listAmountText(double amount);
QString listAmountText(const QVariant &amount);
QString listCentsText(qint64 cents);
// An amount text with its thousands set apart as above.
QString groupThousands(const QString &amount);

// A stored number (a key, an inventory number, a count): empty for a missing one.
QString numberText(const QVariant &value);

// The i/n flags of the tables: "i" for yes, "n" for no.
QString flagText(bool on);
// A flag shown as a mark in a grid column: "i" for yes, empty for no.
QString markText(bool on);
// How the tables store a flag: "i" is yes, anything else no.
bool isFlagSet(const QVariant &stored);

} // namespace kodrix::db
