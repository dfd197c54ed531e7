#pragma once

#include <QString>

namespace kodrix::db {

// Texts are cut to a column's width in characters (code points), as the database counts
// them: a character outside the Basic Multilingual Plane (an emoji, a rare CJK letter) is one
// character made of two UTF-16 units, and a cut never falls between the two.

// The number of characters of a text.
int charCount(const QString &text);
// The first `maxChars` characters of a text (all of it when it is not longer).
QString cutText(const QString &text, int maxChars);

} // namespace kodrix::db
