#pragma once

#include "accession_list.h"
#include "band_report.h"
#include "inventory_book.h"

#include <functional>

namespace kodrix {

class Dialogs;

// What the librarian has typed and chosen on the inventory book window.
struct InventoryInput {
    InventoryBook::Query query;
    int year = 0;          // "Év:" of the accession list
    QString accessionText; // the accession list's text, as edited
};

struct InventoryView;

// The inventory book window's state and rules: the register listed, the accession list's
// text and counts, where the cursor goes. InventoryBook and AccessionList read the database;
// the window shows view() after each command.
class InventoryDesk {
public:
    enum class Focus { None, Value };
    struct Commands {
        bool upTo = false; // the "- ig:" field takes part in the criterion
    };

    InventoryDesk(db::Database &db, Dialogs &dialogs, QString workDir);

    // The register's reader, for the window's grid model.
    InventoryBook &book() { return book_; }

    // As the window opens: the location list.
    void start();
    void take(const InventoryInput &typed);
    InventoryView view() const;

    void listRegister();   // "Lista"
    void listAccessions(); // "Gyarapodási jegyzék" of the year, below what the text holds
    void saveAccessions(); // "Mentés"
    void countAccessions();
    // "Nyomtatás": the register of the grid's rows.
    report::BandReport printout();

private:
    InventoryBook book_;
    AccessionList accessions_;
    Dialogs &dialogs_;
    QString workDir_;

    InventoryInput input_;
    QStringList locations_{InventoryBook::kWholeLibrary};
    std::vector<qint64> keys_;
    int keysRevision_ = 0;
    QString hits_ = InventoryBook::hitText(0);
    QString value_ = InventoryBook::valueText(0);
    // Before the first list, the captions alone.
    QString accessionCount_ = QStringLiteral("Beszerzett dokumentumok száma: ");
    QString accessionValue_ = QStringLiteral("Érték összesen: ");
    std::vector<QStringList> counts_{{}, {}, {}};
    QString savedPath_;
    Focus focus_ = Focus::None;
};

// What the inventory book window shows.
struct InventoryView {
    QStringList locations;
    // The register's copies; `keysRevision` grows whenever they were listed again.
    std::vector<qint64> keys;
    int keysRevision = 0;
    QString hits, value;
    QString accessionText;
    QString accessionCount, accessionValue;
    std::vector<QStringList> counts; // type and count: non-fiction, fiction, total
    QString savedPath;               // the accession file the command wrote, for the status bar
    InventoryDesk::Commands commands;
    InventoryDesk::Focus focus = InventoryDesk::Focus::None;
};

} // namespace kodrix
