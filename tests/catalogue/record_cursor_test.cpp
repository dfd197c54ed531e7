// Browsing the found records of the cataloguing window, without the window.
#include "catalogue_fixture.h"
#include "record_cursor.h"

using namespace kodrix;

namespace {

class RecordCursorTest : public test::CatalogueTest {
protected:
    // Books get keys 1, 2, 4 and 5 in the order added, so "Citrom" is key 5.
    void SetUp() override {
        CatalogueTest::SetUp();
        // Keys 1..5: books, with a video at key 3 between them.
        addBook({{"fc", "Alma"}, {"szerzo", "Kovács Béla"}});
        addBook({{"fc", "Almafa"}, {"szerzo", "Kovács Anna"}});
        // A second store for the "AV" type writes into the same database, so its record takes key
        // 3 between the books.
        RecordStore videos(db, clock, QStringLiteral("AV"), QStringLiteral("Kiss Anna"));
        Record v = videos.newRecord(QStringLiteral("Ft"));
        v.insert(QStringLiteral("fc"), QStringLiteral("Almás film"));
        videos.save(v, true, false);
        addBook({{"fc", "Barack"}, {"szerzo", "Nagy Éva"}});
        const Record last = addBook({{"fc", "Citrom"}, {"szerzo", "Kovács Béla"}});
        // A copy of record 1 with inventory number 10 and barcode A1.
        db.exec(QStringLiteral("insert into kpld (sorszam, id, lszam, vonalkod, doktipus) values "
                               "(1, 1, 10, 'A1', 'Könyv')"));
        // A second copy with the same inventory number 10 and barcode A2, bound to record 5.
        db.exec(QStringLiteral("insert into kpld (sorszam, id, lszam, vonalkod, doktipus) values "
                               "(2, :id, 10, 'A2', 'Könyv')"),
                {{"id", last.value("id")}});
    }
    // An empty string when nothing is shown, so empty results compare cleanly.
    QString shownTitle() const {
        return cursor.current() ? cursor.current()->value("fc").toString() : QString();
    }
    QVariant shownId() const {
        return cursor.current() ? cursor.current()->value("id") : QVariant();
    }
    // The cursor works on the fixture's store, so it only sees records of that store's type.
    RecordCursor cursor{records};
};

TEST_F(RecordCursorTest, StepsThroughWhatEachModeFound) {
    using M = RecordCursor::Mode;
    // mode, text, then the titles shown by ">>" presses and the "<<" after them, and the count.
    const struct {
        M mode;
        const char *text;
        QStringList forward;
        QString back;
        int count;
    } cases[] = {
        {M::Title, "alma", {"Alma", "Almafa", "Almafa"}, "Alma", 2},
        {M::Author, "kovács", {"Almafa", "Alma", "Citrom", "Citrom"}, "Alma", 3},
        // Two copies share inventory number 10: ">>" goes to the second copy's record.
        {M::InventoryNumber, "10", {"Alma", "Citrom", "Citrom"}, "Alma", 2},
        // By record number, ">>" steps over the video at key 3; the last key stays.
        {M::Id, "2", {"Almafa", "Barack", "Citrom", "Citrom"}, "Barack", 1},
    };
    // One cursor serves every case; each find replaces what the previous case found.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        QString message;
        ASSERT_TRUE(cursor.find(c.mode, QString::fromUtf8(c.text), &message));
        EXPECT_TRUE(message.isEmpty());
        QStringList seen = {shownTitle()};
        // The first title is shown right after find and each later one after a ">>"; a title that
        // repeats at the end shows ">>" staying on the last record.
        for (int i = 1; i < c.forward.size(); ++i) {
            // next gets the mode and the shown key, so by Id it steps to the next key of this
            // type, skipping the video at key 3.
            cursor.next(c.mode, shownId());
            seen.append(shownTitle());
        }
        EXPECT_EQ(seen, c.forward);
        EXPECT_EQ(cursor.count(), c.count);
        cursor.previous(c.mode, shownId());
        EXPECT_EQ(shownTitle(), c.back);
    }
}

TEST_F(RecordCursorTest, NothingFoundSaysSoAndAnEmptyNumberDoesNothing) {
    QString message;
    // A search with no match still returns true, but it sets the message and leaves no current
    // record and a count of 0.
    EXPECT_TRUE(cursor.find(RecordCursor::Mode::Author, QStringLiteral("senki"), &message));
    EXPECT_EQ(message, QStringLiteral("Nincs ilyen szerző"));
    EXPECT_EQ(cursor.current(), nullptr);
    EXPECT_EQ(cursor.count(), 0);
    // Key 3 exists, but it belongs to the AV store, so this store reports it as not found.
    EXPECT_TRUE(cursor.find(RecordCursor::Mode::Id, QStringLiteral("3"), &message)); // the video
    EXPECT_EQ(message, QStringLiteral("Nincs ilyen sorszámú dokumentum"));
    // Text that is only blanks is refused outright with false.
    EXPECT_FALSE(cursor.find(RecordCursor::Mode::Id, QStringLiteral("  "), &message));
    // Barcode A2 leads to record 5, which has one copy in kpld.
    EXPECT_TRUE(cursor.find(RecordCursor::Mode::Barcode, QStringLiteral("A2"), &message));
    EXPECT_EQ(shownTitle(), QStringLiteral("Citrom"));
    EXPECT_EQ(cursor.copiesText(), QStringLiteral("Pld: 1 db"));
}

} // namespace
