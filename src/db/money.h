#pragma once

#include "value_text.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace kodrix::db {

// Amounts of money (prices, fees) as the numeric(15,2) columns hold them: at most 13 digits
// before the decimal separator and 2 after it.

// The amount typed into a field: digits with a decimal comma or point, an optional sign.
// Nothing for an empty text, for anything that is not such a number (exponents, "inf", "nan",
// letters) and for a number the column cannot hold. More than two decimals are rounded to
// two, as the column stores them.
std::optional<double> parseAmount(const QString &text, int precision = 15, int scale = 2);

} // namespace kodrix::db
