#pragma once

#include <QString>
#include <optional>

namespace kodrix::db {

// Lower-casing that agrees with the database's lower() on UTF8 text, Hungarian capitals
// (Á, É, Ő, Ű ...) included.
QString huLower(const QString &text);

// "begins with": the lower-cased text followed by "%".
QString prefixPattern(const QString &text);
// "anywhere": "%", the lower-cased text, "%".
QString anywherePattern(const QString &text);
// A location or document type choice: "%" alone when nothing is chosen.
QString choicePattern(const QString &choice);

// The database compares a LIKE pattern as a value of its column, so the pattern can be no
// longer than the column (in characters). The "begins with" pattern for a column `width`
// characters wide: the lower-cased text and "%"; the text alone when it fills the column
// (only a value equal to it begins with it); nothing when it is longer (no value can match).
std::optional<QString> fittingPrefixPattern(const QString &text, int width);

// A whole number typed to look up an integer column (inventory numbers, keys, counts): nothing
// for a text that is no whole number or that is larger than the 32-bit columns hold, since no
// stored value can equal it.
std::optional<int> typedNumber(const QString &text);

} // namespace kodrix::db
