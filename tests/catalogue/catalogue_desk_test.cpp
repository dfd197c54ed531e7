// The rules of the cataloguing window's two desks, without the window: what makes the shown
// record or copy unsaved, the checks that refuse a save and where the cursor goes then, and
// which commands can be used.
#include "catalogue_desk.h"
#include "catalogue_fixture.h"
#include "catalogue_messages.h"
#include "copies_desk.h"
#include "library_builder.h"
#include "session.h"

#include <functional>
#include <memory>

using namespace kodrix;

namespace {

class CatalogueDeskTest : public test::CatalogueTest {
protected:
    using Focus = CatalogueDesk::Focus;

    void SetUp() override {
        CatalogueTest::SetUp();
        ownLibrary();
        session.librarianName = QStringLiteral("Kiss Anna");
        copyDesk = std::make_unique<CopiesDesk>(db, clock, dialogs, session, kBook);
        desk = std::make_unique<CatalogueDesk>(db, clock, dialogs, session, kBook, *copyDesk);
        desk->open();
    }
    // Finds records by title as the librarian types it.
    void findTitle(const QString &text) {
        desk->typeSearch(text);
        desk->find();
    }
    QString shown(const char *column) const {
        return desk->view().fields.value(QString::fromLatin1(column)).toString();
    }

