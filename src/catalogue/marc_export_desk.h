#pragma once

#include "text_export_file.h"

#include <QString>
#include <functional>
#include <optional>

namespace kodrix {

class Dialogs;
namespace db {
class Clock;
class Database;
struct ConnectionSpec;
} // namespace db

// The commands of the catalogue export window.
enum class ExportCommand { AlephBook, AlephAv, AlephAudio, Hunmarc, Catalogue, OneLine };

// What is typed on the window: the range of "Export".
struct ExportInput {
    QString from; // "Sorszám   tól:"
    QString to;   // "- ig:"
};

// An export's work, run on a database connection of its own (the window runs it on a worker).
using ExportWork = std::function<ExportOutcome(db::Database &db, const ExportProgress &progress)>;

struct ExportView;

// The catalogue export window's state and rules: what is typed, which commands can be used
// while an export runs, what is said before and after. MarcExport and TextExport do the work.
class ExportDesk {
public:
    enum class Focus { None, From, To };
    struct Commands {
        bool exports = true; // the six export commands
        bool cancel = false; // "Mégsem"
    };

    ExportDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock, QString workDir);

    void take(const ExportInput &typed);
    ExportView view() const;

    // Checks what is typed and says what comes; gives the export's work, or nothing when the
    // export does not start.
    std::optional<ExportWork> start(ExportCommand command);
    // The closing message of the export started last.
    void finished(const ExportOutcome &outcome);
    bool isRunning() const { return running_.has_value(); }

    // Opens a connection of its own for the work: the window's stays free for the GUI thread.
    static ExportOutcome runOnOwnConnection(const db::ConnectionSpec &connection,
                                            const ExportWork &work, const ExportProgress &progress);

private:
    std::optional<qint64> number(const QString &typed, Focus field, bool &ok);

    db::Database &db_;
    Dialogs &dialogs_;
    const db::Clock &clock_;
    QString workDir_;
    ExportInput input_;
    std::optional<ExportCommand> running_;
    Focus focus_ = Focus::None;
    QString status_;
};

struct ExportView {
    QString from;
    QString to;
    ExportDesk::Commands commands;
    ExportDesk::Focus focus = ExportDesk::Focus::None;
    QString status;
};

} // namespace kodrix
