#pragma once

#include "app_context.h"
#include "old_book_lists.h"
#include "row_model.h"

#include <QWidget>
#include <memory>

namespace Ui {
class RegikvCopies;
}

namespace kodrix {

class ListGrid;
class OldCopiesDesk;
class RecordForm;

// The copies page of the old-book cataloguing: the copy fields, the searchable titles and the
// statistics of all old books. It shows what OldCopiesDesk says.
class RegikvCopiesPage : public QWidget {
    Q_OBJECT
public:
    RegikvCopiesPage(AppContext &context, OldCopiesDesk &desk, QWidget *parent = nullptr);
    ~RegikvCopiesPage() override;

    void render();

Q_SIGNALS:
    void closeRequested();
    // A copy was saved: its "Mentés" rests a moment.
    void saved();

private:
    template <typename F> void run(F &&command);

    AppContext &ctx_;
    OldCopiesDesk &desk_;
    std::unique_ptr<Ui::RegikvCopies> ui_;
    RecordForm *form_;
    ListGrid *titleGrid_;
    RowModel<OldBookLists::Count> *statistics_;
    int shownRevision_ = -1;
    int shownTitles_ = -1;
    int shownStatistics_ = 0;
    bool rendering_ = false;
};

} // namespace kodrix
