// Logging in through the real dialog, and changing the password.
#include "jelszo1.h"
#include "jelszo2.h"
#include "librarian_login.h"
#include "library_builder.h"
#include "password_scramble.h"
#include "shell_fixture.h"
#include "shell_messages.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QtTest/QTest>

using namespace kodrix;

namespace {

class LoginTest : public test::ShellTest {
protected:
    // Stores the password only as scramblePassword(loginId, password), so the stored value depends
    // on the login id as well; any test that compares the stored column must scramble with the
    // same pair.
    void addLibrarian(int id, const QString &name, const QString &loginId, const QString &password,
                      const QString &rights) {
        test::LibraryBuilder(db).librarian({.id = id,
                                            .name = name,
                                            .login = loginId,
                                            .password = scramblePassword(loginId, password),
                                            .rights = rights});
    }

    // The status bar's text as a screen reader gets it.
    QString statusBarSays() const {
        // Reads the status label through the accessibility interface rather than QLabel::text(),
        // so the check covers what a screen reader announces; an empty string comes back when no
        // interface exists.
        QLabel *status = namedChild<QLabel>(window->statusBar(), "allapotsor");
        QAccessibleInterface *readable = QAccessible::queryAccessibleInterface(status);
        return readable ? readable->text(QAccessible::Name) : QString();
    }

