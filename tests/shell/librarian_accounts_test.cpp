// The librarian accounts window: browsing, saving with its checks, deleting, searching.
#include "jelszo1.h"
#include "konyvtaros.h"
#include "librarian_login.h"
#include "library_builder.h"
#include "password_scramble.h"
#include "shell_fixture.h"
#include "shell_messages.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QtTest/QTest>

using namespace kodrix;

namespace {

// Three librarians are inserted out of alphabetical order. Only Cukor Ede (id 2) has all five
// rights, and only that row gets the extra columns, so the save test can check they survive.
class LibrarianAccountsTest : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Inserted out of order: the window lists them in Hungarian alphabetical order.
        add(1, QStringLiteral("Csaba Dóra"), QStringLiteral("csabad"), QStringLiteral("01010"));
        add(2, QStringLiteral("Cukor Ede"), QStringLiteral("cukore"), QStringLiteral("11111"));
        add(3, QStringLiteral("Ábel Anna"), QStringLiteral("abela"), QStringLiteral("10000"));
        db.exec(
            QStringLiteral("update kvtaros set beoszt = 'könyvtáros', cim = 'Fő utca 1.', "
                           "tel = '123', email = 'cukor@example.org', kat = true where id = 2"));
    }
    // The password is stored through scramblePassword keyed by the login ID, so the stored value
    // depends on both. The ID-change test relies on this.
    void add(int id, const QString &name, const QString &loginId, const QString &rights) {
        test::LibraryBuilder(db).librarian(
            {.id = id,
             .name = name,
             .login = loginId,
             .password = scramblePassword(loginId, QStringLiteral("jelszo") + QString::number(id)),
             .rights = rights});
    }
    // Dereferences selectFirst's result with no check, so it must only be called with an id that
    // exists.
    db::Row stored(int id) {
        return *db.selectFirst(QStringLiteral("select * from kvtaros where id = :id"),
                               {{QStringLiteral("id"), id}});
    }
    static QLineEdit *field(Tkonyvtaros *w, const char *name) {
        return namedChild<QLineEdit>(w, name);
    }
    static QPushButton *pushButton(Tkonyvtaros *w, const char *name) {
        return namedChild<QPushButton>(w, name);
    }
    // Boxes 0 to 4 are in the same order as the characters of the `jogkod` rights string. Any
    // other index reads past the table.
    static QCheckBox *rightBox(Tkonyvtaros *w, int i) {
        static const char *names[] = {"katalogizalas", "folyoirat", "olvasoszolgalat",
                                      "leltarkonyv", "karbantartas"};
        return namedChild<QCheckBox>(w, names[i]);
    }
    // Builds a five-character string of '1' and '0' in box order, comparable with `jogkod`. For
    // Csaba Dóra the boxes read "01010".
    QString rightsShown(Tkonyvtaros *w) {
        QString s;
        for (int i = 0; i < 5; ++i)
            s += rightBox(w, i)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    // Asserts the button exists before clicking, then settles so that work the click queued has
    // run before the caller checks.
    void click(Tkonyvtaros *w, const char *name) {
        QPushButton *b = pushButton(w, name);
        ASSERT_TRUE(b) << name;
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    // Cleared first, because typeText adds to whatever the field already holds.
    void retype(QLineEdit *field, const QString &text) {
        field->clear();
        typeText(field, text);
    }
};

TEST_F(LibrarianAccountsTest, ListIsInHungarianOrderAndNavigationShowsEachRow) {
    Tkonyvtaros *w = open<Tkonyvtaros>(cmd::Librarians);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Könyvtárosok adatai"));
    QStringList names;
    QStringList rights;
    EXPECT_FALSE(pushButton(w, "previousButton")->isEnabled());
    for (int i = 0; i < 3; ++i) {
        names.append(field(w, "nev")->text());
        rights.append(rightsShown(w));
        // Next is pressed only twice, so the loop reads all three rows and stays on the last.
        // There, next must be disabled and previous enabled.
        if (i < 2) QTest::mouseClick(pushButton(w, "nextButton"), Qt::LeftButton);
    }
    // Hungarian treats "cs" as a letter after "c", so Cukor comes before Csaba, and Á sorts with A
    // before both.
    EXPECT_EQ(names, QStringList({"Ábel Anna", "Cukor Ede", "Csaba Dóra"}));
    EXPECT_EQ(rights, QStringList({"10000", "11111", "01010"}));
    EXPECT_FALSE(pushButton(w, "nextButton")->isEnabled());
    EXPECT_TRUE(pushButton(w, "previousButton")->isEnabled());
    EXPECT_EQ(pushButton(w, "previousButton")->toolTip(), QStringLiteral("Előző"));
    EXPECT_EQ(pushButton(w, "nextButton")->toolTip(), QStringLiteral("Következő"));
}

TEST_F(LibrarianAccountsTest, SavingWithEmptyPasswordEntriesKeepsThePasswordAndTheOtherColumns) {
    Tkonyvtaros *w = open<Tkonyvtaros>(cmd::Librarians);
    QTest::mouseClick(pushButton(w, "nextButton"), Qt::LeftButton); // Cukor Ede
    // The stored password is read before the edit, so the save can be shown to leave it unchanged
    // when both password entries are empty.
    const QString password = stored(2).text(QStringLiteral("jelszo"));
    // Unchecking the fifth box turns Cukor Ede's "11111" into the "11110" expected in `jogkod`.
    rightBox(w, 4)->setChecked(false);
    retype(field(w, "nev"), QStringLiteral("Cukor Ede Béla"));
    click(w, "saveButton");
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join(' ').toStdString();
    const db::Row row = stored(2);
    EXPECT_EQ(row.text(QStringLiteral("jelszo")), password);
    EXPECT_EQ(row.text(QStringLiteral("jogkod")), QStringLiteral("11110"));
    EXPECT_EQ(row.text(QStringLiteral("nev")), QStringLiteral("Cukor Ede Béla"));
    EXPECT_EQ(row.text(QStringLiteral("beoszt")), QStringLiteral("könyvtáros"));
    EXPECT_EQ(row.text(QStringLiteral("cim")), QStringLiteral("Fő utca 1."));
    EXPECT_EQ(row.text(QStringLiteral("tel")), QStringLiteral("123"));
    EXPECT_EQ(row.text(QStringLiteral("email")), QStringLiteral("cukor@example.org"));
    EXPECT_TRUE(row.toBool(QStringLiteral("kat")));
    // After a successful save the button is disabled again.
    EXPECT_FALSE(pushButton(w, "saveButton")->isEnabled());
}

TEST_F(LibrarianAccountsTest, NewLibrarianNeedsMatchingPasswordsAndThenLogsIn) {
    Tkonyvtaros *w = open<Tkonyvtaros>(cmd::Librarians);
    click(w, "newButton");
    EXPECT_TRUE(field(w, "nev")->text().isEmpty());
    EXPECT_EQ(rightsShown(w), QStringLiteral("00000"));
    typeText(field(w, "nev"), QStringLiteral("Új Ödön"));
    typeText(field(w, "kod"), QStringLiteral("ujodon"));
    // A new row with no password is refused before the password entries are compared. Once both
    // are typed, a mismatch is refused next.
    click(w, "saveButton");
    EXPECT_EQ(dialogs.texts(), QStringList({"Kötelező jelszót adni!"}));

    dialogs.clear();
    typeText(field(w, "jelszo"), QStringLiteral("tizenkét_kar"));
    typeText(field(w, "jelszo2"), QStringLiteral("tizenkét_kax"));
    click(w, "saveButton");
    EXPECT_EQ(dialogs.texts(), QStringList({"A két jelszó nem egyezik!"}));

    dialogs.clear();
    retype(field(w, "jelszo2"), QStringLiteral("tizenkét_kar"));
    // The `osszes` box checks all five rights. Unchecking box 1 afterwards gives "10111".
    namedChild<QCheckBox>(w, "osszes")->click();
    EXPECT_EQ(rightsShown(w), QStringLiteral("11111"));
    rightBox(w, 1)->setChecked(false);
    click(w, "saveButton");
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // The new row takes id 4, one past the three fixture rows.
    const db::Row row = stored(4);
    EXPECT_EQ(row.text(QStringLiteral("kod")), QStringLiteral("ujodon"));
    EXPECT_EQ(row.text(QStringLiteral("jogkod")), QStringLiteral("10111"));
    EXPECT_EQ(row.text(QStringLiteral("jelszo")),
              scramblePassword(QStringLiteral("ujodon"), QStringLiteral("tizenkét_kar")));
    // The entries are emptied after the save, so nothing typed carries over to another row.
    EXPECT_TRUE(field(w, "jelszo")->text().isEmpty());
    EXPECT_TRUE(field(w, "jelszo2")->text().isEmpty());

    // Logging in with the new ID and password through the login window sets the session's
    // librarian name. This shows the stored scrambled password matches what was typed.
    Tjelszo1 *login = open<Tjelszo1>(cmd::Login);
    typeText(namedChild<QLineEdit>(login, "azonosito"), QStringLiteral("ujodon"));
    typeText(namedChild<QLineEdit>(login, "jelszo"), QStringLiteral("tizenkét_kar"));
    login->accept();
    EXPECT_EQ(window->session().librarianName, QStringLiteral("Új Ödön"));
}

TEST_F(LibrarianAccountsTest, OnlyAnotherLibrariansIdIsADuplicate) {
    Tkonyvtaros *w = open<Tkonyvtaros>(cmd::Librarians); // Ábel Anna, abela
    // The shown librarian's own ID, `abela`, is not a duplicate: there is no message and save
    // stays enabled.
    w->checkLoginId();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(pushButton(w, "saveButton")->isEnabled());

    // `cukore` belongs to Cukor Ede, so the check warns and disables save.
    retype(field(w, "kod"), QStringLiteral("cukore"));
    w->checkLoginId();
    EXPECT_EQ(dialogs.texts(), QStringList({msg::kDuplicateLibrarianId}));
    EXPECT_FALSE(pushButton(w, "saveButton")->isEnabled());
    // Even a save that reaches the logic refuses it.
    dialogs.clear();
    // saveRow() is called directly to get past the disabled button. It still refuses, and row 3
    // keeps its old ID.
    w->saveRow();
    EXPECT_EQ(dialogs.texts(), QStringList({msg::kDuplicateLibrarianId}));
    EXPECT_EQ(stored(3).text(QStringLiteral("kod")), QStringLiteral("abela"));

    // A new ID of one's own needs a new password: the stored one is keyed by the old ID.
    dialogs.clear();
    retype(field(w, "kod"), QStringLiteral("abelanna"));
    w->checkLoginId();
    EXPECT_TRUE(pushButton(w, "saveButton")->isEnabled());
    // With a changed ID and empty password entries, the save asks for a password instead of
    // keeping the old scrambled one. Once both entries match, it stores a value scrambled with the
    // new ID.
    w->saveRow();
    EXPECT_EQ(dialogs.texts(), QStringList({"Kötelező jelszót adni!"}));
    dialogs.clear();
    typeText(field(w, "jelszo"), QStringLiteral("újtitok1"));
    typeText(field(w, "jelszo2"), QStringLiteral("újtitok1"));
    w->saveRow();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(stored(3).text(QStringLiteral("jelszo")),
              scramblePassword(QStringLiteral("abelanna"), QStringLiteral("újtitok1")));
}

TEST_F(LibrarianAccountsTest, AFreeIdTypedAfterTheDuplicateWarningBringsTheSaveBack) {
    Tkonyvtaros *w = open<Tkonyvtaros>(cmd::Librarians);
    // The main window is made active and the ID field is focused, so the Tab key really moves
    // focus and fires the check on leaving the field.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    click(w, "newButton");
    typeText(field(w, "nev"), QStringLiteral("Új Ödön"));
    field(w, "kod")->setFocus();
    typeText(field(w, "kod"), QStringLiteral("cukore"));
    QTest::keyClick(field(w, "kod"), Qt::Key_Tab); // leaving the field
    EXPECT_EQ(dialogs.texts(), QStringList({msg::kDuplicateLibrarianId}));
    EXPECT_FALSE(pushButton(w, "saveButton")->isEnabled());

    // Mending the ID is enough, whether or not the field is left afterwards.
    dialogs.clear();
    // Retyping alone re-enables save, without leaving the field. The new row is then stored as id
    // 4.
    retype(field(w, "kod"), QStringLiteral("ujodon"));
    EXPECT_TRUE(pushButton(w, "saveButton")->isEnabled());
    typeText(field(w, "jelszo"), QStringLiteral("titkos12"));
    typeText(field(w, "jelszo2"), QStringLiteral("titkos12"));
    click(w, "saveButton");
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join(' ').toStdString();
    EXPECT_EQ(stored(4).text(QStringLiteral("kod")), QStringLiteral("ujodon"));
}

TEST_F(LibrarianAccountsTest, PasswordEntriesAreEmptiedWhenAnotherRowIsShown) {
    Tkonyvtaros *w = open<Tkonyvtaros>(cmd::Librarians);
    typeText(field(w, "jelszo"), QStringLiteral("Annaé"));
    typeText(field(w, "jelszo2"), QStringLiteral("Annaé"));
    // Moving to the next row empties both password entries. A save on that row then finds them
    // empty and keeps row 2's stored password.
    QTest::mouseClick(pushButton(w, "nextButton"), Qt::LeftButton);
    EXPECT_TRUE(field(w, "jelszo")->text().isEmpty());
    EXPECT_TRUE(field(w, "jelszo2")->text().isEmpty());
    const QString before = stored(2).text(QStringLiteral("jelszo"));
    w->saveRow();
    EXPECT_EQ(stored(2).text(QStringLiteral("jelszo")), before);
}

TEST_F(LibrarianAccountsTest, SearchFindsByCaseSensitivePrefixAndEnterRunsIt) {
    Tkonyvtaros *w = open<Tkonyvtaros>(cmd::Librarians);
    // Prefix "C" matches Cukor Ede and Csaba Dóra, so the result holds 2 rows in list order, with
    // Cukor first.
    typeText(field(w, "kereses"), QStringLiteral("C"));
    QTest::keyClick(field(w, "kereses"), Qt::Key_Return);
    EXPECT_EQ(field(w, "nev")->text(), QStringLiteral("Cukor Ede"));
    EXPECT_EQ(w->desk().count(), 2);
    QTest::mouseClick(pushButton(w, "nextButton"), Qt::LeftButton);
    EXPECT_EQ(field(w, "nev")->text(), QStringLiteral("Csaba Dóra"));
    EXPECT_FALSE(pushButton(w, "nextButton")->isEnabled());

    // The lower-case "cukor" matches nothing because the prefix match is case sensitive. The
    // previous two-row result stays.
    retype(field(w, "kereses"), QStringLiteral("cukor"));
    click(w, "searchButton");
    EXPECT_EQ(dialogs.texts(), QStringList({msg::kLibrarianNotFound}));
    EXPECT_EQ(w->desk().count(), 2);
    dialogs.clear();
    // A name with an apostrophe only gives the not-found message, like any other name with no
    // match.
    retype(field(w, "kereses"), QStringLiteral("O'Brien"));
    click(w, "searchButton");
    EXPECT_EQ(dialogs.texts(), QStringList({msg::kLibrarianNotFound}));
}

TEST_F(LibrarianAccountsTest, DeleteAsksFirstAndRemovesOnlyOnIgen) {
    Tkonyvtaros *w = open<Tkonyvtaros>(cmd::Librarians);
    // The queued answers feed the confirmation. With No, the question is asked under
    // "confirmDelete" and all three rows stay.
    dialogs.answers = {Dialogs::Answer::No};
    click(w, "deleteButton");
    EXPECT_EQ(dialogs.texts(QStringLiteral("confirmDelete")),
              QStringList({"Biztosan törölni kívánja?"}));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from kvtaros")).toInt(), 3);
    dialogs.answers = {Dialogs::Answer::Yes};
    click(w, "deleteButton");
    // Yes deletes the shown row, Ábel Anna (id 3), and the window moves on to Cukor Ede.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from kvtaros where id = 3")).toInt(), 0);
    EXPECT_EQ(field(w, "nev")->text(), QStringLiteral("Cukor Ede"));
    // A new librarian never inherits the deleted one's key.
    EXPECT_EQ(db.nextId(QStringLiteral("kvtaros")), 4);
}

// Deleting the logged-in librarian's own account, the last account or the last one with the
// maintenance right would lock the library out: refused before the deletion question.
TEST_F(LibrarianAccountsTest, AnAccountWhoseLossWouldLockTheLibraryOutIsNotDeleted) {
    // Cukor Ede is the only fixture librarian whose fifth right is set. The cases: logged in as
    // himself, logged in as someone else, and logged out. Each is refused with no row lost and the
    // same row still shown.
    Session &session = window->session();
    Tkonyvtaros *w = open<Tkonyvtaros>(cmd::Librarians); // Ábel Anna
    QTest::mouseClick(pushButton(w, "nextButton"), Qt::LeftButton);
    ASSERT_EQ(field(w, "nev")->text(), QStringLiteral("Cukor Ede"));
    const struct {
        bool loggedIn;
        const char *loginId;
        QString refusal;
    } refused[] = {
        {true, "cukore", msg::kCannotDeleteSelf},
        {true, "abela", msg::kCannotDeleteLastMaintainer},
        {false, "", msg::kCannotDeleteLastMaintainer},
    };
    for (const auto &r : refused) {
        session.loggedIn = r.loggedIn;
        session.librarianId = QString::fromLatin1(r.loginId);
        dialogs.clear();
        click(w, "deleteButton");
        EXPECT_EQ(dialogs.texts(), QStringList{r.refusal}) << r.loginId;
        EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from kvtaros")).toInt(), 3);
        EXPECT_EQ(field(w, "nev")->text(), QStringLiteral("Cukor Ede"));
    }

    // The others go; the last account stays.
    session.loggedIn = false;
    for (const char *other : {"Ábel Anna", "Csaba Dóra"}) {
        w->close();
        settle();
        w = open<Tkonyvtaros>(cmd::Librarians);
        while (field(w, "nev")->text() != QString::fromUtf8(other))
            QTest::mouseClick(pushButton(w, "nextButton"), Qt::LeftButton);
        click(w, "deleteButton");
    }
    ASSERT_EQ(db.scalar(QStringLiteral("select count(*) from kvtaros")).toInt(), 1);
    // Clearing the fifth right on the last account takes the last-maintainer rule out of play.
    // Only the last-librarian refusal is left to show.
    db.exec(QStringLiteral("update kvtaros set jogkod = '11110'"));
    w->close();
    settle();
    w = open<Tkonyvtaros>(cmd::Librarians);
    dialogs.clear();
    click(w, "deleteButton");
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kCannotDeleteLastLibrarian});
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from kvtaros")).toInt(), 1);
}

