#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace kodrix::test {

// One page of a PDF as pdftoppm rasterises it (gray, `dpi`); a null image when it fails.
inline QImage rasterisePage(const QString &pdf, int page, int dpi = 300) {
    const QString stem = QDir(QFileInfo(pdf).absolutePath()).filePath(QStringLiteral("raster"));
    QProcess ppm;
    ppm.start(QStringLiteral("pdftoppm"),
              {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
               QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
               QString::number(page), QStringLiteral("-l"), QString::number(page), pdf, stem});
    ppm.waitForFinished(120000);
    return QImage(stem + QStringLiteral(".png"));
}

// The codes zbarimg reads in an image, each as "CODE-128:data"; what it finds, in its order.
inline QStringList decodeBarcodes(const QImage &image) {
    const QString file = QDir::temp().filePath(
        QStringLiteral("kodrix-zbar-%1.png").arg(QCoreApplication::applicationPid()));
    image.save(file);
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), file});
    zbar.waitForFinished(60000);
    QFile::remove(file);
    return QString::fromUtf8(zbar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The code in the part `mm` (millimetres on A4) of a page rasterised at `dpi`.
inline QStringList decodeArea(const QImage &page, const QRectF &mm, int dpi = 300) {
    const double k = dpi / 25.4;
    return decodeBarcodes(
        page.copy(QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k).toAlignedRect()));
}

} // namespace kodrix::test