    // Types into the login dialog and presses " OK"; true when the dialog closed.
    bool logIn(const QString &loginId, const QString &password) {
        // The dialog is reached through its menu command, as a user would, not built directly.
        Tjelszo1 *dialog = open<Tjelszo1>(cmd::Login);
        EXPECT_TRUE(dialog);
        // QPointer turns null once the dialog object is destroyed, so closing is detected by
        // deletion rather than by visibility.
        QPointer<Tjelszo1> alive = dialog;
        typeText(namedChild<QLineEdit>(dialog, "azonosito"), loginId);
        typeText(namedChild<QLineEdit>(dialog, "jelszo"), password);
        QTest::mouseClick(namedChild<QPushButton>(dialog, "acceptButton"), Qt::LeftButton);
        settle();
        // The pointer is read only after settle(), so a close that completes during later event
        // processing still counts; true means the dialog object no longer exists.
        return alive.isNull();
    }
};

// Reading the expected groups, digit i of the rights string switches on the i-th of Katalogizálás,
// Folyóirat, Olvasószolgálat, Leltárkönyv, Karbantartás, and a missing digit counts as off: "01"
// shows only Folyóirat. Egyéb appears for all three logins.
TEST_F(LoginTest, RightsStringDecidesTheGroupsShown) {
    addLibrarian(1, QStringLiteral("Kiss Anna"), QStringLiteral("kissa"), QStringLiteral("titkos1"),
                 QStringLiteral("10100"));
    addLibrarian(2, QStringLiteral("Nagy Béla"), QStringLiteral("nagyb"),
                 QStringLiteral("másiktitok"), QStringLiteral("11111"));
    addLibrarian(3, QStringLiteral("Tóth Éva"), QStringLiteral("totheva"),
                 QStringLiteral("harmadik"), QStringLiteral("01"));

    const struct {
        const char *id;
        const char *password;
        QStringList groups;
    } cases[] = {
        {"kissa",
         "titkos1",
         {"Kodrix", "Keresés", "Katalogizálás", "Olvasószolgálat", "Egyéb", "Névjegy"}},
        {"nagyb",
         "másiktitok",
         {"Kodrix", "Keresés", "Katalogizálás", "Folyóirat", "Olvasószolgálat", "Leltárkönyv",
          "Karbantartás", "Egyéb", "Névjegy"}},
        {"totheva", "harmadik", {"Kodrix", "Keresés", "Folyóirat", "Egyéb", "Névjegy"}},
    };
    for (const auto &c : cases) {
        EXPECT_TRUE(logIn(QString::fromUtf8(c.id), QString::fromUtf8(c.password)));
        EXPECT_EQ(visibleGroups(), c.groups) << c.id;
        EXPECT_EQ(window->session().librarianId, QString::fromUtf8(c.id));
        // Each login starts from a logged-out window, so one case's groups cannot carry over into
        // the next.
        window->logout();
    }
    // The name is checked after the final logout, so logging out keeps the last librarian's name.
    EXPECT_EQ(window->session().librarianName, QStringLiteral("Tóth Éva"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(LoginTest, WrongPasswordOrIdIsRefusedAndHidesEveryGroup) {
    addLibrarian(1, QStringLiteral("Kiss Anna"), QStringLiteral("kissa"), QStringLiteral("titkos1"),
                 QStringLiteral("11111"));
    ASSERT_TRUE(logIn(QStringLiteral("kissa"), QStringLiteral("titkos1")));
    // Case differs in the password, case differs in the id, and a quote with trailing dashes is
    // appended; each must be refused, so both comparisons are case-sensitive and the quote is not
    // treated specially.
    for (const auto &[id, pw] :
         {std::pair{"kissa", "Titkos1"}, {"KISSA", "titkos1"}, {"kissa", "titkos1'--"}}) {
        dialogs.clear();
        // The dialog closes even on a refused login (logIn returns true); the refusal shows only
        // as the message.
        EXPECT_TRUE(logIn(QString::fromUtf8(id), QString::fromUtf8(pw)));
        EXPECT_EQ(dialogs.texts(), QStringList({msg::kInvalidLogin})) << id << " " << pw;
        // A refusal after a good login falls back to the reader groups instead of keeping the
        // earlier rights.
        EXPECT_EQ(visibleGroups(), QStringList({"Kodrix", "Keresés", "Névjegy"}));
    }
    // The librarian of the last good login stays.
    EXPECT_EQ(window->session().librarianName, QStringLiteral("Kiss Anna"));
}

TEST_F(LoginTest, WithNoAccountsOnlyMaintenanceOpensAndTheDialogStays) {
    // With an empty librarian table the dialog stays open (logIn returns false) and the session
    // gets no name.
    EXPECT_FALSE(logIn(QStringLiteral("akárki"), QStringLiteral("akármi")));
    // It says where the first account is made.
    EXPECT_EQ(dialogs.texts(), QStringList({msg::kNoAccounts}));
    EXPECT_TRUE(msg::kNoAccounts.contains(QStringLiteral("Karbantartás → Könyvtárosok")));
    EXPECT_EQ(visibleGroups(), QStringList({"Kodrix", "Keresés", "Karbantartás", "Névjegy"}));
    // Exactly one login dialog is open, so the refusal did not stack a second copy.
    EXPECT_EQ(openWindows<Tjelszo1>().size(), 1);
    EXPECT_TRUE(window->session().librarianName.isEmpty());
    EXPECT_TRUE(window->action(cmd::Librarians)->isEnabled());
}

// The three passwords are 6, 7 and 12 characters long; only the 6-character one draws the warning,
// so the limit lies between them.
TEST_F(LoginTest, ShortPasswordLogsInWithAWarningAndTwelveCharactersCanBeTyped) {
    addLibrarian(1, QStringLiteral("Kiss Anna"), QStringLiteral("kissa"), QStringLiteral("hatos6"),
                 QStringLiteral("1"));
    addLibrarian(2, QStringLiteral("Nagy Béla"), QStringLiteral("nagyb"), QStringLiteral("hetes77"),
                 QStringLiteral("1"));
    addLibrarian(3, QStringLiteral("Hosszú Ödön"), QStringLiteral("hosszu"),
                 QStringLiteral("tizenkettő12"), QStringLiteral("1"));
    EXPECT_TRUE(logIn(QStringLiteral("kissa"), QStringLiteral("hatos6")));
    EXPECT_EQ(statusBarSays(), msg::kWeakPassword);
    // Clears the warning first, so the empty check after the 7-character login proves that login
    // set nothing.
    window->setStatusText(QString());
    EXPECT_TRUE(logIn(QStringLiteral("nagyb"), QStringLiteral("hetes77")));
    EXPECT_TRUE(window->statusText().isEmpty());
    // "tizenkettő12" is 12 characters, one of them non-ASCII; the login succeeds only if the field
    // keeps all of them.
    EXPECT_TRUE(logIn(QStringLiteral("hosszu"), QStringLiteral("tizenkettő12")));
    EXPECT_EQ(window->session().librarianName, QStringLiteral("Hosszú Ödön"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// Each test starts logged in as librarian 1 with rights "11111" and the password "régijelszó".
class PasswordChangeTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        addLibrarian(1, QStringLiteral("Kiss Anna"), QStringLiteral("kissa"),
                     QStringLiteral("régijelszó"), QStringLiteral("11111"));
        ASSERT_TRUE(logIn(QStringLiteral("kissa"), QStringLiteral("régijelszó")));
    }
    // Reads the scrambled password straight from the kvtaros row, bypassing the dialogs, to see
    // what was really stored.
    QString stored() {
        return db.scalar(QStringLiteral("select jelszo from kvtaros where id = 1")).toString();
    }

    // Fills the change dialog and presses OK; true when the dialog closed.
    bool change(const QString &old, const QString &fresh, const QString &repeated) {
        Tjelszo2 *dialog = open<Tjelszo2>(cmd::PasswordChange);
        QPointer<Tjelszo2> alive = dialog;
        typeText(namedChild<QLineEdit>(dialog, "regi"), old);
        typeText(namedChild<QLineEdit>(dialog, "uj"), fresh);
        typeText(namedChild<QLineEdit>(dialog, "ismetelten"), repeated);
        QTest::mouseClick(namedChild<QPushButton>(dialog, "acceptButton"), Qt::LeftButton);
        settle();
        // The result is taken before the cleanup close; a dialog still open here was kept open by
        // the refusal.
        const bool closed = alive.isNull();
        // Closes a dialog left open by a failed change, so the next call opens a fresh one with
        // empty fields.
        if (alive) alive->close();
        settle();
        return closed;
    }
};

// From the cases: a mismatch is reported before the length check and does not stop it ("abc"
// against "abcd" yields both), 4 characters is too short against the minimum of 5, and a new
// password equal to the login id "kissa" is refused. A wrong old password yields only
// kWrongOldPassword, without the kChangeFailed summary.
TEST_F(PasswordChangeTest, ChecksInOrderAndStoresNothingOnFailure) {
    const QString differ = QStringLiteral("Érvénytelen jelszó!\nA két jelszó nem egyezik");
    const QString tooShort = QStringLiteral(
        "Érvénytelen jelszó!\nA jelszónak legalább 5 karakter hosszúnak kell lennie!");
    const QString isId =
        QStringLiteral("Érvénytelen jelszó!\nA jelszó nem egyezhet meg az azonosítójával!");
    const QString before = stored();
    const struct {
        const char *old;
        const char *fresh;
        const char *repeated;
        QStringList messages;
    } cases[] = {
        {"régijelszó", "újjelszó1", "újjelszó2", {differ, msg::kChangeFailed}},
        {"régijelszó", "abcd", "abcd", {tooShort, msg::kChangeFailed}},
        {"régijelszó", "abc", "abcd", {differ, tooShort, msg::kChangeFailed}},
        {"régijelszó", "kissa", "kissa", {isId, msg::kChangeFailed}},
        {"rossz", "újjelszó1", "újjelszó1", {msg::kWrongOldPassword}},
    };
    for (const auto &c : cases) {
        dialogs.clear();
        change(QString::fromUtf8(c.old), QString::fromUtf8(c.fresh), QString::fromUtf8(c.repeated));
        EXPECT_EQ(dialogs.texts(), c.messages) << c.fresh;
        // After every refused case the stored scrambled password is still the one taken before the
        // loop.
        EXPECT_EQ(stored(), before);
    }
}

TEST_F(PasswordChangeTest, NewPasswordIsStoredAndAcceptedAtTheNextLogin) {
    // A stale status message is set first, so the check below shows that opening the change dialog
    // clears it.
    window->setStatusText(QStringLiteral("régi üzenet"));
    Tjelszo2 *dialog = open<Tjelszo2>(cmd::PasswordChange);
    EXPECT_TRUE(window->statusText().isEmpty());
    dialog->close();
    settle();

    // The new password holds a quote and 11 characters, so it passes the length rule and must be
    // stored unchanged.
    EXPECT_TRUE(change(QStringLiteral("régijelszó"), QStringLiteral("Új'jelszó12"),
                       QStringLiteral("Új'jelszó12")));
    EXPECT_EQ(window->statusText(), msg::kPasswordChanged);
    // The stored column must equal the scramble of the login id with the new password, which is
    // the format logIn checks against.
    EXPECT_EQ(stored(), scramblePassword(QStringLiteral("kissa"), QStringLiteral("Új'jelszó12")));
    window->logout();
    EXPECT_TRUE(logIn(QStringLiteral("kissa"), QStringLiteral("Új'jelszó12")));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // The relogin restores the full "11111" rights, so Karbantartás shows again.
    EXPECT_TRUE(visibleGroups().contains(QStringLiteral("Karbantartás")));
}

} // namespace
