// The inventory book's and the stock audit's rules without their windows: the refused range
// and where the cursor goes, the bound following the criterion, the accession list growing
// below what is typed, and the scan count with the barcodes of no copy apart.
#include "audit_desk.h"
#include "inventory_desk.h"
#include "stock_fixture.h"
#include "stock_messages.h"
#include "test_database.h"

using namespace kodrix;

namespace {

// The fixture builds on test::DbTest, whose db, dialogs and clock every test here passes to its
// desk.
class StockDesksTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        test::LibraryBuilder lib(db);
        // One record priced 1500 Ft with two copies: B1, inventory number 100, and B2, number 101.
        // Only copy 1 carries beszdatum 2024, and the accession test expects exactly that copy.
        lib.book(test::toldi({{"ar", 1500}, {"pnem", "Ft"}}))
            .copy({.key = 1,
                   .barcode = QStringLiteral("B1"),
                   .number = 100,
                   .more = {{"beszdatum", "2024"}}})
            .copy({.key = 2, .barcode = QStringLiteral("B2"), .number = 101});
    }
};

TEST_F(StockDesksTest, InventoryBookRefusesABadRangeAndTheBoundFollowsTheCriterion) {
    using C = InventoryBook::Criterion;
    InventoryDesk desk(db, dialogs, test::scratchDir());
    // Each row gives what is typed, whether the upper-bound field is enabled for the criterion,
    // and the refusal text. An empty value or a non-numeric bound such as "sok" is refused with
    // the same message, while the accession number criterion lists with nothing typed.
    const struct {
        C criterion;
        QString value, upTo;
        bool upToUsed;
        const char *refusal; // empty: listed
    } cases[] = {
        {C::InventoryNumber, "100", "101", true, ""},
        {C::InventoryNumber, "", "101", true, "Hibás leltári szám!"},
        {C::InventoryNumber, "100", "sok", true, "Hibás leltári szám!"},
        {C::AccessionNumber, "", "", false, ""},
        {C::Year, "2024", "", true, ""},
    };
    for (const auto &c : cases) {
        // Cleared per case, so texts() holds only this case's refusal.
        dialogs.clear();
        InventoryInput in;
        in.query.criterion = c.criterion;
        in.query.value = c.value;
        in.query.upTo = c.upTo;
        desk.take(in);
        // Listing raises keysRevision by exactly one and a refusal leaves it alone, so comparing
        // it shows whether the register was listed.
        const int before = desk.view().keysRevision;
        desk.listRegister();
        const InventoryView v = desk.view();
        EXPECT_EQ(v.commands.upTo, c.upToUsed) << c.value.toStdString();
        if (*c.refusal) {
            EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(c.refusal)});
            // A refusal puts the cursor back on the value field.
            EXPECT_EQ(v.focus, InventoryDesk::Focus::Value);
            EXPECT_EQ(v.keysRevision, before);
        } else {
            EXPECT_TRUE(dialogs.shown.isEmpty()) << c.value.toStdString();
            EXPECT_EQ(v.keysRevision, before + 1);
        }
    }
}

TEST_F(StockDesksTest, AccessionListGrowsBelowWhatIsTyped) {
    InventoryDesk desk(db, dialogs, test::scratchDir());
    InventoryInput in;
    in.year = 2024;
    // Two typed lines; after listing the text must keep both in order and add exactly one
    // generated line, for copy 100, below them.
    in.accessionText = QStringLiteral("Gyarapodási jegyzék\nkézzel írt sor");
    desk.take(in);
    desk.listAccessions();
    const QStringList lines = desk.view().accessionText.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(1), QStringLiteral("kézzel írt sor"));
    EXPECT_TRUE(lines.at(2).contains(QStringLiteral("Leltári szám:100")));
    EXPECT_EQ(desk.view().accessionCount, QStringLiteral("Beszerzett dokumentumok száma: 1 db"));
}

TEST_F(StockDesksTest, AuditCountsTheBarcodesOfNoCopyApart) {
    AuditDesk desk(db, dialogs, clock);
    AuditInput in;
    in.librarian = QStringLiteral("mm");
    // Scans run in sequence and each row gives the count text expected after it. A repeated B1
    // raises attention but leaves the count at 1, the unknown X9 is counted apart in parentheses,
    // and B2 brings the known count to 2.
    const struct {
        const char *barcode;
        const char *count;
        bool attention;
    } scans[] = {
        {"B1", "1", false},
        {"B1", "1", true}, // a repeat is not counted
        {"X9", "1 (ismeretlen: 1)", true},
        {"B2", "2 (ismeretlen: 1)", false},
        {"", "2 (ismeretlen: 1)", false}, // nothing typed: no change
    };
    for (const auto &s : scans) {
        in.barcode = QString::fromUtf8(s.barcode);
        desk.take(in);
        desk.saveScan();
        const AuditView v = desk.view();
        EXPECT_EQ(v.scannedCount, QString::fromUtf8(s.count)) << s.barcode;
        // Every save, even of an empty field, clears the barcode and returns the cursor to it.
        EXPECT_TRUE(v.typed.barcode.isEmpty()) << s.barcode;
        EXPECT_EQ(v.focus, AuditDesk::Focus::Barcode) << s.barcode;
        // Attention is left unchecked for the empty scan.
        if (*s.barcode) EXPECT_EQ(v.attention, s.attention) << s.barcode;
    }
    // A window opened later reads the same count from the scans.
    AuditDesk later(db, dialogs, clock);
    // `in` still holds the librarian "mm" and the empty barcode from the last scan.
    later.take(in);
    later.showPage(true);
    EXPECT_EQ(later.view().scannedCount, QStringLiteral("2 (ismeretlen: 1)"));

    // The queued Yes answers startNewAudit's question, after which the stored scans no longer
    // count and the text drops to "0".
    dialogs.answers = {Dialogs::Answer::Yes};
    later.startNewAudit();
    EXPECT_EQ(later.view().scannedCount, QStringLiteral("0"));
}

} // namespace
