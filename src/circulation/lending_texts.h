#pragma once

#include <QString>

namespace kodrix::circulation {

// The texts of the "K&ölcsönzés" page: its help and the legend of its loan list. What it says
// to the librarian is in circulation_messages.h.

// "Súgó".
const QString &lendingHelpText();
// A double click on the loan list.
const QString &loanLegendText();

struct Loan;

// The status line after a return: "Visszavéve: author: title", and whether a reservation waits.
QString returnedText(const Loan &loan, bool reserved);

} // namespace kodrix::circulation
