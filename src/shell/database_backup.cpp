#include "database_backup.h"

#include "db_messages.h"
#include "file_sync.h"
#include "file_validation.h"
#include "main_database.h"
#include "platform_messages.h"
#include "schema.h"
#include "shell_messages.h"
#include "zip_archive.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kodrix {

namespace {

// Header page of the on-disk structure 12: page type at byte 0, structure version at 18 (the
// top bit marks a Firebird file), flags at 42 (little-endian); bits 0x0C00 of the flags hold
// the backup state, 0x0400 meaning locked ("stalled").
constexpr int kHeaderPageType = 1;
constexpr int kOdsOffset = 18;
constexpr int kKnownOds = 12;
constexpr int kFlagsOffset = 42;
constexpr quint16 kBackupMask = 0x0C00;
constexpr quint16 kBackupLocked = 0x0400;
constexpr int kHeaderBytes = 64;

quint16 le16(const QByteArray &b, int at) {
    return quint16(uchar(b.at(at)) | (uchar(b.at(at + 1)) << 8));
}

// A connection of its own, so that the work may run on another thread than the program's.
QString privateConnectionName(const char *purpose) {
    static QAtomicInt counter;
    return QStringLiteral("kodrix-%1-%2")
        .arg(QLatin1String(purpose))
        .arg(counter.fetchAndAddRelaxed(1));
}

bool renameFile(const QString &from, const QString &to) {
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Gives the file `from` the second name `to`: a hard link, or a whole copy written to the
// disk where the folder takes no links. False with errno set when neither could be made.
bool keepUnderSecondName(const QString &from, const QString &to) {
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    const QString building = to + QStringLiteral(".part");
    QFile::remove(building);
    if (!QFile::copy(from, building) || !syncFile(building)) {
        const int error = errno ? errno : EIO;
        QFile::remove(building);
        errno = error;
        return false;
    }
    return renameFile(building, to);
}

// One backup at a time in the program: a second one would take the first one's lock for a
// lock left behind.
std::atomic<bool> backupRunning{false};

class RunningMark {
public:
    RunningMark() {
        if (backupRunning.exchange(true)) throw BackupError(msg::kBackupRunning);
    }
    ~RunningMark() { backupRunning = false; }
};

// Holds the engine's backup lock on the database while it lives.
class BackupLock {
public:
    explicit BackupLock(db::Database &db) : db_(db) {
        // A lock left behind by a program stopped in the middle of a backup is ended first.
        if (db_.scalar(QStringLiteral("select mon$backup_state from mon$database")).toInt() != 0)
            end();
        db_.exec(QStringLiteral("alter database begin backup"));
        held_ = true;
    }
    ~BackupLock() {
        if (!held_) return;
        try {
            end();
        } catch (...) {
            // The engine ends the lock at the next backup; the delta file keeps every change.
        }
    }
    void release() {
        end();
        held_ = false;
    }

private:
    void end() { db_.exec(QStringLiteral("alter database end backup")); }
    db::Database &db_;
    bool held_ = false;
};

} // namespace

void checkLockedHeader(const QByteArray &firstBytes) {
    const auto unknown = [] { return BackupError(msg::kUnknownFileFormat); };
    if (firstBytes.size() < kHeaderBytes || uchar(firstBytes.at(0)) != kHeaderPageType)
        throw unknown();
    if ((le16(firstBytes, kOdsOffset) & 0x7FFF) != kKnownOds) throw unknown();
    if ((le16(firstBytes, kFlagsOffset) & kBackupMask) != kBackupLocked)
        throw BackupError(msg::kBackupNotLocked);
}

void clearBackupLock(qint64 offset, char *data, qint64 length) noexcept {
    // The backup state lives in the high byte of the flags.
    const qint64 at = kFlagsOffset + 1 - offset;
    if (at >= 0 && at < length) data[at] = char(uchar(data[at]) & ~uchar(kBackupMask >> 8));
}

void removeBackupLeftovers(const QString &path, const QString &dataDir) {
    removeLeftovers(QDir(dataDir).filePath(DatabaseBackup::kArchiveName));
    // An unpacked database is only a leftover while the main file is there; without it, the
    // next start installs it.
    if (QFileInfo::exists(path)) {
        QFile::remove(db::restoredPath(path));
        QFile::remove(db::unpackingPath(path));
    }
}

QString DatabaseBackup::archivePath() const {
    return QDir(dataDir_).filePath(kArchiveName);
}

qint64 DatabaseBackup::archiveSize() const {
    return QFileInfo(archivePath()).size();
}

void DatabaseBackup::makeArchive(const BackupProgress &progress) const {
    if (connection_.isServer()) throw BackupError(msg::kBackupOnServer.arg(connection_.database));
    const QString path = connection_.database;
    const auto missing = [&] { return BackupError(msg::kFileMissing.arg(path)); };
    {
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly)) throw missing();
    }
    const RunningMark running;
    removeBackupLeftovers(path, dataDir_);
    const QString name = privateConnectionName("backup");
    {
        db::Database db(name);
        try {
            db.open(connection_);
        } catch (const db::DbError &e) {
            throw BackupError(msg::kBackupLockFailed.arg(e.text()));
        }
        try {
            db::checkLibraryDatabase(db);
        } catch (const db::RefusedDatabase &) {
            throw BackupError(msg::kBackupNeedsSettings);
        }
        BackupLock lock(db);
        // The size at the moment of the lock: the engine adds nothing to the file until it ends.
        qint64 size = 0;
        {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) throw missing();
            size = file.size();
            checkLockedHeader(file.read(kHeaderBytes));
        }
        if (progress) progress(0);
        try {
            writeZip(archivePath(), ZipEntry{kEntryName, path, size, clearBackupLock},
                     [&](double f) {
                         if (progress) progress(qBound(0, int(f * 100), 100));
                     });
        } catch (const ZipError &e) {
            // Reading the database is what fails when the archive's own file could be written.
            if (e.kind() == ZipError::Kind::Io && !QFileInfo(path).isReadable()) throw missing();
            throw BackupError(msg::kBackupNotWritten.arg(e.text()));
        }
        lock.release();
        db.close();
        try {
            if (zipEntrySize(archivePath(), kEntryName) != size)
                throw ZipError(ZipError::Kind::Damaged, archivePath());
        } catch (const ZipError &e) {
            throw BackupError(msg::kBackupCheckFailed.arg(e.text()));
        }
    }
    if (progress) progress(100);
}

