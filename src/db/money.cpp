#include "money.h"

#include <QLocale>

#include <QRegularExpression>
#include <cmath>

namespace kodrix::db {

std::optional<double> parseAmount(const QString &text, int precision, int scale) {
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const double value = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    const double factor = std::pow(10.0, scale);
    const double rounded = std::round(value * factor) / factor;
    // The largest value the column holds: all its digits nines (9999999999999.99).
    const double limit = (std::pow(10.0, precision) - 1) / factor;
    if (std::fabs(rounded) > limit) return std::nullopt;
    return rounded == 0 ? 0.0 : rounded;
}

QString amountText(double amount) {
    if (!std::isfinite(amount)) return QString();
    QString t = QString::number(amount, 'f', 2);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t;
}

QString amountText(const QVariant &amount) {
    if (amount.isNull() || !amount.isValid() || amount.toString().isEmpty()) return QString();
    return amountText(amount.toDouble());
}

QString priceText(const QVariant &price) {
    QString text = amountText(price);
    if (text == QLatin1String("0")) return QString();
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace kodrix::db
