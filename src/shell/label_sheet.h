#pragma once

#include "barcode.h"
#include "painted_report.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

namespace kodrix::labels {

// The A4 label sheets on sale: columns × rows.
enum class SheetKind { Sheet3x8, Sheet3x7, Sheet2x7, Sheet4x10 };
inline constexpr SheetKind kSheetKinds[] = {SheetKind::Sheet3x8, SheetKind::Sheet3x7,
                                            SheetKind::Sheet2x7, SheetKind::Sheet4x10};
QString sheetName(SheetKind kind); // "3 × 8 (24 címke)"

// Millimetres: the sheet's edges and the gaps between labels.
struct Margins {
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
    double columnGap = 0;
    double rowGap = 0;

    bool operator==(const Margins &) const = default;
};
Margins defaultMargins(SheetKind kind);

// Where the labels of a sheet lie: the label size follows from the page, margins and gaps.
struct Grid {
    int columns = 1;
    int rows = 1;
    QSizeF page{210, 297};
    QSizeF label;
    Margins margins;

    int perPage() const { return columns * rows; }
};
Grid sheetGrid(SheetKind kind, const Margins &margins);
// Reader cards in credit-card size (85.6 × 54 mm), two by five, centred on A4.
Grid cardGrid();
// Why the margins leave no usable label; empty when they do.
QString checkGrid(const Grid &grid);

// One label's place: the page (0-based), its position on the page (1-based, row by row from
// the top left, as the sheets are numbered) and its rectangle in millimetres.
struct Placement {
    int page = 0;
    int position = 1;
    QRectF rect;
};
// The places of `count` labels starting at position `firstFree` of the first (partly used)
// sheet; the following sheets are used from position 1.
std::vector<Placement> placeLabels(const Grid &grid, int firstFree, int count);

enum class LabelKind { Copy, Spine, ReaderCard };

struct LabelItem {
    QString barcode;
    QString shelfMark;       // raktj
    QString inventoryNumber; // the copy's inventory number as shown
    QString name;            // the reader's name on a card
};

struct LabelJob {
    LabelKind kind = LabelKind::Copy;
    SheetKind sheet = SheetKind::Sheet3x8;
    Margins margins = defaultMargins(SheetKind::Sheet3x8);
    int firstFree = 1;
    report::Symbology symbology = report::Symbology::Code128;
    QString libraryName;
    std::vector<LabelItem> items;
};

Grid jobGrid(const LabelJob &job);

// The items of a job that cannot be printed, each named by its inventory number (copies) or
// name (readers): without a barcode, and with one the chosen code cannot hold.
struct Unprintable {
    QStringList withoutBarcode;
    QStringList notEncodable;

    bool empty() const { return withoutBarcode.isEmpty() && notEncodable.isEmpty(); }
};
Unprintable unprintable(const LabelJob &job);
// The job without the unprintable items.
LabelJob printable(LabelJob job);

// The labels as a printout for the preview, the printer and PDF. Every barcode is encoded
// once, before painting; an item that cannot be encoded gets no code at all.
report::PaintedReport labelReport(const LabelJob &job);

} // namespace kodrix::labels
