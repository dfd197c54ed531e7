#include "text_print.h"

namespace kodrix::report {

BandReport textReport(const TextPrint &text) {
    BandReport r;
    r.title = text.title;
    r.fontFamily = text.fontFamily;
    r.pointSize = text.pointSize;
    r.orientation = text.orientation;
    r.margin = text.margin;
    r.detail.fields.push_back(Field::value(0, 0, 0, 0, true));
    r.rows.reserve(size_t(text.lines.size()));
    for (const QString &line : text.lines)
        r.rows.push_back({line});
    return r;
}

} // namespace kodrix::report
