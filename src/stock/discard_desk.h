#pragma once

#include "band_report.h"
#include "discard_list.h"

#include <functional>
#include <optional>

namespace kodrix {

namespace db {
class Clock;
}

// What the librarian has typed and chosen on the discard-list window.
struct DiscardInput {
    QString listNumber; // "Jegyzékszám:"
    DiscardList::Order order = DiscardList::Order::InventoryNumber;
    QString documentType;    // "Dokumentum típus:"
    QString inventoryNumber; // "szám:"
    QString barcode;         // "Vonalkód:"
    DiscardItemInput item;   // reason, box, pieces and category of the next item
    DiscardList::Criterion criterion = DiscardList::Criterion::InventoryNumber;
    QString searchValue; // "szerint:"
    int row = -1;        // the grid's current row
};

// The copy found, as the window's read-only fields show it.
struct DiscardCopyText {
    QString lbetu, lszam2, szerzo, fc, szakj, raktj, ar, pnem, lhely, kotszam, kpld;
};

struct DiscardView;

// The discard-list window's state and rules: the list listed, the copy found, which commands
// can be used, where the cursor goes and what the status line says. DiscardList does the
// work on the database; the window shows view() after each command.
class DiscardDesk {
public:
    enum class Focus { None, ListNumber, InventoryNumber, AddButton, Pieces, Box };
    struct Commands {
        bool find = false;
        bool next = false;
        bool add = false;
        bool discard = false;
        bool closeList = false;
        bool deleteItem = false;
        bool saveCorrections = false;
        bool deleteList = false;
        bool print = false;
        bool saveFile = false;
        bool editItems = false; // the grid takes corrections
    };

    static inline const QString kAdvice =
        QStringLiteral("Javaslat: negyedévente dokumentum típusonként 1 jegyzéket készítsen.");

    DiscardDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock, QString workDir);

    // The grid's rows, for the window's table model.
    db::ListEditor &items() { return list_.editor(); }

    // As the window opens: the number of the last list.
    void start();
    // What is typed on the window now; every command starts from it.
    void take(const DiscardInput &typed);
    DiscardView view() const;

    // A command that cannot be used now does nothing.
    void showHelp();
    void listItems();       // "Lista"
    void findCopy();        // "Keresés"
    void nextCopy();        // ">>"
    void reasonChosen();    // a reason chosen from "Selejtezés oka:"
    void addItem();         // "Selejtjegyzékre tesz"
    void discardCopies();   // "Selejtezés"
    void closeList();       // "Lezárás"
    void searchDiscarded(); // "Keresés" in the discarded stock
    void deleteItem();      // "Törlés a jegyzékről"
    void deleteList();      // "A jegyzék törlése"
    void saveCorrections(); // "Javítás mentése"
    void saveToFile();      // "Jegyzék mentése fájlba"
    // "Nyomtatás": the printed list, `progress` counting the items laid out; nothing while
    // printing cannot be used.
    std::optional<report::BandReport> printout(const std::function<void(int)> &progress);

private:
    Commands commands() const;
    void showCopy();
    void showTotals();
    // The grid reads its rows again; `row` becomes the current one.
    void reread(int row = 0);

    DiscardList list_;
    Dialogs &dialogs_;
    const db::Clock &clock_;
    QString workDir_;

    DiscardInput input_;
    bool discarded_ = false; // the discard run was made since the list was listed
    DiscardCopyText copy_;
    QString lastNumber_;
    QString piecesTotal_ = DiscardList::piecesText(0);
    QString valueTotal_ = DiscardList::valueText(0);
    int itemsRevision_ = 0;
    int currentRow_ = -1;
    Focus focus_ = Focus::None;
    QString status_ = kAdvice;
};

// What the discard-list window shows.
struct DiscardView {
    // Typed fields, as the last command left them.
    QString listNumber;
    QString inventoryNumber;
    QString pieces;
    QString category;
    DiscardCopyText copy;
    QString lastNumber;
    QString piecesTotal;
    QString valueTotal;
    // Grows whenever the grid's rows were read again; `currentRow` is then the current one.
    int itemsRevision = 0;
    int currentRow = -1;
    DiscardDesk::Commands commands;
    DiscardDesk::Focus focus = DiscardDesk::Focus::None;
    QString status;
};

} // namespace kodrix
