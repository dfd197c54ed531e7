#pragma once

class QWidget;

namespace kodrix {

// Limits an entry field to a number of characters, so that what it holds always fits its
// column: a line edit and the edit line of an editable combo box by their maximum length, a
// multi-line text field by cutting what a typing or a paste puts beyond the limit. A limit
// of 0 or less, and any other kind of field, leave the field as it is.
void limitLength(QWidget *field, int maxChars);

} // namespace kodrix
