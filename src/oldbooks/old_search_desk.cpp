/*
 * Runs the old-book search window on top of OldBookSearch. take() records the criterion and text,
 * search() checks them and fills hits_, and chooseRow() picks the book that describe() loads. The
 * printout and the list file both use the last result.
 */
#include "old_search_desk.h"

#include "dialogs.h"
#include "old_book_description.h"
#include "old_book_store.h"
#include "oldbooks_messages.h"
#include "platform_messages.h"
#include "text_file.h"

#include <QDir>

namespace kodrix {

OldSearchDesk::OldSearchDesk(db::Database &db, Dialogs &dialogs, QString workDir)
    : db_(db), search_(db), dialogs_(dialogs), workDir_(std::move(workDir)) {}

void OldSearchDesk::take(int criterion, const QString &text) {
    criterion_ = criterion;
    text_ = text;
    focus_ = Focus::None;
}

void OldSearchDesk::search() {
    // hits_ is cleared and revision_ bumped before the checks, so a rejected search still empties
    // the grid. The length check comes before the criterion check.
    hits_.clear();
    ++revision_;
    focus_ = Focus::SearchText;
    if (OldBookSearch::needsLongerText(criterion_, text_)) {
        dialogs_.message(msg::kMorePrecise);
        return;
    }
    if (criterion_ < 0 || criterion_ >= OldBookSearch::CriterionCount) {
        dialogs_.message(msg::kChooseCriterion);
        return;
    }
    hits_ = search_.find(criterion_, text_);
    // resultCriterion_ is kept apart from criterion_ so that the printout and column caption
    // follow the search that produced hits_, not a later choice.
    resultCriterion_ = criterion_;
    ++revision_;
    if (!hits_.empty()) focus_ = Focus::Grid;
}

void OldSearchDesk::chooseRow(int row) {
    focus_ = Focus::None;
    // An out-of-range row leaves the earlier choice in place.
    if (row >= 0 && row < int(hits_.size())) chosen_ = hits_.at(size_t(row)).id;
}

std::optional<DisplayLines> OldSearchDesk::describe() {
    focus_ = Focus::Grid;
    if (!chosen_) return std::nullopt;
    const auto book = OldBookStore(db_).load(*chosen_);
    if (!book) return std::nullopt;
    return describeOldBook(*book, OldCopyStore(db_).copiesOf(*chosen_));
}

report::BandReport OldSearchDesk::printout() const {
    return OldBookSearch::printout(hits_, resultCriterion_);
}

void OldSearchDesk::saveList() {
    focus_ = Focus::None;
    QString path = dialogs_.saveFileName(QStringLiteral("Mentés"),
                                         QDir(workDir_).filePath(QStringLiteral("Könyv")),
                                         QStringLiteral("Text File (*.txt)"));
    if (path.isEmpty()) return;
    // The extension is added unless it is already there in any letter case: "lista" becomes
    // "lista.txt", while "LISTA.TXT" stays as it is.
    if (!path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) path += QStringLiteral(".txt");
    QString error;
    // The list is written as Windows-1250 text with CR LF line ends; on failure, the path and the
    // error text are shown.
    if (!writeWin1250File(path, search_.listFile(hits_), LineEnd::CrLf, &error))
        dialogs_.error(msg::kFileNotWritable.arg(path, error));
}

OldSearchView OldSearchDesk::view() const {
    OldSearchView v;
    v.hits = &hits_;
    v.revision = revision_;
    v.criterionCaption = OldBookSearch::columnCaption(resultCriterion_);
    v.commands.describe = chosen_.has_value();
    v.focus = focus_;
    return v;
}

} // namespace kodrix
