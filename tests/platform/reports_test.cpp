// Reports written to PDF and read back with poppler's pdftotext and pdfinfo.
#include "band_report.h"
#include "grid_print.h"
#include "pdf_text.h"
#include "test_database.h"
#include "text_print.h"

#include <QDir>
#include <QStandardItemModel>
#include <gtest/gtest.h>

using namespace kodrix;
using namespace kodrix::report;

namespace {

// Puts each test's PDF in the shared scratch folder under its own name, so "every" becomes
// every.pdf and the tests do not overwrite each other's output.
QString pdfPath(const QString &name) {
    return QDir(test::scratchDir()).filePath(name + QStringLiteral(".pdf"));
}

// Writes the report and reads the file straight back. A failed write is recorded with its error
// text but is not fatal, because gtest's ASSERT macros cannot be used in a function that returns a
// value, so the read still runs.
test::PdfText written(const BandReport &r, const QString &name) {
    const QString path = pdfPath(name);
    QString error;
    EXPECT_TRUE(writePdf(r, path, &error)) << error.toStdString();
    return test::readPdf(path);
}

// A register of `rows` numbered rows with every band filled in.
BandReport numbered(int rows, bool headerEveryPage, bool footerEveryPage) {
    BandReport r;
    r.title = QStringLiteral("Próba");
    r.titleBand.fields.push_back(Field::label(0, 0, QStringLiteral("Címsor egyszer")));
    // The {page} and {pages} placeholders are expected to come out as the page number and the page
    // total, so page 2 of 5 reads "Fejléc 2/5", as BandsLandOnTheirPages asserts.
    r.pageHeader.fields.push_back(Field::label(0, 0, QStringLiteral("Fejléc {page}/{pages}")));
    r.pageHeaderOnEveryPage = headerEveryPage;
    r.columnHeader.fields.push_back(Field::label(0, 0, QStringLiteral("Oszlopfej")));
    r.detail.fields = {Field::value(0, 0, 0, 30), Field::value(40, 0, 1, 60)};
    // The summary text carries the row count, which lets the empty test look for 0 and the full
    // one for 200.
    r.summary.fields.push_back(Field::label(0, 2, QStringLiteral("Összesen: %1 db").arg(rows)));
    r.pageFooter.fields.push_back(Field::label(0, 0, QStringLiteral("Lábléc {page}")));
    r.pageFooterOnEveryPage = footerEveryPage;
    // Rows are numbered from 1, so row i holds "Sor i" and "Érték ői", the pair the order check
    // searches for.
    for (int i = 1; i <= rows; ++i)
        r.rows.push_back({QStringLiteral("Sor %1").arg(i), QStringLiteral("Érték ő%1").arg(i)});
    return r;
}

// With 200 rows the report must run past two pages. With both flags on, each page is expected to
// carry its own page header, column header and footer, while the title band shows only on the
// first page and the summary only on the last.
TEST(BandReportTest, BandsLandOnTheirPages) {
    const test::PdfText pdf = written(numbered(200, true, true), QStringLiteral("every"));
    ASSERT_GT(pdf.pageCount, 2);
    // The per-page loop indexes pages up to pageCount, so the two counts must agree first.
    ASSERT_EQ(pdf.pages.size(), pdf.pageCount);
    EXPECT_FALSE(pdf.landscape());
    for (int p = 0; p < pdf.pageCount; ++p) {
        const QString &page = pdf.pages.at(p);
        EXPECT_TRUE(page.contains(QStringLiteral("Fejléc %1/%2").arg(p + 1).arg(pdf.pageCount)))
            << p;
        EXPECT_TRUE(page.contains(QStringLiteral("Oszlopfej"))) << p;
        EXPECT_TRUE(page.contains(QStringLiteral("Lábléc %1").arg(p + 1))) << p;
        EXPECT_EQ(page.contains(QStringLiteral("Címsor egyszer")), p == 0) << p;
        EXPECT_EQ(page.contains(QStringLiteral("Összesen: 200 db")), p == pdf.pageCount - 1) << p;
    }
    // Every row once, in order, none lost at a page break.
    const QString all = pdf.all();
    // at only moves forward: each row is searched from where the previous one was found. A missing
    // row gives -1 and a row out of order lies before at, and both fail the ASSERT_GE. The \s+
    // lets the two fields sit apart on one line, and the \b stops "Érték ő1" from matching inside
    // "Érték ő10".
    qsizetype at = 0;
    for (int i = 1; i <= 200; ++i) {
        const qsizetype next =
            all.indexOf(QRegularExpression(QStringLiteral("Sor %1\\s+Érték ő%1\\b").arg(i)), at);
        ASSERT_GE(next, at) << i;
        at = next;
    }
}

TEST(BandReportTest, FirstPageHeaderAndLastPageFooter) {
    // With both flags off, the page header is expected on the first page only and the footer on
    // the last page only, while the column header still repeats on every page; the landscape
    // orientation must also reach the PDF.
    BandReport r = numbered(200, false, false);
    r.orientation = Orientation::Landscape;
    const test::PdfText pdf = written(r, QStringLiteral("once"));
    ASSERT_GT(pdf.pageCount, 2);
    EXPECT_TRUE(pdf.landscape());
    for (int p = 0; p < pdf.pageCount; ++p) {
        EXPECT_EQ(pdf.pages.at(p).contains(QStringLiteral("Fejléc")), p == 0) << p;
        EXPECT_EQ(pdf.pages.at(p).contains(QStringLiteral("Lábléc")), p == pdf.pageCount - 1) << p;
        EXPECT_TRUE(pdf.pages.at(p).contains(QStringLiteral("Oszlopfej"))) << p;
    }
}

TEST(BandReportTest, EmptyReportStillHasItsSummaryPage) {
    // Zero rows still produce one page, and that page is both first and last. So the summary and
    // the footer numbered 1 appear there even though the footer is not asked for on every page.
    const test::PdfText pdf = written(numbered(0, true, false), QStringLiteral("empty"));
    EXPECT_EQ(pdf.pageCount, 1);
    EXPECT_TRUE(pdf.all().contains(QStringLiteral("Összesen: 0 db")));
    EXPECT_TRUE(pdf.all().contains(QStringLiteral("Lábléc 1")));
}

TEST(BandReportTest, WrappedFieldPushesTheFieldBelowIt) {
    BandReport r;
    const QString longTitle =
        QStringLiteral("Egy nagyon hosszú cím, amely több sorba tördelődik, mert a mező keskeny");
    // Field 0 carries the true flag and is the one expected to wrap. Field 1 shares its position,
    // but below = 0 puts it under field 0. Field 2 sits to the right.
    r.detail.fields = {Field::value(0, 0, 0, 40, true), Field::value(0, 0, 1, 40),
                       Field::value(60, 0, 2, 40)};
    r.detail.fields[1].below = 0;
    r.rows = {{longTitle, QStringLiteral("Szerző Alatta"), QStringLiteral("Mellette")}};
    const test::PdfText pdf = written(r, QStringLiteral("wrap"));
    // titleLines counts the lines holding the title's first words or its last word, so a title
    // broken in two gives 2.
    const QStringList lines = pdf.all().split(QLatin1Char('\n'));
    qsizetype titleLines = 0, authorLine = -1, besideLine = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(QStringLiteral("Szerző Alatta"))) authorLine = i;
        if (lines[i].contains(QStringLiteral("Mellette"))) besideLine = i;
        if (lines[i].contains(QStringLiteral("Egy nagyon")) ||
            lines[i].contains(QStringLiteral("keskeny")))
            ++titleLines;
    }
    EXPECT_EQ(titleLines, 2);
    ASSERT_GE(authorLine, 0);
    // The line just above the author's must be a different line, and the title's last word must
    // sit one or two lines above it. That places the author under the whole wrapped title rather
    // than beside its first line.
    EXPECT_FALSE(lines[authorLine - 1].contains(QStringLiteral("Szerző")));
    EXPECT_TRUE(lines[authorLine - 1].contains(QStringLiteral("keskeny")) ||
                lines[authorLine - 2].contains(QStringLiteral("keskeny")));
    // The field placed beside the title stays on an earlier line than the one pushed below.
    EXPECT_LT(besideLine, authorLine);
    EXPECT_FALSE(pdf.all().contains(
        QStringLiteral("Egy nagyon hosszú cím, amely több sorba tördelődik, mert a mező keskeny")));
}

