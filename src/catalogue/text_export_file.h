#pragma once

#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace kodrix {

// How far an export is: records done of the total. It gives false when the librarian asked
// to stop.
using ExportProgress = std::function<bool(qint64 done, qint64 total)>;

// How an export ended, for its closing message.
struct ExportOutcome {
    enum class End { Done, Cancelled, Failed };
    End end = End::Done;
    qint64 written = 0;    // records (or lines) written
    QStringList files;     // the files written, by their full paths
    QString failure;       // why it failed
    QStringList shortened; // records cut to fit the format: "id (tags)"
};

// Thrown inside an export when its progress says stop.
struct ExportCancelled {};

// An export's output file: written under a temporary name beside the file and renamed over it
// only by commit(), so a failure or a stop leaves the previous file as it was.
class ExportFile {
public:
    explicit ExportFile(const QString &path);
    ~ExportFile();
    ExportFile(const ExportFile &) = delete;
    ExportFile &operator=(const ExportFile &) = delete;

    // Throws ExportFailure when the file cannot be written. The bytes are gathered and written
    // in large pieces.
    void open();
    void write(const QByteArray &bytes);
    // A line of text in Windows-1250, ended by CR LF.
    void writeWin1250Line(QStringView line);
    void commit();
    QString path() const { return path_; }

private:
    [[noreturn]] void fail(const QString &reason);
    void writeGathered(qsizetype atLeast);

    QString path_;
    std::unique_ptr<QSaveFile> file_;
    QByteArray gathered_;
};

// A file that could not be written; text() says which and why, in Hungarian.
class ExportFailure : public std::runtime_error {
public:
    explicit ExportFailure(const QString &text);
    QString text() const { return text_; }

private:
    QString text_;
};

// Runs an export's body: a stop or a failure, of the files or of the database, becomes the
// outcome; the files are committed only when the body ends normally.
ExportOutcome runExport(const std::function<void(ExportOutcome &)> &body);

} // namespace kodrix
