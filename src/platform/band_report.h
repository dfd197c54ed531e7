#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <vector>

class QPagedPaintDevice;

namespace kodrix::report {

enum class Orientation { Portrait, Landscape };

// One text of a band at a fixed place. Positions are in millimetres from the left margin and
// from the top of the band, or in character cells of the report font when the report says so.
struct Field {
    double x = 0;
    double y = 0;
    double width = 0;  // 0: up to the right margin
    QString text;      // a fixed text; "{page}" and "{pages}" become the page number and count
    int column = -1;   // a detail value (index into the row) instead of the fixed text
    bool wrap = false; // long text wraps onto further lines and makes the band taller
    int below = -1; // index of a field of the same band whose (wrapped) bottom this one starts at
    Qt::Alignment align = Qt::AlignLeft;
    bool bold = false;
    double pointSize = 0;       // 0: the report font size
    bool framed = false;        // a box around the field, as high as the band
    bool skipWhenEmpty = false; // an empty text takes no room in the band

    static Field label(double x, double y, const QString &text, double width = 0) {
        Field f;
        f.x = x;
        f.y = y;
        f.text = text;
        f.width = width;
        return f;
    }
    static Field value(double x, double y, int column, double width, bool wrap = false) {
        Field f;
        f.x = x;
        f.y = y;
        f.column = column;
        f.width = width;
        f.wrap = wrap;
        return f;
    }
};

struct Band {
    std::vector<Field> fields;
    double minHeight = 0; // millimetres, or lines of the report font for character layouts
    bool ruleBelow = false;

    bool isEmpty() const { return fields.empty() && minHeight <= 0; }
};

// A report over rows: the title band opens the first page, the page header and the column
// header head the pages, one detail band prints per row, the summary band follows the last
// row and the page footer closes the pages. No widgets: logic classes build it, the preview
// and the PDF writer show it.
struct BandReport {
    QString title; // the document name
    Orientation orientation = Orientation::Portrait;
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double pointSize = 9;
    double margin = 10; // millimetres on every side
    // Positions in character cells of the (fixed-pitch) report font: x, width in columns,
    // y, minHeight in lines. Lets caption lines typed as text line up with their values.
    bool characterCells = false;

    Band titleBand;
    Band pageHeader;
    bool pageHeaderOnEveryPage = true; // else on the first page only
    Band columnHeader;                 // on every page
    Band detail;
    Band summary;
    Band pageFooter;
    bool pageFooterOnEveryPage = true; // else on the last page only

    std::vector<QStringList> rows;
};

// Paints the report on a paged device (a PDF writer, a printer) that has no painter yet, on A4
// in the report's orientation. Returns the number of pages.
int render(const BandReport &report, QPagedPaintDevice &device);

// Writes the report straight to a PDF file; false with the reason when the file fails.
bool writePdf(const BandReport &report, const QString &path, QString *error = nullptr);

} // namespace kodrix::report
