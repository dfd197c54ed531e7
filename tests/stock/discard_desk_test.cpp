// The discard-list window's rules without the window: which commands can be used, where the
// cursor goes after each command, and what the copy panel and the status line show.
#include "discard_desk.h"
#include "stock_fixture.h"
#include "test_database.h"

#include <functional>
#include <optional>

using namespace kodrix;

namespace {

using Focus = DiscardDesk::Focus;

// Each case calls reset, so only its own steps shape the desk. SetUp's records and copies stay for
// the whole test, while reset wipes discard items and copy statuses.
class DiscardDeskTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Record 1's price of 1500.5 in Ft is what the copy panel later shows as "1500,5" and the
        // value total as "1500,5 Ft".
        test::addToldi(db, {{"ar", 1500.5}, {"pnem", "Ft"}});
        test::addOpium(db);
        test::addCopy(db, 1, 1, {{"lszam", 100}, {"kat", "Ifjúsági"}});
        // Copies 3 and 4 share inventory number 200 and differ only by letter, so a search for 200
        // gives two hits and turns next on.
        test::addCopy(db, 3, 2, {{"lszam", 200}, {"lbetu", "K"}});
        test::addCopy(db, 4, 2, {{"lszam", 200}, {"lbetu", "Z"}});
        // Building the desk here as well means the first case of each test starts on a freshly
        // opened window too.
        reset();
    }

    // A window just opened on no discard list.
    void reset() {
        // The loops reuse one database, so earlier cases' list items and discard runs must be
        // undone before the next case starts.
        db.exec(QStringLiteral("delete from selejtj"));
        db.exec(QStringLiteral("update kpld set statusz=null"));
        dialogs.clear();
        // emplace destroys any earlier desk and constructs a new one on the same database,
        // dialogs, clock and scratch directory.
        desk.emplace(db, dialogs, clock, test::scratchDir());
        // The input starts from defaults with a document type and a reason typed. The reasonChosen
        // cases overwrite the reason.
        typed = DiscardInput{};
        typed.documentType = QStringLiteral("Könyv");
        typed.item.reason = QStringLiteral("Elavulás");
    }

    // Runs a command on what is typed, as the window does, and takes back what it filled in.
    void run(void (DiscardDesk::*command)()) {
        // take must come before the command so it sees the current fields. Afterwards the fields
        // the desk filled in are copied back, so the next run sends them again as the window
        // would.
        desk->take(typed);
        ((*desk).*command)();
        const DiscardView v = desk->view();
        typed.listNumber = v.listNumber;
        typed.inventoryNumber = v.inventoryNumber;
        typed.item.pieces = v.pieces;
        typed.item.category = v.category;
    }
    void list(const QString &number) {
        typed.listNumber = number;
        run(&DiscardDesk::listItems);
    }
    void find(const QString &number) {
        typed.inventoryNumber = number;
        run(&DiscardDesk::findCopy);
    }
    // Lists 2024/01 and puts the copy of inventory number 100 on it.
    void listWithOneItem() {
        list("2024/01");
        find("100");
        run(&DiscardDesk::addItem);
    }
    // The names of the commands that can be used, as one line.
    std::string enabled() const {
        // The names follow this array's order, not the desk's, so the expected strings in the
        // cases must list them in this order.
        const DiscardDesk::Commands c = desk->view().commands;
        const std::pair<bool, const char *> all[] = {{c.find, "find"},
                                                     {c.next, "next"},
                                                     {c.add, "add"},
                                                     {c.discard, "discard"},
                                                     {c.closeList, "closeList"},
                                                     {c.deleteItem, "deleteItem"},
                                                     {c.saveCorrections, "saveCorrections"},
                                                     {c.deleteList, "deleteList"},
                                                     {c.print, "print"},
                                                     {c.saveFile, "saveFile"},
                                                     {c.editItems, "editItems"}};
        std::string out;
        // A space goes only before the second and later names. The result has no leading or
        // trailing space and is empty when nothing is on.
        for (const auto &[on, name] : all)
            if (on) out += (out.empty() ? "" : " ") + std::string(name);
        return out;
    }

    // It is held in an optional so reset can construct a fresh desk in place with emplace.
    std::optional<DiscardDesk> desk;
    DiscardInput typed;
};

