/*
 * Lays out and paints a BandReport on an A4 paged device. Layouter turns the report's units into
 * device pixels and measures each band into a LaidBand holding placed fields and a height. render
 * measures the title, headers, summary and every row's detail once, then sorts them onto pages as
 * Placements, each with its y, starting a page when a band would cross the bottom less any footer
 * reserve. Only when the page count is known does it paint, laying the page header and footer
 * again per page so "{page}" and "{pages}" show final numbers.
 */
#include "band_report.h"

#include "platform_messages.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace kodrix::report {

namespace {

// A field placed within its band, in device pixels from the band's top left corner.
struct PlacedField {
    // In band coordinates; paint shifts it by the left margin and the band's top on the page.
    QRectF rect;
    QString text;
    // Points into the report's Band, so the report must outlive every LaidBand; paint reads
    // framing and font through it.
    const Field *field;
    // Passed to drawText unchanged, so painting breaks lines exactly as measuring did.
    int flags;
};

// One band measured for one row; height is in device pixels, at least the band's minimum and at
// least the lowest field's bottom.
struct LaidBand {
    std::vector<PlacedField> fields;
    double height = 0;
    bool rule = false;
};

// Converts the report's units into device pixels and measures texts on the device.
class Layouter {
public:
    // In character mode a cell is the advance of '0' and a line the font's line spacing on this
    // device, so x 10 means ten characters of a fixed-pitch font.
    Layouter(const BandReport &report, QPaintDevice &device, double contentWidth)
        : report_(report), device_(device), contentWidth_(contentWidth) {
        base_ = QFont(report.fontFamily);
        base_.setPointSizeF(report.pointSize);
        if (report.characterCells) base_.setStyleHint(QFont::TypeWriter);
        const QFontMetricsF fm(base_, &device_);
        // Logical dots per inch over 25.4 millimetres per inch; at 600 dots per inch one
        // millimetre is 600 / 25.4 ≈ 23.6 pixels.
        dpmm_ = device.logicalDpiX() / 25.4;
        cell_ = fm.horizontalAdvance(QLatin1Char('0'));
        line_ = fm.lineSpacing();
    }

    double x(double v) const { return report_.characterCells ? v * cell_ : v * dpmm_; }
    double y(double v) const { return report_.characterCells ? v * line_ : v * dpmm_; }
    double mm(double v) const { return v * dpmm_; }

    // Hands back the base font unchanged when a field asks for neither bold nor its own size.
    QFont font(const Field &f) const {
        if (!f.bold && f.pointSize <= 0) return base_;
        QFont font = base_;
        font.setBold(f.bold);
        if (f.pointSize > 0) font.setPointSizeF(f.pointSize);
        return font;
    }

    // row supplies column values (null for bands without rows); pages and page fill the
    // placeholders, and without pages the braces stay as typed, which is how heights are measured
    // before the count is known.
    LaidBand lay(const Band &band, const QStringList *row, const QString *pages = nullptr,
                 int page = 0) {
        LaidBand out;
        out.rule = band.ruleBelow;
        out.height = y(band.minHeight);
        std::vector<double> bottoms;
        bottoms.reserve(band.fields.size());
        for (const Field &f : band.fields) {
            QString text;
            if (f.column >= 0) {
                // A column past the row's end gives an empty text instead of failing.
                text = row && f.column < row->size() ? row->at(f.column) : QString();
            } else {
                text = f.text;
                // Replacing "{page}" first leaves "{pages}" intact, since "{pages}" does not
                // contain "{page}".
                if (pages && text.contains(QLatin1Char('{')))
                    text.replace(QStringLiteral("{page}"), QString::number(page))
                        .replace(QStringLiteral("{pages}"), *pages);
            }
            double top = y(f.y);
            // bottoms holds each earlier field's bottom, so a field at y 0 below a wrapped
            // three-line field starts under those lines; an index not yet laid is ignored.
            if (f.below >= 0 && f.below < int(bottoms.size())) top += bottoms[size_t(f.below)];
            if (f.skipWhenEmpty && text.isEmpty()) {
                // A skipped field still records a bottom, its top, so later below indexes keep
                // pointing at the right fields.
                bottoms.push_back(top);
                continue;
            }
            const double left = x(f.x);
            // Width 0 runs from the field's left to the content's right edge, clamped at zero.
            const double width = f.width > 0 ? x(f.width) : std::max(0.0, contentWidth_ - left);
            const QFontMetricsF &fm = metrics(f);
            // One line at least, so an empty field still takes a line.
            double height = fm.lineSpacing();
            int flags = int(f.align) | Qt::AlignTop;
            if (f.wrap) {
                flags |= Qt::TextWordWrap;
                // Measured in a box of the field's width and practically unbounded height, so the
                // band grows to as many lines as the text needs.
                if (!text.isEmpty())
                    height = std::max(
                        height, fm.boundingRect(QRectF(0, 0, width, 1e9), flags, text).height());
            } else {
                flags |= Qt::TextSingleLine;
            }
            bottoms.push_back(top + height);
            out.height = std::max(out.height, top + height);
            out.fields.push_back({QRectF(left, top, width, height), text, &f, flags});
        }
        return out;
    }

