/*
 * Drives the catalogue export window: each button calls run with its command, and run lets
 * ExportDesk check the input and then executes the returned work on a QThread with a connection of
 * its own. The worker and the GUI thread share only two atomics. percent_ is written by the
 * progress callback and read by a 100 ms timer, and stop_ is set by cancel or close and read back
 * by the callback. When the thread finishes, the handler runs on the GUI thread, drops the worker
 * and hands the outcome to the desk for its closing message.
 */
#include "marc_export_page.h"

#include "ui_marc_export_page.h"

#include "command_guard.h"
#include "database.h"
#include "field_text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QThread>
#include <QTimer>

namespace kodrix {

Tkatexport::Tkatexport(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ui(std::make_unique<Ui::Tkatexport>()), ctx_(context),
      desk_(std::make_unique<ExportDesk>(context.db, context.dialogs, context.clock,
                                         context.workDir)),
      poll_(new QTimer(this)) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("Tkatexport"));
    setWindowTitle(kCaption);
    ui->progressBar->setRange(0, 100);

    connect(ui->alephBookButton, &QPushButton::clicked, this, &Tkatexport::exportAlephBook);
    connect(ui->alephAvButton, &QPushButton::clicked, this, &Tkatexport::exportAlephAv);
    connect(ui->audioButton, &QPushButton::clicked, this, &Tkatexport::exportAudio);
    connect(ui->hunmarcButton, &QPushButton::clicked, this, &Tkatexport::exportHunmarc);
    connect(ui->exportButton, &QPushButton::clicked, this, &Tkatexport::exportCatalogue);
    connect(ui->tol, &QLineEdit::returnPressed, this, &Tkatexport::exportCatalogue);
    connect(ui->ig, &QLineEdit::returnPressed, this, &Tkatexport::exportCatalogue);
    connect(ui->oneLineButton, &QPushButton::clicked, this, &Tkatexport::exportOneLine);
    connect(ui->cancelButton, &QPushButton::clicked, this, &Tkatexport::cancel);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    // The progress bar is updated only here, on the GUI thread; the worker never touches widgets.
    connect(poll_, &QTimer::timeout, this, [this] { ui->progressBar->setValue(percent_.load()); });

    render(desk_->view());
    setFocusProxy(ui->alephBookButton);
}

Tkatexport::~Tkatexport() {
    // The worker writes only its own files through its own connection; it stops at the next
    // record.
    if (worker_) {
        stop_ = true;
        worker_->wait();
        delete worker_;
        QApplication::restoreOverrideCursor();
    }
}

// While an export runs, the range fields and all six export buttons are disabled and only "Mégsem"
// is enabled.
void Tkatexport::render(const ExportView &v) {
    showText(ui->tol, v.from);
    showText(ui->ig, v.to);
    ui->statusLine->setText(v.status);
    for (QPushButton *b : {ui->alephBookButton, ui->alephAvButton, ui->audioButton,
                           ui->hunmarcButton, ui->exportButton, ui->oneLineButton})
        b->setEnabled(v.commands.exports);
    ui->tol->setEnabled(v.commands.exports);
    ui->ig->setEnabled(v.commands.exports);
    ui->cancelButton->setEnabled(v.commands.cancel);
    switch (v.focus) {
    case ExportDesk::Focus::None:
        break;
    case ExportDesk::Focus::From:
        ui->tol->setFocus();
        ui->tol->selectAll();
        break;
    case ExportDesk::Focus::To:
        ui->ig->setFocus();
        ui->ig->selectAll();
        break;
    }
}

void Tkatexport::run(ExportCommand command) {
    if (worker_) return;
    std::optional<ExportWork> work;
    guarded(ctx_.dialogs, [&] {
        desk_->take({ui->tol->text(), ui->ig->text()});
        work = desk_->start(command);
    });
    // Rendered even when start refuses, so that the message's focus and selection on the faulty
    // field show.
    render(desk_->view());
    if (!work) return;
    percent_ = 0;
    stop_ = false;
    ui->progressBar->setValue(0);
    // Shared by the worker and the finished handler, so the outcome outlives whichever of them
    // ends first.
    auto outcome = std::make_shared<ExportOutcome>();
    // The connection settings are read on the GUI thread; the worker only opens a new connection
    // from them.
    const db::ConnectionSpec connection = ctx_.db.connectionSpec();
    worker_ = QThread::create([this, connection, work = std::move(*work), outcome] {
        *outcome =
            ExportDesk::runOnOwnConnection(connection, work, [this](qint64 done, qint64 total) {
                // For example, 250 done of 1000 gives 25, and a zero total shows 100. Returning
                // false once stop_ is set tells the export to stop at its next record.
                percent_.store(total > 0 ? int(done * 100 / total) : 100);
                return !stop_.load();
            });
    });
    // The handler runs in the window's thread. The thread object is deleted later because it is
    // the one emitting this signal.
    connect(worker_, &QThread::finished, this, [this, outcome] {
        poll_->stop();
        worker_->deleteLater();
        worker_ = nullptr;
        QApplication::restoreOverrideCursor();
        finished(*outcome);
    });
    // Restored either in the finished handler or, if the window goes first, in the destructor.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    poll_->start(100);
    worker_->start();
    ui->cancelButton->setFocus();
}

void Tkatexport::finished(const ExportOutcome &outcome) {
    // Only a completed export leaves the bar full; cancelled or failed runs reset it.
    ui->progressBar->setValue(outcome.end == ExportOutcome::End::Done ? 100 : 0);
    ui->cancelButton->setEnabled(false);
    guarded(ctx_.dialogs, [&] { desk_->finished(outcome); });
    render(desk_->view());
    ui->alephBookButton->setFocus();
    // Set by closeEvent when the user closed the window during the export.
    if (closeWhenDone_) close();
}

void Tkatexport::closeEvent(QCloseEvent *event) {
    // Closing stops the export first; the window closes once the worker has let go.
    if (worker_) {
        stop_ = true;
        closeWhenDone_ = true;
        setClosingAfterWork(true);
        event->ignore();
        return;
    }
    ModuleWindow::closeEvent(event);
}

void Tkatexport::exportAlephBook() {
    run(ExportCommand::AlephBook);
}

void Tkatexport::exportAlephAv() {
    run(ExportCommand::AlephAv);
}

void Tkatexport::exportAudio() {
    run(ExportCommand::AlephAudio);
}

void Tkatexport::exportHunmarc() {
    run(ExportCommand::Hunmarc);
}

void Tkatexport::exportCatalogue() {
    run(ExportCommand::Catalogue);
}

void Tkatexport::exportOneLine() {
    run(ExportCommand::OneLine);
}

// Only raises the flag; the export notices it at its next progress report, and the finished
// handler then reports it.
void Tkatexport::cancel() {
    if (worker_) stop_ = true;
}

} // namespace kodrix
