// Discard lists: building a numbered list from found copies, totals, the four orders,
// corrections, the discard run and closing, the search in the discarded stock, the text file
// and the printout read back from PDF.
#include "discard_list.h"
#include "pdf_text.h"
#include "stock_fixture.h"
#include "stock_messages.h"
#include "test_database.h"
#include "text_file.h"

#include <QDir>
#include <QFile>

using namespace kodrix;

namespace {

using Order = DiscardList::Order;
using Criterion = DiscardList::Criterion;

// The records are Toldi with shelf mark A 12 and price 1500.5 Ft, a second record priced 0, and a
// film. Copies 1 and 2 belong to record 1, copies 3 and 4 share number 200 on record 2, and copy 5
// of the film also has number 100. Each record gets one kszerzo and one kcim row, which the
// discard run removes once the record has no copy left in stock.
class DiscardListTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        test::addToldi(db, {{"raktj", "A 12"}, {"ar", 1500.5}, {"pnem", "Ft"}});
        test::addOpium(db, {{"ar", 0}});
        test::addFilm(db);
        test::addCopy(db, 1, 1,
                      {{"lszam", 100},
                       {"lhely", "Gyerek"},
                       {"kotszam", "1"},
                       {"kat", "Ifjúsági"},
                       {"vonalkod", "B100"}});
        test::addCopy(db, 2, 1, {{"lszam", 101}, {"lszam2", 2}, {"kat", "Helyismeret"}});
        test::addCopy(db, 3, 2, {{"lszam", 200}, {"lbetu", "K"}});
        test::addCopy(db, 4, 2, {{"lszam", 200}, {"lbetu", "Z"}});
        // Copy 5 repeats number 100 under another record. A book search for 100 still returns one
        // hit, so the search is limited to the document type.
        test::addCopy(db, 5, 3, {{"lszam", 100}});
        for (int r = 1; r <= 3; ++r) {
            test::insertRow(db, QStringLiteral("kszerzo"),
                            {{"sorszam", r}, {"id", r}, {"szerzo", "x"}});
            test::insertRow(db, QStringLiteral("kcim"), {{"sorszam", r}, {"id", r}, {"cim", "x"}});
        }
    }

    // Finds a book by inventory number and puts it on the listed list.
    bool addBook(const QString &number, const QString &reason = QStringLiteral("Elavulás")) {
        // find returns -1 when the search is refused and 0 when nothing is found, so any result
        // below 1 means no copy to add.
        if (list.find(QStringLiteral("Könyv"), number, QString()) <= 0) return false;
        DiscardItemInput input;
        input.reason = reason;
        // The item's category comes from the shown copy's kat field.
        input.category = list.shownCopy()->kat;
        return list.add(input);
    }
    // The selejtj row is written directly, bypassing DiscardList, so a test can place items on any
    // list with any columns. fields is a copy, so the inserted keys never reach the caller's map.
    void addItem(int id, const QString &jegyzek, const QString &sorszam, QVariantMap fields) {
        fields.insert("id", id);
        fields.insert("jegyzek", jegyzek);
        fields.insert("sorszam", sorszam);
        test::insertRow(db, QStringLiteral("selejtj"), fields);
    }
    // Reads one column of every editor row as text, in the order the last listing or search left
    // them.
    QStringList column(const char *name) const {
        QStringList out;
        for (int r = 0; r < list.editor().rowCount(); ++r)
            out.append(list.editor().value(r, QLatin1String(name)).toString());
        return out;
    }
    db::Row copy(int key) {
        // The result of selectFirst is dereferenced without a check, so the key must name an
        // existing copy.
        return *db.selectFirst(QStringLiteral("select * from kpld where sorszam=:k"), {{"k", key}});
    }
    qint64 count(const QString &sql, const db::Params &p = {}) {
        return db.scalar(sql, p).toLongLong();
    }

    DiscardList list{db, dialogs};
};

