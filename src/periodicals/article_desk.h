#pragma once

#include "article_store.h"
#include "authority_lists.h"
#include "periodicals_context.h"

#include <QVariantMap>

namespace kodrix::periodicals {

// What the librarian has typed and chosen on the "Cikkek" page.
struct ArticleInput {
    ArticleStore::SearchBy by = ArticleStore::SearchBy::Title;
    QString searchText;
    QVariantMap fields; // the article's texts by column, "ujsagcim" from the title chooser
    QString subject;    // the text of the subject chooser
};

struct ArticleView;

// The "Cikkek" page: finding articles and paging among them, a new one, saving it with its
// author index, building its subject field from the subject list, deleting it.
class ArticleDesk {
public:
    enum class Focus { None, SearchText, Author, Year, Subjects, NewArticle };
    struct Commands {
        bool previous = false;
        bool next = false;
        bool save = false;
        bool remove = false;
    };

    explicit ArticleDesk(PeriodicalsContext &ctx);

    void take(const ArticleInput &typed);
    ArticleView view() const;

    // Choosing the page: the subject headings, the periodical titles and the article list are
    // read anew.
    void enter();
    void search();     // "Keresés"
    void previous();   // "<<"
    void next();       // ">>"
    void newArticle(); // "Új cikk"
    void save();       // "Mentés"
    void remove();     // "Törlés"
    void pickDash();   // "Kiválaszt -"
    void pickHash();   // "Kiválaszt #"
    void addSubject(); // "Tárgyszólistára tesz"

private:
    void show(std::optional<qint64> id);
    void showResult(const std::vector<qint64> &ids);
    void readLists();
    void pick(const QString &separator);

    PeriodicalsContext &ctx_;
    ArticleStore store_;
    AuthorityLists authorities_;
    ArticleInput input_;
    std::vector<qint64> found_;
    int at_ = -1;
    qint64 shown_ = 0;
    bool isNew_ = false;
    QString count_;
    QVariantMap stamps_;
    QStringList subjects_, periodicalTitles_, articleTitles_;
    int listsRevision_ = 0;
    Focus focus_ = Focus::SearchText;
};

// What the "Cikkek" page shows.
struct ArticleView {
    QVariantMap fields;
    QString id, catalogued, modified; // "Sorszám:", "Katalogizálta:", "Módosította:"
    QString periodical;               // "Folyóirat címe:", the periodical of "Bibliográfia"
    QString count;
    QStringList subjects, periodicalTitles, articleTitles;
    int listsRevision = 0; // grows whenever the lists were read anew
    bool formEnabled = false;
    ArticleDesk::Commands commands;
    ArticleDesk::Focus focus = ArticleDesk::Focus::None;
};

// The subject field with a heading added after the separator (the heading alone when the
// field is empty).
QString withSubject(const QString &subjects, const QString &heading, const QString &separator);

} // namespace kodrix::periodicals
