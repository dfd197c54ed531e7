/*
 * Computes label sheet geometry and paints label pages in millimetres. A sheet kind gives columns
 * and rows; sheetGrid divides the page left after margins and gaps among them, and cardGrid
 * centres a fixed 2 × 5 grid of 85.6 × 54 mm cards. placeLabels turns a first free position and a
 * count into a page, a position and a rectangle for each item, and fault decides which items can
 * be printed. labelReport encodes the barcodes once and keeps the job, the placements and the bars
 * in shared state captured by the paintPage callback. That callback paints each page's labels with
 * paintCopy, paintSpine or paintCard.
 */
#include "label_sheet.h"

#include "shell_messages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <memory>

namespace kodrix::labels {

namespace {

struct SheetShape {
    int columns;
    int rows;
};

// Kinds not listed fall back to 3 × 8.
SheetShape shape(SheetKind kind) {
    switch (kind) {
    case SheetKind::Sheet3x8:
        return {3, 8};
    case SheetKind::Sheet3x7:
        return {3, 7};
    case SheetKind::Sheet2x7:
        return {2, 7};
    case SheetKind::Sheet4x10:
        return {4, 10};
    }
    return {3, 8};
}

// One point is 1/72 inch, so this is 25.4/72, about 0.353 mm.
constexpr double kMmPerPoint = 25.4 / 72;
constexpr double kPadding = 2.5; // inside a label, mm

const QString kFamily = QStringLiteral("DejaVu Sans");

// Line height is 1.25 times the font size; for example 8 pt gives 8 × 0.353 × 1.25, about 3.53 mm.
double lineHeight(double points) {
    return points * kMmPerPoint * 1.25;
}

// A page painter that takes millimetres.
struct Page {
    QPainter &p;
    double k; // device dots per millimetre

