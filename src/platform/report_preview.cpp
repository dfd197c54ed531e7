/*
 * Offers a preview and direct printing for the two report kinds through two shared templates, so
 * each public overload only forwards. Both paths set up a high-resolution A4 printer the same way
 * with prepare() before anything is drawn. preview() hands drawing to render() each time the
 * dialog asks for pages. It also adds a toolbar action that writes the report to PDF through
 * writePdf(). print() renders straight to the default printer. Failures come back as the fixed
 * messages of msg or through dialogs.error.
 */
#include "report_preview.h"

#include "dialogs.h"
#include "painted_report.h"
#include "platform_messages.h"

#include <QAction>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolBar>

namespace kodrix::report {

namespace {

// Any Report used here needs a title and an orientation. Only Landscape turns the page; every
// other value gives portrait.
template <class Report> void prepare(QPrinter &printer, const Report &report) {
    // The report keeps its own margins; the printer's unprintable edge is left to the driver.
    printer.setFullPage(true);
    printer.setDocName(report.title);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(report.orientation == Orientation::Landscape
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);
}

template <class Report>
void preview(const Report &report, Dialogs &dialogs, const QString &saveDir, QWidget *parent) {
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, report);
    // The dialog holds a pointer to the local printer and runs modally, so the printer outlives
    // every paintRequested it emits.
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(report.title.isEmpty() ? QStringLiteral("Nyomtatási kép")
                                                  : report.title);
    // The lambda keeps report by reference. That holds only because exec() below blocks until the
    // dialog closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&report](QPrinter *p) { render(report, *p); });
    // The save action goes on the first toolbar the dialog holds. If none is found, the preview
    // still works but offers no saving.
    if (auto *bar = preview.findChild<QToolBar *>()) {
        bar->addSeparator();
        QAction *save = bar->addAction(QStringLiteral("Mentés PDF-be"));
        save->setToolTip(QStringLiteral("A nyomtatási kép mentése PDF fájlba"));
        // The suggested name is the title plus ".pdf" inside saveDir, with a fixed fallback name
        // when the title is empty. For example, title "Loans" and saveDir "/srv/lists" give
        // "/srv/lists/Loans.pdf".
        QObject::connect(save, &QAction::triggered, &preview, [&] {
            const QString suggested = QDir(saveDir).filePath(
                (report.title.isEmpty() ? QStringLiteral("lista") : report.title) +
                QStringLiteral(".pdf"));
            QString file = dialogs.saveFileName(QStringLiteral("Mentés PDF-be"), suggested,
                                                QStringLiteral("PDF fájl (*.pdf)"));
            // An empty name is taken as a cancel, and nothing is written.
            if (file.isEmpty()) return;
            // The check ignores case, so "list.PDF" is kept as it is while "list" becomes
            // "list.pdf".
            if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
                file += QStringLiteral(".pdf");
            QString error;
            if (!writePdf(report, file, &error)) dialogs.error(error);
        });
    }
    preview.exec();
}

// The default printer is checked first so that a missing one gets its own message rather than the
// general print failure. A render() result of 0 is taken as failure.
template <class Report> bool print(const Report &report, QString *error) {
    if (QPrinterInfo::defaultPrinter().isNull()) {
        if (error) *error = msg::kNoDefaultPrinter;
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, report);
    if (render(report, printer) == 0) {
        if (error) *error = msg::kPrintFailed;
        return false;
    }
    return true;
}

} // namespace

void previewReport(const BandReport &report, Dialogs &dialogs, const QString &saveDir,
                   QWidget *parent) {
    preview(report, dialogs, saveDir, parent);
}

void previewReport(const PaintedReport &report, Dialogs &dialogs, const QString &saveDir,
                   QWidget *parent) {
    preview(report, dialogs, saveDir, parent);
}

bool printReport(const BandReport &report, QString *error) {
    return print(report, error);
}

bool printReport(const PaintedReport &report, QString *error) {
    return print(report, error);
}

} // namespace kodrix::report
