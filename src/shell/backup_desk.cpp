/*
 * Drives database backup and restore as a sequence of stages. Each command returns a BackupWork, a
 * status text and a job function that the caller runs and then reports on through finished(),
 * which dispatches on the stage to the next step. A backup goes from Archiving to Copying; a
 * restore goes from Unpacking to an install in unpacked(). The DatabaseBackup or DatabaseRestore
 * job sits in a shared pointer, so the desk and the job's lambda share it across steps, and view()
 * disables both commands while a stage is running.
 */
#include "backup_desk.h"

#include "command_guard.h"
#include "dialogs.h"
#include "shell_messages.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace kodrix {

namespace {

QString megabytes(qint64 bytes) {
    // Converts bytes to mebibytes with one decimal in Hungarian form: 1572864 bytes gives "1,5".
    return QLocale(QLocale::Hungarian).toString(double(bytes) / (1024.0 * 1024.0), 'f', 1);
}

QString shown(const QString &path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

BackupDesk::BackupDesk(Dialogs &dialogs, db::Database &db, QString dataDir,
                       std::function<bool()> otherWindowsOpen)
    : dialogs_(dialogs), db_(db), dataDir_(std::move(dataDir)),
      otherWindowsOpen_(std::move(otherWindowsOpen)) {}

BackupDesk::~BackupDesk() = default;

BackupView BackupDesk::view() const {
    BackupView v;
    // Both commands are off while a stage is running.
    v.canBackup = v.canRestore = !isBusy();
    v.state = state_;
    v.closeWindow = close_;
    return v;
}

// Records the stage and shows the work's text as the state until finished() ends it.
std::optional<BackupWork> BackupDesk::start(Stage stage, BackupWork work) {
    stage_ = stage;
    state_ = work.what;
    close_ = false;
    return work;
}

void BackupDesk::done(const QString &state, bool close) {
    stage_ = Stage::Idle;
    state_ = state;
    close_ = close;
}

std::optional<BackupWork> BackupDesk::backup() {
    if (isBusy()) return std::nullopt;
    backup_ = std::make_shared<DatabaseBackup>(db_.connectionSpec(), dataDir_);
    auto job = backup_;
    // The lambda holds its own share of the job, so the job stays alive while the caller runs it.
    return start(Stage::Archiving, {msg::kBackingUp.arg(shown(job->archivePath())),
                                    [job](const BackupProgress &p) { job->makeArchive(p); }});
}

std::optional<BackupWork> BackupDesk::restore() {
    if (isBusy()) return std::nullopt;
    close_ = false;
    // Refused while other windows are open; unpacked() checks again before installing, since
    // windows can be opened during unpacking.
    if (otherWindowsOpen_ && otherWindowsOpen_()) {
        dialogs_.message(msg::kCloseOthersBeforeRestore);
        return std::nullopt;
    }
    const QString archive = dialogs_.openFileName(QStringLiteral("Visszatöltés mentésből"),
                                                  QDir::homePath(), QStringLiteral("zip (*.zip)"));
    if (archive.isEmpty()) return std::nullopt;
    restore_ = std::make_shared<DatabaseRestore>(db_.connectionSpec());
    auto job = restore_;
    return start(Stage::Unpacking,
                 {msg::kCheckingBackup.arg(shown(archive)),
                  [job, archive](const BackupProgress &p) { job->unpack(archive, p); }});
}

std::optional<BackupWork> BackupDesk::finished(const QString &failure) {
    // The stage is read before done() resets it to Idle.
    const Stage stage = stage_;
    if (!failure.isEmpty()) {
        // Any failure ends the stage, keeps the window open and drops the restore job.
        done(QString(), false);
        restore_.reset();
        dialogs_.error(failure);
        return std::nullopt;
    }
    switch (stage) {
    case Stage::Archiving:
        return archived();
    case Stage::Copying:
        return copied();
    case Stage::Unpacking:
        return unpacked();
    // A finished() call with no stage running does nothing.
    case Stage::Idle:
        break;
    }
    return std::nullopt;
}

std::optional<BackupWork> BackupDesk::archived() {
    QString target = dialogs_.saveFileName(QStringLiteral("A mentés helye"),
                                           QDir::home().filePath(DatabaseBackup::kArchiveName),
                                           QStringLiteral("zip (*.zip)"));
    if (target.isEmpty()) {
        // The archive of the data folder is made; only its copy was not wanted.
        const QString said = msg::kBackupCopyCancelled.arg(shown(backup_->archivePath()),
                                                           megabytes(backup_->archiveSize()));
        done(said, true);
        dialogs_.message(said);
        return std::nullopt;
    }
    // Adds ".zip" only when the chosen name has no extension: "mentes" becomes "mentes.zip",
    // "mentes.bak" stays as it is.
    if (QFileInfo(target).suffix().isEmpty()) target += QStringLiteral(".zip");
    target_ = target;
    auto job = backup_;
    return start(Stage::Copying,
                 {msg::kCopyingBackup.arg(shown(target)),
                  [job, target](const BackupProgress &p) { job->copyArchive(target, p); }});
}

std::optional<BackupWork> BackupDesk::copied() {
    // The size reported is that of the copied file at the target path.
    const QString said = msg::kBackupDone.arg(shown(target_), megabytes(QFileInfo(target_).size()));
    done(said, true);
    dialogs_.message(said);
    return std::nullopt;
}

std::optional<BackupWork> BackupDesk::unpacked() {
    done(QString(), false);
    // Replacing the database is not the default answer; the unpacked file goes with the job
    // when the answer is no.
    auto job = std::move(restore_);
    if (!dialogs_.confirmWith(msg::kRestoreQuestion, QStringLiteral("Igen"), QStringLiteral("Nem")))
        return std::nullopt;
    // The windows are checked again, as others may have opened while the archive was unpacked.
    if (otherWindowsOpen_ && otherWindowsOpen_()) {
        dialogs_.message(msg::kCloseOthersBeforeRestore);
        return std::nullopt;
    }
    QString kept;
    // If guarded() returns false, the window stays open and no success message is shown.
    if (!guarded(dialogs_, [&] { kept = job->install(db_, QDateTime::currentDateTime()); }))
        return std::nullopt;
    done(QString(), true);
    // The message names the path that install() returned.
    dialogs_.message(msg::kRestored.arg(shown(kept)));
    return std::nullopt;
}

} // namespace kodrix
