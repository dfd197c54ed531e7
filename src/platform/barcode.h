#pragma once

#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace kodrix::report {

enum class Symbology { Code128, Code39 };

// The bars of one barcode as zint lays them out, quiet zones included, in its own units.
struct BarcodeBars {
    std::vector<QRectF> bars;
    double width = 0;
    double height = 0;
    QString error; // why zint refused the text; empty when encoded

    bool ok() const { return error.isEmpty() && !bars.empty(); }
};

// Encodes `text` with zint; an empty text is refused, never drawn as an empty code.
BarcodeBars encodeBarcode(const QString &text, Symbology symbology);

// Paints the bars into `target` (painter units), as wide as fits with whole proportions kept
// along the width: the bars are stretched to the target's height, centred across.
// `maxModule` caps the narrowest bar's width so short codes stay readable sizes.
void paintBarcode(QPainter &painter, const BarcodeBars &bars, const QRectF &target,
                  double maxModule = 0);

} // namespace kodrix::report
