#pragma once

#include "band_report.h"

#include <QString>
#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace kodrix::report {

// A printout that paints its own pages (labels, cards) instead of flowing rows through bands.
// The painter works in the device's pixels from the top left corner of the A4 sheet;
// `dotsPerMm` turns millimetres into them, so the same painting serves the preview, the
// printer and the PDF.
struct PaintedReport {
    QString title; // the document name
    Orientation orientation = Orientation::Portrait;
    int pageCount = 0;
    std::function<void(QPainter &painter, int page, double dotsPerMm)> paintPage;
};

// Paints every page on a paged device that has no painter yet. Returns the number of pages.
int render(const PaintedReport &report, QPagedPaintDevice &device);

// Writes the report straight to a PDF file; false with the reason when the file fails.
bool writePdf(const PaintedReport &report, const QString &path, QString *error = nullptr);

} // namespace kodrix::report
