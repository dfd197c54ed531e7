// The rules of the librarian accounts and library data windows without their windows: where
// the cursor goes after a refusal and which commands can be used.
#include "librarian_desk.h"
#include "library_builder.h"
#include "library_data_desk.h"
#include "password_scramble.h"
#include "shell_fixture.h"
#include "shell_messages.h"

using namespace kodrix;

namespace {

// Two librarians with full rights, ids 1 and 2, listed in name order. Each password is stored in
// scrambled form, keyed by that librarian's login id.
class LibrarianDeskTest : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        test::LibraryBuilder(db).librarian(
            {.id = 1,
             .name = QStringLiteral("Ábel Anna"),
             .login = QStringLiteral("abela"),
             .password = scramblePassword(QStringLiteral("abela"), QStringLiteral("titok1")),
             .rights = QStringLiteral("11111")});
        test::LibraryBuilder(db).librarian(
            {.id = 2,
             .name = QStringLiteral("Cukor Ede"),
             .login = QStringLiteral("cukore"),
             .password = scramblePassword(QStringLiteral("cukore"), QStringLiteral("titok2")),
             .rights = QStringLiteral("11111")});
    }
};

// Each case fills a new row's form and saves it. The test checks the one message shown, the field
// that gets the cursor and whether save is still offered. Only the last case, with all fields
// valid, saves.
TEST_F(LibrarianDeskTest, ARefusedSaveSendsTheCursorToTheFieldToMend) {
    using Focus = LibrarianDesk::Focus;
    const struct {
        const char *name, *loginId, *password, *repeated;
        QString said;
        Focus focus;
        bool canSave;
    } cases[] = {
        {"", "ujodon", "titkos12", "titkos12", msg::kLibrarianNameRequired, Focus::Name, true},
        {"Új Ödön", "", "titkos12", "titkos12", msg::kLoginIdRequired, Focus::LoginId, true},
        {"Új Ödön", "cukore", "titkos12", "titkos12", msg::kDuplicateLibrarianId, Focus::LoginId,
         false},
        {"Új Ödön", "ujodon", "", "", msg::kPasswordRequired, Focus::Password, true},
        {"Új Ödön", "ujodon", "titkos12", "titkos13", msg::kPasswordsDiffer, Focus::Password, true},
        {"Új Ödön", "ujodon", "titkos12", "titkos12", QString(), Focus::None, false},
    };
    for (const auto &c : cases) {
        // A new desk per case, so one case's refusal or row does not carry into the next.
        LibrarianDesk desk(window->context());
        desk.start();
        desk.newRow();
        LibrarianInput typed;
        // The form fields in order: name, login id, password, password again, and one left at its
        // default.
        typed.form = {QString::fromUtf8(c.name),
                      QString::fromUtf8(c.loginId),
                      QString::fromUtf8(c.password),
                      QString::fromUtf8(c.repeated),
                      {}};
        desk.take(typed);
        // Messages shown by start, newRow or take are cleared, so only what the save says is
        // compared.
        dialogs.clear();
        desk.saveRow();
        const LibrarianView v = desk.view();
        SCOPED_TRACE(c.name + std::string(" / ") + c.loginId);
        EXPECT_EQ(dialogs.texts(), c.said.isEmpty() ? QStringList() : QStringList{c.said});
        EXPECT_EQ(v.focus, c.focus);
        // Save stays offered after most refusals. It is expected off both after a duplicate login
        // id and after a successful save.
        EXPECT_EQ(v.commands.save, c.canSave);
    }
    // The last case saved the new librarian, who is then shown between the other two.
    LibrarianDesk desk(window->context());
    desk.start();
    EXPECT_EQ(desk.count(), 3);
}

// On the first of two rows only next is offered, and on the last only previous. A new row turns
// both off and puts the cursor on the empty name.
TEST_F(LibrarianDeskTest, TheEndsOfTheListAndANewRowCloseTheSteps) {
    LibrarianDesk desk(window->context());
    desk.start();
    const auto steps = [&] {
        const LibrarianView v = desk.view();
        return std::make_pair(v.commands.previous, v.commands.next);
    };
    EXPECT_EQ(steps(), std::make_pair(false, true));
    desk.nextRow();
    EXPECT_EQ(desk.view().name, QStringLiteral("Cukor Ede"));
    EXPECT_EQ(steps(), std::make_pair(true, false));
    desk.newRow();
    EXPECT_EQ(steps(), std::make_pair(false, false));
    EXPECT_EQ(desk.view().focus, LibrarianDesk::Focus::Name);
    EXPECT_TRUE(desk.view().name.isEmpty());
}

// Only the database fixture is needed, since the desk is built straight from db, dialogs, clock
// and a folder.
class LibraryDataDeskTest : public test::DbTest {};

TEST_F(LibraryDataDeskTest, ADateOrAmountThatIsNotOneIsRefusedWhereItWasTyped) {
    using Focus = LibraryDataDesk::Focus;
    const struct {
        const char *date, *fee;
        QString said; // the start of the message, empty when saved
        Focus focus;
    } cases[] = {
        {"június 14", "", msg::kBadDate.arg(QStringLiteral("június 14")), Focus::Kolcsdatum},
        {"2024.02.30", "", msg::kBadDate.arg(QStringLiteral("2024.02.30")), Focus::Kolcsdatum},
        {"", "húsz", msg::kBadAmount.arg(QStringLiteral("húsz")), Focus::Kesdij},
        {"2024.06.14", "12,5", QString(), Focus::None},
        {"", "", QString(), Focus::None},
    };
    // The five cases cover a date with no numbers, a date that does not exist, a fee that is not a
    // number, both valid, and both empty. The last two save without a message. A refusal puts the
    // cursor on the field that was typed.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.date) + " / " + c.fee);
        LibraryDataDesk desk(db, dialogs, clock, test::scratchDir());
        desk.start();
        // Starts from the fields the desk shows and changes only the date and the fee, so every
        // other field keeps its loaded value.
        LibraryDataInput typed = desk.view().fields;
        typed.kolcsdatum = QString::fromUtf8(c.date);
        typed.kesdij = QString::fromUtf8(c.fee);
        desk.take(typed);
        // The edit is announced before saving, so the desk has unsaved settings to save.
        desk.settingsEdited();
        dialogs.clear();
        desk.saveSettings();
        const LibraryDataView v = desk.view();
        EXPECT_EQ(dialogs.texts(), c.said.isEmpty() ? QStringList() : QStringList{c.said});
        EXPECT_EQ(v.focus, c.focus);
        const bool saved = c.said.isEmpty();
        // A refused save leaves the settings unsaved. A successful one clears the flag, and with
        // it the save command, until it is unlocked.
        EXPECT_EQ(desk.hasUnsavedSettings(), !saved);
        // A save pauses the command until it is unlocked.
        EXPECT_EQ(v.commands.saveSettings, !saved);
        // A second save, then unlockSave, must leave the save command offered again in every case,
        // refused or not.
        desk.saveSettings();
        desk.unlockSave();
        EXPECT_TRUE(desk.view().commands.saveSettings);
    }
}

} // namespace
