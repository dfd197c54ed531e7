#pragma once

#include "app_context.h"
#include "module_window.h"
#include "periodical_search.h"
#include "row_model.h"

#include <memory>

namespace Ui {
class Tujsagker;
}

namespace kodrix {

class PeriodicalSearchDesk;

// The periodical search: titles by ten criteria, the issues of the current one in a year as a
// list and as a chart, its description into a card editor, the result printed. Open without
// login; it changes nothing.
class Tujsagker : public ModuleWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Keresés: Időszaki kiadványok");

    explicit Tujsagker(AppContext &context, QWidget *parent = nullptr);
    ~Tujsagker() override;

public Q_SLOTS:
    void search();
    void listIssues();
    void listCardex();
    void showDescription();
    void print();
    void searchArticles();
    void showArticle();

private:
    template <typename F> void run(F &&command);
    void render();

    std::unique_ptr<Ui::Tujsagker> ui;
    AppContext &ctx_;
    std::unique_ptr<PeriodicalSearchDesk> desk_;
    RowModel<FoundPeriodical> *titles_;
    RowModel<ListedIssue> *issues_;
    TextRowModel *cells_;
    RowModel<FoundArticle> *articles_;
    int shownArticles_ = -1;
    int shownRevision_ = -1;
};

} // namespace kodrix
