// Hostile input in the shell windows: passwords the scramble cannot hold, amounts the
// column cannot hold, texts longer than their columns.
#include "jelszo1.h"
#include "jelszo2.h"
#include "konyvtar.h"
#include "konyvtaros.h"
#include "librarian_login.h"
#include "library_builder.h"
#include "password_scramble.h"
#include "schema_tables.h"
#include "shell_fixture.h"
#include "shell_messages.h"

#include <QLineEdit>

using namespace kodrix;

namespace {

// Passwords with characters outside Windows-1250, and what the scramble would confuse them with.
const struct {
    // Each password here fails passwordFitsCodePage, yet under the login "kissa" it scrambles to
    // the same stored value as its lookalike; PasswordScramble.OnlyPasswordsOfTheCodePageFit
    // checks both facts for every entry.
    const char *password;
    const char *lookalike;
} kForeignPasswords[] = {
    {"пароль123", "??????123"},
    {"пароль123", "ЖЖЖЖЖЖ123"},
    {"titok\xF0\x9F\x98\x80", "titok\xF0\x9F\x90\xB1"},    // an emoji, then another one
    {"\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5", "?????"}, // Greek letters
};

// Builds on the shell fixture's db, window and dialogs. Its helpers store a librarian, drive the
// login dialog, and read back the stored password, so each test can compare what the windows did
// with what reached the table.
class InputChecksTest : public test::ShellTest {
protected:
    // The stored value is scramblePassword(loginId, password), so a row added here matches what a
    // login with the same pair is compared against. The rights string is the same "11111" that the
    // window tests pass to showGroupsForRights.
    void addLibrarian(const QString &loginId, const QString &password) {
        test::LibraryBuilder(db).librarian({.name = loginId,
                                            .login = loginId,
                                            .password = scramblePassword(loginId, password),
                                            .rights = QStringLiteral("11111")});
    }
    // Types both fields and clicks accept the way a user would, then lets the shell settle. The
    // result is the session's loggedIn flag, not the dialog's own outcome, so it is true only if
    // the session really changed.
    bool logIn(const QString &loginId, const QString &password) {
        Tjelszo1 *dialog = open<Tjelszo1>(cmd::Login);
        namedChild<QLineEdit>(dialog, "azonosito")->setText(loginId);
        namedChild<QLineEdit>(dialog, "jelszo")->setText(password);
        QTest::mouseClick(namedChild<QPushButton>(dialog, "acceptButton"), Qt::LeftButton);
        settle();
        return window->session().loggedIn;
    }
    // The login id is bound as the parameter :k, so any text the tests pass goes in as a value and
    // not as part of the SQL.
    QString stored(const QString &loginId) {
        return db
            .scalar(QStringLiteral("select jelszo from kvtaros where kod = :k"),
                    {{QStringLiteral("k"), loginId}})
            .toString();
    }
};

// Accented Hungarian, Polish and Czech letters, punctuation and the empty string all fit. Because
// "?" fits as well, the scramble of a foreign password can collide with a password that fits.
TEST(PasswordScramble, OnlyPasswordsOfTheCodePageFit) {
    for (const char *ok : {"titkos1", "árvíztűrő", "ŐŰőű?!#", "Łódź čšž", ""})
        EXPECT_TRUE(passwordFitsCodePage(QString::fromUtf8(ok))) << ok;
    for (const auto &c : kForeignPasswords) {
        EXPECT_FALSE(passwordFitsCodePage(QString::fromUtf8(c.password))) << c.password;
        // What makes them weak: the stored form does not tell them apart.
        EXPECT_EQ(scramblePassword(QStringLiteral("kissa"), QString::fromUtf8(c.password)),
                  scramblePassword(QStringLiteral("kissa"), QString::fromUtf8(c.lookalike)));
    }
}

// Each round empties kvtaros, so "kissa" has exactly one row, holding the scramble of that foreign
// password. Logging in with the very same text must still fail, with the single kInvalidLogin
// message.
TEST_F(InputChecksTest, LoginWithAForeignPasswordIsRefusedOutright) {
    for (const auto &c : kForeignPasswords) {
        db.exec(QStringLiteral("delete from kvtaros"));
        // Stored by an earlier version, which took such passwords.
        addLibrarian(QStringLiteral("kissa"), QString::fromUtf8(c.password));
        // Cleared each round so that texts() holds only this round's messages.
        dialogs.clear();
        EXPECT_FALSE(logIn(QStringLiteral("kissa"), QString::fromUtf8(c.password))) << c.password;
        EXPECT_EQ(dialogs.texts(), QStringList({msg::kInvalidLogin}));
        // A look-alike with other foreign letters is refused too. (One made of "?" cannot be
        // told from such an old password by its stored form; none can be set any more.)
        const QString lookalike = QString::fromUtf8(c.lookalike);
        if (!passwordFitsCodePage(lookalike))
            EXPECT_FALSE(logIn(QStringLiteral("kissa"), lookalike)) << c.lookalike;
    }
    // A password that fits still logs in, so the refusals above come from the character check and
    // not from the emptied table.
    addLibrarian(QStringLiteral("nagyb"), QStringLiteral("őszibarack"));
    EXPECT_TRUE(logIn(QStringLiteral("nagyb"), QStringLiteral("őszibarack")));
}

// For every foreign password the change dialog must stay open and show kPasswordCharacters, then
// kChangeFailed, in that order. The stored scramble must be unchanged after all rounds, and the
// message must name the usable accented letters and digits.
TEST_F(InputChecksTest, PasswordChangeRefusesForeignLettersAndNamesTheUsableOnes) {
    addLibrarian(QStringLiteral("kissa"), QStringLiteral("régijelszó"));
    ASSERT_TRUE(logIn(QStringLiteral("kissa"), QStringLiteral("régijelszó")));
    const QString before = stored(QStringLiteral("kissa"));
    for (const auto &c : kForeignPasswords) {
        dialogs.clear();
        Tjelszo2 *dialog = open<Tjelszo2>(cmd::PasswordChange);
        // A QPointer becomes null if the dialog is deleted, so the test can check whether the
        // dialog closed without holding a dangling pointer.
        QPointer<Tjelszo2> alive = dialog;
        namedChild<QLineEdit>(dialog, "regi")->setText(QStringLiteral("régijelszó"));
        namedChild<QLineEdit>(dialog, "uj")->setText(QString::fromUtf8(c.password));
        namedChild<QLineEdit>(dialog, "ismetelten")->setText(QString::fromUtf8(c.password));
        QTest::mouseClick(namedChild<QPushButton>(dialog, "acceptButton"), Qt::LeftButton);
        settle();
        EXPECT_FALSE(alive.isNull()) << "the dialog stays open";
        EXPECT_EQ(dialogs.texts(), QStringList({msg::kPasswordCharacters, msg::kChangeFailed}));
        // The dialog is closed so that the next round opens a fresh one.
        if (alive) alive->close();
        settle();
    }
    EXPECT_EQ(stored(QStringLiteral("kissa")), before);
    EXPECT_TRUE(msg::kPasswordCharacters.contains(QStringLiteral("ő, ú, ü, ű")));
    EXPECT_TRUE(msg::kPasswordCharacters.contains(QStringLiteral("számjegyek")));
}

// The name field is capped at the width of the kvtaros.nev column in the schema, and the login
// code is capped at 12. Each foreign password, typed twice to match, gets only
// kPasswordCharacters, and the table stays empty.
TEST_F(InputChecksTest, LibrarianWindowRefusesForeignPasswordsAndItsFieldsFollowTheTable) {
    window->showGroupsForRights(QStringLiteral("11111"));
    auto *w = open<Tkonyvtaros>(cmd::Librarians);
    ASSERT_TRUE(w);
    EXPECT_EQ(namedChild<QLineEdit>(w, "nev")->maxLength(),
              db::columnWidth(QStringLiteral("kvtaros"), QStringLiteral("nev")));
    EXPECT_EQ(namedChild<QLineEdit>(w, "kod")->maxLength(), 12);
    for (const auto &c : kForeignPasswords) {
        dialogs.clear();
        namedChild<QLineEdit>(w, "nev")->setText(QStringLiteral("Kiss Anna"));
        namedChild<QLineEdit>(w, "kod")->setText(QStringLiteral("kissa"));
        namedChild<QLineEdit>(w, "jelszo")->setText(QString::fromUtf8(c.password));
        namedChild<QLineEdit>(w, "jelszo2")->setText(QString::fromUtf8(c.password));
        QTest::mouseClick(namedChild<QPushButton>(w, "saveButton"), Qt::LeftButton);
        settle();
        EXPECT_EQ(dialogs.texts(), QStringList({msg::kPasswordCharacters})) << c.password;
        EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from kvtaros")).toInt(), 0);
    }
}

// Each bad amount must give exactly "Hibás összeg: <input>" and must not create a konyvtar row.
// The list covers overflow, infinities, NaN, fourteen integer digits and two commas.
TEST_F(InputChecksTest, LateFeeTakesOnlyAnAmountTheColumnHolds) {
    window->showGroupsForRights(QStringLiteral("11111"));
    auto *w = open<Tkonyvtar>(cmd::LibraryData);
    ASSERT_TRUE(w);
    for (const char *bad : {"1e300", "1e17", "inf", "nan", "-inf", "10000000000000", "12,5,0"}) {
        dialogs.clear();
        namedChild<QLineEdit>(w, "kesdij")->setText(QString::fromUtf8(bad));
        QTest::mouseClick(namedChild<QPushButton>(w, "saveSettingsButton"), Qt::LeftButton);
        EXPECT_EQ(dialogs.texts(),
                  QStringList({QStringLiteral("Hibás összeg: %1").arg(QString::fromUtf8(bad))}))
            << bad;
        EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from konyvtar")).toInt(), 0) << bad;
    }
    dialogs.clear();
    // Thirteen integer digits and two decimals, with a comma as the separator, is the largest
    // amount here. It must save with no message.
    namedChild<QLineEdit>(w, "kesdij")->setText(QStringLiteral("9999999999999,99"));
    QTest::mouseClick(namedChild<QPushButton>(w, "saveSettingsButton"), Qt::LeftButton);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join(' ').toStdString();
    // The amount is cast to varchar so that the exact decimal text, with a dot, is compared rather
    // than a floating-point value.
    EXPECT_EQ(
        db.scalar(QStringLiteral("select cast(kesdij as varchar(30)) from konyvtar")).toString(),
        QStringLiteral("9999999999999.99"));
    // The settings fields take what their columns hold.
    for (const char *column : {"kvtnev", "kvtkod", "email", "pnem", "alell"})
        EXPECT_EQ(namedChild<QLineEdit>(w, column)->maxLength(),
                  db::columnWidth(QStringLiteral("konyvtar"), QString::fromLatin1(column)))
            << column;
}

} // namespace
