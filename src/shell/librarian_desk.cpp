/*
 * Drives the librarian window from a LibrarianInput snapshot. take stores what is typed, and each
 * command calls LibrarianAccounts, then either refreshes the input from the shown row or sets
 * where the cursor goes. view turns this state into what the window shows. duplicateId_ and
 * justSaved_ each disable the save command; showRow and newRow clear both.
 */
#include "librarian_desk.h"

#include "dialogs.h"
#include "shell_messages.h"

namespace kodrix {

void LibrarianDesk::start() {
    accounts_.load();
    showRow();
}

void LibrarianDesk::take(const LibrarianInput &typed) {
    input_ = typed;
    // Focus is a one-off instruction: new input cancels the last one.
    focus_ = Focus::None;
}

LibrarianView LibrarianDesk::view() const {
    LibrarianView v;
    v.name = input_.form.name;
    v.loginId = input_.form.loginId;
    v.password = input_.form.password;
    v.repeated = input_.form.repeated;
    v.rights = input_.form.rights;
    v.allRights = input_.allRights;
    // On a new row atStart and atEnd are both true, so both moves are disabled.
    v.commands.previous = !accounts_.atStart();
    v.commands.next = !accounts_.atEnd();
    v.commands.save = !duplicateId_ && !justSaved_;
    v.focus = focus_;
    return v;
}

void LibrarianDesk::showRow() {
    const QVariantMap row = accounts_.current();
    input_.form.name = row.value(QStringLiteral("nev")).toString();
    input_.form.loginId = row.value(QStringLiteral("kod")).toString();
    // A row without a rights string leaves the boxes as they are.
    if (const auto rights = accounts_.currentRights()) input_.form.rights = *rights;
    // The password entries belong to the row they were typed for.
    input_.form.password.clear();
    input_.form.repeated.clear();
    // Showing another row clears both save blocks.
    duplicateId_ = false;
    justSaved_ = false;
}

void LibrarianDesk::previousRow() {
    accounts_.move(-1);
    showRow();
}

void LibrarianDesk::nextRow() {
    accounts_.move(1);
    showRow();
}

void LibrarianDesk::newRow() {
    accounts_.startNew();
    // Resetting the form also clears every right box.
    input_.form = {};
    input_.allRights = false;
    duplicateId_ = false;
    justSaved_ = false;
    focus_ = Focus::Name;
}

void LibrarianDesk::saveRow() {
    switch (accounts_.save(input_.form)) {
    case LibrarianAccounts::SaveResult::Saved:
        // showRow clears justSaved_, so the flag must be set after it; in the other order the save
        // would stay enabled.
        showRow();
        justSaved_ = true;
        break;
    case LibrarianAccounts::SaveResult::DuplicateId:
        duplicateId_ = true;
        focus_ = Focus::LoginId;
        break;
    case LibrarianAccounts::SaveResult::PasswordRequired:
    case LibrarianAccounts::SaveResult::PasswordsDiffer:
    case LibrarianAccounts::SaveResult::PasswordCharacters:
        focus_ = Focus::Password;
        break;
    case LibrarianAccounts::SaveResult::MissingField:
        // save checks the name before the login ID, so the same test here picks the field that
        // failed.
        focus_ = input_.form.name.trimmed().isEmpty() ? Focus::Name : Focus::LoginId;
        break;
    }
}

void LibrarianDesk::deleteRow() {
    if (!accounts_.remove()) return;
    // After deleting the last account the list is empty and position is -1, so the form is cleared
    // rather than filled from an empty row.
    if (accounts_.isNew())
        newRow();
    else
        showRow();
}

void LibrarianDesk::searchRows() {
    // A failed search leaves the shown row and the typed input as they are.
    if (accounts_.search(input_.search)) showRow();
}

void LibrarianDesk::checkLoginId() {
    duplicateId_ = accounts_.isDuplicateId(input_.form.loginId);
    if (duplicateId_) {
        dialogs_.message(msg::kDuplicateLibrarianId);
        focus_ = Focus::LoginId;
    } else {
        // Leaving the field with a free ID also lifts the block set by a save.
        justSaved_ = false;
    }
}

void LibrarianDesk::loginIdEdited() {
    // This only clears the flag, and it queries only while the flag is set; checkLoginId sets it.
    if (duplicateId_ && !accounts_.isDuplicateId(input_.form.loginId)) duplicateId_ = false;
}

void LibrarianDesk::allRightsToggled() {
    // Unticking leaves the rights as they are.
    if (input_.allRights) input_.form.rights.fill(true);
}

} // namespace kodrix
