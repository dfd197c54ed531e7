/*
 * Builds character-cell reports and bold or right-aligned field variants, returned by value for
 * callers to put into bands.
 */
#include "character_report.h"

namespace kodrix::report {

BandReport characterReport(const QString &title, Orientation orientation, double pointSize,
                           double margin) {
    BandReport r;
    r.title = title;
    r.orientation = orientation;
    r.characterCells = true;
    // A fixed-pitch family, so typed caption lines line up with their values.
    r.fontFamily = QStringLiteral("DejaVu Sans Mono");
    r.pointSize = pointSize;
    r.margin = margin;
    return r;
}

Field boldLabel(double x, double y, const QString &text, double width, double pointSize) {
    Field f = Field::label(x, y, text, width);
    f.bold = true;
    f.pointSize = pointSize;
    return f;
}

Field rightAligned(Field field) {
    field.align = Qt::AlignRight;
    return field;
}

} // namespace kodrix::report
