#pragma once

#include "app_context.h"
#include "catalogue_search.h"
#include "module_window.h"
#include "record_display.h"
#include "result_lists.h"
#include "row_model.h"

#include <memory>

namespace Ui {
class Tkereskv;
}

namespace kodrix {

// The rows of a search result as the grid shows them.
using ResultModel = RowModel<QVariantList>;

// The catalogue search window, open to readers without a login.
class Tkereskv : public ModuleWindow {
    Q_OBJECT
public:
    static inline const QString kCaption =
        QStringLiteral("Keresés: könyv, AV (video), multimédia, hangzó (zene, hangoskönyv), "
                       "szakdolgozat, e-könyv, analitikus kiadvány");

    explicit Tkereskv(AppContext &context, QWidget *parent = nullptr);
    ~Tkereskv() override;

    // 0 after a search, 1 after a search by inventory number, the record of the row last
    // clicked after a click: what the record displays show.
    qint64 selectionNumber() const { return selection_; }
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
    void modeChanged();
    void rowClicked(const QModelIndex &index);
    void showResult(CatalogueSearch::Result result, const CatalogueSearch::Columns &columns);
    CatalogueSearch::Request request() const;
    void fitColumns();
    void fillTitleColumn();
    void connectDisplays();
    QList<qint64> keysOf(const QList<int> &rows) const;
    void openCard(const DisplayLines &lines, const QString &caption);
    DisplayLines
    withProgress(const std::function<DisplayLines(const RecordDisplay::Progress &)> &build,
                 int total);
    // Asks for a file name starting from `name`, appends ".txt" and writes the lines; false
    // when the librarian cancels or the file cannot be written.
    bool saveLines(const QString &name, const QStringList &lines);

    std::unique_ptr<Ui::Tkereskv> ui;
    AppContext &ctx_;
    CatalogueSearch search_;
    QString libraryCode_;
    qint64 selection_ = 0;
    ResultModel *model_;
    CatalogueSearch::Result result_; // the result in the grid
    int titleWidth_ = 0;             // the title column's own width, before it takes the free room
    int resultMode_ = -1;            // the search mode that made the result; -1 for other lists
    QString lastListName_ = QStringLiteral("av"); // the file name of the fixed list last written
};

} // namespace kodrix
