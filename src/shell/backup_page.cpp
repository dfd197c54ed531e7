/*
 * Runs the backup page's commands. Each button asks BackupDesk for work and passes it to follow(),
 * which runs the work on a QThread while a 100 ms timer copies the shared atomic percentage into
 * the progress bar. When the thread ends, its failure text (empty on success) goes to
 * desk_.finished(), and follow() runs whatever that returns, so one command can chain several
 * background stages. While a worker exists, the page filters the enclosing window's close events
 * so that the window cannot close.
 */
#include "backup_page.h"

#include "module_window.h"
#include "platform_messages.h"
#include "ui_backup_page.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QThread>
#include <QTimer>

namespace kodrix {

BackupPage::BackupPage(AppContext &context, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::BackupPage>()), ctx_(context),
      desk_(context.dialogs, context.db, context.dataDir, [this] { return otherWindowsOpen(); }),
      poll_(new QTimer(this)) {
    ui->setupUi(this);
    ui->progress->setRange(0, 100);
    connect(ui->backupButton, &QPushButton::clicked, this, &BackupPage::backup);
    connect(ui->restoreButton, &QPushButton::clicked, this, &BackupPage::restore);
    // The worker only stores into percent_, and this GUI-thread slot reads it, so no widget is
    // touched from the worker thread.
    connect(poll_, &QTimer::timeout, this, [this] { ui->progress->setValue(percent_.load()); });
}

BackupPage::~BackupPage() {
    // The worker uses only its own connection and files; let it finish its work (the backup
    // lock must be ended) before the page goes.
    if (worker_) {
        // This blocks until the running work returns, so the work never outlives the page or the
        // desk it reports to.
        worker_->wait();
        delete worker_;
        QApplication::restoreOverrideCursor();
    }
}

void BackupPage::backup() {
    follow(desk_.backup());
}

void BackupPage::restore() {
    follow(desk_.restore());
}

ModuleWindow *BackupPage::moduleWindow() const {
    return ModuleWindow::enclosing(parentWidget());
}

bool BackupPage::otherWindowsOpen() const {
    // Walks up the parents to the nearest QMdiArea; more than one subwindow means some window
    // besides this page's is open. Without any area, the result is false.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QMdiArea *>(w)) return area->subWindowList().size() > 1;
    return false;
}

bool BackupPage::eventFilter(QObject *watched, QEvent *event) {
    // The window waits for the work it started.
    if (event->type() == QEvent::Close && isBusy()) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void BackupPage::render(const BackupView &view) {
    ui->backupButton->setEnabled(view.canBackup);
    ui->restoreButton->setEnabled(view.canRestore);
    ui->state->setText(view.state);
}

void BackupPage::follow(std::optional<BackupWork> work) {
    render(desk_.view());
    if (!work) {
        // No work is left but the desk wants the window gone, as after a restore that ended the
        // command.
        if (desk_.view().closeWindow) {
            QApplication::beep();
            if (QWidget *w = moduleWindow()) w->close();
        }
        return;
    }
    percent_ = 0;
    ui->progress->setValue(0);
    // Shared between the thread body and the finished slot. It is written only on the worker,
    // before finished is emitted, and read afterwards.
    auto failure = std::make_shared<QString>();
    worker_ = QThread::create([this, run = std::move(work->run), failure] {
        try {
            run([this](int percent) { percent_.store(percent); });
        } catch (const BackupError &e) {
            *failure = e.text();
        } catch (const std::exception &e) {
            *failure = QString::fromUtf8(e.what());
        } catch (...) {
            *failure = msg::kUnknownError;
        }
    });
    // The slot has the page as its context object, so it runs on the page's thread, not the
    // worker's.
    connect(worker_, &QThread::finished, this, [this, failure] {
        poll_->stop();
        // A failed run does not leave its bar standing as if nearly done.
        ui->progress->setValue(failure->isEmpty() ? percent_.load() : 0);
        worker_->deleteLater();
        // Cleared before follow(), so isBusy() is false while the desk decides, and follow() can
        // store a new worker in this field.
        worker_ = nullptr;
        QApplication::restoreOverrideCursor();
        follow(desk_.finished(*failure));
    });
    if (QWidget *w = moduleWindow()) w->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    poll_->start(100);
    worker_->start();
}

} // namespace kodrix
