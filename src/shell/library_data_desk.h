#pragma once

#include "database.h"

#include <QString>

namespace kodrix {

class Dialogs;
namespace db {
class Clock;
}

// What is typed on the library data window's settings page and year-end page.
struct LibraryDataInput {
    QString kvtnev;
    QString kvtkod;
    QString email;
    QString kolcsdatum;        // "yyyy.mm.dd"
    bool feePerNotice = false; // the late fee is per notice ('f'), else per day and item ('n')
    QString kesdij;
    QString pnem;
    QString alell;
    int year = 0; // the year of "Éves olvasói lista készítés"
};

struct LibraryDataView;

// The library data window's state and rules: the settings row as typed, whether it holds
// unsaved typing, the save's pause, where the cursor goes after a refusal; the year-end
// commands. LibrarySettings, YearEnd and ReaderLists do the work on the database.
class LibraryDataDesk {
public:
    enum class Focus { None, Kolcsdatum, Kesdij };
    struct Commands {
        bool saveSettings = true;
    };

    LibraryDataDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock, QString workDir);

    // As the window opens: the settings row, this year for the year list.
    void start();
    // What is typed on the window now; every command starts from it.
    void take(const LibraryDataInput &typed);
    LibraryDataView view() const;

    // A settings field was typed into or a late-fee mode chosen.
    void settingsEdited() { edited_ = true; }
    bool hasUnsavedSettings() const { return edited_; }

    // "Mentés": the settings row after the date and amount checks; then the save pauses
    // until unlockSave() so that a second click does not save again.
    void saveSettings();
    void unlockSave() { saveLocked_ = false; }
    void saveAdultEmails(); // "Felnőtt olvasók e-mail címei"
    void raiseClasses();    // "Osztályok növelése"
    void writeYearList();   // "Éves olvasói lista készítés"
    void writeLapsedList(); // "Régi olvasók listája"
    void startNewYear();    // "Az 5 évnél régebbi olvasók törlése"

private:
    db::Database &db_;
    Dialogs &dialogs_;
    const db::Clock &clock_;
    QString workDir_;

    LibraryDataInput input_;
    QString emailCount_ = QStringLiteral("0 db");
    bool edited_ = false;
    bool saveLocked_ = false;
    Focus focus_ = Focus::None;
};

// What the library data window shows.
struct LibraryDataView {
    LibraryDataInput fields;
    QString emailCount; // how many addresses the last e-mail list held
    LibraryDataDesk::Commands commands;
    bool saveLocked = false; // the save waits for unlockSave()
    LibraryDataDesk::Focus focus = LibraryDataDesk::Focus::None;
};

} // namespace kodrix