    // Scales position and size by k; for example, at 10 dots per mm a 70 × 36 mm box becomes 700 ×
    // 360 dots.
    QRectF dev(const QRectF &mm) const {
        return QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k);
    }
    void font(bool bold, double points) {
        QFont f(kFamily);
        f.setBold(bold);
        f.setPointSizeF(points);
        p.setFont(f);
    }
    double widthMm(const QString &text) const {
        // Widths are measured on the painter's device and divided by k, so they compare directly
        // with box sizes in mm.
        return QFontMetricsF(p.font(), p.device()).horizontalAdvance(text) / k;
    }
    // One line of text fitted into `box`: shrinks down to `minPoints`, then elides.
    void line(const QRectF &box, const QString &text, double points, Qt::Alignment align,
              bool bold = false, double minPoints = 5) {
        if (text.isEmpty()) return;
        double size = points;
        font(bold, size);
        // Shrinks in half-point steps and never below minPoints; for example, going from 7.5 pt to
        // 5 pt takes at most five steps.
        while (widthMm(text) > box.width() && size > minPoints) {
            size = std::max(minPoints, size - 0.5);
            font(bold, size);
        }
        // Text that still does not fit at the smallest size is elided to the box width, given in
        // device units.
        const QString shown = widthMm(text) <= box.width()
                                  ? text
                                  : QFontMetricsF(p.font(), p.device())
                                        .elidedText(text, Qt::ElideRight, box.width() * k);
        p.drawText(dev(box), int(align | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
    }
    void bars(const report::BarcodeBars &bars, const QRectF &box) {
        report::paintBarcode(p, bars, dev(box), 0.5 * k);
    }
};

void paintCopy(Page &pg, const QRectF &r, const LabelJob &job, const LabelItem &item,
               const report::BarcodeBars &bars) {
    // From top to bottom the label holds the library name, the bars, the barcode digits, then a
    // line with the shelf mark on the left and the inventory number on the right. Labels whose
    // inner height is under 28 mm use 6.5 pt instead of 7.5 pt as the base size.
    const QRectF in = r.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const double small = in.height() < 28 ? 6.5 : 7.5;
    const double nameH = lineHeight(small);
    const double digitsH = lineHeight(small + 0.5);
    const double bottomH = lineHeight(small + 1);
    const QRectF nameBox(in.left(), in.top(), in.width(), nameH);
    const QRectF bottomBox(in.left(), in.bottom() - bottomH, in.width(), bottomH);
    const QRectF digitsBox(in.left(), bottomBox.top() - digitsH, in.width(), digitsH);
    // The bars take the space between the name and the digits, but at least 2 mm.
    const QRectF barBox(in.left(), nameBox.bottom() + 0.5, in.width(),
                        std::max(2.0, digitsBox.top() - nameBox.bottom() - 0.5));
    pg.line(nameBox, job.libraryName, small, Qt::AlignHCenter);
    pg.bars(bars, barBox);
    pg.line(digitsBox, item.barcode, small + 0.5, Qt::AlignHCenter);
    // The bottom line is split in halves, the left one 1 mm narrower so the two texts keep a gap.
    const double half = in.width() / 2;
    pg.line(QRectF(bottomBox.left(), bottomBox.top(), half - 1, bottomH), item.shelfMark, small + 1,
            Qt::AlignLeft, true);
    pg.line(QRectF(bottomBox.left() + half, bottomBox.top(), half, bottomH), item.inventoryNumber,
            small + 1, Qt::AlignRight);
}

void paintSpine(Page &pg, const QRectF &r, const LabelItem &item) {
    const QRectF in = r.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    // Each part of the shelf mark on a line of its own, as large as the label allows.
    const QStringList lines =
        item.shelfMark.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (lines.isEmpty()) return;
    double size = 28;
    // Tries sizes from 28 pt down in 1 pt steps until the widest part fits the width and all lines
    // fit the height. If no size fits, the loop ends at 6 pt and that size is used.
    for (; size > 6; size -= 1) {
        pg.font(true, size);
        double widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, pg.widthMm(line));
        if (widest <= in.width() && lineHeight(size) * double(lines.size()) <= in.height()) break;
    }
    pg.font(true, size);
    const double h = lineHeight(size);
    // The block of lines is centred vertically in the label.
    double y = in.top() + (in.height() - h * double(lines.size())) / 2;
    for (const QString &line : lines) {
        pg.p.drawText(pg.dev(QRectF(in.left(), y, in.width(), h)),
                      int(Qt::AlignHCenter | Qt::AlignVCenter) | Qt::TextSingleLine, line);
        y += h;
    }
}

void paintCard(Page &pg, const QRectF &r, const LabelJob &job, const LabelItem &item,
               const report::BarcodeBars &bars) {
    pg.p.save();
    // The cut outline is gray, 0.2 mm wide with 3 mm corners, and is drawn between save and
    // restore so the text keeps the black pen.
    pg.p.setPen(QPen(Qt::gray, 0.2 * pg.k));
    pg.p.setBrush(Qt::NoBrush);
    pg.p.drawRoundedRect(pg.dev(r), 3 * pg.k, 3 * pg.k); // where to cut
    pg.p.restore();
    // Cards keep a 4 mm inner margin. The bars fill the space between the reader name and the
    // digits, with 2 mm above them and 0.5 mm below.
    const QRectF in = r.adjusted(4, 4, -4, -4);
    const QRectF nameBox(in.left(), in.top(), in.width(), lineHeight(10));
    const QRectF readerBox(in.left(), nameBox.bottom() + 2, in.width(), lineHeight(13));
    const QRectF digitsBox(in.left(), in.bottom() - lineHeight(9), in.width(), lineHeight(9));
    const QRectF barBox(in.left(), readerBox.bottom() + 2, in.width(),
                        digitsBox.top() - readerBox.bottom() - 2.5);
    pg.line(nameBox, job.libraryName, 10, Qt::AlignHCenter, true);
    pg.line(readerBox, item.name, 13, Qt::AlignHCenter, true);
    pg.bars(bars, barBox);
    pg.line(digitsBox, item.barcode, 9, Qt::AlignHCenter);
}

} // namespace

QString sheetName(SheetKind kind) {
    const SheetShape s = shape(kind);
    // For example, Sheet3x8 gives 3 × 8 (24 címke).
    return QStringLiteral("%1 × %2 (%3 címke)").arg(s.columns).arg(s.rows).arg(s.columns * s.rows);
}

Margins defaultMargins(SheetKind kind) {
    switch (kind) {
    case SheetKind::Sheet3x8:
        return {4.5, 4.5, 0, 0, 0, 0}; // 70 × 36
    case SheetKind::Sheet3x7:
        return {15.15, 15.15, 0, 0, 0, 0}; // 70 × 38.1
    case SheetKind::Sheet2x7:
        return {15.15, 15.15, 4.65, 4.65, 2.5, 0}; // 99.1 × 38.1
    case SheetKind::Sheet4x10:
        return {13.5, 13.5, 4.25, 4.25, 2.5, 0}; // 48.5 × 27
    }
    return {};
}

Grid sheetGrid(SheetKind kind, const Margins &margins) {
    const SheetShape s = shape(kind);
    Grid g;
    g.columns = s.columns;
    g.rows = s.rows;
    g.margins = margins;
    // Label size is what remains after the margins and the gaps between labels, split evenly; for
    // example, for 4 × 10 with left and right margins of 4.25 and a gap of 2.5, the width is (page
    // width − 8.5 − 3 × 2.5) / 4.
    g.label = QSizeF(
        (g.page.width() - margins.left - margins.right - (s.columns - 1) * margins.columnGap) /
            s.columns,
        (g.page.height() - margins.top - margins.bottom - (s.rows - 1) * margins.rowGap) / s.rows);
    return g;
}

Grid cardGrid() {
    Grid g;
    g.columns = 2;
    g.rows = 5;
    g.label = QSizeF(85.6, 54);
    const double columnGap = 10;
    const double rowGap = 4;
    // The cards are centred: the side margins are half of what two cards and the 10 mm gap leave,
    // and top and bottom are half of what five cards and four 4 mm gaps leave.
    const double sideLeft = (g.page.width() - 2 * g.label.width() - columnGap) / 2;
    const double topLeft = (g.page.height() - 5 * g.label.height() - 4 * rowGap) / 2;
    g.margins = {topLeft, topLeft, sideLeft, sideLeft, columnGap, rowGap};
    return g;
}

QString checkGrid(const Grid &grid) {
    const Margins &m = grid.margins;
    // Negative margins are reported before size is checked. A label narrower than 20 mm or lower
    // than 12 mm is too small, and both sizes are shown to one decimal.
    for (double v : {m.top, m.bottom, m.left, m.right, m.columnGap, m.rowGap})
        if (v < 0) return msg::kNegativeMargins;
    if (grid.label.width() < 20 || grid.label.height() < 12)
        return msg::kLabelsTooSmall.arg(grid.label.width(), 0, 'f', 1)
            .arg(grid.label.height(), 0, 'f', 1);
    return {};
}

std::vector<Placement> placeLabels(const Grid &grid, int firstFree, int count) {
    std::vector<Placement> out;
    // A zero or negative count gives no placements.
    if (count <= 0) return out;
    out.reserve(size_t(count));
    const int perPage = grid.perPage();
    // A first free position is clamped to the page's slots. Slots then run on across pages; for
    // example, with 24 per page, first free 23 and a count of 4, the slots are 22 to 25: positions
    // 23 and 24 on page 0 and positions 1 and 2 on page 1.
    int slot = std::clamp(firstFree, 1, perPage) - 1; // counted from the first sheet's top left
    for (int i = 0; i < count; ++i, ++slot) {
        const int page = slot / perPage;
        const int onPage = slot % perPage;
        // Labels go in row-major order; for example, with 3 columns slot 7 is row 2, column 1.
        const int row = onPage / grid.columns;
        const int column = onPage % grid.columns;
        const QPointF topLeft(grid.margins.left +
                                  column * (grid.label.width() + grid.margins.columnGap),
                              grid.margins.top + row * (grid.label.height() + grid.margins.rowGap));
        out.push_back({page, onPage + 1, QRectF(topLeft, grid.label)});
    }
    return out;
}

Grid jobGrid(const LabelJob &job) {
    return job.kind == LabelKind::ReaderCard ? cardGrid() : sheetGrid(job.sheet, job.margins);
}

namespace {

bool needsBarcode(const LabelJob &job) {
    return job.kind != LabelKind::Spine;
}

QString itemName(const LabelJob &job, const LabelItem &item) {
    return job.kind == LabelKind::ReaderCard ? item.name : item.inventoryNumber;
}

// 0 printable, 1 without barcode, 2 not encodable
int fault(const LabelJob &job, const LabelItem &item) {
    // Spine labels need only a shelf mark, so an empty one counts as 1 and the barcode is not
    // checked.
    if (!needsBarcode(job)) return item.shelfMark.trimmed().isEmpty() ? 1 : 0;
    if (item.barcode.trimmed().isEmpty()) return 1;
    return report::encodeBarcode(item.barcode, job.symbology).ok() ? 0 : 2;
}

} // namespace

Unprintable unprintable(const LabelJob &job) {
    Unprintable out;
    for (const LabelItem &item : job.items) {
        const int f = fault(job, item);
        // Items are named by inventory number, or by reader name for cards, in the messages
        // checkedJob shows.
        if (f == 1) out.withoutBarcode << itemName(job, item);
        if (f == 2) out.notEncodable << itemName(job, item);
    }
    return out;
}

LabelJob printable(LabelJob job) {
    std::vector<LabelItem> kept;
    for (LabelItem &item : job.items)
        if (fault(job, item) == 0) kept.push_back(std::move(item));
    job.items = std::move(kept);
    return job;
}

report::PaintedReport labelReport(const LabelJob &job) {
    struct Laid {
        LabelJob job;
        std::vector<Placement> places;
        std::vector<report::BarcodeBars> bars;
    };
    auto laid = std::make_shared<Laid>();
    laid->job = job;
    laid->places = placeLabels(jobGrid(job), job.firstFree, int(job.items.size()));
    // Spine labels get no encoded bars, so bars stays empty; only the Copy and ReaderCard painters
    // index it.
    if (needsBarcode(job)) {
        laid->bars.reserve(job.items.size());
        for (const LabelItem &item : job.items)
            laid->bars.push_back(report::encodeBarcode(item.barcode, job.symbology));
    }
    // Where each page's labels start in the list.
    auto firstOnPage = std::make_shared<std::vector<size_t>>();
    // Placements come in page order, so the first index seen for each new page is where that page
    // starts; for example, 30 items at 24 per page from slot 0 give starts 0 and 24.
    for (size_t i = 0; i < laid->places.size(); ++i)
        if (firstOnPage->size() <= size_t(laid->places[i].page)) firstOnPage->push_back(i);

    report::PaintedReport out;
    switch (job.kind) {
    case LabelKind::Copy:
        out.title = QStringLiteral("Vonalkód címkék");
        break;
    case LabelKind::Spine:
        out.title = QStringLiteral("Gerinccímkék");
        break;
    case LabelKind::ReaderCard:
        out.title = QStringLiteral("Olvasójegyek");
        break;
    }
    // The page count is one past the last placement's page; no items give zero pages.
    out.pageCount = laid->places.empty() ? 0 : laid->places.back().page + 1;
    // The callback holds laid and firstOnPage through shared pointers, so it can be copied and
    // called after labelReport returns. It paints only the run of placements that belongs to the
    // given page.
    out.paintPage = [laid, firstOnPage](QPainter &p, int page, double dotsPerMm) {
        p.setPen(Qt::black);
        Page pg{p, dotsPerMm};
        for (size_t i = (*firstOnPage)[size_t(page)];
             i < laid->places.size() && laid->places[i].page == page; ++i) {
            const QRectF &r = laid->places[i].rect;
            const LabelItem &item = laid->job.items[i];
            switch (laid->job.kind) {
            case LabelKind::Copy:
                paintCopy(pg, r, laid->job, item, laid->bars[i]);
                break;
            case LabelKind::Spine:
                paintSpine(pg, r, item);
                break;
            case LabelKind::ReaderCard:
                paintCard(pg, r, laid->job, item, laid->bars[i]);
                break;
            }
        }
    };
    return out;
}

} // namespace kodrix::labels
