#pragma once

namespace kodrix {
class Dialogs;
namespace db {
class ListEditor;
}

// Stores a row of a register grid when it is new or changed. A date typed into its "datum"
// cell as text is read first: an empty one stores no date, one that is not a date is refused
// with a message and nothing is stored. False when the row was refused or does not exist.
bool saveDatedRow(db::ListEditor &list, int row, Dialogs &dialogs);

} // namespace kodrix
