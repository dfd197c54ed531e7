#include "number_text.h"

namespace kodrix {

QString generalNumber(double value) {
    return QString::number(value, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace kodrix
