#pragma once

#include "band_report.h"
#include "painted_report.h"

class QWidget;

namespace kodrix {

class Dialogs;

namespace report {

// Shows the report in a modal print preview, from which the librarian prints it or saves it
// as a PDF file (the file name is asked through `dialogs`, starting in `saveDir`).
void previewReport(const BandReport &report, Dialogs &dialogs, const QString &saveDir,
                   QWidget *parent);
void previewReport(const PaintedReport &report, Dialogs &dialogs, const QString &saveDir,
                   QWidget *parent);

// Prints the report on the default printer without asking; false with the reason when there
// is no printer or printing fails.
bool printReport(const BandReport &report, QString *error = nullptr);
bool printReport(const PaintedReport &report, QString *error = nullptr);

} // namespace report
} // namespace kodrix
