#pragma once

#include "band_report.h"

namespace kodrix::report {

struct TextPrint {
    QString title; // the document name
    QStringList lines;
    QString fontFamily = QStringLiteral("DejaVu Sans Mono");
    double pointSize = 10;
    Orientation orientation = Orientation::Portrait;
    double margin = 10; // millimetres
};

// Plain text lines in one font as a report: each line prints as it is (blanks kept), a line
// longer than the page wraps.
BandReport textReport(const TextPrint &text);

} // namespace kodrix::report
