/*
 * Keeps an in-memory list of kvtaros rows, each a map keyed by lowercased column names, and a
 * position into it, where -1 means a new, unsaved row. load and search fill the list, and reload
 * reruns whichever query the remembered filter selects, then shows a given id. save validates the
 * form, scrambles the password together with the login ID, writes through EditableTable and
 * reloads. remove asks removalRefusal, confirms with the user, deletes and keeps the cursor near
 * its old place.
 */
#include "librarian_accounts.h"

#include "dialogs.h"
#include "editable_table.h"
#include "password_scramble.h"
#include "shell_messages.h"
#include "text_cut.h"

namespace kodrix {

namespace {

// Lowercasing the column names makes the keys used below ("nev", "kod", "jogkod", "jelszo", "id")
// match whatever case the query returns.
std::vector<QVariantMap> toMaps(const db::Rows &rows) {
    std::vector<QVariantMap> out;
    for (const db::Row &r : rows) {
        QVariantMap m;
        for (int i = 0; i < r.count(); ++i)
            m.insert(r.columns().at(i).toLower(), r.value(i));
        out.push_back(m);
    }
    return out;
}

// kByName takes a LIKE pattern; search and reload pass the typed prefix with a trailing %.
const QString kAll = QStringLiteral("select * from kvtaros order by nev collate HU_HU_ICU;");
const QString kByName =
    QStringLiteral("Select * from kvtaros where nev like :nev order by nev collate HU_HU_ICU;");

} // namespace

void LibrarianAccounts::load() {
    // Forgetting the search here makes a later reload show the whole list again.
    filter_.clear();
    rows_ = toMaps(ctx_.db.select(kAll));
    // An empty table leaves position -1, which isNew reads as a new row.
    position_ = rows_.empty() ? -1 : 0;
}

bool LibrarianAccounts::search(const QString &text) {
    // The % is added before the cut to 20 characters, and the cut pattern is what filter_ keeps
    // for reload.
    const QString pattern = db::cutText(text + QLatin1Char('%'), 20);
    auto found = toMaps(ctx_.db.select(kByName, {{QStringLiteral("nev"), pattern}}));
    // A failed search keeps the old rows, filter and position.
    if (found.empty()) {
        ctx_.dialogs.message(msg::kLibrarianNotFound);
        return false;
    }
    filter_ = pattern;
    rows_ = std::move(found);
    position_ = 0;
    return true;
}

// If showId is not in the list, the first row is shown, or a new row when the list is empty.
void LibrarianAccounts::reload(const QVariant &showId) {
    rows_ = toMaps(filter_.isEmpty() ? ctx_.db.select(kAll)
                                     : ctx_.db.select(kByName, {{QStringLiteral("nev"), filter_}}));
    position_ = rows_.empty() ? -1 : 0;
    for (int i = 0; i < count(); ++i)
        if (rows_[i].value(QStringLiteral("id")) == showId) position_ = i;
}

void LibrarianAccounts::move(int delta) {
    // A new row has no place in the list, so moving does nothing until a row is shown again.
    if (isNew()) return;
    // For example, at position 0 with delta -1 the position stays 0.
    position_ = std::clamp(position_ + delta, 0, count() - 1);
}

void LibrarianAccounts::startNew() {
    // Only the position marks a new row; rows_ is kept for moving back.
    position_ = -1;
}

QVariantMap LibrarianAccounts::current() const {
    return isNew() ? QVariantMap() : rows_[position_];
}

std::optional<LibrarianAccounts::Rights> LibrarianAccounts::currentRights() const {
    const QString rights = current().value(QStringLiteral("jogkod")).toString();
    // Character i being '1' sets right i: "10101" sets rights 0, 2 and 4, and "11" sets the first
    // two and clears the rest.
    if (rights.size() < 2) return std::nullopt;
    Rights r{};
    for (int i = 0; i < kRightsCount; ++i)
        r[i] = i < rights.size() && rights.at(i) == QLatin1Char('1');
    return r;
}

bool LibrarianAccounts::isDuplicateId(const QString &loginId) const {
    // Only the other librarians count: the shown row's own ID is not a duplicate.
    const QVariant ownId = isNew() ? QVariant(-1) : current().value(QStringLiteral("id"));
    // True as soon as one other row has this kod; with the -1 own id of a new row, every row
    // counts.
    return !ctx_.db
                .select(QStringLiteral("Select kod from kvtaros where kod=:kod and id<>:id;"),
                        {{QStringLiteral("kod"), loginId}, {QStringLiteral("id"), ownId}})
                .empty();
}

// Writes one character per right in order, so the result always has kRightsCount characters:
// {1,0,1,1,0} gives "10110", the format currentRights and removalRefusal read back.
QString LibrarianAccounts::rightsString(const Rights &rights) {
    QString s;
    for (bool r : rights)
        s.append(r ? QLatin1Char('1') : QLatin1Char('0'));
    return s;
}

// The checks stop at the first failure, each with its own message; the result tells the caller
// which field to point at.
LibrarianAccounts::SaveResult LibrarianAccounts::save(const Form &form) {
    if (form.name.trimmed().isEmpty()) {
        ctx_.dialogs.message(msg::kLibrarianNameRequired);
        return SaveResult::MissingField;
    }
    if (form.loginId.isEmpty()) {
        ctx_.dialogs.message(msg::kLoginIdRequired);
        return SaveResult::MissingField;
    }
    if (isDuplicateId(form.loginId)) {
        ctx_.dialogs.message(msg::kDuplicateLibrarianId);
        return SaveResult::DuplicateId;
    }
    // Starting from the shown row writes back unchanged any column the form does not hold; for a
    // new row the map starts empty.
    QVariantMap row = current();
    const QString stored = row.value(QStringLiteral("jelszo")).toString();
    // The stored scramble is keyed by the login ID: a new ID needs a new password.
    const bool idChanged = !isNew() && row.value(QStringLiteral("kod")).toString() != form.loginId;
    // This tests the repeat field only; a typed password with an empty repeat falls through to the
    // mismatch check below.
    if (form.repeated.isEmpty() && (stored.isEmpty() || idChanged)) {
        ctx_.dialogs.message(msg::kPasswordRequired);
        return SaveResult::PasswordRequired;
    }
    if (form.password != form.repeated) {
        ctx_.dialogs.message(msg::kPasswordsDiffer);
        return SaveResult::PasswordsDiffer;
    }
    if (!passwordFitsCodePage(form.password)) {
        ctx_.dialogs.message(msg::kPasswordCharacters);
        return SaveResult::PasswordCharacters;
    }
    // An empty password keeps the stored scramble.
    if (!form.password.isEmpty())
        row.insert(QStringLiteral("jelszo"), scramblePassword(form.loginId, form.password));
    row.insert(QStringLiteral("jogkod"), rightsString(form.rights));
    row.insert(QStringLiteral("nev"), form.name);
    row.insert(QStringLiteral("kod"), form.loginId);

    db::EditableTable kvtaros(ctx_.db, QStringLiteral("kvtaros"));
    if (isNew()) {
        // A new row gets its id from nextId; modify works from the id already in the row.
        row.insert(QStringLiteral("id"), ctx_.db.nextId(QStringLiteral("kvtaros")));
        kvtaros.insert(row);
    } else {
        kvtaros.modify(row);
    }
    // Reloading with the saved id keeps that row shown even when a renamed librarian moves within
    // the name-sorted list.
    reload(row.value(QStringLiteral("id")));
    return SaveResult::Saved;
}

std::optional<QString> LibrarianAccounts::removalRefusal() const {
    const QVariantMap row = current();
    const QVariant id = row.value(QStringLiteral("id"));
    // The refusals are checked in this order, and the first that applies is returned: own account,
    // last account, last maintainer.
    if (ctx_.session.loggedIn &&
        row.value(QStringLiteral("kod")).toString() == ctx_.session.librarianId)
        return msg::kCannotDeleteSelf;
    const db::Params others = {{QStringLiteral("id"), id}};
    // A count of zero other rows means the shown row is the only account.
    if (ctx_.db.scalar(QStringLiteral("select count(*) from kvtaros where id <> :id"), others)
            .toInt() == 0)
        return msg::kCannotDeleteLastLibrarian;
    // The maintenance right is the fifth; whoever holds it can give every other right back.
    const auto maintains = [](const QString &rights) {
        // "00001" holds the maintenance right; a four-character "1111" does not.
        return rights.size() >= kRightsCount && rights.at(kRightsCount - 1) == QLatin1Char('1');
    };
    if (maintains(row.value(QStringLiteral("jogkod")).toString())) {
        bool another = false;
        // Deletion is allowed once any other row holds the right.
        for (const db::Row &r :
             ctx_.db.select(QStringLiteral("select jogkod from kvtaros where id <> :id"), others))
            another = another || maintains(r.text(QStringLiteral("jogkod")));
        if (!another) return msg::kCannotDeleteLastMaintainer;
    }
    return std::nullopt;
}

bool LibrarianAccounts::remove() {
    if (isNew()) return false;
    if (const auto refusal = removalRefusal()) {
        ctx_.dialogs.message(*refusal);
        return false;
    }
    if (!ctx_.dialogs.confirmDelete()) return false;
    // The index is kept because reload resets the position.
    const int at = position_;
    db::EditableTable(ctx_.db, QStringLiteral("kvtaros"))
        .remove(current().value(QStringLiteral("id")));
    reload(QVariant());
    // The next row moves up into the freed index; deleting index 2 of three rows leaves index 1,
    // and an empty list gives a new row.
    position_ = rows_.empty() ? -1 : std::min(at, count() - 1);
    return true;
}

} // namespace kodrix
