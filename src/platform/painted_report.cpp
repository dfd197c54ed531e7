/*
 * Runs a report's page-painting callback over a paged device with one painter for every page, and
 * builds PDF writing on top of that. writePdf treats the file as written only when pages were
 * painted and the file is non-empty.
 */
#include "painted_report.h"

#include "platform_messages.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace kodrix::report {

int render(const PaintedReport &report, QPagedPaintDevice &device) {
    // The zero margins put the painter's origin at the sheet's top left corner. The layout is set
    // even when nothing gets painted.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     report.orientation == Orientation::Landscape
                                         ? QPageLayout::Landscape
                                         : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    if (report.pageCount <= 0 || !report.paintPage) return 0;
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    // At the PDF writer's 600 dpi this is 600 / 25.4, about 23.6 pixels per millimetre.
    const double dpmm = device.logicalDpiX() / 25.4;
    for (int page = 0; page < report.pageCount; ++page) {
        if (page > 0) device.newPage();
        // Saving and restoring around each page keeps one page's pen, font or transform from
        // reaching the next.
        painter.save();
        report.paintPage(painter, page, dpmm);
        painter.restore();
    }
    painter.end();
    return report.pageCount;
}

bool writePdf(const PaintedReport &report, const QString &path, QString *error) {
    int pages = 0;
    {
        QPdfWriter writer(path);
        writer.setResolution(600);
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("Kodrix"));
        pages = render(report, writer);
    }
    if (pages == 0 || QFileInfo(path).size() == 0) {
        if (error) *error = msg::kPdfNotWritable.arg(path);
        return false;
    }
    return true;
}

} // namespace kodrix::report
