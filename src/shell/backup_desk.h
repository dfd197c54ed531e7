#pragma once

#include "database_backup.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kodrix {

class Dialogs;

// Work the page runs on a worker thread while it shows the progress; `what` is the state
// line meanwhile.
struct BackupWork {
    QString what;
    std::function<void(const BackupProgress &)> run;
};

// What the backup page shows.
struct BackupView {
    bool canBackup = true;
    bool canRestore = true;
    QString state;            // the state line: what runs, or how the last command ended
    bool closeWindow = false; // the command is over and the window goes
};

// The page "Mentés" of the library data window: the backup of the database into the data
// folder's archive and its copy where the librarian wants it, and the restore from such an
// archive. A command hands the page the work to run in the background (or nothing); when it
// is over the page hands back its failure (empty on success) to finished(), which says how
// it went and may give the next work.
class BackupDesk {
public:
    BackupDesk(Dialogs &dialogs, db::Database &db, QString dataDir,
               std::function<bool()> otherWindowsOpen);
    ~BackupDesk();

    std::optional<BackupWork> backup();  // "Mentés"
    std::optional<BackupWork> restore(); // "Visszatöltés mentésből…"
    std::optional<BackupWork> finished(const QString &failure);

    BackupView view() const;
    bool isBusy() const { return stage_ != Stage::Idle; }

private:
    enum class Stage { Idle, Archiving, Copying, Unpacking };
    std::optional<BackupWork> archived();
    std::optional<BackupWork> copied();
    std::optional<BackupWork> unpacked();
    std::optional<BackupWork> start(Stage stage, BackupWork work);
    void done(const QString &state, bool close);

    Dialogs &dialogs_;
    db::Database &db_;
    QString dataDir_;
    std::function<bool()> otherWindowsOpen_;
    Stage stage_ = Stage::Idle;
    std::shared_ptr<DatabaseBackup> backup_;
    std::shared_ptr<DatabaseRestore> restore_;
    QString target_;
    QString state_;
    bool close_ = false;
};

} // namespace kodrix
