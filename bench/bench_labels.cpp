// Times barcode labels of 1 000 copies (the inventory book's list of a year's acquisitions) on
// their way to the print preview: the copies' texts read, the job checked, the labels laid
// out and every page painted as the preview records it, and the preview shown with its first
// page; besides, the same labels written as a PDF file.
//   bench_labels [data-folder] [labels] [runs]
// The library is generated into the folder once and reused. Runs on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise.
#include "bench_support.h"
#include "label_items.h"
#include "report_preview.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>

#include <cstdio>

using namespace kodrix;

namespace {

// Opens the print preview of `report` the way the program does, and closes it as soon as it
// has shown its first page. Gives the pages it had.
int showPreview(const report::PaintedReport &report, Dialogs &dialogs) {
    int pages = 0;
    QTimer::singleShot(0, [&] {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!preview) return;
        if (auto *view = preview->findChild<QPrintPreviewWidget *>()) {
            pages = view->pageCount();
            view->grab(); // the visible page painted
        }
        preview->reject();
    });
    report::previewReport(report, dialogs, QDir::tempPath(), nullptr);
    return pages;
}

} // namespace

int main(int argc, char **argv) {
    // The offscreen platform's complaint about every window it shows.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        if (!text.contains(QLatin1String("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString dir = bench::benchFolder(argc, argv, "kodrix-bench-labels");
    const int labels = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 5;
    db::Database db;
    bench::openBenchLibrary(db, dir, [&] { bench::fillSampleLibrary(db, labels + labels / 2); });

    // The copies of the list, in inventory order, as the inventory book lists them.
    std::vector<QVariant> keys;
    db.forEachRow(QStringLiteral("select first %1 sorszam from kpld where vonalkod is not null "
                                 "order by lbetu, lszam")
                      .arg(labels),
                  {}, [&](const db::Row &r) { keys.push_back(r.value(0)); });
    bench::SilentDialogs dialogs;
    labels::LabelJob job;
    job.libraryName = QStringLiteral("Berzsenyi Dániel Városi Könyvtár");

    std::printf("%zu copies, sheet %s\n\n| %-52s | %7s | %9s | %9s | %9s |\n"
                "|---|---:|---:|---:|---:|\n",
                keys.size(), qPrintable(labels::sheetName(job.sheet)), "step", "count", "median ms",
                "cpu ms", "worst ms");
    job.items = labels::copyItems(db, keys);
    bench::measureCpu("copies' label texts read", runs,
                      [&] { return labels::copyItems(db, keys).size(); });
    std::optional<labels::LabelJob> checked;
    bench::measureCpu("job checked (no barcode, not encodable)", runs, [&] {
        checked = labels::checkedJob(job, dialogs);
        return checked ? checked->items.size() : 0;
    });
    if (!checked) return 1;
    report::PaintedReport laid;
    bench::measureCpu("labels laid out, barcodes encoded", runs, [&] {
        laid = labels::labelReport(*checked);
        return laid.pageCount;
    });
    bench::measureCpu("pages painted as the preview records them", runs, [&] {
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewWidget view(&printer);
        QObject::connect(&view, &QPrintPreviewWidget::paintRequested,
                         [&](QPrinter *p) { report::render(laid, *p); });
        view.updatePreview();
        return view.pageCount();
    });
    bench::measureCpu("preview shown (its first page painted)", runs,
                      [&] { return showPreview(laid, dialogs); });
    const bench::Timing whole = bench::measureCpu("list to the preview, all steps", runs, [&] {
        labels::LabelJob j = job;
        j.items = labels::copyItems(db, keys);
        const auto c = labels::checkedJob(j, dialogs);
        return c ? showPreview(labels::labelReport(*c), dialogs) : 0;
    });
    labels::LabelJob spines = *checked;
    spines.kind = labels::LabelKind::Spine;
    bench::measureCpu("spine labels to the preview (laid out, shown)", runs,
                      [&] { return showPreview(labels::labelReport(spines), dialogs); });
    const QString pdf = dir + QStringLiteral("/labels.pdf");
    bench::measureCpu("labels written as PDF", runs, [&] {
        report::writePdf(laid, pdf);
        return laid.pageCount;
    });
    std::printf("\n%zu labels to the preview: %.2f s (processor %.2f s)\n", keys.size(),
                whole.wallMs / 1000, whole.cpuMs / 1000);
    return 0;
}
