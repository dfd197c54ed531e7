#pragma once

#include "database.h"

#include <QStringList>
#include <vector>

namespace kodrix {

// A periodical found by the periodical search: title, note, subject, the criterion's own
// column, and the periodical's key.
struct FoundPeriodical {
    QString title, note, subject, matched;
    qint64 id = 0;
};

// An issue received, as the "Lapadatok" page lists it.
struct ListedIssue {
    QString ev, evfolyam, szam1, szam, megj, leltari;
};

// An article found by the article search: title, author, periodical, issue, subjects, key.
struct FoundArticle {
    QString title, author, periodical, number, subject;
    qint64 id = 0;
};

// The periodical search: periodicals by ten criteria, the issues of one in a year, and its
// description for the card editor. It reads only.
class PeriodicalSearch {
public:
    enum class Criterion {
        Title,
        Author,
        Edition,
        Year,
        Issn,
        Tmt,
        Udc,
        Subject,
        InventoryNumber,
        RegisterNumber
    };

    enum class ArticleCriterion { Author, Title, Subject, Year };

    explicit PeriodicalSearch(db::Database &db) : db_(db) {}

    // The criteria in the order of the list ("Cím" first).
    static QStringList criterionNames();
    // The caption of the result's fourth column for a criterion.
    static QString matchedCaption(Criterion c);
    // The pattern of a criterion: the text lower-cased and trimmed with "%" after it (and before
    // it for the criteria that match anywhere), cut to 40 characters.
    static QString pattern(Criterion c, const QString &text);

    // The periodicals found, without repeats, in the criterion's order.
    std::vector<FoundPeriodical> search(Criterion c, const QString &text);
    std::vector<ListedIssue> issues(qint64 periodical, int year);
    std::vector<int> numbers(qint64 periodical, int year);
    // The lines of the periodical's description ("Periodika bibliográfiai leírás").
    QStringList description(qint64 periodical);

    // The article criteria in the order of their list ("Szerző" first).
    static QStringList articleCriterionNames();
    // The pattern of an article criterion: the text lower-cased with "%" after it (and before
    // it for title and subject, which match anywhere), cut to 30 characters.
    static QString articlePattern(ArticleCriterion c, const QString &text);
    // The articles found, without repeats: by any of their authors, by title or subject, or
    // by year.
    std::vector<FoundArticle> searchArticles(ArticleCriterion c, const QString &text);
    // The lines of an article's description ("Cikk bibliográfia").
    QStringList articleDescription(qint64 article);

private:
    db::Database &db_;
};

} // namespace kodrix