void DatabaseBackup::copyArchive(const QString &target, const BackupProgress &progress) const {
    const QString source = archivePath();
    if (QFileInfo(target).canonicalFilePath() == QFileInfo(source).canonicalFilePath()) return;
    const auto failed = [&](const QString &reason) {
        return BackupError(msg::kBackupNotCopied.arg(QDir::toNativeSeparators(target), reason));
    };
    if (QFileInfo(target).isDir()) throw failed(fileErrorText(EISDIR, target));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) throw failed(in.errorString());
    const qint64 total = in.size();
    // Written whole under a name of its own beside the target, then renamed over it.
    const QString building = target + QStringLiteral(".part");
    const int out = ::open(QFile::encodeName(building).constData(),
                           O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) throw failed(fileErrorText(errno, target));
    const auto failWriting = [&](int error) {
        ::close(out);
        QFile::remove(building);
        return failed(fileErrorText(error, target));
    };
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        const qint64 got = in.read(buffer.data(), buffer.size());
        if (got < 0) {
            ::close(out);
            QFile::remove(building);
            throw failed(in.errorString());
        }
        if (got == 0) break;
        for (qint64 written = 0; written < got;) {
            const ssize_t n = ::write(out, buffer.constData() + written, size_t(got - written));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) throw failWriting(n < 0 ? errno : ENOSPC);
            written += n;
        }
        done += got;
        if (progress && total > 0) progress(int(done * 100 / total));
    }
    // A full pendrive may only show when the data goes to the disk.
    if (::fdatasync(out) != 0) throw failWriting(errno);
    if (::close(out) != 0) {
        const int error = errno;
        QFile::remove(building);
        throw failed(fileErrorText(error, target));
    }
    if (done != total) {
        QFile::remove(building);
        throw failed(msg::kBackupReadCut);
    }
    if (!renameFile(building, target)) {
        const int error = errno;
        QFile::remove(building);
        throw failed(fileErrorText(error, target));
    }
    syncFolderOf(target);
    try {
        if (QFileInfo(target).size() != total ||
            zipEntrySize(target, kEntryName) != zipEntrySize(source, kEntryName))
            throw failed(msg::kCopyDiffers);
    } catch (const ZipError &e) {
        throw failed(e.text());
    }
}

DatabaseRestore::~DatabaseRestore() {
    if (!unpacked_) return;
    QFile::remove(db::unpackingPath(connection_.database));
    QFile::remove(unpackedPath());
}

QString DatabaseRestore::unpackedPath() const {
    return db::restoredPath(connection_.database);
}

