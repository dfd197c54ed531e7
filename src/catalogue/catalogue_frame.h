#pragma once

#include "app_context.h"

class QHBoxLayout;
class QLineEdit;
class QScrollArea;
class QWidget;

namespace kodrix {

// What the cataloguing windows share around their pages.

// The strip above the pages: the shown record's number (read-only, named "id", returned in
// *idField) and who is logged in.
QHBoxLayout *recordHeader(AppContext &context, QWidget *window, QLineEdit **idField);
// A page that scrolls inside the window when the window is small.
QScrollArea *scrolled(QWidget *page);
// A field whose typing comes out in capitals (the shelf mark).
void typeInCapitals(QLineEdit *field);

} // namespace kodrix
