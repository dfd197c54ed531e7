/*
 * Checks librarian credentials against kvtaros and changes the logged-in librarian's password.
 * Both compare and store the password only as scramblePassword output, which takes the login ID
 * along with the password. Results reach the user through ctx_.dialogs and ctx_.shell. login fills
 * ctx_.session, and changePassword reads the librarian's ID from it.
 */
#include "librarian_login.h"

#include "database.h"
#include "dialogs.h"
#include "password_scramble.h"
#include "shell_messages.h"
#include "text_cut.h"

namespace kodrix {

LibrarianLogin::LoginResult LibrarianLogin::login(const QString &loginId, const QString &password) {
    // With an empty table no one could log in, so only the maintenance group is opened.
    if (ctx_.db.scalar(QStringLiteral("select count(*) from kvtaros")).toInt() == 0) {
        ctx_.shell.showMaintenanceOnly();
        ctx_.dialogs.message(msg::kNoAccounts);
        return LoginResult::NoAccounts;
    }
    // A password that the scramble cannot hold whole never logs in.
    if (!passwordFitsCodePage(password)) {
        ctx_.dialogs.message(msg::kInvalidLogin);
        ctx_.shell.hideAllGroups();
        return LoginResult::Refused;
    }
    const QString scrambled = scramblePassword(loginId, password);
    const db::Rows rows =
        ctx_.db.select(QStringLiteral("select * from kvtaros where kod=:kod and jelszo=:jelszo;"),
                       {{QStringLiteral("kod"), loginId}, {QStringLiteral("jelszo"), scrambled}});
    // No matching row means a wrong ID or password; more than one match is refused as well.
    if (rows.size() != 1) {
        ctx_.dialogs.message(msg::kInvalidLogin);
        ctx_.shell.hideAllGroups();
        return LoginResult::Refused;
    }
    const db::Row &row = rows.front();
    // Short passwords still log in: a six-character one only sets the status warning.
    if (password.size() < 7) ctx_.shell.setStatusText(msg::kWeakPassword);
    // The session keeps the name cut to 40 characters and the ID to 12.
    ctx_.session.librarianName = db::cutText(row.text(QStringLiteral("nev")), 40);
    ctx_.session.librarianId = db::cutText(row.text(QStringLiteral("kod")), 12);
    // The row's rights string decides which groups the shell shows.
    ctx_.shell.showGroupsForRights(row.text(QStringLiteral("jogkod")));
    return LoginResult::LoggedIn;
}

bool LibrarianLogin::changePassword(const QString &oldPassword, const QString &newPassword,
                                    const QString &repeated) {
    // Every check runs so each failure shows its own message, and one summary message follows.
    bool failed = false;
    if (newPassword != repeated) {
        ctx_.dialogs.message(msg::kNewPasswordsDiffer);
        failed = true;
    }
    if (newPassword.size() < 5) {
        ctx_.dialogs.message(msg::kPasswordTooShort);
        failed = true;
    }
    if (newPassword == ctx_.session.librarianId) {
        ctx_.dialogs.message(msg::kPasswordIsLoginId);
        failed = true;
    }
    if (!passwordFitsCodePage(newPassword)) {
        ctx_.dialogs.message(msg::kPasswordCharacters);
        failed = true;
    }
    if (failed) {
        ctx_.dialogs.message(msg::kChangeFailed);
        return false;
    }
    // The ID comes from the session, so this relies on login having filled it.
    const QString id = ctx_.session.librarianId;
    const auto row = ctx_.db.selectFirst(QStringLiteral("select * from kvtaros where kod=:kod;"),
                                         {{QStringLiteral("kod"), id}});
    // The old password is checked only after the new one passes every rule, against the row found
    // by login ID.
    if (!row || scramblePassword(id, oldPassword) != row->text(QStringLiteral("jelszo"))) {
        ctx_.dialogs.message(msg::kWrongOldPassword);
        return false;
    }
    // The new scramble uses the same ID and is written by row id.
    ctx_.db.exec(QStringLiteral("update kvtaros set jelszo=:jelszo where id=:id;"),
                 {{QStringLiteral("jelszo"), scramblePassword(id, newPassword)},
                  {QStringLiteral("id"), row->value(QStringLiteral("id"))}});
    ctx_.shell.setStatusText(msg::kPasswordChanged);
    return true;
}

} // namespace kodrix
