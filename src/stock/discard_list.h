#pragma once

#include "band_report.h"
#include "database.h"
#include "discard_output.h"
#include "discard_run.h"
#include "list_editor.h"
#include "stock_copy.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace kodrix {

class Dialogs;

// A copy found for a discard list item, with the record fields the item takes over.
struct DiscardCopy : StockCopy {
    QString pnem;
    QString kat; // the item's one-letter category: "i", "n", "h" or empty

    static DiscardCopy fromRow(const db::Row &row);
};

// What the librarian sets on an item besides the copy's own data.
struct DiscardItemInput {
    QString pieces = QStringLiteral("1"); // "Darab:"
    QString reason;                       // torles
    QString box;                          // doboz
    QString category;                     // kat
};

// The discard lists ("selejtjegyzék"): the items of one list, shown in a grid and corrected
// there; copies found by inventory number or barcode and added as numbered items; the
// discarded stock searched across every list. A list is the set of selejtj rows sharing one
// jegyzek; it exists from its first item.
class DiscardList {
public:
    enum class Order { InventoryNumber, Author, Title, Number };
    enum class Criterion { Author, Title, InventoryNumber };

    static const QStringList &documentTypes();
    static const QStringList &reasons();
    static const QStringList &orderNames();
    static const QStringList &criterionNames();
    static const QString &helpText();
    // The one-letter category of a discarded item for a copy's category.
    static QString itemCategory(const QString &copyCategory);

    DiscardList(db::Database &db, Dialogs &dialogs);

    // The grid's rows: the listed list's items or the hits of a search.
    db::ListEditor &editor() { return editor_; }
    const db::ListEditor &editor() const { return editor_; }

    // The list of the most recently created item.
    QString lastListNumber();

    // Lists the items of a list in the order chosen; false (with the message) for an empty
    // number. An unknown number is a new list, created by its first item.
    bool list(const QString &number, Order order);
    bool hasList() const { return !number_.isEmpty(); }
    const QString &listNumber() const { return number_; }
    bool isClosed() const { return closed_; }
    // Whether the grid shows the hits of a search in the discarded stock instead of the list.
    bool showsHits() const { return showingHits_; }
    // Lists the listed list again, in its order.
    void reload();

    struct Totals {
        qint64 pieces = 0;
        double value = 0;
    };
    Totals totals();
    static QString piecesText(qint64 pieces);
    static QString valueText(double value);

    // Finds the copies of a document type by inventory number, or by barcode when the number
    // is empty; the first becomes the shown copy. With no hit, the message is shown and no
    // copy is shown. Warns when the number is already on a list. Returns the number of hits.
    int find(const QString &documentType, const QString &inventoryNumber, const QString &barcode);
    const DiscardCopy *shownCopy() const;
    bool hasNextCopy() const;
    // Shows the next copy of the last search; false at its end.
    bool nextCopy();
    void clearShownCopy();
    // Whether the shown copy can go on the listed list: an open list is listed and the copy
    // has not been added since it was found.
    bool canAdd() const;

    // Puts the shown copy on the listed list with the next item number; false when nothing
    // was added (the reason shown).
    bool add(const DiscardItemInput &input);
    // Deletes one grid row's item.
    bool removeItem(int row);
    // Asks, then deletes every item of the listed list.
    bool removeList();
    // Stores the corrections typed into the grid together; a refused value stores nothing.
    void saveCorrections();

    // The discard run over every item of the listed list, in item order; the items whose copy
    // did not change are listed to the librarian.
    DiscardRun::Result discard();
    // Closes the listed list for good, asking first when an item's copy is still in stock.
    bool close();

    // Searches every list; when exactly one item is found its list number is returned.
    std::optional<QString> searchDiscarded(Criterion criterion, const QString &value);

    // The grid's rows as they are shown.
    DiscardItems items() const;
    // Writes the text file of the grid's rows (selejtjegyzék.txt) into the working folder and
    // says where it went, or why it failed.
    bool writeTextFile(const QString &workDir, const QString &documentType);
    // The printed list of the grid's rows, headed by the library's name.
    report::BandReport printout(const QDate &today, const std::function<void(int)> &progress = {});

private:
    void select(const QString &where, const QString &order, const db::Params &params);

    db::Database &db_;
    Dialogs &dialogs_;
    db::ListEditor editor_;
    QString number_;
    Order order_ = Order::InventoryNumber;
    bool closed_ = false;
    bool showingHits_ = false;
    std::vector<DiscardCopy> found_;
    int shown_ = -1;
    bool shownAdded_ = false;
};

} // namespace kodrix