TEST_F(DiscardListTest, BuildsANumberedListFromFoundCopies) {
    // A number made only of spaces is refused like an empty one. find with no list listed returns
    // -1 and shows the same message.
    EXPECT_FALSE(list.list(QStringLiteral("  "), Order::Number));
    EXPECT_EQ(dialogs.texts(), QStringList{"Adja meg a jegyzékszámot!"});
    dialogs.clear();
    EXPECT_EQ(list.find(QStringLiteral("Könyv"), QStringLiteral("100"), QString()), -1);
    EXPECT_EQ(dialogs.texts(), QStringList{"Adja meg a jegyzékszámot!"});
    dialogs.clear();

    // Item numbers are whole numbers held as text: after "9" comes 10, not a second "10".
    addItem(7, QStringLiteral("régi"), QStringLiteral("1"), {});
    addItem(8, QStringLiteral("2024/01"), QStringLiteral("9"), {{"lszam", 999}});
    ASSERT_TRUE(list.list(QStringLiteral("2024/01"), Order::Number));
    EXPECT_FALSE(list.isClosed());
    ASSERT_TRUE(addBook(QStringLiteral("100")));
    ASSERT_TRUE(addBook(QStringLiteral("200")));
    EXPECT_EQ(list.lastListNumber(), QStringLiteral("2024/01"));
    // A found copy goes on the list once; the next search allows the next one.
    EXPECT_FALSE(list.canAdd());
    EXPECT_EQ(column("sorszam"), QStringList({"9", "10", "11"}));

    // The first item added gets id 9, one above the highest existing id 8.
    const db::Row first = *db.selectFirst(QStringLiteral("select * from selejtj where id=9"));
    const struct {
        const char *column;
        QVariant value;
    } expected[] = {{"jegyzek", "2024/01"},
                    {"doktipus", "Könyv"},
                    {"lszam", 100},
                    {"kpld", 1},
                    {"szerzo", "Arany János"},
                    {"cim", "Toldi"},
                    {"db", 1},
                    {"ar", 1500.5},
                    {"pnem", "Ft"},
                    {"szakj", "894"},
                    {"raktj", "A 12"},
                    {"lhely", "Gyerek"},
                    {"kotszam", "1"},
                    {"torles", "Elavulás"},
                    {"kat", "i"}};
    // The item takes the author, title, price, currency, class, shelf mark, location and volume
    // from the record and the copy. The category Ifjúsági is stored as "i".
    for (const auto &e : expected)
        EXPECT_EQ(first.value(QLatin1String(e.column)).toString(), e.value.toString()) << e.column;
    // Copy 1 has no second number part and no letter, so these stay null. A null lezart marks an
    // open list.
    EXPECT_TRUE(first.isNull("lszam2"));
    EXPECT_TRUE(first.isNull("lbetu"));
    EXPECT_TRUE(first.isNull("lezart"));
    EXPECT_EQ(
        db.selectFirst(QStringLiteral("select lbetu from selejtj where id=10"))->text("lbetu"),
        QStringLiteral("K"));

    // A copy already on a list is reported with its list at the search and when added, and
    // still added.
    dialogs.clear();
    // Numbering is per list, so on the empty list 2024/02 the re-added copy 1 becomes item 1. The
    // warning about the earlier list appears once at the search and once at the add, worded
    // slightly differently.
    ASSERT_TRUE(list.list(QStringLiteral("2024/02"), Order::Number));
    EXPECT_EQ(list.editor().rowCount(), 0);
    ASSERT_TRUE(addBook(QStringLiteral("100")));
    EXPECT_EQ(dialogs.texts(),
              QStringList({"Ilyen leltári számú dokumentum már selejtezésre került!\n"
                           "Jegyzékszám: 2024/01",
                           "Ilyen leltári számú dokumentum már selejtezésre került! "
                           "Jegyzékszám: 2024/01"}));
    EXPECT_EQ(column("sorszam"), QStringList{"1"});

    // The pieces must be a whole number above 0.
    for (const char *pieces : {"", "két", "0"}) {
        dialogs.clear();
        ASSERT_EQ(list.find(QStringLiteral("Könyv"), QStringLiteral("101"), QString()), 1);
        DiscardItemInput input;
        input.pieces = QString::fromUtf8(pieces);
        EXPECT_FALSE(list.add(input)) << pieces;
        EXPECT_TRUE(dialogs.texts().contains(msg::kBadPieces)) << pieces;
    }
    EXPECT_EQ(list.editor().rowCount(), 1);
}

