#pragma once

#include "librarian_accounts.h"

namespace kodrix {

// What is typed on the librarian accounts window.
struct LibrarianInput {
    LibrarianAccounts::Form form; // name, login ID, the password twice, the rights
    bool allRights = false;       // "Összes kijelölése"
    QString search;               // "Keresés"
};

struct LibrarianView;

// The librarian accounts window's state and rules: the shown row, which commands can be used,
// where the cursor goes after a command or a refusal. LibrarianAccounts does the work on the
// database; the window shows view() after each command.
class LibrarianDesk {
public:
    enum class Focus { None, Name, LoginId, Password };
    struct Commands {
        bool previous = false;
        bool next = false;
        bool save = false;
    };

    explicit LibrarianDesk(AppContext &context) : accounts_(context), dialogs_(context.dialogs) {}

    // As the window opens: the whole list, its first row shown.
    void start();
    // What is typed on the window now; every command starts from it.
    void take(const LibrarianInput &typed);
    LibrarianView view() const;

    // How many rows the list holds (after a search, the rows found).
    int count() const { return accounts_.count(); }

    void previousRow();
    void nextRow();
    void newRow();     // "Új"
    void saveRow();    // "Mentés"
    void deleteRow();  // "Törlés"
    void searchRows(); // "Keresés"
    // Leaving the login ID field: another librarian with the same ID blocks the save.
    void checkLoginId();
    // After the duplicate-ID warning the save comes back as soon as the field holds a free ID.
    void loginIdEdited();
    // "Összes kijelölése" ticked ticks every right.
    void allRightsToggled();

private:
    void showRow();

    LibrarianAccounts accounts_;
    Dialogs &dialogs_;
    LibrarianInput input_;
    bool duplicateId_ = false; // the save waits for a free login ID
    bool justSaved_ = false;   // a saved row is not saved again until something changes
    Focus focus_ = Focus::None;
};

// What the librarian accounts window shows.
struct LibrarianView {
    QString name;
    QString loginId;
    QString password;
    QString repeated;
    LibrarianAccounts::Rights rights{};
    bool allRights = false;
    LibrarianDesk::Commands commands;
    LibrarianDesk::Focus focus = LibrarianDesk::Focus::None;
};

} // namespace kodrix
