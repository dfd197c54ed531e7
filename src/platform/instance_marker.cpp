/*
 * Makes the marker a QLockFile whose file name is a digest of the marker's name, placed in a
 * given, runtime or temporary folder. The lock is taken only by registerMarker, and the destructor
 * releases it only when this instance took it.
 */
#include "instance_marker.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace kodrix {

InstanceMarker::InstanceMarker(const QString &name, const QString &dir) {
    QString folder = dir;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // With neither a given folder nor a runtime location, the temporary folder is used. mkpath
    // makes the folder exist before a lock file is made in it.
    if (folder.isEmpty()) folder = QDir::tempPath();
    QDir().mkpath(folder);
    // The marker's name is free text; its file name is a digest of it.
    const QByteArray digest =
        QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    // Sixteen hex digits of the SHA-1 digest give a file name free of the spaces and accented
    // letters that kName holds.
    path_ =
        QDir(folder).filePath(QStringLiteral("kodrix-%1.lock").arg(QString::fromLatin1(digest)));
    lock_ = std::make_unique<QLockFile>(path_);
    lock_->setStaleLockTime(0);
}

InstanceMarker::~InstanceMarker() {
    if (owned_) lock_->unlock();
}

bool InstanceMarker::registerMarker() {
    if (owned_) return true;
    // tryLock(0) answers at once instead of waiting for the other instance. The answer is kept, so
    // a repeated call and the destructor know whether this instance holds the marker.
    owned_ = lock_->tryLock(0);
    return owned_;
}

} // namespace kodrix
