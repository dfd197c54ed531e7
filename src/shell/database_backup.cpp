#include "database_backup.h"

#include "file_sync.h"
#include "main_database.h"
#include "shell_messages.h"
#include "zip_archive.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <atomic>
#include <cerrno>
#include <cstring>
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

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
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

QString DatabaseBackup::archivePath() const {
    return QDir(dataDir_).filePath(kArchiveName);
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
    const QString name = privateConnectionName("backup");
    {
        db::Database db(name);
        try {
            db.open(connection_);
        } catch (const db::DbError &e) {
            throw BackupError(msg::kBackupLockFailed.arg(e.text()));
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
            throw BackupError(msg::kFileMissing.arg(e.text()));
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
        return BackupError(msg::kBackupNotCopied.arg(target, reason));
    };
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) throw failed(in.errorString());
    const qint64 total = in.size();
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) throw failed(out.errorString());
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        const qint64 got = in.read(buffer.data(), buffer.size());
        if (got < 0) {
            out.cancelWriting();
            throw failed(in.errorString());
        }
        if (got == 0) break;
        if (out.write(buffer.constData(), got) != got) {
            out.cancelWriting();
            throw failed(out.errorString());
        }
        done += got;
        if (progress && total > 0) progress(int(done * 100 / total));
    }
    // A full pendrive may only show when the data goes to the disk.
    if (!out.flush() || ::fdatasync(out.handle()) != 0) {
        const QString reason = out.errorString().isEmpty() ? systemError() : out.errorString();
        out.cancelWriting();
        throw failed(reason);
    }
    if (done != total) {
        out.cancelWriting();
        throw failed(msg::kBackupReadCut);
    }
    if (!out.commit()) throw failed(out.errorString());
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
    if (unpacked_) QFile::remove(unpackedPath());
}

QString DatabaseRestore::unpackedPath() const {
    return connection_.database + QStringLiteral(".restore");
}

void DatabaseRestore::unpack(const QString &archive, const BackupProgress &progress) {
    if (connection_.isServer()) throw BackupError(msg::kRestoreOnServer.arg(connection_.database));
    const QString target = unpackedPath();
    unpacked_ = true;
    try {
        extractZipEntry(archive, DatabaseBackup::kEntryName, target, [&](double f) {
            if (progress) progress(qBound(0, int(f * 95), 95));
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
    db::ConnectionSpec unpacked = connection_;
    unpacked.database = target;
    db::Database check(privateConnectionName("restore-check"));
    try {
        db::openMainDatabase(check, unpacked, false);
        check.close();
    } catch (const db::RefusedDatabase &e) {
        if (e.reason() == db::RefusedDatabase::Reason::NewerVersion)
            throw BackupError(msg::kBackupTooNew.arg(archive, e.text()));
        throw BackupError(msg::kBackedUpDatabaseDamaged.arg(archive, e.text()));
    } catch (const db::DbError &e) {
        throw BackupError(msg::kBackedUpDatabaseNotOpened.arg(archive, e.text()));
    }
    if (progress) progress(100);
}

QString DatabaseRestore::install(db::Database &db, const QDateTime &now) {
    const QString current = connection_.database;
    const QFileInfo info(current);
    const QString stamp = now.toString(QStringLiteral("yyyy.MM.dd-HH.mm.ss"));
    QString kept;
    for (int n = 1;; ++n) {
        kept = info.dir().filePath(QStringLiteral("%1-%2%3.%4")
                                       .arg(info.completeBaseName(), stamp,
                                            n > 1 ? QStringLiteral("-%1").arg(n) : QString(),
                                            info.suffix()));
        if (!QFileInfo::exists(kept)) break;
    }
    QFile::setPermissions(unpackedPath(), QFile::permissions(current));
    db.close();
    const auto reopenPrevious = [&](const QString &reason) {
        db::openMainDatabase(db, connection_, false);
        return BackupError(msg::kRestoreFailed.arg(reason));
    };
    if (!renameFile(current, kept))
        throw reopenPrevious(QStringLiteral("%1: %2").arg(current, systemError()));
    if (!renameFile(unpackedPath(), current)) {
        const QString reason = QStringLiteral("%1: %2").arg(unpackedPath(), systemError());
        renameFile(kept, current);
        throw reopenPrevious(reason);
    }
    unpacked_ = false;
    syncFolderOf(current);
    try {
        db::openMainDatabase(db, connection_, false);
    } catch (const db::DbError &e) {
        db.close();
        QFile::remove(current);
        renameFile(kept, current);
        syncFolderOf(current);
        throw reopenPrevious(e.text());
    }
    return kept;
}

} // namespace kodrix
