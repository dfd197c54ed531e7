#pragma once

#include <QString>
#include <functional>
#include <stdexcept>

namespace kodrix {

// Why an archive could not be written or read.
class ZipError : public std::runtime_error {
public:
    enum class Kind {
        NotZip,  // the file is not a ZIP archive
        Damaged, // a ZIP archive whose content does not check out (CRC, sizes, structure)
        NoEntry, // the archive lacks the entry asked for
        Io,      // a file could not be opened, read or written
    };
    ZipError(Kind kind, const QString &text)
        : std::runtime_error(text.toStdString()), kind_(kind), text_(text) {}
    Kind kind() const { return kind_; }
    QString text() const { return text_; }

private:
    Kind kind_;
    QString text_;
};

// How far the work is, 0 to 1. Called from the thread doing the work.
using ZipProgress = std::function<void(double)>;

// Changes bytes of a source file as they go into the archive: `data` holds `length` bytes
// that start at `offset` of the file.
using ZipPatch = std::function<void(qint64 offset, char *data, qint64 length)>;

// What goes into an archive: the first `size` bytes of `sourceFile`, stored as `entryName`
// (UTF-8) at the archive's root.
struct ZipEntry {
    QString entryName;
    QString sourceFile;
    qint64 size = 0;
    ZipPatch patch; // optional
};

// Writes an archive of one entry with the fastest compression. It is built under a temporary
// name beside `archive` and renamed over it only when complete, so a failure leaves an older
// archive as it was; what a stopped earlier run left under such names is removed first.
// Throws ZipError; a failure of the system (a full disk, no right to write) in the words of
// fileErrorText().
void writeZip(const QString &archive, const ZipEntry &entry, const ZipProgress &progress = {});

// Removes the temporary files of writeZip() beside `archive` ("<archive>.part*").
void removeLeftovers(const QString &archive);

// Checks an archive's structure and finds an entry: its uncompressed size. Throws ZipError.
qint64 zipEntrySize(const QString &archive, const QString &entryName);

// Unpacks one entry into `target` (replaced), checking its CRC. Throws ZipError.
void extractZipEntry(const QString &archive, const QString &entryName, const QString &target,
                     const ZipProgress &progress = {});

} // namespace kodrix
