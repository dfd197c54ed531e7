#pragma once

#include "app_context.h"
#include "discard_desk.h"
#include "module_window.h"

#include <memory>

namespace Ui {
class Tselejtjegyzek;
}

namespace kodrix {

class ListModel;

// The discard lists: a numbered list built item by item from copies found by inventory
// number or barcode, corrected in the grid, printed, written to a text file, discarded and
// closed; and the search in the discarded stock. The window shows what DiscardDesk says and
// hands it what is typed and pressed.
class Tselejtjegyzek : public ModuleWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Selejtjegyzék");

    explicit Tselejtjegyzek(AppContext &context, QWidget *parent = nullptr);
    ~Tselejtjegyzek() override;

public Q_SLOTS:
    void listNumberEdited();
    void listItems();
    void printList();
    void showHelp();
    void findCopy();
    void nextCopy();
    void chooseReason();
    void addItem();
    void discardCopies();
    void closeList();
    void searchDiscarded();
    void deleteItem();
    void deleteList();
    void saveCorrections();
    void saveToFile();

private:
    // Hands the desk what is typed, runs the command inside the guard and shows the result.
    template <typename F> void run(F &&command);
    DiscardInput typed() const;
    void render(const DiscardView &view);
    void commitGridEdit();
    void showProgress(int items);
    void preview(const std::optional<report::BandReport> &printout);

    std::unique_ptr<Ui::Tselejtjegyzek> ui;
    AppContext &ctx_;
    std::unique_ptr<DiscardDesk> desk_;
    ListModel *model_;
    int shownItems_ = 0; // the desk's items revision the grid shows
};

} // namespace kodrix
