#include "text_print.h"

#include <algorithm>

namespace kodrix::report {

BandReport textReport(const TextPrint &text) {
    BandReport r;
    r.title = text.title;
    r.fontFamily = text.fontFamily;
    r.pointSize = text.pointSize;
    r.orientation = text.orientation;
    r.margin = text.margin;
    std::vector<double> sizes; // the sizes other than pointSize, one detail field each
    for (const double s : text.lineSizes)
        if (s > 0 && s != text.pointSize && std::find(sizes.begin(), sizes.end(), s) == sizes.end())
            sizes.push_back(s);
    r.rows.reserve(size_t(text.lines.size()));
    if (sizes.empty()) {
        r.detail.fields.push_back(Field::value(0, 0, 0, 0, true));
        for (const QString &line : text.lines)
            r.rows.push_back({line});
        return r;
    }
    // One field per size, each taking room only on its own lines; an empty line keeps its
    // height as one blank.
    r.detail.fields.push_back(Field::value(0, 0, 0, 0, true));
    for (const double s : sizes) {
        Field f = Field::value(0, 0, int(r.detail.fields.size()), 0, true);
        f.pointSize = s;
        r.detail.fields.push_back(f);
    }
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        const double s = size_t(i) < text.lineSizes.size() ? text.lineSizes[size_t(i)] : 0;
        const auto at = std::find(sizes.begin(), sizes.end(), s);
        const int column = at == sizes.end() ? 0 : 1 + int(at - sizes.begin());
        QStringList row(int(sizes.size()) + 1);
        row[column] = text.lines.at(i).isEmpty() ? QStringLiteral(" ") : text.lines.at(i);
        r.rows.push_back(row);
    }
    for (Field &f : r.detail.fields)
        f.skipWhenEmpty = true;
    return r;
}

} // namespace kodrix::report
