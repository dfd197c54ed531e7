#pragma once

#include "loan_history.h"

namespace kodrix::circulation {

struct CirculationContext;
class ShownReader;

// What the librarian has typed and chosen on the "&Olvasott dok." page.
struct HistoryInput {
    HistoryReaderBy readerBy = HistoryReaderBy::Barcode;
    QString readerText;
    HistoryOrder order = HistoryOrder::Date;
    HistoryDocumentBy documentBy = HistoryDocumentBy::Barcode;
    QString documentText;
    int year = 0;
    int month = 0; // the index in the month list, kWholeYear for the whole year
};

struct HistoryView;

// The "&Olvasott dok." page's state: what is typed, the list shown with its count and column
// widths. LoanHistory reads the lists; the page shows view() after each command.
class HistoryDesk {
public:
    // No command of the page moves the cursor.
    enum class Focus { None };
    struct Commands {
        bool print = true;
        bool save = true;
    };

    HistoryDesk(CirculationContext &ctx, ShownReader &reader);

    // What is typed on the page now; every command starts from it.
    void take(const HistoryInput &typed);
    HistoryView view() const;
    const TextTable &list() const { return list_; }

    // Entering the page: the shown reader's loans are listed.
    void enter();
    void searchReader();      // "Keres" of the reader
    void searchDocument();    // "Keres" of the document
    void searchPeriod();      // "Keres" of the month or the year
    void listMostBorrowed();  // "Leggyakrabban kölcsönzött"
    void listActiveReaders(); // "Legaktívabb olvasók"
    void saveList();          // "Ment"
    // "Nyomtat", and the printed most borrowed titles.
    report::BandReport listReport() const;
    report::BandReport mostBorrowedReport();

private:
    void show(TextTable list);

    CirculationContext &ctx_;
    ShownReader &reader_;
    LoanHistory history_;
    HistoryInput input_;
    TextTable list_;
    int listRevision_ = 0;
};

// What the "&Olvasott dok." page shows.
struct HistoryView {
    HistoryInput typed;
    // The list, filled again into the grid whenever listRevision grew.
    TextTable list;
    std::vector<int> widths;
    int listRevision = 0;
    QString count;
    HistoryDesk::Commands commands;
    HistoryDesk::Focus focus = HistoryDesk::Focus::None;
};

} // namespace kodrix::circulation
