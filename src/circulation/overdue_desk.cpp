/*
 * Keeps the overdue notices page's state between calls and turns it into an `OverdueView` on each
 * `view()`. Preparing, queueing and letters go through `OverdueNotices`. Sending runs in
 * `OverdueSender`, which reports back through `sending` and `finished`. The desk stores the shown
 * lines, progress counts, focus and status. Each entry point calls `begin()` first, so only the
 * latest action's focus request survives. `saveToFile` and `printout` output whatever lines are
 * shown now.
 */
#include "overdue_desk.h"

#include "circulation_context.h"
#include "circulation_messages.h"
#include "dialogs.h"
#include "platform_messages.h"
#include "reader_lists.h"
#include "shell_messages.h"
#include "text_file.h"
#include "text_print.h"

#include <QDir>

namespace kodrix::circulation {

OverdueDesk::OverdueDesk(CirculationContext &ctx, OverdueSender &sender)
    : ctx_(ctx), notices_(ctx.db, ctx.today), sender_(sender) {}

OverdueView OverdueDesk::view() const {
    OverdueView v;
    v.text = lines_.join(QLatin1Char('\n'));
    v.running = sender_.isRunning();
    v.progress = progress_;
    v.progressTotal = progressTotal_;
    // Prepare and send are enabled only while no run is going. Stop is enabled only during a run
    // that is not already stopping.
    v.commands.prepare = v.commands.send = !v.running;
    v.commands.stop = v.running && !sender_.isStopping();
    v.focus = focus_;
    v.status = status_;
    return v;
}

void OverdueDesk::begin() {
    focus_ = Focus::None;
}

void OverdueDesk::showLines(const QStringList &lines) {
    lines_ = lines;
}

void OverdueDesk::enter() {
    begin();
    // While this sender runs, the queue is not reread, so the run's status and lines stay.
    if (sender_.isRunning()) return;
    focus_ = Focus::Prepare;
    const OverdueNotices::Queue queue = notices_.queue();
    showLines(queue.lines);
    status_ = OverdueNotices::queuedText(queue.waiting);
}

void OverdueDesk::prepare() {
    begin();
    if (sender_.isRunning()) return;
    // This desk's own running run returns silently. A run elsewhere is reported to the librarian.
    if (OverdueSender::anyRunning()) {
        ctx_.dialogs.message(msg::kAnotherRun);
        return;
    }
    const OverdueNotices::Prepared prepared = notices_.prepare();
    showLines(prepared.lines);
    // With nothing overdue, the status shows zero queued and the run ends before the done message.
    if (prepared.overdueLoans == 0) {
        status_ = OverdueNotices::queuedText(0);
        ctx_.dialogs.message(msg::kNoOverdue);
        return;
    }
    status_ = OverdueNotices::overdueText(prepared.overdueLoans) + QStringLiteral(" – ") +
              OverdueNotices::queuedText(prepared.queued);
    ctx_.dialogs.message(msg::kDone);
}

void OverdueDesk::send() {
    begin();
    if (sender_.isRunning()) return;
    if (!sender_.start()) {
        ctx_.dialogs.message(msg::kAnotherRun);
        return;
    }
    // Progress restarts at zero. Focus goes to Stop while the run is going, or to Send if it ended
    // already within `start()`.
    progress_ = progressTotal_ = 0;
    focus_ = sender_.isRunning() ? Focus::Stop : Focus::Send;
}

void OverdueDesk::stop() {
    begin();
    sender_.stop();
    // The message on its way is waited for.
    if (sender_.isStopping()) status_ = msg::kStopping;
}

void OverdueDesk::sending(int number, int total, const QString &address) {
    begin();
    progress_ = number;
    // Both counts are replaced on each report, so the view shows only the latest message's
    // position.
    progressTotal_ = total;
    status_ = OverdueSender::progressText(number, address);
}

void OverdueDesk::finished(const OverdueRunSummary &summary) {
    begin();
    focus_ = Focus::Send;
    status_ = msg::kSentAndLeft.arg(summary.sent).arg(summary.left());
    // An erroneous run is shown as an error, otherwise as a plain message. Either way the sent and
    // left counts go to the status first.
    if (summary.error())
        ctx_.dialogs.error(summary.text());
    else
        ctx_.dialogs.message(summary.text());
}

void OverdueDesk::saveToFile() {
    begin();
    const QString chosen = ctx_.dialogs.saveFileName(QStringLiteral("Mentés fájlba"), ctx_.workDir,
                                                     QStringLiteral("RTF dokumentum (*.rtf)"));
    if (chosen.isEmpty()) return;
    QString path = chosen;
    // The suffix is added unless it is already present in any case. For example, "list" becomes
    // "list.rtf", and "LIST.RTF" stays as it is.
    if (!path.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive)) path += QStringLiteral(".rtf");
    QString error;
    if (!writeWholeFile(path, listRtf(lines_), &error)) {
        ctx_.dialogs.error(msg::kFileNotWritable.arg(QDir::toNativeSeparators(path), error));
        return;
    }
    status_ = msg::kSavedTo.arg(QDir::toNativeSeparators(path));
}

std::optional<report::BandReport> OverdueDesk::letters() {
    begin();
    const std::vector<OverdueNotices::Letter> letters = notices_.letters();
    // With no letters, the librarian is told and no report is built.
    if (letters.empty()) {
        ctx_.dialogs.message(msg::kNoLetters);
        return std::nullopt;
    }
    return OverdueNotices::lettersReport(letters);
}

report::BandReport OverdueDesk::printout() const {
    report::TextPrint text;
    text.title = QStringLiteral("Felszólítók");
    // Prints the lines as last shown, from `enter`, `prepare` or `showLines`.
    text.lines = lines_;
    return report::textReport(text);
}

} // namespace kodrix::circulation
