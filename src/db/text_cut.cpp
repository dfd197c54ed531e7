/*
 * Counts and cuts texts by code points. Both functions treat a high surrogate followed by a low
 * surrogate as one character, so a cut never splits such a pair, while a lone surrogate counts as
 * one character.
 */
#include "text_cut.h"

namespace kodrix::db {

int charCount(const QString &text) {
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++n)
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    return n;
}

QString cutText(const QString &text, int maxChars) {
    if (maxChars <= 0) return QString();
    qsizetype i = 0;
    for (int n = 0; n < maxChars && i < text.size(); ++n) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++i;
    }
    return text.left(i);
}

} // namespace kodrix::db
