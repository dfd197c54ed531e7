#pragma once

#include "app_context.h"
#include "discard_list.h"
#include "module_window.h"

#include <memory>

namespace Ui {
class Tselejtjegyzek;
}

namespace kodrix {

class ListModel;

// The discard lists: a numbered list built item by item from copies found by inventory
// number or barcode, corrected in the grid, printed, written to a text file, discarded and
// closed; and the search in the discarded stock.
class Tselejtjegyzek : public ModuleWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Selejtjegyzék");

    explicit Tselejtjegyzek(AppContext &context, QWidget *parent = nullptr);
    ~Tselejtjegyzek() override;

    DiscardList &discardList() { return list_; }

public Q_SLOTS:
    void listItems();
    void printList();
    void showHelp();
    void findCopy();
    void nextCopy();
    void addItem();
    void discardCopies();
    void closeList();
    void searchDiscarded();
    void deleteItem();
    void deleteList();
    void saveCorrections();
    void saveToFile();

private:
    void showCopy();
    void showTotals();
    void refreshGrid();
    void updateCommands();
    void commitGridEdit();
    void setStatus(const QString &text);

    std::unique_ptr<Ui::Tselejtjegyzek> ui;
    AppContext &ctx_;
    DiscardList list_;
    ListModel *model_;
    bool discarded_ = false; // the discard run was made since the list was listed
};

} // namespace kodrix