    const QString kBook = QStringLiteral("Könyv");
    Session session;
    std::unique_ptr<CopiesDesk> copyDesk;
    std::unique_ptr<CatalogueDesk> desk;
};

// Each step on one record, and what it leaves: unsaved typing, the save command.
TEST_F(CatalogueDeskTest, TypingMakesTheShownRecordUnsavedUntilItIsSaved) {
    addBook({{"fc", QStringLiteral("Abigél")}});
    const struct {
        const char *step;
        std::function<void()> act;
        bool unsaved;
        bool save;
    } steps[] = {
        {"opened", [] {}, false, false},
        {"typed with no record", [&] { desk->edit("fc", "Cím"); }, false, false},
        {"found", [&] { findTitle("abi"); }, false, true},
        {"saved unchanged", [&] { desk->saveRecord(); }, false, false},
        {"same text again", [&] { desk->edit("fc", "Abigél"); }, false, false},
        {"title typed", [&] { desk->edit("fc", "Abigél II"); }, true, true},
        {"saved", [&] { desk->saveRecord(); }, false, false},
        {"person or body", [&] { desk->setInPerson(true); }, true, true},
        {"saved again", [&] { desk->saveRecord(); }, false, false},
        {"shelf mark computed", [&] { desk->computeShelfMark(); }, true, true},
        {"new record", [&] { desk->newRecord(); }, false, true},
        {"reference appended", [&] { desk->appendReference(); }, true, true},
    };
    dialogs.defaultAnswer = Dialogs::Answer::No;
    for (const auto &s : steps) {
        s.act();
        EXPECT_EQ(desk->hasTypedChanges(), s.unsaved) << s.step;
        EXPECT_EQ(desk->view().commands.save, s.save) << s.step;
    }
    EXPECT_EQ(db.scalar(QStringLiteral("select szemtest from konyv")).toString(),
              QStringLiteral("t"));
    EXPECT_EQ(db.scalar(QStringLiteral("select fc from konyv")).toString(),
              QStringLiteral("Abigél II"));
}

// A save the checks refuse says why, keeps the typing and puts the cursor on the field to mend.
TEST_F(CatalogueDeskTest, ARefusedSaveSaysWhyAndFocusesTheField) {
    const struct {
        const char *price;
        const char *title;
        const char *message; // none when saved
        Focus focus;
    } cases[] = {
        {"12,5,0", "Cím", "Hibás összeg: 12,5,0", Focus::Price},
        {" 1e300 ", "Cím", "Hibás összeg: 1e300", Focus::Price},
        {"100", "", "Főcím megadása kötelező!", Focus::Title},
        {"2490,5", "Cím", nullptr, Focus::None},
    };
    dialogs.defaultAnswer = Dialogs::Answer::No; // each case starts a record of its own
    for (const auto &c : cases) {
        desk->newRecord();
        dialogs.clear();
        desk->edit("ar", QString::fromUtf8(c.price));
        desk->edit("fc", QString::fromUtf8(c.title));
        desk->saveRecord();
        const CatalogueView v = desk->view();
        EXPECT_EQ(dialogs.texts(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList())
            << c.price;
        EXPECT_EQ(v.focus, c.focus) << c.price;
        EXPECT_EQ(desk->hasTypedChanges(), c.message != nullptr) << c.price;
        EXPECT_EQ(v.commands.save, c.message != nullptr) << c.price;
        EXPECT_EQ(v.newRecord, c.message != nullptr) << c.price;
    }
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from konyv")).toInt(), 1);
    EXPECT_EQ(shown("ar"), QStringLiteral("2490,5"));

    // The card of a record with a wrong price is refused likewise.
    desk->edit("ar", QStringLiteral("sok"));
    dialogs.clear();
    EXPECT_FALSE(desk->card());
    EXPECT_EQ(dialogs.texts(), QStringList({"Hibás összeg: sok"}));
    EXPECT_EQ(desk->view().focus, Focus::Price);
}

// Where the cursor goes after a command; the next command forgets it.
TEST_F(CatalogueDeskTest, EachCommandSaysWhereTheCursorGoes) {
    const struct {
        const char *command;
        std::function<void()> act;
        Focus focus;
    } cases[] = {
        {"new record", [&] { desk->newRecord(); }, Focus::ClassMark},
        {"typing", [&] { desk->edit("szerzo", "Peterson"); }, Focus::None},
        {"shelf mark without a title", [&] { desk->computeShelfMark(); }, Focus::Title},
        {"description page entered", [&] { desk->enterPage(CatalogueDesk::Description); },
         Focus::Search},
        {"copies page entered", [&] { desk->enterPage(CatalogueDesk::Copies); }, Focus::None},
    };
    for (const auto &c : cases) {
        c.act();
        EXPECT_EQ(desk->view().focus, c.focus) << c.command;
    }
    EXPECT_EQ(shown("raktj"), QStringLiteral("P485"));
}

// Leaving a record with typed changes asks: "Mégsem" stays, "Nem" leaves, "Igen" saves.
TEST_F(CatalogueDeskTest, LeavingATypedRecordAsksFirst) {
    const struct {
        Dialogs::Answer answer;
        const char *shownTitle;
        const char *storedBinding;
    } cases[] = {
        {Dialogs::Answer::Cancel, "Bábel", ""},
        {Dialogs::Answer::No, "Bagoly", ""},
        {Dialogs::Answer::Yes, "Bagoly", "kötve"},
    };
    addBook({{"fc", QStringLiteral("Bábel")}});
    addBook({{"fc", QStringLiteral("Bagoly")}});
    dialogs.defaultAnswer = Dialogs::Answer::No; // the next search leaves what a case left
    for (const auto &c : cases) {
        findTitle(QStringLiteral("b"));
        ASSERT_EQ(shown("fc"), QStringLiteral("Bábel"));
        desk->edit("kotes", QStringLiteral("kötve"));
        dialogs.clear();
        dialogs.answers = {c.answer};
        desk->next();
        EXPECT_EQ(dialogs.texts(QStringLiteral("ask")), QStringList({msg::kLeaveQuestion}));
        EXPECT_EQ(shown("fc"), QString::fromUtf8(c.shownTitle));
        EXPECT_EQ(db.scalar(QStringLiteral("select kotes from konyv where fc='Bábel'")).toString(),
                  QString::fromUtf8(c.storedBinding));
    }
}

// The copies page: unsaved typing, browsing, the price rule and the locked record deletion.
TEST_F(CatalogueDeskTest, CopiesPageCommandsFollowTheShownCopy) {
    const Record book = addBook({{"fc", QStringLiteral("Tüskevár")}});
    copyDesk->edit("vonalkod", QStringLiteral("V0"));
    EXPECT_FALSE(copyDesk->hasUnsavedCopy()); // no copy shown yet

    copyDesk->showRecord(book);
    EXPECT_TRUE(copyDesk->view().newCopy);
    EXPECT_EQ(copyDesk->view().focus, CopiesDesk::Focus::Barcode);
    EXPECT_EQ(copyDesk->view().fields.value("tulaj").toString(), QStringLiteral("PSAI"));
    copyDesk->edit("lszam", QStringLiteral("1"));
    EXPECT_TRUE(copyDesk->hasUnsavedCopy());
    // The library's own copy needs the record's price.
    copyDesk->saveCopy();
    EXPECT_EQ(dialogs.texts(), QStringList({msg::kNeedsPrice}));
    EXPECT_FALSE(copyDesk->view().commands.save);
    EXPECT_TRUE(copyDesk->hasUnsavedCopy());
    copyDesk->edit("tulaj", QString());
    copyDesk->saveCopy();
    EXPECT_FALSE(copyDesk->hasUnsavedCopy());
    copyDesk->duplicateCopy();
    EXPECT_EQ(copyDesk->view().count, QStringLiteral("2 db"));

    const struct {
        const char *step;
        std::function<void()> act;
        bool previous;
        bool next;
    } browsing[] = {
        {"entered",
         [&] {
             copyDesk->forget();
             copyDesk->showRecord(book);
         },
         false, true},
        {"next", [&] { copyDesk->nextCopy(); }, true, false},
        {"previous", [&] { copyDesk->previousCopy(); }, false, true},
    };
    for (const auto &b : browsing) {
        b.act();
        EXPECT_EQ(copyDesk->view().commands.previous, b.previous) << b.step;
        EXPECT_EQ(copyDesk->view().commands.next, b.next) << b.step;
    }

    const struct {
        const char *code;
        bool unlocked;
    } codes[] = {{"qorbelt", false}, {"Qorbelt ", false}, {"Qorbelt", true}};
    for (const auto &c : codes) {
        copyDesk->typeAccessCode(QString::fromUtf8(c.code));
        copyDesk->unlockRecordDelete();
        EXPECT_EQ(copyDesk->view().commands.deleteRecord, c.unlocked) << c.code;
    }
    EXPECT_TRUE(copyDesk->view().accessCode.isEmpty());
    dialogs.answers = {Dialogs::Answer::No};
    EXPECT_FALSE(copyDesk->deleteRecord());
    EXPECT_FALSE(copyDesk->view().commands.deleteRecord);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from kpld")).toInt(), 2);
}

} // namespace

namespace {

// A copy of a record without index rows is new for the index, but its row is stored: saving it
// changes that row and makes no second record.
TEST_F(CatalogueDeskTest, ACopyWithoutIndexRowsIsSavedAsItself) {
    test::LibraryBuilder(db).book({.title = "Abigél"});
    findTitle("abi");
    desk->copyRecord();
    desk->edit("fc", "Abigél II");
    desk->saveRecord();
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from konyv")).toInt(), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("select max(id) from konyv")).toInt(), 2);
    EXPECT_EQ(entries("kcim", "cim", 2), QStringList{"Abigél II"});
}

} // namespace
