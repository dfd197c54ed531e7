/*
 * Builds the LIKE patterns and number lookups of the searches. Every pattern is lower-cased
 * through huLower, and the width-aware prefix pattern counts code points with charCount.
 */
#include "search_text.h"

#include "text_cut.h"

namespace kodrix::db {

QString huLower(const QString &text) {
    return text.toLower();
}

QString prefixPattern(const QString &text) {
    return huLower(text) + QLatin1Char('%');
}

QString anywherePattern(const QString &text) {
    return QLatin1Char('%') + huLower(text) + QLatin1Char('%');
}

QString choicePattern(const QString &choice) {
    return choice.isEmpty() ? QStringLiteral("%") : choice;
}

std::optional<QString> fittingPrefixPattern(const QString &text, int width) {
    const QString lowered = huLower(text);
    const int length = charCount(lowered);
    // With a column 6 wide, a 7-character text gives nothing, a 6-character text gives the text
    // without "%", and a 5-character text gives it with "%".
    if (length > width) return std::nullopt;
    return length == width ? lowered : lowered + QLatin1Char('%');
}

std::optional<int> typedNumber(const QString &text) {
    bool ok = false;
    // toInt fails both on a non-number and on a number beyond int's range, so either case gives
    // nothing.
    const int n = text.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}

} // namespace kodrix::db