    void paint(QPainter &p, const LaidBand &band, double left, double top) {
        for (const PlacedField &f : band.fields) {
            const QRectF r = f.rect.translated(left, top);
            // The frame runs from the band's top over the whole band height, so framed cells of
            // one row line up even when only one wraps.
            if (f.field->framed) p.drawRect(QRectF(r.left(), top, r.width(), band.height));
            if (f.text.isEmpty()) continue;
            p.setFont(font(*f.field));
            p.drawText(r, f.flags, f.text);
        }
        // The rule spans the full content width at the band's bottom, whatever the fields' widths.
        if (band.rule)
            p.drawLine(QPointF(left, top + band.height),
                       QPointF(left + contentWidth_, top + band.height));
    }

private:
    const QFontMetricsF &metrics(const Field &f) {
        // Bold in the lowest bit, the point size in hundredths above it: bold at 9 pt gives 1 +
        // 900 × 2 = 1801.
        const int key = (f.bold ? 1 : 0) + int(f.pointSize * 100) * 2;
        auto it = metrics_.find(key);
        if (it == metrics_.end())
            it = metrics_.emplace(key, std::make_unique<QFontMetricsF>(font(f), &device_)).first;
        return *it->second;
    }

    const BandReport &report_;
    QPaintDevice &device_;
    double contentWidth_;
    QFont base_;
    double dpmm_ = 1;
    double cell_ = 1;
    double line_ = 1;
    // Each metrics object sits behind its own pointer, so references returned by metrics stay
    // valid as the map grows.
    std::unordered_map<int, std::unique_ptr<QFontMetricsF>> metrics_;
};

// Which band goes where on a page: the page header and footer are laid per page (they may
// carry the page number), the rest once.
struct Placement {
    enum Kind { Laid, PageHeader } kind;
    // Points into render's local LaidBands, all built before placement starts, so the details
    // vector no longer moves.
    const LaidBand *band;
    double y;
};

} // namespace

