/*
 * Holds the state behind the "Lista" page. The page hands over what was typed through take; list
 * fills rows_ from PeriodicalStore and bumps revision_ so the page reloads its grid; chooseRow
 * turns the chosen periodical's numbers of a year into the received and missing texts; saveList
 * and printout both work from the rows currently listed.
 */
#include "periodical_list_desk.h"

#include "dialogs.h"
#include "periodicals_messages.h"
#include "text_file.h"
#include "text_print.h"
#include "title_index.h"

#include <QDir>

namespace kodrix::periodicals {

PeriodicalListDesk::PeriodicalListDesk(PeriodicalsContext &ctx) : ctx_(ctx), store_(ctx.db) {}

void PeriodicalListDesk::list() {
    bool ok = false;
    // Empty or non-numeric year text lists every periodical (or only the current ones); a number
    // lists those with issues in that year.
    const int year = input_.year.trimmed().toInt(&ok);
    rows_ = store_.list(ok ? std::optional<int>(year) : std::nullopt, input_.current);
    // The texts belonged to a row of the previous list, so they are dropped with it.
    received_.clear();
    missing_.clear();
    ++revision_;
}

QString PeriodicalListDesk::count() const {
    return QString::number(rows_.size());
}

void PeriodicalListDesk::chooseRow() {
    // Guards both -1 (no current row) and an index left over from an older, longer list.
    if (input_.row < 0 || input_.row >= int(rows_.size())) return;
    const auto numbers = store_.numbers(rows_.at(size_t(input_.row)).id, input_.numbersYear);
    received_ = receivedText(numbers);
    missing_ = missingText(numbers);
}

void PeriodicalListDesk::saveList() {
    if (rows_.empty()) return;
    const QString path = ctx_.dialogs.saveFileName(msg::kListSaveCaption,
                                                   QDir(ctx_.workDir).filePath(msg::kListFileName),
                                                   QStringLiteral("Szöveg (*.txt)"));
    if (path.isEmpty()) return;
    // Each file holds the list shown, not every list saved before.
    QStringList lines;
    for (const ListedPeriodical &p : rows_)
        lines.append(p.fc);
    QString error;
    // Titles are written one per line in Windows-1250 with CR LF endings; a failed write is
    // reported through the dialogs, not thrown.
    if (!writeWin1250File(path, lines, LineEnd::CrLf, &error)) ctx_.dialogs.error(error);
}

report::BandReport PeriodicalListDesk::printout() const {
    report::TextPrint text;
    text.title = msg::kListPrintTitle;
    for (const ListedPeriodical &p : rows_)
        text.lines.append(QString::number(p.id) + QStringLiteral(".   ") + p.fc.left(80));
    return report::textReport(text);
}

QString receivedText(const std::vector<IssueNumber> &numbers) {
    // A number that came in several copies is named once.
    QStringList parts;
    for (const IssueNumber &n : numbers) {
        // A blank szam falls back to szam1; e.g. two copies of szam1 3 with blank szam give a
        // single "3".
        const QString text =
            n.szam.trimmed().isEmpty() ? QString::number(n.szam1) : n.szam.trimmed();
        if (!parts.contains(text)) parts.append(text);
    }
    return parts.join(QStringLiteral(", "));
}

QString missingText(const std::vector<IssueNumber> &numbers) {
    std::vector<int> received;
    for (const IssueNumber &n : numbers)
        received.push_back(n.szam1);
    QStringList parts;
    // missingNumbers works only on szam1, so combined numbers in szam play no part here.
    for (int n : missingNumbers(received))
        parts.append(QString::number(n));
    return parts.join(QStringLiteral(", "));
}

} // namespace kodrix::periodicals
