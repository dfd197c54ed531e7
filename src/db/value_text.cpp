/*
 * Turns stored values into display text: dates, amounts held as doubles or as whole cents, and the
 * i/n flags. The list forms only pass the finished amountText or centsText through groupThousands,
 * so grouping always works on text that already uses the decimal comma.
 */
#include "value_text.h"

#include <cmath>

namespace kodrix::db {

QString dateText(const QDate &date) {
    return date.isValid() ? date.toString(QStringLiteral("yyyy.MM.dd")) : QString();
}

QString dateText(const QVariant &value) {
    if (value.isNull() || !value.isValid()) return QString();
    switch (value.typeId()) {
    case QMetaType::QDate:
        return dateText(value.toDate());
    case QMetaType::QDateTime:
        return dateText(value.toDateTime().date());
    default:
        return value.toString();
    }
}

QString amountText(double amount) {
    // NaN and infinity give an empty text rather than a spelled-out word.
    if (!std::isfinite(amount)) return QString();
    QString t = QString::number(amount, 'f', 2);
    // Trailing zeros go first: 12.50 becomes 12.5, and 1500.00 becomes 1500. and then 1500. An
    // amount of -0.001 rounds to -0.00 and ends as -0, which the check below turns into 0.
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString amountText(const QVariant &amount) {
    if (amount.isNull() || !amount.isValid() || amount.toString().isEmpty()) return QString();
    return amountText(amount.toDouble());
}

QString priceText(const QVariant &price) {
    const QString text = amountText(price);
    return text == QLatin1String("0") ? QString() : text;
}

QString centsText(qint64 cents) {
    // Working on the magnitude keeps / and % non-negative: -15 cents gives 0 and 15, written 0,15,
    // and the sign is added at the end as -0,15.
    const qint64 magnitude = cents < 0 ? -cents : cents;
    QString text = QString::number(magnitude / 100);
    const qint64 fraction = magnitude % 100;
    if (fraction) {
        QString digits = QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
        // Only one trailing zero can occur: 50 cents becomes 5, while 05 stays as it is.
        if (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
        text += QLatin1Char(',') + digits;
    }
    return cents < 0 ? QLatin1Char('-') + text : text;
}

QString groupThousands(const QString &amount) {
    const qsizetype sign = amount.startsWith(QLatin1Char('-')) ? 1 : 0;
    qsizetype end = amount.indexOf(QLatin1Char(','));
    if (end < 0) end = amount.size();
    // end - sign is the digit count of the whole part, so 1500 (4 digits) and -1500 come back
    // unchanged.
    if (end - sign < 5) return amount;
    QString grouped = amount;
    // Spaces go in from the right every three digits, stopping before the sign. For 1658100, end
    // is 7, so spaces are inserted at 4 and then 1, giving 1 658 100.
    for (qsizetype i = end - 3; i > sign; i -= 3)
        grouped.insert(i, QChar(0x00A0));
    return grouped;
}

QString listAmountText(double amount) {
    return groupThousands(amountText(amount));
}

QString listAmountText(const QVariant &amount) {
    return groupThousands(amountText(amount));
}

QString listCentsText(qint64 cents) {
    return groupThousands(centsText(cents));
}

QString numberText(const QVariant &value) {
    return value.isNull() || !value.isValid() ? QString() : value.toString();
}

QString flagText(bool on) {
    return on ? QStringLiteral("i") : QStringLiteral("n");
}

QString markText(bool on) {
    return on ? QStringLiteral("i") : QString();
}

bool isFlagSet(const QVariant &stored) {
    return stored.toString() == QLatin1String("i");
}

} // namespace kodrix::db
