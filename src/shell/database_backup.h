#pragma once

#include "database.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <stdexcept>

namespace kodrix {

// A backup or restore that did not happen; text() is what the librarian is told.
class BackupError : public std::runtime_error {
public:
    explicit BackupError(const QString &text)
        : std::runtime_error(text.toStdString()), text_(text) {}
    QString text() const { return text_; }

private:
    QString text_;
};

// How far the work is, in percent. Called from the thread doing the work.
using BackupProgress = std::function<void(int percent)>;

// The database file's header page while the engine holds it locked for backup. A copy of the
// file opens as an ordinary database once the lock state of its header is cleared, which is
// what the engine's own fixup after a file copy does.
//
// Checks the first bytes of the file: the header page of a database of the format this engine
// writes, in the backup-lock state. Throws BackupError otherwise.
void checkLockedHeader(const QByteArray &firstBytes);
// Clears the lock state in a piece of the file: `data` holds `length` bytes from `offset`.
void clearBackupLock(qint64 offset, char *data, qint64 length) noexcept;

// The backup of the main database: the database file packed into "Kodrix3fdb.zip" in the data
// folder, then a copy of the archive where the librarian wants it.
//
// The program holds the database open, and may go on writing while the backup runs. The file
// is read under the engine's backup lock (ALTER DATABASE BEGIN BACKUP): from then on the engine
// writes nothing into the database file, changes go to a separate delta file, so the file
// stays exactly as it was when the lock was taken, a consistent database holding everything
// committed before. END BACKUP merges the delta back. The archived copy has the lock state of
// its header cleared on the way into the archive.
class DatabaseBackup {
public:
    static inline const QString kArchiveName = QStringLiteral("Kodrix3fdb.zip");
    static inline const QString kEntryName = QStringLiteral("KODRIXFB3.FDB");

    DatabaseBackup(db::ConnectionSpec connection, QString dataDir)
        : connection_(std::move(connection)), dataDir_(std::move(dataDir)) {}

    QString archivePath() const;

    // Packs the database into the archive of the data folder, which is replaced only when the
    // new archive is complete and checked. Works on its own connection, so it may run on a
    // worker thread while the program goes on using the database. Progress 0 is reported
    // once the file is locked. What a stopped backup or restore left in the data folder is
    // removed first. Throws BackupError: "Nincs meg a fájl!" for a missing or unreadable
    // database file, the real cause ("Betelt a lemez: …") when the archive cannot be written,
    // and a refusal for a library whose settings were never saved (such a backup could not
    // be restored).
    void makeArchive(const BackupProgress &progress = {}) const;

    // Copies the archive to `target`, replacing a file there only when the copy is complete
    // and reads back as the same archive. Throws BackupError.
    void copyArchive(const QString &target, const BackupProgress &progress = {}) const;

    // The archive's size in bytes.
    qint64 archiveSize() const;

private:
    db::ConnectionSpec connection_;
    QString dataDir_;
};

// Restore from a backup archive: the archived database is unpacked beside the current one and
// checked before anything changes: the engine's full validation, the schema and settings row
// of a library whose schema this version knows, every table read once. Then it takes the
// current file's place in one rename, the current file being kept under a dated name first
// (a second name of the same file), so that there is never a moment without a main database;
// a start after a stop at any step finds the old library or the new one.
class DatabaseRestore {
public:
    // The steps, each reported when done (to stop a test program there).
    enum class Step {
        Unpacked, // the archived file is out, under a temporary name
        Checked,  // it checked out and waits under its ready name
        Kept,     // the current database has its dated name too
        Switched, // the restored file is the main database
        Reopened, // the program works on it
    };
    using StepHook = std::function<void(Step)>;

    explicit DatabaseRestore(db::ConnectionSpec connection, StepHook hook = {})
        : connection_(std::move(connection)), hook_(std::move(hook)) {}
    // Removes an unpacked database that was not installed.
    ~DatabaseRestore();
    DatabaseRestore(const DatabaseRestore &) = delete;
    DatabaseRestore &operator=(const DatabaseRestore &) = delete;

    // Unpacks and checks; works on its own connections, so it may run on a worker thread.
    // What an earlier stopped restore or backup left is removed first. Throws BackupError
    // saying why the archive cannot be restored; nothing is changed then.
    void unpack(const QString &archive, const BackupProgress &progress = {});

    // Ends a backup lock still set on `db` (its delta merged), closes it, keeps the current
    // database file under a dated name (given back), moves the unpacked one into its place
    // in one rename and reopens `db` on it. When the restored file does not open, the
    // previous one is put back and reopened, and BackupError is thrown.
    QString install(db::Database &db, const QDateTime &now);

    QString unpackedPath() const;

private:
    void reached(Step step) const {
        if (hook_) hook_(step);
    }

    db::ConnectionSpec connection_;
    StepHook hook_;
    bool unpacked_ = false;
};

// Removes what a stopped backup or restore left beside the main database `path` and its
// archive in `dataDir`: partial archives and unpacked databases never installed.
void removeBackupLeftovers(const QString &path, const QString &dataDir);

} // namespace kodrix