TEST_F(DiscardListTest, ASearchWithoutHitLeavesNothingToAdd) {
    ASSERT_TRUE(list.list(QStringLiteral("L1"), Order::Number));
    // A barcode alone, with no inventory number, finds copy 1.
    ASSERT_EQ(list.find(QStringLiteral("Könyv"), QString(), QStringLiteral("B100")), 1);
    EXPECT_EQ(list.shownCopy()->copyKey, 1);
    EXPECT_TRUE(list.canAdd());

    // The misses are an unknown number, a number with a letter, a number that exists only under
    // the other type, and an unknown barcode, which gets its own message.
    const struct {
        const char *type, *number, *barcode, *message;
    } misses[] = {{"Könyv", "555", "", "Nincs ilyen leltári számú dokumentum"},
                  {"Könyv", "12a", "", "Nincs ilyen leltári számú dokumentum"},
                  {"AV", "101", "", "Nincs ilyen leltári számú dokumentum"},
                  {"Könyv", "", "NINCS", "Nincs ilyen vonalkódú dokumentum"}};
    for (const auto &m : misses) {
        // Each miss starts after a successful find, to show that a failed search also clears the
        // copy shown before.
        ASSERT_EQ(list.find(QStringLiteral("Könyv"), QStringLiteral("100"), QString()), 1);
        dialogs.clear();
        EXPECT_EQ(list.find(QString::fromUtf8(m.type), QString::fromUtf8(m.number),
                            QString::fromUtf8(m.barcode)),
                  0);
        EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(m.message)}) << m.number;
        EXPECT_EQ(list.shownCopy(), nullptr);
        EXPECT_FALSE(list.canAdd());
    }
    dialogs.clear();
    // With no copy shown, add is refused and writes nothing to selejtj.
    EXPECT_FALSE(list.add({}));
    EXPECT_EQ(dialogs.texts(), QStringList{"Adja meg a Selejtjegyzék számát!"});
    EXPECT_EQ(count(QStringLiteral("select count(*) from selejtj")), 0);
}

TEST_F(DiscardListTest, NextCopyOfTheSameNumberIsTheOneAdded) {
    ASSERT_TRUE(list.list(QStringLiteral("L1"), Order::Number));
    // Copies 3 and 4 are found in letter order, K first. nextCopy moves to Z and returns false at
    // the end, leaving Z shown, so add takes copy 4.
    ASSERT_EQ(list.find(QStringLiteral("Könyv"), QStringLiteral("200"), QString()), 2);
    EXPECT_EQ(list.shownCopy()->lbetu, QStringLiteral("K"));
    ASSERT_TRUE(list.hasNextCopy());
    ASSERT_TRUE(list.nextCopy());
    EXPECT_EQ(list.shownCopy()->lbetu, QStringLiteral("Z"));
    EXPECT_FALSE(list.hasNextCopy());
    EXPECT_FALSE(list.nextCopy());
    ASSERT_TRUE(list.add({}));
    EXPECT_EQ(column("lbetu"), QStringList{"Z"});
    EXPECT_EQ(db.scalar(QStringLiteral("select kpld from selejtj")).toLongLong(), 4);
}

