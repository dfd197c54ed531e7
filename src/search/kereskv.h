#pragma once

#include "app_context.h"
#include "module_window.h"
#include "result_model.h"
#include "search_desk.h"

#include <memory>

class QProgressDialog;

namespace Ui {
class Tkereskv;
}

namespace kodrix {

// The catalogue search window, open to readers without a login. The window shows what
// SearchDesk says and hands it what is typed and pressed.
class Tkereskv : public ModuleWindow {
    Q_OBJECT
public:
    static inline const QString kCaption =
        QStringLiteral("Keresés: könyv, AV (video), multimédia, hangzó (zene, hangoskönyv), "
                       "szakdolgozat, e-könyv, analitikus kiadvány");

    explicit Tkereskv(AppContext &context, CatalogueIndex *index = nullptr,
                      QWidget *parent = nullptr);
    ~Tkereskv() override;

    // What the record displays show (SearchView::selection).
    qint64 selectionNumber() const { return desk_->view().selection; }
    // Room for the form and about twenty rows of results.
    QSize sizeHint() const override;

public Q_SLOTS:
    void search();
    void showNewest();
    // The commands below the grid and on the "Listázás" page.
    void showListing();
    void showCards();
    void showBibliography();
    void printList();
    void saveList();
    void saveDelimited();
    void saveFixedList(ResultLists::FixedList list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <typename F> void run(F &&command);
    SearchInput typed() const;
    void render(const SearchView &view);
    void chooseRow();
    void openRow();
    void openListing();
    void fitColumns();
    void fillTitleColumn();
    void connectDisplays();
    void openCard(const std::optional<SearchCard> &card);
    // A progress window that shows when building a long text takes more than a moment.
    RecordDisplay::Progress progress();

    std::unique_ptr<Ui::Tkereskv> ui;
    AppContext &ctx_;
    std::unique_ptr<SearchDesk> desk_;
    ResultModel *model_;
    int shownResult_ = 0; // the desk's result revision the grid shows
    int titleWidth_ = 0;  // the title column's own width, before it takes the free room
    bool rendering_ = false;
    std::unique_ptr<QProgressDialog> progress_;
};

} // namespace kodrix
