#pragma once

#include "app_context.h"
#include "old_book_lists.h"
#include "old_inventory_desk.h"
#include "row_model.h"

#include <QWidget>
#include <memory>

namespace Ui {
class RegikvInventory;
}

namespace kodrix {

// The inventory page of the old-book cataloguing: every old-book copy in a chosen order, the
// accession count of a year and the printed list. It shows what OldInventoryDesk says.
class RegikvInventoryPage : public QWidget {
    Q_OBJECT
public:
    explicit RegikvInventoryPage(AppContext &context, QWidget *parent = nullptr);
    ~RegikvInventoryPage() override;

Q_SIGNALS:
    void closeRequested();

private:
    template <typename F> void run(F &&command);
    void render();

    AppContext &ctx_;
    OldInventoryDesk desk_;
    std::unique_ptr<Ui::RegikvInventory> ui_;
    RowModel<OldBookLists::Entry> *model_;
    int shownRevision_ = 0;
};

} // namespace kodrix
