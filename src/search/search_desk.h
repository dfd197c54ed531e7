#pragma once

#include "band_report.h"
#include "catalogue_search.h"
#include "record_display.h"
#include "result_lists.h"

#include <optional>

namespace kodrix {

class Dialogs;
namespace db {
class Clock;
}

// What the reader or librarian has typed and chosen on the catalogue search window.
struct SearchInput {
    CatalogueSearch::Request request;
    int row = -1;            // the grid's current row
    QList<int> selectedRows; // the grid's selected rows, in any order
    bool librarian = false;  // a librarian is logged in
};

// A text the window opens in a card editor.
struct SearchCard {
    DisplayLines lines;
    QString caption; // empty: the editor's own
};

struct SearchView;

// The catalogue search window's state and rules: the result in the grid, the row chosen,
// which commands can be used and where the cursor goes. CatalogueSearch, RecordDisplay and
// ResultLists do the work on the database; the window shows view() after each command.
class SearchDesk {
public:
    enum class Focus { None, SearchText };
    struct Commands {
        bool secondTerm = false; // the mode takes a second term
        bool card = false;       // a row was chosen: its card and listing
    };

    // `index`: the catalogue's search index, when the program keeps one.
    SearchDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock, QString workDir,
               CatalogueIndex *index = nullptr);

    // As the window opens: the locations and the library code.
    void start();
    void take(const SearchInput &typed);
    SearchView view() const;

    void search();     // "Keresés"
    void showNewest(); // the newest acquisitions
    void chooseRow();  // the current row becomes the chosen record
    // "Listás": the chosen record's listing.
    std::optional<SearchCard> listing();
    // "Katalógus cédula formátum": the cards of the selected rows, else of the chosen record.
    std::optional<SearchCard> cards(const RecordDisplay::Progress &progress);
    // The bibliography of every row.
    std::optional<SearchCard> bibliography(const RecordDisplay::Progress &progress);
    report::BandReport printout() const;
    void saveList();      // "Lista mentése"
    void saveDelimited(); // "Mentés"
    void saveFixedList(ResultLists::FixedList list);

private:
    void show(CatalogueSearch::Result result, const CatalogueSearch::Columns &columns);
    QList<qint64> keysOf(const QList<int> &rows) const;
    RecordDisplay display() const;
    // Asks for a file name starting from `name`, appends ".txt" and writes the lines; false
    // when the librarian cancels or the file cannot be written.
    bool saveLines(const QString &name, const QStringList &lines);

    db::Database &db_;
    CatalogueSearch search_;
    Dialogs &dialogs_;
    const db::Clock &clock_;
    QString workDir_;

    SearchInput input_;
    QStringList locations_;
    QString libraryCode_;
    CatalogueSearch::Result result_; // the result in the grid
    CatalogueSearch::Columns columns_;
    int resultRevision_ = 0;
    qint64 selection_ = 0;
    bool chosen_ = false;
    int resultMode_ = -1; // the search mode that made the result; -1 for other lists
    QString lastListName_ = QStringLiteral("av"); // the file name of the fixed list last written
    Focus focus_ = Focus::None;
};

// What the catalogue search window shows.
struct SearchView {
    QStringList locations; // after "Mindenhol"
    // The result and its columns; `resultRevision` grows whenever the grid gets a new one.
    const CatalogueSearch::Result *result = nullptr;
    CatalogueSearch::Columns columns;
    int resultRevision = 0;
    QString hitCount;
    // 0 after a search, 1 after a search by inventory number, else the record last chosen:
    // what the record displays show.
    qint64 selection = 0;
    SearchDesk::Commands commands;
    SearchDesk::Focus focus = SearchDesk::Focus::None;
};

} // namespace kodrix