int render(const BandReport &report, QPagedPaintDevice &device) {
    // Zero device margins leave the report's margin as the only margin, applied by hand below.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     report.orientation == Orientation::Landscape
                                         ? QPageLayout::Landscape
                                         : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    const double dpmm = device.logicalDpiX() / 25.4;
    const double pageWidth = device.width();
    const double pageHeight = device.height();
    const double left = report.margin * dpmm;
    const double top = report.margin * dpmm;
    const double bottom = pageHeight - report.margin * dpmm;
    const double contentWidth = pageWidth - 2 * left;

    QPainter painter;
    // A device that takes no painter yields zero pages, which writePdf reads as failure.
    if (!painter.begin(&device)) return 0;
    Layouter layouter(report, device, contentWidth);

    const LaidBand title = layouter.lay(report.titleBand, nullptr);
    const LaidBand header = layouter.lay(report.pageHeader, nullptr);
    const LaidBand columns = layouter.lay(report.columnHeader, nullptr);
    const LaidBand summary = layouter.lay(report.summary, nullptr);
    // Measured without page numbers only for its height; the reserve keeps that much free above
    // the bottom margin on every page when the footer prints on each.
    const double footerHeight = layouter.lay(report.pageFooter, nullptr).height;
    const double reserve = report.pageFooterOnEveryPage ? footerHeight : 0;

    std::vector<LaidBand> details;
    details.reserve(report.rows.size());
    for (const QStringList &row : report.rows)
        details.push_back(layouter.lay(report.detail, &row));

    std::vector<std::vector<Placement>> pages;
    double y = top;
    int bandsOnPage = 0;
    const auto place = [&](Placement::Kind kind, const LaidBand *band) {
        pages.back().push_back({kind, band, y});
        y += band->height;
    };
    // The title, page header and column header do not count in bandsOnPage, so the first detail of
    // a fresh page always stays, even when taller than the page.
    const auto startPage = [&] {
        const bool first = pages.empty();
        pages.emplace_back();
        y = top;
        bandsOnPage = 0;
        if (first && !report.titleBand.isEmpty()) place(Placement::Laid, &title);
        if (!report.pageHeader.isEmpty() && (first || report.pageHeaderOnEveryPage))
            place(Placement::PageHeader, &header);
        if (!report.columnHeader.isEmpty()) place(Placement::Laid, &columns);
    };
    // A band that does not fit goes to a new page, unless the page holds nothing else yet.
    const auto fit = [&](double height, double limit) {
        // With limit 1000, y at 950 and a band of 80, 1030 crosses the limit and the band opens a
        // new page.
        if (y + height > limit && bandsOnPage > 0) startPage();
        ++bandsOnPage;
    };

    startPage();
    for (const LaidBand &d : details) {
        fit(d.height, bottom - reserve);
        place(Placement::Laid, &d);
    }
    if (!report.summary.isEmpty()) {
        fit(summary.height, bottom - reserve);
        place(Placement::Laid, &summary);
    }
    // A last-page-only footer had no reserve; when the summary left too little room, an extra
    // page, holding only its headers, takes the footer.
    if (!report.pageFooter.isEmpty() && !report.pageFooterOnEveryPage &&
        y + footerHeight > bottom) {
        startPage();
    }

    const int count = int(pages.size());
    const QString pagesText = QString::number(count);
    for (int i = 0; i < count; ++i) {
        // The device starts on its first page, so only later pages need newPage.
        if (i > 0) device.newPage();
        for (const Placement &pl : pages[size_t(i)]) {
            if (pl.kind == Placement::PageHeader)
                layouter.paint(painter, layouter.lay(report.pageHeader, nullptr, &pagesText, i + 1),
                               left, pl.y);
            else
                layouter.paint(painter, *pl.band, left, pl.y);
        }
        if (!report.pageFooter.isEmpty() && (report.pageFooterOnEveryPage || i == count - 1)) {
            const LaidBand footer = layouter.lay(report.pageFooter, nullptr, &pagesText, i + 1);
            // The footer's bottom rests on the bottom margin whatever its own height.
            layouter.paint(painter, footer, left, bottom - footer.height);
        }
    }
    painter.end();
    return count;
}

bool writePdf(const BandReport &report, const QString &path, QString *error) {
    int pages = 0;
    {
        // The writer lives in its own block, so it is gone before the file's size is read.
        QPdfWriter writer(path);
        writer.setResolution(600);
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("Kodrix"));
        pages = render(report, writer);
    }
    // Zero pages means painting never began; an empty file means nothing reached the disk.
    if (pages == 0 || QFileInfo(path).size() == 0) {
        if (error) *error = msg::kPdfNotWritable.arg(path);
        return false;
    }
    return true;
}

} // namespace kodrix::report