void DatabaseRestore::unpack(const QString &archive, const BackupProgress &progress) {
    if (connection_.isServer()) throw BackupError(msg::kRestoreOnServer.arg(connection_.database));
    removeBackupLeftovers(connection_.database, QFileInfo(connection_.database).absolutePath());
    const QString target = db::unpackingPath(connection_.database);
    unpacked_ = true;
    try {
        extractZipEntry(archive, DatabaseBackup::kEntryName, target, [&](double f) {
            if (progress) progress(qBound(0, int(f * 60), 60));
        });
    } catch (const ZipError &e) {
        switch (e.kind()) {
        case ZipError::Kind::NotZip:
            throw BackupError(msg::kNotABackup.arg(archive));
        case ZipError::Kind::NoEntry:
            throw BackupError(msg::kBackupWithoutDatabase.arg(DatabaseBackup::kEntryName, archive));
        case ZipError::Kind::Damaged:
            throw BackupError(msg::kBackupDamaged.arg(archive, e.text()));
        case ZipError::Kind::Io:
            throw BackupError(msg::kBackupNotUnpacked.arg(e.text()));
        }
    }
    reached(Step::Unpacked);
    // The engine's own validation of every page first: a damaged file is not even opened.
    if (const QString errors = db::validateDatabaseFile(target, connection_.user);
        !errors.isEmpty())
        throw BackupError(msg::kBackedUpDatabaseDamaged.arg(archive, errors));
    if (progress) progress(80);
    db::ConnectionSpec unpacked = connection_;
    unpacked.database = target;
    {
        db::Database check(privateConnectionName("restore-check"));
        try {
            check.open(unpacked);
            const int version = db::schemaVersion(check);
            if (version > db::latestSchemaVersion())
                throw BackupError(msg::kBackupTooNew.arg(
                    archive, msg::kSchemaTooNew.arg(version).arg(db::latestSchemaVersion())));
            db::checkLibraryDatabase(check);
            db::readEveryTable(check);
        } catch (const db::RefusedDatabase &e) {
            throw BackupError(msg::kBackedUpDatabaseDamaged.arg(archive, e.text()));
        } catch (const db::DbError &e) {
            throw BackupError(msg::kBackedUpDatabaseNotOpened.arg(archive, e.text()));
        }
    }
    // The ready name says that the file checked out: a start that finds it in place of a
    // missing main file installs it.
    QFile::setPermissions(target, QFile::permissions(connection_.database));
    if (!renameFile(target, unpackedPath()))
        throw BackupError(msg::kBackupNotUnpacked.arg(fileErrorText(errno, unpackedPath())));
    syncFolderOf(unpackedPath());
    reached(Step::Checked);
    if (progress) progress(100);
}

QString DatabaseRestore::install(db::Database &db, const QDateTime &now) {
    const QString current = connection_.database;
    if (!unpacked_ || !QFileInfo::exists(unpackedPath()))
        throw BackupError(msg::kRestoreFailed.arg(unpackedPath()));
    const auto reopenPrevious = [&](const QString &reason) {
        db::openMainDatabase(db, connection_, false);
        return BackupError(msg::kRestoreFailed.arg(reason));
    };
    // The changes made under a backup lock live in the delta file until the lock ends; the
    // database file alone would lose them.
    try {
        db::endStalledBackup(db);
    } catch (const db::DbError &e) {
        throw BackupError(msg::kRestoreFailed.arg(e.text()));
    }
    db.close();
    if (QFileInfo::exists(db::deltaPath(current)))
        throw reopenPrevious(msg::kDeltaLeft.arg(db::deltaPath(current)));
    const QString kept = db::keptDatabasePath(current, now);
    if (!keepUnderSecondName(current, kept)) throw reopenPrevious(fileErrorText(errno, kept));
    syncFolderOf(current);
    reached(Step::Kept);
    // One rename puts the restored file in place of the current one: at no moment is the main
    // database missing.
    if (!renameFile(unpackedPath(), current)) {
        const QString reason = fileErrorText(errno, current);
        QFile::remove(kept);
        throw reopenPrevious(reason);
    }
    unpacked_ = false;
    syncFolderOf(current);
    reached(Step::Switched);
    try {
        db::openMainDatabase(db, connection_, false);
    } catch (const db::DbError &e) {
        db.close();
        renameFile(kept, current);
        syncFolderOf(current);
        throw reopenPrevious(e.text());
    }
    reached(Step::Reopened);
    return kept;
}

} // namespace kodrix
