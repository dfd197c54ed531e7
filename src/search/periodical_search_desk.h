#pragma once

#include "periodical_search.h"

namespace kodrix {

class Dialogs;

// What the reader or librarian has typed and chosen in the periodical search window.
struct PeriodicalSearchInput {
    PeriodicalSearch::Criterion criterion = PeriodicalSearch::Criterion::Title;
    QString text;
    int row = -1; // the title grid's current row
    int issuesYear = 0;
    int cardexYear = 0;
    PeriodicalSearch::ArticleCriterion articleCriterion = PeriodicalSearch::ArticleCriterion::Title;
    QString articleText;
    int articleRow = -1; // the article grid's current row
};

// The periodical search window's state: the titles found, the issues of the current one in
// a year as a list and as a chart of 25 columns, and its description. Changes no data.
class PeriodicalSearchDesk {
public:
    PeriodicalSearchDesk(db::Database &db, Dialogs &dialogs);

    void take(const PeriodicalSearchInput &typed) { input_ = typed; }

    void search();     // " &Keresés"
    void listIssues(); // "Lista" on "Lapadatok"
    void listCardex(); // "Lista" on "Cardex"
    // "Bibliográfia": the lines of the current periodical's description.
    QStringList description();
    void searchArticles(); // "Keresés" on "Cikkek"
    // "Megjelenítés": the lines of the current article's description.
    QStringList articleDescription();

    const std::vector<FoundPeriodical> &found() const { return found_; }
    int foundRevision() const { return foundRevision_; }
    QString matchedCaption() const { return PeriodicalSearch::matchedCaption(shownCriterion_); }
    const std::vector<ListedIssue> &issues() const { return issues_; }
    const std::vector<QStringList> &cells() const { return cells_; }
    QString status() const { return status_; }
    const std::vector<FoundArticle> &articles() const { return articles_; }
    int articlesRevision() const { return articlesRevision_; }

private:
    qint64 current() const;

    PeriodicalSearch search_;
    Dialogs &dialogs_;
    PeriodicalSearchInput input_;
    PeriodicalSearch::Criterion shownCriterion_ = PeriodicalSearch::Criterion::Title;
    std::vector<FoundPeriodical> found_;
    int foundRevision_ = 0;
    std::vector<ListedIssue> issues_;
    std::vector<QStringList> cells_;
    QString status_;
    std::vector<FoundArticle> articles_;
    int articlesRevision_ = 0;
};

} // namespace kodrix
