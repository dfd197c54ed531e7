/*
 * Reads a date typed as year, month and day, separated by dots or dashes, into a QDate.
 */
#include "dates.h"

#include <QRegularExpression>

namespace kodrix::db {

QDate parseDateText(const QString &text) {
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{4})[.-](\\d{1,2})[.-](\\d{1,2})\\.?\\s*$"));
    const auto m = form.match(text);
    if (!m.hasMatch()) return QDate();
    // An out-of-range part, such as month 13, gives an invalid QDate.
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

} // namespace kodrix::db
