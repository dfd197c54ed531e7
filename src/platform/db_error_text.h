#pragma once

#include <QString>

namespace kodrix {

// The text of an error box: for the database engine's common failures (a key already used,
// a value too long for its field, a text where a number or date belongs, a row that another
// table still refers to) a Hungarian sentence saying what went wrong, with the engine's own
// text below it for the record. Any other text is shown as it is.
QString errorBoxText(const QString &error);

} // namespace kodrix
