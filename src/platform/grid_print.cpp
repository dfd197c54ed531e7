#include "grid_print.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QFontMetricsF>

#include <algorithm>

namespace kodrix::report {

namespace {

constexpr double kPadding = 1.0;    // millimetres between a cell's frame and its text
constexpr int kMeasuredRows = 1000; // the longest texts are looked for in the first rows only

} // namespace

BandReport gridReport(const QAbstractItemModel &model, const GridPrint &options) {
    BandReport r;
    r.title = options.title;
    r.orientation = options.orientation;
    r.pointSize = options.pointSize;

    QList<int> columns = options.columns;
    if (columns.isEmpty())
        for (int c = 0; c < model.columnCount(); ++c)
            columns.append(c);
    const int rowCount = model.rowCount();

    // Natural widths: texts measured in a 100-pixel font, scaled to the point size, so that
    // the measure does not depend on a screen's resolution.
    QFont plain(r.fontFamily);
    plain.setPixelSize(100);
    QFont bold = plain;
    bold.setBold(true);
    const QFontMetricsF plainMetrics(plain), boldMetrics(bold);
    const double mmPerUnit = options.pointSize * 25.4 / 72.0 / 100.0;
    std::vector<double> widths;
    for (const int c : columns) {
        double longest = boldMetrics.horizontalAdvance(
            model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        for (int row = 0; row < std::min(rowCount, kMeasuredRows); ++row)
            longest =
                std::max(longest, plainMetrics.horizontalAdvance(
                                      model.data(model.index(row, c), Qt::DisplayRole).toString()));
        widths.push_back(std::max(longest * mmPerUnit, 5.0) + 2 * kPadding + 0.5);
    }
    const double page =
        (options.orientation == Orientation::Landscape ? 297.0 : 210.0) - 2 * r.margin;
    // Narrow columns keep their width; the wide ones share what is left equally.
    std::vector<size_t> byWidth(widths.size());
    for (size_t i = 0; i < byWidth.size(); ++i)
        byWidth[i] = i;
    std::sort(byWidth.begin(), byWidth.end(),
              [&](size_t a, size_t b) { return widths[a] < widths[b]; });
    double left = page;
    for (size_t k = 0; k < byWidth.size(); ++k) {
        const double share = left / double(byWidth.size() - k);
        double &w = widths[byWidth[k]];
        w = std::min(w, share);
        left -= w;
    }

    if (!options.title.isEmpty()) {
        Field title = Field::label(0, 0, options.title);
        title.bold = true;
        title.pointSize = options.pointSize + 3;
        title.wrap = true;
        r.titleBand.fields.push_back(title);
        r.titleBand.minHeight = 10;
    }
    double x = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const int c = columns.at(i);
        Field head =
            Field::label(x, 0, model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                         widths[size_t(i)]);
        head.bold = true;
        head.framed = true;
        head.wrap = true;
        r.columnHeader.fields.push_back(head);
        Field cell = Field::value(x, 0, int(i), widths[size_t(i)], true);
        cell.framed = true;
        r.detail.fields.push_back(cell);
        x += widths[size_t(i)];
    }
    // The text inside the frames keeps a little room on the left.
    for (Band *band : {&r.columnHeader, &r.detail})
        for (Field &f : band->fields) {
            f.x += kPadding;
            f.width -= kPadding;
        }

    r.rows.reserve(size_t(rowCount));
    for (int row = 0; row < rowCount; ++row) {
        QStringList values;
        values.reserve(columns.size());
        for (const int c : columns)
            values.append(model.data(model.index(row, c), Qt::DisplayRole).toString());
        r.rows.push_back(std::move(values));
    }
    return r;
}

} // namespace kodrix::report