// Each case compares the full set of enabled commands, so a command wrongly turned on fails just
// as a missing one does.
TEST_F(DiscardDeskTest, CommandsFollowTheListedListAndTheCopyShown) {
    const struct {
        const char *name;
        std::function<void()> steps;
        const char *enabled;
    } cases[] = {
        {"nothing listed", [] {}, "find closeList deleteItem saveCorrections saveFile"},
        {"a new list", [&] { list("2024/01"); },
         "find discard closeList deleteItem saveCorrections deleteList saveFile editItems"},
        {"two copies found",
         [&] {
             list("2024/01");
             find("200");
         },
         "find next add discard closeList deleteItem saveCorrections deleteList saveFile "
         "editItems"},
        {"the copy added", [&] { listWithOneItem(); },
         "find discard closeList deleteItem saveCorrections deleteList print saveFile editItems"},
        {"another number typed",
         [&] {
             // Only take runs here, with no command. A typed list number that differs from the
             // listed one leaves just print and saveFile on.
             listWithOneItem();
             typed.listNumber = QStringLiteral("2024/02");
             desk->take(typed);
         },
         "print saveFile"},
        {"discarded",
         [&] {
             listWithOneItem();
             run(&DiscardDesk::discardCopies);
         },
         "find closeList deleteItem saveCorrections deleteList print saveFile editItems"},
        {"closed",
         [&] {
             listWithOneItem();
             // The queued Yes confirms closing. After it, the closed list allows only print and
             // saveFile.
             dialogs.answers = {Dialogs::Answer::Yes};
             run(&DiscardDesk::closeList);
         },
         "print saveFile"},
        {"hits of the discarded stock",
         [&] {
             // The discarded-stock hits replace the list's rows in the grid. Compared with the
             // list before, deleteItem, saveCorrections, print, saveFile and editItems go off.
             listWithOneItem();
             typed.searchValue = QStringLiteral("100");
             run(&DiscardDesk::searchDiscarded);
         },
         "find discard closeList deleteList"},
    };
    for (const auto &c : cases) {
        reset();
        c.steps();
        EXPECT_EQ(enabled(), c.enabled) << c.name;
    }
}

// Each case checks the focus and the first "message" text. value(0) gives an empty QString when no
// message was shown, which matches the empty expected text.
TEST_F(DiscardDeskTest, EachCommandSendsTheCursorOn) {
    const struct {
        const char *name;
        std::function<void()> steps;
        Focus focus;
        const char *message;
    } cases[] = {
        {"a list without a number", [&] { list(QString()); }, Focus::ListNumber,
         "Adja meg a jegyzékszámot!"},
        {"a list listed", [&] { list("2024/01"); }, Focus::InventoryNumber, ""},
        {"a search before a list", [&] { find("100"); }, Focus::ListNumber,
         "Adja meg a jegyzékszámot!"},
        {"a number without a copy",
         [&] {
             list("2024/01");
             find("555");
         },
         Focus::InventoryNumber, "Nincs ilyen leltári számú dokumentum"},
        {"a copy found",
         [&] {
             list("2024/01");
             find("100");
         },
         Focus::AddButton, ""},
        {"the next copy",
         [&] {
             list("2024/01");
             find("200");
             run(&DiscardDesk::nextCopy);
         },
         Focus::None, ""},
        {"a surplus copy",
         [&] {
             // reasonChosen runs here with no list listed. The surplus reason moves the focus to
             // Box, while a worn copy leaves the focus at None.
             typed.item.reason = QStringLiteral("Fölös példány");
             run(&DiscardDesk::reasonChosen);
         },
         Focus::Box, ""},
        {"a worn copy",
         [&] {
             typed.item.reason = QStringLiteral("Elhasználódás");
             run(&DiscardDesk::reasonChosen);
         },
         Focus::None, ""},
        {"pieces refused",
         [&] {
             list("2024/01");
             find("100");
             // A count of 0 is refused with the pieces message, and the focus goes back to the
             // pieces field.
             typed.item.pieces = QStringLiteral("0");
             run(&DiscardDesk::addItem);
         },
         Focus::Pieces, "A darabszám csak 0-nál nagyobb egész szám lehet!"},
        {"an item added", [&] { listWithOneItem(); }, Focus::InventoryNumber, ""},
        {"the list deleted",
         [&] {
             listWithOneItem();
             // The Yes confirms the deletion of the whole list, and the cursor returns to the list
             // number.
             dialogs.answers = {Dialogs::Answer::Yes};
             run(&DiscardDesk::deleteList);
         },
         Focus::ListNumber, ""},
    };
    for (const auto &c : cases) {
        reset();
        c.steps();
        EXPECT_EQ(desk->view().focus, c.focus) << c.name;
        EXPECT_EQ(dialogs.texts(QStringLiteral("message")).value(0), QString::fromUtf8(c.message))
            << c.name;
    }
}

