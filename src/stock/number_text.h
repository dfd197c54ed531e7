#pragma once

#include <QString>

namespace kodrix {

// A number as the registers print prices and sums: as short as it can be (no trailing zeros,
// no thousands separator), with a decimal comma: 12500, 1234,5.
QString generalNumber(double value);

} // namespace kodrix