TEST_F(DiscardListTest, TotalsCountPiecesAndValue) {
    ASSERT_TRUE(list.list(QStringLiteral("L1"), Order::Number));
    // On an empty list the totals read "0 db" and "0 Ft".
    DiscardList::Totals t = list.totals();
    EXPECT_EQ(DiscardList::piecesText(t.pieces), QStringLiteral("0 db"));
    EXPECT_EQ(DiscardList::valueText(t.value), QStringLiteral("0 Ft"));

    addItem(1, QStringLiteral("L1"), QStringLiteral("1"), {{"db", 2}, {"ar", 1500.5}});
    addItem(2, QStringLiteral("L1"), QStringLiteral("2"), {{"db", 1}});
    addItem(3, QStringLiteral("L1"), QStringLiteral("3"), {{"db", 3}, {"ar", 999.5}});
    addItem(4, QStringLiteral("L2"), QStringLiteral("1"), {{"db", 9}, {"ar", 9}});
    t = list.totals();
    EXPECT_EQ(DiscardList::piecesText(t.pieces), QStringLiteral("6 db"));
    // Only list L1 counts. Pieces are 2+1+3 = 6, and the value is the plain sum of the prices,
    // 1500.5+999.5 = 2500. The item with no price adds nothing, and db does not multiply the
    // price.
    EXPECT_EQ(DiscardList::valueText(t.value), QStringLiteral("2500 Ft"));
    // Whole values print without decimals, fractions print with a decimal comma, and a negative
    // value prints as 0.
    EXPECT_EQ(DiscardList::valueText(1234.5), QStringLiteral("1234,5 Ft"));
    EXPECT_EQ(DiscardList::valueText(-5), QStringLiteral("0 Ft"));

    ASSERT_TRUE(list.list(QStringLiteral("L1"), Order::Number));
    // Row 0 is item 1 with 2 pieces, so 1+3 = 4 pieces remain.
    ASSERT_TRUE(list.removeItem(0));
    EXPECT_EQ(list.totals().pieces, 4);
    // With the No answer the list stays. The later call is confirmed by the default answer and
    // deletes only L1's rows, leaving L2's single row.
    dialogs.answers = {Dialogs::Answer::No};
    EXPECT_FALSE(list.removeList());
    EXPECT_EQ(dialogs.texts(),
              QStringList{"A teljes jegyzék törlésre kerül! Biztosan törölni kívánja?"});
    EXPECT_EQ(list.editor().rowCount(), 2);
    ASSERT_TRUE(list.removeList());
    EXPECT_EQ(list.editor().rowCount(), 0);
    EXPECT_EQ(list.totals().pieces, 0);
    EXPECT_EQ(DiscardList::valueText(list.totals().value), QStringLiteral("0 Ft"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from selejtj")), 1);
}

TEST_F(DiscardListTest, ListsInFourOrders) {
    addItem(1, QStringLiteral("L"), QStringLiteral("10"),
            {{"lbetu", "A"}, {"lszam", 5}, {"szerzo", "Csaba"}, {"cim", "Zárt ajtó"}});
    addItem(2, QStringLiteral("L"), QStringLiteral("2"),
            {{"lszam", 1}, {"szerzo", "Cukor"}, {"cim", "Őszi"}});
    addItem(3, QStringLiteral("L"), QStringLiteral("1"),
            {{"lbetu", "B"}, {"lszam", 3}, {"szerzo", "Ábel"}, {"cim", "Ablak"}});
    addItem(4, QStringLiteral("L"), QStringLiteral("3"),
            {{"lbetu", "B"}, {"lszam", 2}, {"szerzo", "Zöld"}, {"cim", "Ökör"}});
    addItem(5, QStringLiteral("M"), QStringLiteral("1"), {{"szerzo", "Más lista"}});
    const struct {
        Order order;
        QStringList ids;
    } cases[] = {{Order::InventoryNumber, {"4", "3", "1", "2"}},
                 {Order::Author, {"3", "2", "1", "4"}},
                 {Order::Title, {"3", "4", "2", "1"}},
                 {Order::Number, {"3", "2", "4", "1"}}};
    for (const auto &c : cases) {
        ASSERT_TRUE(list.list(QStringLiteral("L"), c.order));
        EXPECT_EQ(column("id"), c.ids) << int(c.order);
    }
}

TEST_F(DiscardListTest, CorrectionsAreStoredTogetherOrNotAtAll) {
    addItem(1, QStringLiteral("L"), QStringLiteral("1"), {{"db", 1}, {"ar", 100}});
    addItem(2, QStringLiteral("L"), QStringLiteral("2"), {{"db", 1}, {"ar", 200}});
    ASSERT_TRUE(list.list(QStringLiteral("L"), Order::Number));
    list.editor().setValue(0, QStringLiteral("db"), QStringLiteral("3"));
    list.editor().setValue(1, QStringLiteral("ar"), QStringLiteral("sok"));
    // The price "sok" is not a number, so the save throws and no change is stored, not even the
    // valid 3 pieces on row 0.
    EXPECT_THROW(list.saveCorrections(), db::DbError);
    EXPECT_EQ(count(QStringLiteral("select sum(db) from selejtj")), 2);

    // The editor keeps row 0's 3 pieces after the failed save. With a price of "250,5", the totals
    // become 3+1 = 4 pieces and 100+250.5 = 350.5 Ft.
    list.editor().setValue(1, QStringLiteral("ar"), QStringLiteral("250,5"));
    list.editor().setValue(1, QStringLiteral("torles"), QStringLiteral("Vis major"));
    list.saveCorrections();
    EXPECT_EQ(list.totals().pieces, 4);
    EXPECT_EQ(DiscardList::valueText(list.totals().value), QStringLiteral("350,5 Ft"));
    // Row 0 never got a reason, so it reads empty.
    EXPECT_EQ(column("torles"), QStringList({"", "Vis major"}));
}

TEST_F(DiscardListTest, DiscardRunTakesEveryItemOfALongList) {
    // 150 records with one copy each, and record 1 with a second copy that stays in stock.
    db::Transaction setup(db);
    for (int i = 0; i < 150; ++i) {
        const int rec = 100 + i;
        test::addRecord(db, rec, {{"fc", QStringLiteral("Cím %1").arg(i)}});
        test::addCopy(db, 1000 + i, rec, {{"lszam", 5000 + i}, {"megj", "régi megjegyzés"}});
        test::insertRow(db, QStringLiteral("kszerzo"),
                        {{"sorszam", 100 + i}, {"id", rec}, {"szerzo", "x"}});
        test::insertRow(db, QStringLiteral("kcim"),
                        {{"sorszam", 100 + i}, {"id", rec}, {"cim", "x"}});
        addItem(100 + i, QStringLiteral("NAGY"), QString::number(i + 1),
                {{"kpld", 1000 + i}, {"lszam", 5000 + i}, {"doktipus", "Könyv"}});
    }
    addItem(300, QStringLiteral("NAGY"), QStringLiteral("151"),
            {{"kpld", 1}, {"lszam", 100}, {"doktipus", "Könyv"}});
    // Without a link the inventory number finds the copy within the item's type; two copies
    // of the number leave both alone; a link to no copy finds nothing.
    addItem(301, QStringLiteral("NAGY"), QStringLiteral("152"),
            {{"lszam", 100}, {"doktipus", "AV"}});
    addItem(302, QStringLiteral("NAGY"), QStringLiteral("153"),
            {{"lszam", 200}, {"lbetu", "1"}, {"doktipus", "Könyv"}});
    addItem(303, QStringLiteral("NAGY"), QStringLiteral("154"),
            {{"kpld", 999}, {"lszam", 77}, {"doktipus", "Könyv"}});
    setup.commit();

    ASSERT_TRUE(list.list(QStringLiteral("NAGY"), Order::Number));
    DiscardRun::Result r = list.discard();
    // The 150 batch items plus items 300 and 301 make 152. Items 302 and 303 are reported with the
    // letter and number they hold.
    EXPECT_EQ(r.marked, 152);
    EXPECT_EQ(r.problems, QStringList({"153. tétel (leltári szám: 1 200): több példány felel meg",
                                       "154. tétel (leltári szám: 77): nincs ilyen példány"}));
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().startsWith(
        QStringLiteral("A következő tételek példánya nem változott:\n153. tétel")));

    // Each marked copy also gets the list number written over its old note.
    EXPECT_EQ(count(QStringLiteral("select count(*) from kpld where statusz='Selejtezve' and "
                                   "megj='Selejtjegyzék: NAGY'")),
              152);
    // 1000 and 1149 are the first and last copies of the batch. Copy 1 is marked through its link
    // and copy 5 through its number.
    for (int key : {1000, 1149, 1, 5})
        EXPECT_EQ(copy(key).text("statusz"), QStringLiteral("Selejtezve")) << key;
    for (int key : {2, 3, 4})
        EXPECT_TRUE(copy(key).isNull("statusz")) << key;
    // Records with no copy left in stock lose their index entries; record 1 keeps its copy 2.
    EXPECT_EQ(count(QStringLiteral("select count(*) from kszerzo where id>=100")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from kcim where id>=100")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from kszerzo where id in (1,2)")), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from kcim where id=3")), 0);

    // Running again changes nothing more and reports the same items.
    dialogs.clear();
    // A second run reports the same 152 and the same two problems, while the count of discarded
    // copies stays 152.
    r = list.discard();
    EXPECT_EQ(r.marked, 152);
    EXPECT_EQ(r.problems.size(), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from kpld where statusz='Selejtezve'")), 152);
}

TEST_F(DiscardListTest, ALentCopyGoesOnAListOnlyWhenConfirmedAndTheRunLeavesIt) {
    // The loan of barcode B100 puts copy 1 on loan to reader 7.
    test::LibraryBuilder(db)
        .reader({.id = 7, .name = QStringLiteral("Kovács Éva")})
        .loan({.id = 1, .reader = 7, .barcode = QStringLiteral("B100")});
    ASSERT_TRUE(list.list(QStringLiteral("L1"), Order::Number));
    const QString question =
        QStringLiteral("A példány ki van kölcsönözve: Kovács Éva. Mégis felveszi?");
    // Refusing the question leaves nothing added. The question names the borrower.
    dialogs.answers = {Dialogs::Answer::No};
    EXPECT_FALSE(addBook(QStringLiteral("100")));
    EXPECT_EQ(dialogs.texts("ask"), QStringList{question});
    EXPECT_EQ(count(QStringLiteral("select count(*) from selejtj")), 0);

    dialogs.clear();
    dialogs.answers = {Dialogs::Answer::Yes};
    ASSERT_TRUE(addBook(QStringLiteral("100")));
    EXPECT_EQ(dialogs.texts("ask"), QStringList{question});
    dialogs.clear();
    ASSERT_TRUE(addBook(QStringLiteral("200"))); // in the library: no question
    EXPECT_TRUE(dialogs.texts("ask").isEmpty());

    dialogs.clear();
    // The run marks only copy 3. Item 1 is reported as on loan and copy 1 keeps a null status.
    const DiscardRun::Result r = list.discard();
    EXPECT_EQ(r.marked, 1);
    EXPECT_EQ(r.problems,
              QStringList{"1. tétel (leltári szám: 100): a példány ki van kölcsönözve"});
    EXPECT_TRUE(copy(1).isNull("statusz"));
    EXPECT_EQ(copy(3).text("statusz"), QStringLiteral("Selejtezve"));
}

TEST_F(DiscardListTest, ClosingAsksWhileACopyIsInStockAndThenLocksTheList) {
    ASSERT_TRUE(list.list(QStringLiteral("Z1"), Order::Number));
    ASSERT_TRUE(addBook(QStringLiteral("100")));
    ASSERT_TRUE(addBook(QStringLiteral("101")));

    // With No, closing stores nothing. The question lists each item whose copy is still in stock,
    // showing copy 2's number with its second part as 101/2.
    dialogs.answers = {Dialogs::Answer::No};
    EXPECT_FALSE(list.close());
    ASSERT_EQ(dialogs.texts("ask").size(), 1);
    EXPECT_EQ(dialogs.texts("ask").first(),
              QStringLiteral("A jegyzék 2 tételének példánya még nincs selejtezve:\n"
                             "1. tétel (leltári szám: 100): a példány még nincs selejtezve\n"
                             "2. tétel (leltári szám: 101/2): a példány még nincs selejtezve\n"
                             "Lezárás után a jegyzék nem módosítható. Biztosan lezárja?"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from selejtj where lezart='i'")), 0);
    EXPECT_FALSE(list.isClosed());

    // Once both copies are discarded, close asks nothing and sets lezart on both rows.
    list.discard();
    dialogs.clear();
    EXPECT_TRUE(list.close());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(count(QStringLiteral("select count(*) from selejtj where lezart='i'")), 2);

    // Listed again, the closed list refuses every change.
    ASSERT_TRUE(list.list(QStringLiteral("Z1"), Order::Author));
    EXPECT_TRUE(list.isClosed());
    ASSERT_EQ(list.find(QStringLiteral("Könyv"), QStringLiteral("200"), QString()), 2);
    EXPECT_FALSE(list.canAdd());
    EXPECT_FALSE(list.add({}));
    EXPECT_FALSE(list.removeItem(0));
    EXPECT_FALSE(list.removeList());
    EXPECT_EQ(list.discard().marked, 0);
    list.editor().setValue(0, QStringLiteral("db"), QStringLiteral("7"));
    // saveCorrections on the closed list throws nothing and stores nothing, so the sum of db stays
    // 2.
    list.saveCorrections();
    EXPECT_EQ(count(QStringLiteral("select count(*) from selejtj where jegyzek='Z1'")), 2);
    EXPECT_EQ(count(QStringLiteral("select sum(db) from selejtj")), 2);
}

TEST_F(DiscardListTest, SearchesTheDiscardedStockOfEveryList) {
    addItem(1, QStringLiteral("A1"), QStringLiteral("1"),
            {{"szerzo", "Örkény István"}, {"cim", "Egyperces novellák"}, {"lszam", 10}});
    addItem(2, QStringLiteral("A2"), QStringLiteral("1"),
            {{"szerzo", "Ottlik Géza"}, {"cim", "Iskola a határon"}, {"lszam", 11}});
    addItem(3, QStringLiteral("A2"), QStringLiteral("2"),
            {{"szerzo", "örkény istván"}, {"cim", "Tóték"}, {"lszam", 12}});
    const struct {
        Criterion criterion;
        const char *value;
        QStringList ids;
        const char *number;
    } cases[] = {{Criterion::Author, "ÖRKÉNY", {"3", "1"}, ""},
                 {Criterion::Title, "iskola", {"2"}, "A2"},
                 {Criterion::InventoryNumber, "10", {"1"}, "A1"},
                 {Criterion::Author, "Nincs", {}, ""}};
    for (const auto &c : cases) {
        const auto number = list.searchDiscarded(c.criterion, QString::fromUtf8(c.value));
        EXPECT_EQ(column("id"), c.ids) << c.value;
        EXPECT_EQ(number.value_or(QString()), QString::fromUtf8(c.number)) << c.value;
        EXPECT_TRUE(list.showsHits());
    }
    // A non-numeric inventory number is refused with a message and an empty optional.
    EXPECT_FALSE(list.searchDiscarded(Criterion::InventoryNumber, QStringLiteral("tíz")));
    EXPECT_EQ(dialogs.texts(), QStringList{"Csak számot írjon!"});

    // While hits are shown the grid's rows are not the list's: nothing there is deleted.
    ASSERT_TRUE(list.list(QStringLiteral("A2"), Order::Number));
    list.searchDiscarded(Criterion::Author, QStringLiteral("o"));
    dialogs.clear();
    EXPECT_FALSE(list.removeItem(0));
    EXPECT_EQ(count(QStringLiteral("select count(*) from selejtj")), 3);
}

TEST_F(DiscardListTest, TextFileHoldsTheListInWindows1250) {
    addItem(1, QStringLiteral("2024/01"), QStringLiteral("1"),
            {{"lbetu", "K"},
             {"lszam", 100},
             {"lszam2", 2},
             {"szerzo", "Arany János"},
             {"cim", "Őszikék"},
             {"db", 1},
             {"ar", 1500.5},
             {"pnem", "Ft"}});
    addItem(2, QStringLiteral("2024/01"), QStringLiteral("2"),
            {{"lszam", 7}, {"cim", "Tűzőgép"}, {"db", 0}, {"ar", 0}});
    ASSERT_TRUE(list.list(QStringLiteral("2024/01"), Order::Number));
    const QString dir = QDir(test::scratchDir()).filePath(QStringLiteral("textfile"));
    QDir().mkpath(dir);
    // The file is written into the given directory under a fixed name, and a dialog reports its
    // full path.
    ASSERT_TRUE(list.writeTextFile(dir, QStringLiteral("Könyv")));
    const QString path = QDir(dir).filePath(QStringLiteral("selejtjegyzék.txt"));
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("Az adatok a \"%1\" file-ban találhatók!").arg(path)});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are compared exactly, including the CRLF line ends. Item 2, with zero pieces and
    // price, shows no count or price.
    const QByteArray expected =
        "\r\n"
        "   Selejtjegyz\xe9k 2024/01         Dokumentum t\xedpus: K\xf6nyv\r\n"
        "\r\n"
        "  Lelt\xe1ri sz\xe1m Szerz\xf5      C\xedm      db  \xe1r   Lel\xf5hely\r\n"
        "\r\n"
        "1. K 100/2  Arany J\xe1nos  \xd5szik\xe9k  1  1500,5Ft\r\n"
        "2 7  T\xfbz\xf5g\xe9p\r\n";
    EXPECT_EQ(file.readAll(), expected);
}

TEST_F(DiscardListTest, PrintoutReadsBackFromPdf) {
    test::insertRow(db, QStringLiteral("konyvtar"),
                    {{"id", 1}, {"kvtnev", "Városi Könyvtár"}, {"telepules", "Kiskőrös"}});
    db::Transaction setup(db);
    // 150 items are inserted in one transaction. Only the first 50 get a class number.
    for (int i = 1; i <= 150; ++i)
        addItem(i, QStringLiteral("2024/01"), QString::number(i),
                {{"lszam", 100 + i},
                 {"szerzo", QStringLiteral("Szerző %1").arg(i)},
                 {"cim", QStringLiteral("Könyv címe %1").arg(i)},
                 {"db", 1},
                 {"ar", 100},
                 {"pnem", "Ft"},
                 {"szakj", i <= 50 ? QVariant("894") : QVariant()},
                 {"torles", "Elavulás"},
                 {"lhely", "Felnőtt"}});
    setup.commit();
    ASSERT_TRUE(list.list(QStringLiteral("2024/01"), Order::Number));
    QList<int> progress;
    // The progress callback runs once per item and ends at 150.
    const report::BandReport r = list.printout(clock.today(), [&](int n) { progress.append(n); });
    EXPECT_EQ(progress.size(), 150);
    EXPECT_EQ(progress.last(), 150);
    const QString pdf = QDir(test::scratchDir()).filePath(QStringLiteral("selejtjegyzek.pdf"));
    QString error;
    ASSERT_TRUE(report::writePdf(r, pdf, &error)) << error.toStdString();
    const test::PdfText text = test::readPdf(pdf);
    // The report is landscape and needs at least two pages for 150 items.
    EXPECT_TRUE(text.landscape());
    ASSERT_GE(text.pageCount, 2);
    const QString first = text.pages.first().simplified();
    EXPECT_TRUE(first.startsWith(QStringLiteral("Városi Könyvtár SELEJTJEGYZÉK 2024/01")))
        << first.left(200).toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("Könyv címe 1 ")));
    EXPECT_TRUE(first.contains(QStringLiteral("100 Ft")));
    EXPECT_TRUE(first.contains(QStringLiteral("894")));
    // Every page carries its page number and the reason column's header.
    for (int p = 0; p < text.pageCount; ++p) {
        EXPECT_TRUE(text.pages.at(p).contains(QStringLiteral("%1. oldal").arg(p + 1))) << p;
        EXPECT_TRUE(text.pages.at(p).contains(QStringLiteral("Törlés oka"))) << p;
    }
    // The library's name heads only the first page, not the last.
    EXPECT_FALSE(text.pages.last().contains(QStringLiteral("Városi Könyvtár")));
    const QString last = text.pages.last().simplified();
    EXPECT_TRUE(last.contains(QStringLiteral("Könyv címe 150")));
    // The total sets its thousands apart.
    EXPECT_TRUE(last.contains(QStringLiteral("Összesen: 150 15 000 Ft")));
    // The 50 items with a class number and the 100 without are counted on two separate lines.
    EXPECT_TRUE(last.contains(QStringLiteral("Szakirodalom: 50 db")));
    EXPECT_TRUE(last.contains(QStringLiteral("Szépirodalom: 100 db")));
    // The closing line gives the library's place and the date taken from the test clock.
    EXPECT_TRUE(last.contains(QStringLiteral("Kiskőrös, 2024.03.15")));
}

} // namespace
