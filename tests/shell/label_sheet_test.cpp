// Label sheets: where the labels lie, what cannot be printed, and the printed codes as a
// barcode reader we did not write reads them back.
#include "barcode_reader.h"
#include "label_sheet.h"
#include "pdf_text.h"
#include "test_database.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace kodrix;
using namespace kodrix::labels;

namespace {

// Positions are 1-based within a sheet, pages are 0-based, and index counts labels in list order.
// For example, on 3 × 8 from position 1, index 4 is position 5: row (5−1)/3 = 1 and column (5−1)%3
// = 1, so x = 70 and y = 4.5 + 36 = 40.5. Starting from position 5 instead, 24 labels fill
// positions 5–24 (20 labels), and the remaining 4 go onto sheet two, the last at position 4.
TEST(LabelSheet, placesLabelsRowByRowFromTheFirstFreePosition) {
    struct Case {
        SheetKind sheet;
        int firstFree;
        int count;
        int pages;        // sheets used
        int lastPosition; // of the last label on its sheet
        int index;        // a label checked by place
        int indexPage;
        int indexPosition;
        double x, y; // its top left, mm
    } cases[] = {
        // 3 × 8 with 4.5 mm above and below: 70 × 36 mm labels.
        {SheetKind::Sheet3x8, 1, 24, 1, 24, 4, 0, 5, 70, 40.5},
        {SheetKind::Sheet3x8, 5, 24, 2, 4, 0, 0, 5, 70, 40.5},
        {SheetKind::Sheet3x8, 24, 2, 2, 1, 1, 1, 1, 0, 4.5},
        {SheetKind::Sheet3x7, 1, 22, 2, 1, 21, 1, 1, 0, 15.15},
        // 2 × 7: 99.1 mm wide, 2.5 mm apart.
        {SheetKind::Sheet2x7, 2, 3, 1, 4, 0, 0, 2, 4.65 + 99.1 + 2.5, 15.15},
        // 4 × 10: 48.5 × 27 mm, columns 2.5 mm apart.
        {SheetKind::Sheet4x10, 40, 41, 2, 40, 1, 1, 1, 4.25, 13.5},
        {SheetKind::Sheet4x10, 1, 40, 1, 40, 39, 0, 40, 4.25 + 3 * 51, 13.5 + 9 * 27},
        // An impossible first position counts as the nearest real one.
        {SheetKind::Sheet3x8, 0, 1, 1, 1, 0, 0, 1, 0, 4.5},
        {SheetKind::Sheet3x8, 99, 1, 1, 24, 0, 0, 24, 140, 4.5 + 7 * 36},
    };
    // On 4 × 10, position 40 is row 9, column 3, at x = 4.25 + 3 × (48.5 + 2.5) and y = 13.5 + 9 ×
    // 27. A first position of 99 is clamped to 24: x = 2 × 70 = 140 and y = 4.5 + 7 × 36.
    for (const Case &c : cases) {
        SCOPED_TRACE(sheetName(c.sheet).toStdString() + " from " + std::to_string(c.firstFree));
        const auto places =
            placeLabels(sheetGrid(c.sheet, defaultMargins(c.sheet)), c.firstFree, c.count);
        // This is an ASSERT, so that places.back() and places[index] below are never read out of
        // range.
        ASSERT_EQ(int(places.size()), c.count);
        // page is 0-based, so adding one gives the number of sheets used.
        EXPECT_EQ(places.back().page + 1, c.pages);
        EXPECT_EQ(places.back().position, c.lastPosition);
        const Placement &p = places[size_t(c.index)];
        EXPECT_EQ(p.page, c.indexPage);
        EXPECT_EQ(p.position, c.indexPosition);
        EXPECT_NEAR(p.rect.x(), c.x, 0.01);
        EXPECT_NEAR(p.rect.y(), c.y, 0.01);
    }
}

// A4 is 210 × 297 mm. A full page of labels must end exactly at the right and bottom margins, so
// the labels and gaps fill the printable area with nothing left over.
TEST(LabelSheet, labelsFillTheSheetBetweenMarginsAndGaps) {
    for (SheetKind kind : kSheetKinds) {
        SCOPED_TRACE(sheetName(kind).toStdString());
        const Grid g = sheetGrid(kind, defaultMargins(kind));
        EXPECT_TRUE(checkGrid(g).isEmpty());
        const auto places = placeLabels(g, 1, g.perPage());
        EXPECT_EQ(places.back().page, 0);
        EXPECT_NEAR(places.back().rect.right(), 210 - g.margins.right, 0.01);
        EXPECT_NEAR(places.back().rect.bottom(), 297 - g.margins.bottom, 0.01);
    }
    // Margins typed by the librarian change the labels' size; too large ones leave no label.
    const Grid wide = sheetGrid(SheetKind::Sheet3x8, {10, 10, 10, 10, 5, 2});
    EXPECT_NEAR(wide.label.width(), (190 - 10) / 3.0, 0.01);
    EXPECT_NEAR(wide.label.height(), (277 - 14) / 8.0, 0.01);
    // Margins of 70 and 70 leave no room for four columns, and a negative margin is refused. In
    // both cases checkGrid reports a problem.
    EXPECT_FALSE(checkGrid(sheetGrid(SheetKind::Sheet4x10, {0, 0, 70, 70, 0, 0})).isEmpty());
    EXPECT_FALSE(checkGrid(sheetGrid(SheetKind::Sheet3x8, {-1, 0, 0, 0, 0, 0})).isEmpty());

    // Reader cards: credit-card size, ten on a sheet, inside the page.
    const Grid cards = cardGrid();
    EXPECT_EQ(cards.perPage(), 10);
    const auto placed = placeLabels(cards, 1, 11);
    EXPECT_DOUBLE_EQ(placed[0].rect.width(), 85.6);
    EXPECT_DOUBLE_EQ(placed[0].rect.height(), 54);
    EXPECT_GT(placed[0].rect.left(), 0);
    EXPECT_LT(placed[9].rect.bottom(), 297);
    // With ten cards to a sheet, the eleventh card goes onto the second sheet.
    EXPECT_EQ(placed[10].page, 1);
}

// Only the barcode, shelf mark and inventory number are set. The inventory number is what the
// unprintable lists report.
LabelItem copy(const QString &barcode, const QString &shelf, const QString &inventory) {
    LabelItem item;
    item.barcode = barcode;
    item.shelfMark = shelf;
    item.inventoryNumber = inventory;
    return item;
}

// With the job's default symbology, an empty code and a code of only spaces go to withoutBarcode,
// and the other three items stay printable.
TEST(LabelSheet, itemsWithoutACodeTheChosenSymbologyHoldsAreNeverPrinted) {
    LabelJob job;
    job.items = {copy("K0001", "894 K", "1"), copy("", "894 L", "2"), copy("  ", "", "3"),
                 copy("k-0004", "", "4"), copy(QStringLiteral("Á12"), "", "5")};
    const Unprintable code128 = unprintable(job);
    EXPECT_EQ(code128.withoutBarcode, QStringList({"2", "3"}));
    EXPECT_TRUE(code128.notEncodable.isEmpty()); // Code 128 takes Latin-1 letters too
    EXPECT_EQ(printable(job).items.size(), 3u);

    job.symbology = report::Symbology::Code39;
    // Code 39 has neither accented nor small letters: "k-0004" would read back as "K-0004".
    EXPECT_EQ(unprintable(job).notEncodable, QStringList({"4", "5"}));

    // Spine labels carry no code, only the shelf mark.
    job.kind = LabelKind::Spine;
    const Unprintable spine = unprintable(job);
    // For spine labels the shelf mark is what matters: items 3–5 have none and are listed, while
    // item 2, which has a shelf mark but no code, can be printed.
    EXPECT_EQ(spine.withoutBarcode, QStringList({"3", "4", "5"}));
    EXPECT_TRUE(spine.notEncodable.isEmpty());

    EXPECT_FALSE(report::encodeBarcode(QString(), report::Symbology::Code128).ok());
}

// Writes the job's report to labels.pdf in the scratch directory and reads the codes back from
// each label's area.
class LabelPdf : public ::testing::Test {
protected:
    QString write(const LabelJob &job) {
        const QString file = QDir(test::scratchDir()).filePath(QStringLiteral("labels.pdf"));
        QString error;
        EXPECT_TRUE(report::writePdf(labelReport(job), file, &error)) << error.toStdString();
        return file;
    }
    // What zbarimg reads in each label's place, in the order of the list.
    QStringList readBack(const QString &pdf, const LabelJob &job) {
        // The places are recomputed with the job's own grid and first free position, so that each
        // area lines up with where labelReport drew.
        const auto places = placeLabels(jobGrid(job), job.firstFree, int(job.items.size()));
        QStringList read;
        int shown = -1;
        QImage page;
        for (const Placement &p : places) {
            // Each page is rasterised only when the page changes, and shown is 0-based while
            // rasterisePage takes a 1-based page number.
            if (p.page != shown) page = test::rasterisePage(pdf, (shown = p.page) + 1);
            const QStringList codes = test::decodeArea(page, p.rect);
            // No code gives an empty string and several codes are joined with "|", so either case
            // shows up as a mismatch against the expected list.
            read << (codes.size() == 1 ? codes.first() : codes.join('|'));
        }
        return read;
    }
};

TEST_F(LabelPdf, aSheetOf24LabelsReadsBackInTheOrderOfTheList) {
    struct Case {
        SheetKind sheet;
        int firstFree;
        int count;
        report::Symbology symbology;
        const char *type;
        int pages;
    } cases[] = {
        {SheetKind::Sheet3x8, 1, 24, report::Symbology::Code128, "CODE-128", 1},
        // A partly used sheet: labels from position 5 run onto a second sheet.
        {SheetKind::Sheet3x8, 5, 24, report::Symbology::Code39, "CODE-39", 2},
        {SheetKind::Sheet4x10, 1, 12, report::Symbology::Code128, "CODE-128", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(sheetName(c.sheet).toStdString() + " " + c.type);
        LabelJob job;
        job.sheet = c.sheet;
        job.margins = defaultMargins(c.sheet);
        job.firstFree = c.firstFree;
        job.symbology = c.symbology;
        job.libraryName = QStringLiteral("Kiskunfélegyházi Városi Könyvtár");
        QStringList expected;
        for (int i = 0; i < c.count; ++i) {
            // The codes step by 37 from K20260001, so every label carries a different value and a
            // label read in the wrong place would not match.
            const QString code = QStringLiteral("K%1").arg(20260001 + i * 37);
            job.items.push_back(
                copy(code, QStringLiteral("894.511 P%1").arg(i), QString::number(1000 + i)));
            expected << QStringLiteral("%1:%2").arg(QLatin1String(c.type), code);
        }
        const QString pdf = write(job);
        const test::PdfText text = test::readPdf(pdf);
        EXPECT_EQ(text.pageCount, c.pages);
        EXPECT_TRUE(text.all().contains(QStringLiteral("894.511 P3")));
        EXPECT_TRUE(text.all().contains(QStringLiteral("Kiskunfélegyházi")));
        EXPECT_EQ(readBack(pdf, job), expected);
        // Nothing printed on the used positions of the first sheet.
        const QImage first = test::rasterisePage(pdf, 1);
        // This takes the positions before the first free one, an empty list when firstFree is 1.
        // None of them may yield a readable code.
        const auto before = placeLabels(jobGrid(job), 1, c.firstFree - 1);
        for (const Placement &p : before)
            EXPECT_TRUE(test::decodeArea(first, p.rect).isEmpty());
    }
}

// A single card, placed from position 3, must read back as Code 128 and show both the reader's
// name and the library's name.
TEST_F(LabelPdf, readerCardsCarryTheNameAndAReadableCode) {
    LabelJob job;
    job.kind = LabelKind::ReaderCard;
    job.firstFree = 3;
    job.libraryName = QStringLiteral("Városi Könyvtár");
    LabelItem reader;
    reader.barcode = QStringLiteral("R00012345");
    reader.name = QStringLiteral("Őze Árpádné");
    job.items = {reader};
    const QString pdf = write(job);
    EXPECT_EQ(readBack(pdf, job), QStringList({"CODE-128:R00012345"}));
    const QString text = test::readPdf(pdf).all();
    EXPECT_TRUE(text.contains(QStringLiteral("Őze Árpádné")));
    EXPECT_TRUE(text.contains(QStringLiteral("Városi Könyvtár")));
}

// The shelf-mark text appears in the PDF, but the code "K1" does not, and no barcode can be
// decoded anywhere on the page.
TEST_F(LabelPdf, spineLabelsPrintTheShelfMarkAlone) {
    LabelJob job;
    job.kind = LabelKind::Spine;
    job.sheet = SheetKind::Sheet4x10;
    job.margins = defaultMargins(job.sheet);
    job.items = {copy("K1", "894.511 P 12", "1"), copy("K2", "J 23", "2")};
    const QString pdf = write(job);
    const QString text = test::readPdf(pdf).all();
    EXPECT_TRUE(text.contains(QStringLiteral("894.511")));
    EXPECT_TRUE(text.contains(QStringLiteral("J")));
    EXPECT_FALSE(text.contains(QStringLiteral("K1")));
    EXPECT_TRUE(test::decodeBarcodes(test::rasterisePage(pdf, 1)).isEmpty());
}

} // namespace
