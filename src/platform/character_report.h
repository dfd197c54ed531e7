#pragma once

#include "band_report.h"

namespace kodrix::report {

// A report laid out in character cells of a fixed-pitch font: a caption line typed as text
// puts each caption over its values. Positions and widths count columns, heights lines.
BandReport characterReport(const QString &title, Orientation orientation, double pointSize,
                           double margin);

// A fixed text in bold, in its own size when one is given.
Field boldLabel(double x, double y, const QString &text, double width = 0, double pointSize = 0);
// The field with its text aligned to the right of its width.
Field rightAligned(Field field);

} // namespace kodrix::report
