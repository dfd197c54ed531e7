/*
 * Checks a typed money amount and rounds it to the column's scale, refusing any value whose digits
 * the numeric column could not hold.
 */
#include "money.h"

#include <QRegularExpression>
#include <cmath>

namespace kodrix::db {

std::optional<double> parseAmount(const QString &text, int precision, int scale) {
    // The pattern rejects exponents, words and bare signs before any conversion happens.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    // A comma is turned into a point so that both separators convert the same way.
    const double value = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    const double factor = std::pow(10.0, scale);
    // With scale 2, 12.3456 becomes 1234.56, rounds to 1235 and returns 12.35. With precision 15,
    // the limit is (10^15 − 1) / 100.
    const double rounded = std::round(value * factor) / factor;
    // The largest value the column holds: all its digits nines (9999999999999.99).
    const double limit = (std::pow(10.0, precision) - 1) / factor;
    if (std::fabs(rounded) > limit) return std::nullopt;
    // A result that rounds to negative zero, such as "-0.001", comes back as plain 0.0.
    return rounded == 0 ? 0.0 : rounded;
}

} // namespace kodrix::db
