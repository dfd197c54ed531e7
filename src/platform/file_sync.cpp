/*
 * Flushes a file and its folder entry to disk with POSIX calls and turns an errno into a Hungarian
 * sentence for the librarian. syncFile reports failure, syncFolderOf passes over a folder it
 * cannot open.
 */
#include "file_sync.h"

#include <QFile>
#include <QFileInfo>

#include "platform_messages.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kodrix {

bool syncFile(const QString &path) {
    // A read-only descriptor is enough for fsync to flush the file's data.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

void syncFolderOf(const QString &path) {
    // O_DIRECTORY refuses anything but a folder, whose fsync makes a rename into it last.
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

QString fileErrorText(int error, const QString &path) {
    const QString shown = QDir::toNativeSeparators(path);
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return msg::kDiskFull.arg(shown);
    case EACCES:
    case EPERM:
    case EROFS:
        return msg::kNoWriteRight.arg(shown);
    case EISDIR:
        return msg::kTargetIsFolder.arg(shown);
    case ENOENT:
    // A missing path part names the folder, not the file, since the folder is what cannot be
    // found.
    case ENOTDIR:
        return msg::kNoSuchFolder.arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    default:
        // Other errors keep the system's own text beside the path.
        return msg::kFileWriteFailed.arg(shown, QString::fromLocal8Bit(std::strerror(error)));
    }
}

} // namespace kodrix
