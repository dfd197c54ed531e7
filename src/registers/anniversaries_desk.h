#pragma once

#include "anniversaries_store.h"

#include <QStringList>

namespace kodrix {

class Dialogs;

// What is typed into the data-entry fields of the anniversaries window.
struct AnniversaryInput {
    QString kategoria;
    QString nev;
    QString ev;
    QString ho;
    QString nap;
    QString leiras;
    QString forras;
};

// What the anniversaries window shows after a command.
struct AnniversariesView {
    std::vector<Anniversary> rows; // the row set both pages show
    int current = -1;              // -1: no row
    QString sorszam;               // the current row's key
    enum class Focus { None, Name, Year };
    Focus focus = Focus::None;
};

// The anniversaries window "Évfordulók": a row set of `evfordulo` that the data-entry page
// edits row by row and the list page shows as a list; the round anniversaries of a year and
// the text list of what is listed.
class AnniversariesDesk {
public:
    AnniversariesDesk(AnniversaryStore &store, Dialogs &dialogs, QString workDir)
        : store_(store), dialogs_(dialogs), workDir_(std::move(workDir)) {}

    static const QStringList &categories(); // "Helyismeret", "Irodalmi"

    // What is typed into the fields goes into the current row (not stored yet).
    void take(const AnniversaryInput &input);
    AnniversariesView view() const;
    bool hasUnsaved() const;

    // "Keresés": the names starting with the text.
    void search(const QString &name);
    void previous();
    void next();
    // The list page's current row.
    void select(int row);
    // "  Új": an empty row of the category "Helyismeret", keyed when it is stored.
    void addNew();
    // "Mentés": stores the current row when its year is a whole number. False when refused.
    bool save();
    // "Másol": stores a copy of the current row under the next key and shows it.
    void copy();
    // "Törlés": at once, without a question.
    void remove();
    // "Teljes lista": every row in date order.
    void fullList();
    // "Lista": the rows whose anniversary in the year typed is a multiple of five years.
    void roundList(const QString &yearText);
    // "Mentés" on the list page: the list from the current row on, as a text file.
    void saveText();
    QStringList textLines() const;

private:
    void show(std::vector<Anniversary> rows);

    AnniversaryStore &store_;
    Dialogs &dialogs_;
    QString workDir_;
    std::vector<Anniversary> rows_;
    std::vector<bool> dirty_;
    int current_ = -1;
    bool newMode_ = false;
    AnniversariesView::Focus focus_ = AnniversariesView::Focus::None;
};

} // namespace kodrix
