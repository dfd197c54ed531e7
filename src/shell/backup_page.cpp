#include "backup_page.h"

#include "command_guard.h"
#include "dialogs.h"
#include "module_window.h"
#include "platform_messages.h"
#include "shell_messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace kodrix {

BackupPage::BackupPage(AppContext &context, QWidget *parent)
    : QWidget(parent), ctx_(context), backup_(new QPushButton(QStringLiteral("Mentés"), this)),
      restore_(new QPushButton(QStringLiteral("&Visszatöltés mentésből…"), this)),
      progress_(new QProgressBar(this)), state_(new QLabel(this)), poll_(new QTimer(this)) {
    setObjectName(QStringLiteral("backupPanel"));
    backup_->setObjectName(QStringLiteral("backupButton"));
    backup_->setToolTip(
        QStringLiteral("Az adatbázis mentése a(z) %1 fájlba, majd másolása a választott helyre")
            .arg(DatabaseBackup::kArchiveName));
    restore_->setObjectName(QStringLiteral("restoreButton"));
    restore_->setToolTip(QStringLiteral("Az adatbázis visszatöltése egy korábbi mentésből"));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setAccessibleName(QStringLiteral("A mentés állapota"));
    progress_->setMaximumWidth(500);
    connect(backup_, &QPushButton::clicked, this, &BackupPage::backup);
    connect(restore_, &QPushButton::clicked, this, &BackupPage::restore);
    connect(poll_, &QTimer::timeout, this, [this] { progress_->setValue(percent_.load()); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("A mentésre javaslunk vagy pendrive-ot, vagy hálózati meghajtót használni!"),
        this));
    layout->addWidget(backup_, 0, Qt::AlignLeft);
    layout->addWidget(progress_);
    layout->addWidget(state_);
    layout->addSpacing(24);
    layout->addWidget(restore_, 0, Qt::AlignLeft);
    layout->addStretch();
}

BackupPage::~BackupPage() {
    // The worker uses only its own connection and files; let it finish its work (the backup
    // lock must be ended) before the page goes.
    if (worker_) {
        worker_->wait();
        delete worker_;
        QApplication::restoreOverrideCursor();
    }
}

ModuleWindow *BackupPage::moduleWindow() const {
    return ModuleWindow::enclosing(parentWidget());
}

void BackupPage::closeWindow() {
    if (QWidget *w = moduleWindow()) w->close();
}

bool BackupPage::otherWindowsOpen() const {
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

void BackupPage::setBusy(bool busy, const QString &what) {
    backup_->setEnabled(!busy);
    restore_->setEnabled(!busy);
    state_->setText(what);
    if (busy) {
        if (QWidget *w = moduleWindow()) w->installEventFilter(this);
        QApplication::setOverrideCursor(Qt::BusyCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void BackupPage::runInBackground(const QString &what, Work work,
                                 std::function<void(const QString &)> done) {
    percent_ = 0;
    progress_->setValue(0);
    auto failure = std::make_shared<QString>();
    worker_ = QThread::create([this, work = std::move(work), failure] {
        try {
            work([this](int percent) { percent_.store(percent); });
        } catch (const BackupError &e) {
            *failure = e.text();
        } catch (const std::exception &e) {
            *failure = QString::fromUtf8(e.what());
        } catch (...) {
            *failure = msg::kUnknownError;
        }
    });
    connect(worker_, &QThread::finished, this, [this, done = std::move(done), failure] {
        poll_->stop();
        // A failed run does not leave its bar standing as if nearly done.
        progress_->setValue(failure->isEmpty() ? percent_.load() : 0);
        worker_->deleteLater();
        worker_ = nullptr;
        setBusy(false);
        done(*failure);
    });
    setBusy(true, what);
    poll_->start(100);
    worker_->start();
}

void BackupPage::backup() {
    if (isBusy()) return;
    auto job = std::make_shared<DatabaseBackup>(ctx_.db.connectionSpec(), ctx_.dataDir);
    runInBackground(
        msg::kBackingUp.arg(QDir::toNativeSeparators(job->archivePath())),
        [job](const BackupProgress &progress) { job->makeArchive(progress); },
        [this, job](const QString &failure) {
            if (!failure.isEmpty()) {
                ctx_.dialogs.error(failure);
                return;
            }
            QString target = ctx_.dialogs.saveFileName(
                QStringLiteral("A mentés helye"),
                QDir::home().filePath(DatabaseBackup::kArchiveName), QStringLiteral("zip (*.zip)"));
            if (target.isEmpty()) {
                QApplication::beep();
                closeWindow();
                return;
            }
            if (QFileInfo(target).suffix().isEmpty()) target += QStringLiteral(".zip");
            runInBackground(
                msg::kCopyingBackup.arg(QDir::toNativeSeparators(target)),
                [job, target](const BackupProgress &progress) {
                    job->copyArchive(target, progress);
                },
                [this](const QString &failure) {
                    if (!failure.isEmpty()) {
                        ctx_.dialogs.error(failure);
                        return;
                    }
                    QApplication::beep();
                    closeWindow();
                });
        });
}

void BackupPage::restore() {
    if (isBusy()) return;
    if (otherWindowsOpen()) {
        ctx_.dialogs.message(msg::kCloseOthersBeforeRestore);
        return;
    }
    const QString archive = ctx_.dialogs.openFileName(
        QStringLiteral("Visszatöltés mentésből"), QDir::homePath(), QStringLiteral("zip (*.zip)"));
    if (archive.isEmpty()) return;
    auto job = std::make_shared<DatabaseRestore>(ctx_.db.connectionSpec());
    runInBackground(
        msg::kCheckingBackup.arg(QDir::toNativeSeparators(archive)),
        [job, archive](const BackupProgress &progress) { job->unpack(archive, progress); },
        [this, job](const QString &failure) {
            if (!failure.isEmpty()) {
                ctx_.dialogs.error(failure);
                return;
            }
            // Replacing the database is not the default answer.
            if (!ctx_.dialogs.confirmWith(msg::kRestoreQuestion, QStringLiteral("Igen"),
                                          QStringLiteral("Nem")))
                return;
            if (otherWindowsOpen()) {
                ctx_.dialogs.message(msg::kCloseOthersBeforeRestore);
                return;
            }
            QString kept;
            if (!guarded(ctx_.dialogs,
                         [&] { kept = job->install(ctx_.db, QDateTime::currentDateTime()); }))
                return;
            ctx_.dialogs.message(msg::kRestored.arg(QDir::toNativeSeparators(kept)));
            closeWindow();
        });
}

} // namespace kodrix