// Writing into a folder that does not exist must return false and name the path in the error text.
TEST(BandReportTest, UnwritableFileIsReported) {
    QString error;
    EXPECT_FALSE(
        writePdf(numbered(3, true, true), QStringLiteral("/nonexistent-folder/x.pdf"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("/nonexistent-folder/x.pdf")));
}

TEST(GridPrintTest, CaptionsRepeatOnEveryPageAndWideGridsFitTheWidth) {
    // 150 rows force more than one page. Row 7's note repeats its words 30 times, which makes it
    // far wider than its column.
    QStandardItemModel model(150, 3);
    model.setHorizontalHeaderLabels(
        {QStringLiteral("Név"), QStringLiteral("Cím"), QStringLiteral("Megjegyzés")});
    for (int r = 0; r < 150; ++r) {
        model.setItem(r, 0, new QStandardItem(QStringLiteral("Olvasó %1").arg(r + 1)));
        model.setItem(r, 1, new QStandardItem(QStringLiteral("Fő utca %1.").arg(r + 1)));
        model.setItem(
            r, 2,
            new QStandardItem(QStringLiteral("hosszú megjegyzés ").repeated(r == 7 ? 30 : 1) +
                              QString::number(r)));
    }
    GridPrint options;
    options.title = QStringLiteral("Olvasók listája");
    const test::PdfText pdf = written(gridReport(model, options), QStringLiteral("grid"));
    ASSERT_GT(pdf.pageCount, 1);
    // The column captions must repeat on every page, and the title must appear only on the first.
    for (int p = 0; p < pdf.pageCount; ++p) {
        EXPECT_TRUE(pdf.pages.at(p).contains(
            QRegularExpression(QStringLiteral("Név\\s+Cím\\s+Megjegyzés"))))
            << p;
        EXPECT_EQ(pdf.pages.at(p).contains(QStringLiteral("Olvasók listája")), p == 0) << p;
    }
    EXPECT_TRUE(
        pdf.all().contains(QRegularExpression(QStringLiteral("Olvasó 150\\s+Fő utca 150\\."))))
        << pdf.pages.last().toStdString();
    // The long note wraps inside its column instead of running off the page.
    EXPECT_EQ(pdf.all().count(QStringLiteral("megjegyzés")), 150 + 29);
    // QString::count is case-sensitive, so the count above skips the caption "Megjegyzés": 150
    // rows have one note each and row 7 adds 29 more, 179 in all. No line may reach 200
    // characters, which row 7's unwrapped note of over 500 characters would pass.
    for (const QString &line : pdf.all().split(QLatin1Char('\n')))
        EXPECT_LT(line.size(), 200);
}

TEST(TextPrintTest, LinesKeepTheirOrderAndBlanks) {
    // The lines must come back exactly: the empty line stays a line and the leading spaces of the
    // last line are kept.
    TextPrint t;
    t.lines = {QStringLiteral("Kölcsönzési jegy"), QString(), QStringLiteral("Olvasó: Kovács Éva"),
               QStringLiteral("    Lejárat: 2024.04.15")};
    const test::PdfText pdf = written(textReport(t), QStringLiteral("text"));
    EXPECT_EQ(pdf.pageCount, 1);
    const QStringList lines = pdf.all().split(QLatin1Char('\n'));
    const qsizetype first = lines.indexOf(QStringLiteral("Kölcsönzési jegy"));
    ASSERT_GE(first, 0) << pdf.all().toStdString();
    // lines.value returns an empty string past the end, so a short output fails the comparison
    // instead of indexing out of range.
    EXPECT_TRUE(lines.value(first + 1).trimmed().isEmpty());
    EXPECT_EQ(lines.value(first + 2), QStringLiteral("Olvasó: Kovács Éva"));
    EXPECT_EQ(lines.value(first + 3), QStringLiteral("    Lejárat: 2024.04.15"));
}

} // namespace
