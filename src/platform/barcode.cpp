/*
 * Encodes a text into bar rectangles with the zint library and paints them scaled into a
 * rectangle. encodeBarcode checks the text, has zint lay out the bars in its vector units and
 * returns them or an error text; paintBarcode needs only that result, so one encoding can be
 * painted many times.
 */
#include "barcode.h"

#include <QPainter>
#include <zint.h>

#include <memory>

namespace kodrix::report {

BarcodeBars encodeBarcode(const QString &text, Symbology symbology) {
    BarcodeBars out;
    if (text.isEmpty()) {
        out.error = QStringLiteral("üres vonalkód");
        return out;
    }
    // Code 39 has no small letters: zint would print them as capitals, and the scanner would
    // read back another code than the one stored.
    if (symbology == Symbology::Code39 && text != text.toUpper()) {
        out.error = QStringLiteral("Code 39 nem ír kisbetűt");
        return out;
    }
    // ZBarcode_Delete as the deleter frees the symbol on every return below.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol *)> symbol(ZBarcode_Create(),
                                                                 ZBarcode_Delete);
    if (!symbol) {
        out.error = QStringLiteral("zint");
        return out;
    }
    symbol->symbology = symbology == Symbology::Code39 ? BARCODE_CODE39 : BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0; // the digits are printed by the label in its own font
    symbol->height = 50;
    // Quiet zones are part of the vector, so width includes them and painting keeps them.
    symbol->output_options = BARCODE_QUIET_ZONES;
    const QByteArray data = text.toUtf8();
    const int encoded = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()),
        0);
    // Results below ZINT_ERROR are warnings and still encode; an empty errtxt falls back to a
    // fixed text so ok() stays false.
    if (encoded >= ZINT_ERROR || !symbol->vector) {
        out.error = QString::fromUtf8(symbol->errtxt);
        if (out.error.isEmpty()) out.error = QStringLiteral("zint");
        return out;
    }
    out.width = symbol->vector->width;
    out.height = symbol->vector->height;
    // zint keeps the rectangles as a linked list.
    for (const zint_vector_rect *r = symbol->vector->rectangles; r; r = r->next)
        out.bars.emplace_back(r->x, r->y, r->width, r->height);
    return out;
}

void paintBarcode(QPainter &painter, const BarcodeBars &bars, const QRectF &target,
                  double maxModule) {
    if (!bars.ok() || bars.width <= 0 || bars.height <= 0) return;
    double sx = target.width() / bars.width;
    // zint's vector unit is half a module at scale 1.
    if (maxModule > 0 && sx * 2 > maxModule) sx = maxModule / 2;
    // Centres the bars across when the cap left the code narrower than the target.
    const double left = target.left() + (target.width() - bars.width * sx) / 2;
    // Height stretches on its own, so bars fill the target's height whatever the width scale.
    const double sy = target.height() / bars.height;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QRectF &bar : bars.bars)
        painter.drawRect(QRectF(left + bar.x() * sx, target.top() + bar.y() * sy, bar.width() * sx,
                                bar.height() * sy));
    painter.restore();
}

} // namespace kodrix::report
