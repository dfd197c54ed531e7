#pragma once

#include "periodicals_page.h"
#include "row_model.h"

#include <memory>

namespace Ui {
class ArticlePage;
}

namespace kodrix {
class RecordForm;
}

namespace kodrix::periodicals {

class ArticleDesk;

// The "Cikkek" page: articles of periodicals found by title, author or key, paged, started
// new, saved with their authors, given subject headings, deleted. ArticleDesk does the work.
class ArticlePage : public PeriodicalsPage {
    Q_OBJECT
public:
    ArticlePage(AppContext &app, PeriodicalsContext &ctx, QWidget *parent = nullptr);
    ~ArticlePage() override;

    void enter() override;

public Q_SLOTS:
    void search();
    void previous();
    void next();
    void newArticle();
    void save();
    void remove();
    void pickDash();
    void pickHash();
    void addSubject();

private:
    void take() override;
    void render() override;

    std::unique_ptr<Ui::ArticlePage> ui;
    std::unique_ptr<ArticleDesk> desk_;
    RecordForm *form_;
    TextRowModel *titles_;
    int shownLists_ = -1;
};

} // namespace kodrix::periodicals
