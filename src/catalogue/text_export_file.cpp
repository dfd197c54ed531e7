/*
 * ExportFile gathers text in a buffer and writes it through a QSaveFile in pieces of about kPiece
 * bytes, so the target file is replaced only by commit(). The destructor and fail() cancel
 * writing, which leaves the old file in place when an export stops early. runExport maps the
 * exceptions of an export body onto the outcome's end and failure text.
 */
#include "text_export_file.h"

#include "catalogue_messages.h"
#include "database.h"
#include "text_file.h"

#include <QDir>

namespace kodrix {

namespace {
// How much is gathered before it is written.
constexpr qsizetype kPiece = 256 * 1024;
} // namespace

ExportFailure::ExportFailure(const QString &text)
    : std::runtime_error(text.toStdString()), text_(text) {}

ExportFile::ExportFile(const QString &path) : path_(path) {}

ExportFile::~ExportFile() {
    if (file_ && file_->isOpen()) file_->cancelWriting();
}

void ExportFile::fail(const QString &reason) {
    if (file_ && file_->isOpen()) file_->cancelWriting();
    throw ExportFailure(msg::kExportFileFailed.arg(QDir::toNativeSeparators(path_), reason));
}

void ExportFile::open() {
    // The extra 64 KiB lets a line that crosses kPiece be appended without reallocating.
    gathered_.reserve(kPiece + 64 * 1024);
    file_ = std::make_unique<QSaveFile>(path_);
    if (!file_->open(QIODevice::WriteOnly)) fail(file_->errorString());
}

void ExportFile::writeGathered(qsizetype atLeast) {
    if (gathered_.size() < atLeast) return;
    if (file_->write(gathered_) != gathered_.size()) fail(file_->errorString());
    gathered_.resize(0);
}

void ExportFile::write(const QByteArray &bytes) {
    gathered_.append(bytes);
    writeGathered(kPiece);
}

void ExportFile::writeWin1250Line(QStringView line) {
    appendWin1250(gathered_, line);
    gathered_.append("\r\n");
    writeGathered(kPiece);
}

void ExportFile::commit() {
    // An atLeast of 1 writes whatever is still gathered.
    writeGathered(1);
    if (!file_->flush() || !file_->commit()) fail(file_->errorString());
}

ExportOutcome runExport(const std::function<void(ExportOutcome &)> &body) {
    ExportOutcome out;
    try {
        body(out);
    } catch (const ExportCancelled &) {
        out.end = ExportOutcome::End::Cancelled;
    } catch (const ExportFailure &e) {
        out.end = ExportOutcome::End::Failed;
        out.failure = e.text();
    } catch (const db::DbError &e) {
        out.end = ExportOutcome::End::Failed;
        out.failure = e.text();
    } catch (const std::exception &e) {
        out.end = ExportOutcome::End::Failed;
        out.failure = QString::fromUtf8(e.what());
    }
    return out;
}

} // namespace kodrix