// One session in order: the advice status, the panel after a find, the totals after an add, a
// barcode search, the discard count, and a find refused because another list number is typed.
TEST_F(DiscardDeskTest, ShowsTheCopyFoundTheTotalsAndTheStatus) {
    EXPECT_EQ(desk->view().status, DiscardDesk::kAdvice);
    list("2024/01");
    // Pieces are emptied before the find, so the "1" checked below comes from the desk and not
    // from earlier input.
    typed.item.pieces.clear();
    find("100");
    DiscardView v = desk->view();
    EXPECT_EQ(v.status, QString());
    EXPECT_EQ(v.copy.fc, QStringLiteral("Toldi"));
    EXPECT_EQ(v.copy.ar, QStringLiteral("1500,5"));
    EXPECT_EQ(v.copy.kpld, QStringLiteral("1"));
    EXPECT_EQ(v.pieces, QStringLiteral("1"));
    // The copy's stored category Ifjúsági is shown as the code "i".
    EXPECT_EQ(v.category, QStringLiteral("i"));

    run(&DiscardDesk::addItem);
    v = desk->view();
    EXPECT_EQ(v.piecesTotal, QStringLiteral("1 db"));
    EXPECT_EQ(v.valueTotal, QStringLiteral("1500,5 Ft"));
    EXPECT_EQ(v.lastNumber, QStringLiteral("2024/01"));
    EXPECT_EQ(v.currentRow, 0);

    // With the number field emptied, the copy found fills it in.
    typed.inventoryNumber.clear();
    typed.barcode = QStringLiteral("nincs");
    run(&DiscardDesk::findCopy);
    // A barcode that matches no copy empties the copy panel.
    EXPECT_EQ(desk->view().copy.fc, QString());
    // Copy 9 is inserted directly with barcode V9 and number 300. Because the number field was
    // emptied, the barcode search writes 300 back into it.
    test::insertRow(db, QStringLiteral("kpld"),
                    {{"sorszam", 9}, {"id", 2}, {"lszam", 300}, {"vonalkod", "V9"}});
    typed.barcode = QStringLiteral("V9");
    run(&DiscardDesk::findCopy);
    EXPECT_EQ(desk->view().inventoryNumber, QStringLiteral("300"));

    run(&DiscardDesk::discardCopies);
    // The status line reports how many copies the discard run marked, here the one item on the
    // list.
    EXPECT_EQ(desk->view().status, QStringLiteral("Selejtezett példányok: 1 db"));

    // A command that cannot be used does nothing: the number typed names another list.
    typed.listNumber = QStringLiteral("2024/02");
    typed.inventoryNumber = QStringLiteral("555");
    dialogs.clear();
    // run still calls take, so the desk sees list number 2024/02 and treats findCopy as unusable.
    // No dialog appears and the panel keeps copy 9 from the barcode search.
    run(&DiscardDesk::findCopy);
    EXPECT_TRUE(dialogs.texts().isEmpty());
    EXPECT_EQ(desk->view().copy.kpld, QStringLiteral("9"));
}

} // namespace
