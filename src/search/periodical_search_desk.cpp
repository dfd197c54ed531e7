/*
 * Holds the periodical search window's state between button presses. take() stores what was typed,
 * and each action reads that input, asks PeriodicalSearch and keeps the answer for the grids to
 * read. The current periodical is the title grid's row within the last search result, so
 * listIssues, listCardex and description only have a periodical to work on after a search.
 */
#include "periodical_search_desk.h"

#include "cardex_desk.h"
#include "dialogs.h"
#include "search_messages.h"

namespace kodrix {

PeriodicalSearchDesk::PeriodicalSearchDesk(db::Database &db, Dialogs &dialogs)
    : search_(db), dialogs_(dialogs), cells_(periodicals::overviewCells({})) {}

// A row of -1, or one past the last title found, gives key 0, which listIssues and listCardex take
// as no periodical.
qint64 PeriodicalSearchDesk::current() const {
    if (input_.row < 0 || input_.row >= int(found_.size())) return 0;
    return found_.at(size_t(input_.row)).id;
}

void PeriodicalSearchDesk::search() {
    status_ = msg::kPeriodicalSearchAdvice;
    // Text of two characters or fewer after trimming is refused with a message. The earlier result
    // and its revision stay, but the status advice has already been set.
    if (input_.text.trimmed().size() <= 2) {
        dialogs_.message(msg::kSearchTooShort);
        return;
    }
    found_ = search_.search(input_.criterion, input_.text);
    shownCriterion_ = input_.criterion;
    ++foundRevision_;
}

void PeriodicalSearchDesk::listIssues() {
    issues_ = current() ? search_.issues(current(), input_.issuesYear) : std::vector<ListedIssue>{};
}

void PeriodicalSearchDesk::listCardex() {
    cells_ = periodicals::overviewCells(current() ? search_.numbers(current(), input_.cardexYear)
                                                  : std::vector<int>{});
}

QStringList PeriodicalSearchDesk::description() {
    return search_.description(current());
}

void PeriodicalSearchDesk::searchArticles() {
    articles_ = search_.searchArticles(input_.articleCriterion, input_.articleText);
    ++articlesRevision_;
}

QStringList PeriodicalSearchDesk::articleDescription() {
    const int row = input_.articleRow;
    const qint64 id = row >= 0 && row < int(articles_.size()) ? articles_.at(size_t(row)).id : 0;
    return search_.articleDescription(id);
}

} // namespace kodrix
