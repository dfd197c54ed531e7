/*
 * Holds the state of the catalogue export window and turns each command into a self-contained
 * piece of work. The calls go in order: take stores what was typed, start checks it, marks the
 * export as running and returns a closure, and finished reports the outcome and clears the running
 * mark. The closure captures only values such as the folder, the date, the range, the variant and
 * the count. It can therefore run on another thread against a Database opened by
 * runOnOwnConnection, without touching the desk.
 */
#include "marc_export_desk.h"

#include "catalogue_messages.h"
#include "database.h"
#include "dates.h"
#include "dialogs.h"
#include "marc_export.h"
#include "text_export.h"

#include <QAtomicInt>
#include <QDir>

namespace kodrix {

namespace {

// Catalogue and OneLine would also fall to AlephBook through the default, but start and finished
// call this only for the four MARC commands.
marc::Variant variantOf(ExportCommand c) {
    switch (c) {
    case ExportCommand::AlephAv:
        return marc::Variant::AlephAv;
    case ExportCommand::AlephAudio:
        return marc::Variant::AlephAudio;
    case ExportCommand::Hunmarc:
        return marc::Variant::Hunmarc;
    default:
        return marc::Variant::AlephBook;
    }
}

QString native(const QString &path) {
    return QDir::toNativeSeparators(path);
}

// One native path per line, for the closing messages.
QString fileList(const QStringList &files) {
    QStringList out;
    for (const QString &f : files)
        out.append(native(f));
    return out.join(QLatin1Char('\n'));
}

} // namespace

ExportDesk::ExportDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock, QString workDir)
    : db_(db), dialogs_(dialogs), clock_(clock), workDir_(std::move(workDir)) {}

void ExportDesk::take(const ExportInput &typed) {
    input_ = typed;
    focus_ = Focus::None;
}

ExportView ExportDesk::view() const {
    ExportView v;
    v.from = input_.from;
    v.to = input_.to;
    v.commands.exports = !running_;
    v.commands.cancel = running_.has_value();
    v.focus = focus_;
    v.status = status_;
    return v;
}

// An empty field gives nothing and leaves ok untouched, meaning no bound on that side. Anything
// other than a whole number from 1 to the largest 32-bit value is reported, takes the focus and
// sets ok to false. For example, " 12 " gives 12 and "0" is refused.
std::optional<qint64> ExportDesk::number(const QString &typed, Focus field, bool &ok) {
    const QString t = typed.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool isNumber = false;
    const qint64 n = t.toLongLong(&isNumber);
    if (!isNumber || n < 1 || n > std::numeric_limits<qint32>::max()) {
        dialogs_.message(msg::kBadRecordNumber);
        focus_ = field;
        ok = false;
        return std::nullopt;
    }
    return n;
}

// Only one export at a time; a second start while one runs does nothing.
std::optional<ExportWork> ExportDesk::start(ExportCommand command) {
    if (running_) return std::nullopt;
    const QString dir = workDir_;
    switch (command) {
    case ExportCommand::Catalogue: {
        bool ok = true;
        const std::optional<qint64> from = number(input_.from, Focus::From, ok);
        if (!ok) return std::nullopt;
        const std::optional<qint64> to = number(input_.to, Focus::To, ok);
        if (!ok) return std::nullopt;
        // A missing start means the range starts at 1, and a missing end leaves the range open.
        // With from "5" and to "3" the reversed range is reported and the focus goes to the end
        // field.
        const qint64 first = from.value_or(1);
        if (to && *to < first) {
            dialogs_.message(msg::kReversedRange);
            focus_ = Focus::To;
            return std::nullopt;
        }
        dialogs_.message(msg::kTextExportStart);
        // Set only after every check passes, so that view() disables the export commands only for
        // an export that really starts.
        running_ = command;
        const QDate today = clock_.today();
        return [dir, today, first, to](db::Database &db, const ExportProgress &progress) {
            return TextExport(db, dir, today).catalogue(first, to, progress);
        };
    }
    case ExportCommand::OneLine: {
        running_ = command;
        status_ = msg::kPleaseWait;
        const QDate today = clock_.today();
        return [dir, today](db::Database &db, const ExportProgress &progress) {
            return TextExport(db, dir, today).oneLine(progress);
        };
    }
    default: {
        const marc::Variant variant = variantOf(command);
        // Counted here on the desk's connection, before the work exists, so the message can give
        // the number. The same count is passed to run so the worker does not count again.
        const qint64 count = MarcExport(db_, variant, dir).count();
        dialogs_.message(msg::kExportRecordCount.arg(count));
        running_ = command;
        return [dir, variant, count](db::Database &db, const ExportProgress &progress) {
            return MarcExport(db, variant, dir).run(progress, count);
        };
    }
    }
}

// An outcome arriving when nothing is marked as running is ignored.
void ExportDesk::finished(const ExportOutcome &outcome) {
    if (!running_) return;
    const ExportCommand command = *running_;
    running_.reset();
    status_.clear();
    // The files the export writes, named in every closing message, including cancelled and failed
    // ones.
    const QStringList files = command == ExportCommand::Catalogue
                                  ? [&] {
                                        QStringList all;
                                        for (const QString &f : TextExport::catalogueFiles())
                                            all.append(QDir(workDir_).absoluteFilePath(f));
                                        return all;
                                    }()
                              : command == ExportCommand::OneLine
                                  ? QStringList{QDir(workDir_).absoluteFilePath(TextExport::oneLineFile())}
                                  : QStringList{MarcExport(db_, variantOf(command), workDir_).path()};
    switch (outcome.end) {
    case ExportOutcome::End::Cancelled:
        dialogs_.message(msg::kExportCancelled.arg(fileList(files)));
        return;
    case ExportOutcome::End::Failed:
        dialogs_.error(msg::kExportFailed.arg(outcome.failure, fileList(files)));
        return;
    case ExportOutcome::End::Done:
        break;
    }
    QString text;
    switch (command) {
    case ExportCommand::Catalogue:
        text = msg::kTextExportDone.arg(native(QDir(workDir_).absolutePath()));
        break;
    case ExportCommand::OneLine:
        text = msg::kOneLineExportDone.arg(native(files.first()));
        break;
    case ExportCommand::AlephBook:
        // Only the book export gives the written count, since it leaves out records that lack an
        // ISBN or binding.
        text = msg::kBookExportDone.arg(outcome.written).arg(native(files.first()));
        break;
    default:
        text = msg::kMarcExportDone.arg(native(files.first()));
        break;
    }
    // Records that had to be cut in the HUNMARC export are listed after the main message.
    if (!outcome.shortened.isEmpty())
        text += msg::kExportShortened.arg(outcome.shortened.join(QStringLiteral("; ")));
    dialogs_.message(text);
}

ExportOutcome ExportDesk::runOnOwnConnection(const db::ConnectionSpec &connection,
                                             const ExportWork &work,
                                             const ExportProgress &progress) {
    // Each run gets a connection name not used before, even when exports follow one another;
    // relaxed ordering is enough because only uniqueness matters.
    static QAtomicInt counter;
    const QString name = QStringLiteral("kodrix-export-%1").arg(counter.fetchAndAddRelaxed(1));
    ExportOutcome out;
    {
        db::Database db(name);
        try {
            // A connection that cannot be opened becomes a Failed outcome carrying the error text,
            // so the window reports it like any other failure.
            db.open(connection);
        } catch (const db::DbError &e) {
            out.end = ExportOutcome::End::Failed;
            out.failure = e.text();
            return out;
        }
        out = work(db, progress);
        db.close();
    }
    return out;
}

} // namespace kodrix
