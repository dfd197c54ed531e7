#pragma once

#include "band_report.h"

#include <vector>

namespace kodrix::report {

struct TextPrint {
    QString title; // the document name
    QStringList lines;
    QString fontFamily = QStringLiteral("DejaVu Sans Mono");
    double pointSize = 10;
    Orientation orientation = Orientation::Portrait;
    double margin = 10; // millimetres
    // The point size of each line where it differs from pointSize (0 or missing: pointSize).
    std::vector<double> lineSizes;
};

// Plain text lines in one font as a report: each line prints as it is (blanks kept), a line
// longer than the page wraps.
BandReport textReport(const TextPrint &text);

} // namespace kodrix::report
