/*
 * Reads a PDF for tests by running poppler's pdftotext and pdfinfo and parsing their output into a
 * PdfText. Both tools are waited on for up to a minute each. When a tool fails or prints nothing,
 * the pages stay empty and the numbers stay 0.
 */
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace kodrix::test {

// A PDF file as poppler's tools read it: the text of each page (pdftotext -layout) and the
// page count and size (pdfinfo).
struct PdfText {
    QStringList pages;
    int pageCount = 0;
    double width = 0; // points
    double height = 0;

    bool landscape() const { return width > height; }
    // Joins the pages with the form feed they were split on.
    QString all() const { return pages.join(QLatin1Char('\f')); }
};

inline PdfText readPdf(const QString &path) {
    PdfText out;
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    text.waitForFinished(60000);
    out.pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
    // A blank piece after the last form feed is not a page. With no output at all, the single
    // empty piece is dropped, so pages ends up empty.
    if (!out.pages.isEmpty() && out.pages.last().trimmed().isEmpty()) out.pages.removeLast();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished(60000);
    const QString about = QString::fromUtf8(info.readAllStandardOutput());
    // No "Pages:" line gives an empty capture, which toInt turns into 0.
    out.pageCount =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(about).captured(1).toInt();
    // Reads "Page size: 842 x 595 pts" as width 842 and height 595, which makes landscape() true.
    const auto size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(about);
    out.width = size.captured(1).toDouble();
    out.height = size.captured(2).toDouble();
    return out;
}

} // namespace kodrix::test