// The window's captions share letters with the main menu ("&Kodrix", "&Névjegy"): inside the
// window its own caption wins, and an Alt+letter nothing claims types nothing.
TEST_F(LibrarianAccountsTest, AltLettersOfTheWindowWinOverTheMainMenu) {
    // The main window is activated so Alt shortcuts reach the focused widget as a user's keys
    // would.
    Tkonyvtaros *w = open<Tkonyvtaros>(cmd::Librarians);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QLineEdit *search = field(w, "kereses");
    search->setFocus();
    typeText(search, QStringLiteral("Senki"));

    // The letter comes with its text, as the X server sends it.
    QTest::sendKeyEvent(QTest::Click, search, Qt::Key_Q, QStringLiteral("q"), Qt::AltModifier);
    EXPECT_EQ(search->text(), QStringLiteral("Senki"));

    // Alt+K presses the window's search button, which runs the search for "Senki". The wait allows
    // up to 2 seconds for the not-found message. The text stays in the field.
    QTest::keyClick(search, Qt::Key_K, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.shown.isEmpty(); }, 2000));
    EXPECT_EQ(dialogs.texts(), QStringList({msg::kLibrarianNotFound}));
    EXPECT_EQ(search->text(), QStringLiteral("Senki"));

    // Alt+N moves the focus to the `nev` field, which still shows the first listed librarian,
    // stored as id 3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), field(w, "nev"));
    EXPECT_EQ(field(w, "nev")->text(), stored(3).text(QStringLiteral("nev")));

    // A letter claimed twice in the window only moves the focus between its claimants.
    auto *second = new QPushButton(QStringLiteral("&Kettő"), w);
    second->show();
    dialogs.clear();
    QSet<QWidget *> visited;
    // With two widgets claiming K, two presses visit both claimants in turn and never run the
    // search, so no message appears.
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
        visited.insert(QApplication::focusWidget());
    }
    EXPECT_EQ(visited, QSet<QWidget *>({pushButton(w, "searchButton"), second}));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    delete second;

    // A dialog opened over the window keeps its keys: the window's "Keresés" is not pressed.
    QDialog over(w);
    auto *typed = new QLineEdit(&over);
    over.show();
    over.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&over));
    typed->setFocus();
    QTest::sendKeyEvent(QTest::Click, typed, Qt::Key_K, QStringLiteral("k"), Qt::AltModifier);
    // Waits 200 ms so a shortcut, if it fired, would have shown its message before the checks.
    QTest::qWait(200);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // Nor is the letter typed into the dialog's field.
    EXPECT_TRUE(typed->text().isEmpty());
}

} // namespace
