#pragma once

#include "old_book_search.h"
#include "record_display.h"

#include <optional>

namespace kodrix {

class Dialogs;
struct OldSearchView;

// The old-book search window's state and rules: the criterion and text, the result, the book
// chosen, the description of the chosen book and the lists of the result. It only reads.
class OldSearchDesk {
public:
    enum class Focus { None, SearchText, Grid };
    struct Commands {
        bool describe = false; // "Bibliográfia" and "Megjelenítés"
    };

    OldSearchDesk(db::Database &db, Dialogs &dialogs, QString workDir);

    // The criterion chosen (-1 when the chooser holds a typed text) and the search text.
    void take(int criterion, const QString &text);
    void search();
    // The grid's current row becomes the chosen book.
    void chooseRow(int row);
    // "Bibliográfia": the chosen book's description.
    std::optional<DisplayLines> describe();
    report::BandReport printout() const;
    void saveList();

    OldSearchView view() const;

private:
    db::Database &db_;
    OldBookSearch search_;
    Dialogs &dialogs_;
    QString workDir_;

    int criterion_ = OldBookSearch::RegisterNumber;
    QString text_;
    int resultCriterion_ = OldBookSearch::RegisterNumber;
    std::vector<OldBookSearch::Hit> hits_;
    int revision_ = 0;
    std::optional<qint64> chosen_;
    Focus focus_ = Focus::None;
};

struct OldSearchView {
    const std::vector<OldBookSearch::Hit> *hits = nullptr;
    int revision = 0;
    QString criterionCaption; // the caption of the result's last column
    OldSearchDesk::Commands commands;
    OldSearchDesk::Focus focus = OldSearchDesk::Focus::None;
};

} // namespace kodrix
