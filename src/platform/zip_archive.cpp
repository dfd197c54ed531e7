/*
 * Writes and reads single-entry ZIP archives with libzip. Writing streams the source file through
 * a custom source that applies the optional patch as bytes are read. The archive is built under a
 * ".part" name, synced and renamed into place. Reading opens the archive with consistency checks
 * and finds the entry by its UTF-8 name, then reports its size or copies it out in 1 MiB chunks.
 * Every failure path removes partial output before throwing a ZipError.
 */
#include "zip_archive.h"

#include "file_sync.h"
#include "platform_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace kodrix {

namespace {

constexpr qint64 kChunk = 1 << 20;

QString zipErrorText(zip_error_t *error) {
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

// Sorts libzip error codes into three groups: not a ZIP file; content that fails a check
// (structure, CRC, unsupported compression, zlib, early end) as Damaged; everything else as Io.
ZipError::Kind kindOf(int code) {
    switch (code) {
    case ZIP_ER_NOZIP:
        return ZipError::Kind::NotZip;
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC:
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ZLIB:
    case ZIP_ER_EOF:
        return ZipError::Kind::Damaged;
    default:
        return ZipError::Kind::Io;
    }
}

// The source file read in order, patched on the way.
struct PatchedSource {
    ZipEntry entry;
    QFile file;
    // Offset in the source file of the next byte to read, and the offset handed to the patch.
    qint64 position = 0;
    zip_error_t error;

    explicit PatchedSource(const ZipEntry &e) : entry(e), file(e.sourceFile) {
        zip_error_init(&error);
    }
    ~PatchedSource() { zip_error_fini(&error); }
};

// The libzip source callback. libzip owns the state once the source exists and frees it through
// ZIP_SOURCE_FREE.
zip_int64_t readPatched(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command) {
    auto *s = static_cast<PatchedSource *>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        if (!s->file.open(QIODevice::ReadOnly)) {
            zip_error_set(&s->error, ZIP_ER_OPEN, errno);
            return -1;
        }
        // Reset so that a reopened source starts again at byte 0 and the patch offsets stay right.
        s->position = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // Never reads past entry.size. With a size of 10 and a length of 8, the first read gives 8
        // bytes, the second asks for min(8, 2) = 2, and the next returns 0 to end the data.
        const qint64 wanted = std::min<qint64>(qint64(length), s->entry.size - s->position);
        if (wanted <= 0) return 0;
        char *out = static_cast<char *>(data);
        const qint64 got = s->file.read(out, wanted);
        if (got < 0) {
            zip_error_set(&s->error, ZIP_ER_READ, errno);
            return -1;
        }
        if (got == 0) { // the file is shorter than it was
            zip_error_set(&s->error, ZIP_ER_EOF, 0);
            return -1;
        }
        // The patch sees the bytes before position advances, so its offset is the file offset of
        // out[0].
        if (s->entry.patch) s->entry.patch(s->position, out, got);
        s->position += got;
        return got;
    }
    case ZIP_SOURCE_CLOSE:
        s->file.close();
        return 0;
    case ZIP_SOURCE_STAT: {
        auto *st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &s->error);
        if (!st) return -1;
        zip_stat_init(st);
        st->size = zip_uint64_t(s->entry.size);
        st->mtime = QFileInfo(s->entry.sourceFile).lastModified().toSecsSinceEpoch();
        st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&s->error, data, length);
    case ZIP_SOURCE_FREE:
        delete s;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              -1);
    default:
        zip_error_set(&s->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// Forwards libzip's progress fraction to the ZipProgress passed as state; that object outlives the
// zip_close that calls this.
void reportProgress(zip_t *, double fraction, void *state) {
    (*static_cast<const ZipProgress *>(state))(fraction);
}

struct ArchiveCloser {
    void operator()(zip_t *z) const { zip_discard(z); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

Archive openForReading(const QString &path) {
    int code = 0;
    // ZIP_CHECKCONS makes libzip check the archive's structure on open, so a damaged directory
    // already fails here.
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString text = zipErrorText(&error);
        zip_error_fini(&error);
        throw ZipError(kindOf(code), QStringLiteral("%1: %2").arg(path, text));
    }
    return Archive(z);
}

zip_uint64_t locate(zip_t *z, const QString &archive, const QString &entryName, zip_stat_t *st) {
    const zip_int64_t index = zip_name_locate(z, entryName.toUtf8().constData(), ZIP_FL_ENC_UTF_8);
    if (index < 0)
        throw ZipError(ZipError::Kind::NoEntry,
                       QStringLiteral("%1: nincs benne %2").arg(archive, entryName));
    // An entry without a known uncompressed size counts as damaged, because both callers rely on
    // st.size.
    if (zip_stat_index(z, zip_uint64_t(index), 0, st) != 0 || !(st->valid & ZIP_STAT_SIZE))
        throw ZipError(ZipError::Kind::Damaged,
                       QStringLiteral("%1: %2").arg(archive, zipErrorText(zip_get_error(z))));
    return zip_uint64_t(index);
}

} // namespace

// QDir name filters are wildcards. For "a.zip" this removes "a.zip.part" and any
// "a.zip.part.<suffix>", including hidden and system files.
void removeLeftovers(const QString &archive) {
    const QFileInfo info(archive);
    for (const QString &name : info.dir().entryList({info.fileName() + QStringLiteral(".part"),
                                                     info.fileName() + QStringLiteral(".part.*")},
                                                    QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(info.dir().filePath(name));
}

// Order: clear leftovers, create the .part file, add the entry, set the compression, write with
// zip_close, fsync, rename over the archive, sync the folder. Any failure before the rename leaves
// the old archive untouched.
void writeZip(const QString &archive, const ZipEntry &entry, const ZipProgress &progress) {
    const QString building = archive + QStringLiteral(".part");
    removeLeftovers(archive);
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(building).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    // Shared failure path: discards the open archive if there is one, removes the .part files and
    // throws, so it never returns.
    const auto fail = [&](zip_error_t *error) {
        // A failure of the system (a full disk, no right to write) is said in its own words.
        const int system =
            zip_error_system_type(error) == ZIP_ET_SYS ? zip_error_code_system(error) : 0;
        const QString text = system ? fileErrorText(system, archive)
                                    : QStringLiteral("%1: %2").arg(archive, zipErrorText(error));
        const ZipError::Kind kind = kindOf(zip_error_code_zip(error));
        if (z) zip_discard(z);
        removeLeftovers(archive);
        // A new archive is being written, so a not-a-ZIP code is reported as Io.
        throw ZipError(kind == ZipError::Kind::NotZip ? ZipError::Kind::Io : kind, text);
    };
    if (!z) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        fail(&error);
    }
    zip_error_t sourceError;
    zip_error_init(&sourceError);
    zip_source_t *source =
        zip_source_function_create(readPatched, new PatchedSource(entry), &sourceError);
    if (!source) fail(&sourceError);
    zip_error_fini(&sourceError);
    const zip_int64_t index = zip_file_add(z, entry.entryName.toUtf8().constData(), source,
                                           ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        fail(zip_get_error(z));
    }
    if (zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_DEFLATE, 1) != 0)
        fail(zip_get_error(z));
    // Called whenever progress moves by at least 0.005, that is, about every half percent.
    if (progress)
        zip_register_progress_callback_with_state(z, 0.005, reportProgress, nullptr,
                                                  const_cast<ZipProgress *>(&progress));
    // zip_close pulls the data through the source and writes the whole archive. On success it also
    // frees z, so z is cleared.
    if (zip_close(z) != 0) fail(zip_get_error(z));
    z = nullptr;
    if (!syncFile(building)) {
        const int error = errno;
        removeLeftovers(archive);
        throw ZipError(ZipError::Kind::Io, fileErrorText(error, archive));
    }
    if (::rename(QFile::encodeName(building).constData(), QFile::encodeName(archive).constData()) !=
        0) {
        const int error = errno;
        removeLeftovers(archive);
        throw ZipError(ZipError::Kind::Io, fileErrorText(error, archive));
    }
    syncFolderOf(archive);
}

qint64 zipEntrySize(const QString &archive, const QString &entryName) {
    Archive z = openForReading(archive);
    zip_stat_t st;
    locate(z.get(), archive, entryName, &st);
    return qint64(st.size);
}

void extractZipEntry(const QString &archive, const QString &entryName, const QString &target,
                     const ZipProgress &progress) {
    Archive z = openForReading(archive);
    zip_stat_t st;
    const zip_uint64_t index = locate(z.get(), archive, entryName, &st);
    std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> in(zip_fopen_index(z.get(), index, 0),
                                                          zip_fclose);
    if (!in) {
        const int code = zip_error_code_zip(zip_get_error(z.get()));
        throw ZipError(kindOf(code),
                       QStringLiteral("%1: %2").arg(archive, zipErrorText(zip_get_error(z.get()))));
    }
    const int out = ::open(QFile::encodeName(target).constData(),
                           O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0640);
    if (out < 0) throw ZipError(ZipError::Kind::Io, fileErrorText(errno, target));
    const auto failWriting = [&](int error) {
        ::close(out);
        QFile::remove(target);
        return ZipError(ZipError::Kind::Io, fileErrorText(error, target));
    };
    QByteArray buffer(kChunk, Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        // libzip checks the CRC as the entry is read, so a mismatch shows up as a read error here.
        const zip_int64_t got = zip_fread(in.get(), buffer.data(), zip_uint64_t(buffer.size()));
        if (got < 0) {
            zip_error_t *error = zip_file_get_error(in.get());
            const ZipError::Kind kind = kindOf(zip_error_code_zip(error));
            const QString text = zipErrorText(error);
            ::close(out);
            QFile::remove(target);
            // A failed read of the entry is reported as Damaged unless kindOf already named a more
            // specific kind.
            throw ZipError(kind == ZipError::Kind::Io ? ZipError::Kind::Damaged : kind,
                           QStringLiteral("%1: %2").arg(archive, text));
        }
        if (got == 0) break;
        for (zip_int64_t written = 0; written < got;) {
            const ssize_t n = ::write(out, buffer.constData() + written, size_t(got - written));
            // A write cut by a signal is retried. A write of 0 bytes counts as a full disk
            // (ENOSPC), so the loop cannot spin.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) throw failWriting(n < 0 ? errno : ENOSPC);
            written += n;
        }
        done += got;
        if (progress && st.size > 0) progress(double(done) / double(st.size));
    }
    // fsync runs before close, so success means the data is on disk; failWriting closes and
    // removes the target.
    if (::fsync(out) != 0) throw failWriting(errno);
    if (::close(out) != 0) {
        const int error = errno;
        QFile::remove(target);
        throw ZipError(ZipError::Kind::Io, fileErrorText(error, target));
    }
    // An entry that ends early without a read error still fails, and the short file is removed.
    if (done != qint64(st.size)) {
        QFile::remove(target);
        throw ZipError(ZipError::Kind::Damaged, msg::kZipEntryShort.arg(archive, entryName));
    }
}

} // namespace kodrix
