// The old-book catalogue on the database: saving with the stamps and the title index, the
// record page's rules, the statistics, the inventory list and its printout.
#include "library_builder.h"
#include "old_book_desk.h"
#include "old_book_lists.h"
#include "old_copies_desk.h"
#include "old_inventory_desk.h"
#include "oldbooks_messages.h"
#include "pdf_text.h"
#include "session.h"
#include "test_database.h"

#include <QDir>

using namespace kodrix;

namespace {

class OldBookStoreTest : public test::DbTest {
protected:
    using Titles = std::vector<std::pair<qint64, QString>>;

    // Copies each key and value of the map into an OldBook.
    OldBook book(const QVariantMap &texts) {
        OldBook b;
        for (auto it = texts.begin(); it != texts.end(); ++it)
            b.insert(it.key(), it.value());
        return b;
    }
    // Dereferences the loaded record, so the id must exist.
    QVariantMap stored(qint64 id) { return *OldBookStore(db).load(id); }
    // A logged-in session. Its librarian name is the name the stamps record.
    Session session() {
        Session s;
        s.librarianName = QStringLiteral("Kovács Éva");
        s.loggedIn = true;
        return s;
    }
};

// Saving as new gives the book id 1. Its title index gets one row per filled title field: fc and
// sorozat take keys 1 and 2.
TEST_F(OldBookStoreTest, TheTitleIndexIsBuiltFromTheTitleFieldsAndRebuiltOnEachSave) {
    OldBookStore store(db);
    OldBook b = book({{"fc", "Historia"}, {"sorozat", "Opera omnia"}});
    store.save(b, true, QStringLiteral("Kovács Éva"), clock.today());
    EXPECT_EQ(b.value("id").toLongLong(), 1);
    EXPECT_EQ(store.titles(1), (Titles{{1, "Historia"}, {2, "Opera omnia"}}));

    // A long title is indexed whole.
    const QString chronica = QStringLiteral("Chronica ") + QString(170, QLatin1Char('x'));
    OldBook other = book({{"fc", chronica}});
    store.save(other, true, QStringLiteral("Kovács Éva"), clock.today());
    // Saved again: the old rows go, the new ones count on from the highest key left.
    b.insert("pc", QStringLiteral("History"));
    // Resaving book 1 deletes its rows 1 and 2. Key 3 of the second book is the highest left, so
    // the three new rows take 4, 5 and 6.
    store.save(b, false, QStringLiteral("Kovács Éva"), clock.today());
    EXPECT_EQ(store.titles(1), (Titles{{4, "Historia"}, {5, "History"}, {6, "Opera omnia"}}));
    EXPECT_EQ(store.titles(2), (Titles{{3, chronica}}));
}

// The creation stamp holds the name and 2024.03.15. A further save on that same day, even from
// another desk, leaves modified empty. A save on the next day stamps the name with the new date.
TEST_F(OldBookStoreTest, AModificationIsStampedOnlyAfterTheDayOfCreation) {
    const Session s = session();
    struct Case {
        QDate savedAgain;
        QString modified;
    };
    const Case cases[] = {{QDate(2024, 3, 15), QString()},
                          {QDate(2024, 3, 16), QStringLiteral("Kovács Éva 2024.03.16")}};
    for (const Case &c : cases) {
        db::FixedClock first(QDate(2024, 3, 15)), later(c.savedAgain);
        OldBookDesk creating(db, first, dialogs, s);
        creating.newBook();
        creating.edit("fc", QStringLiteral("Historia"));
        creating.save();
        // The desk is woken after the save before it is edited again.
        creating.wake();
        creating.edit("ac", QStringLiteral("Pars prima"));
        creating.save();
        const qint64 id = creating.savedBook()->value("id").toLongLong();

        OldBookDesk editing(db, later, dialogs, s);
        // Criterion Id with the typed key finds the book for the second desk.
        editing.chooseCriterion(int(OldBookDesk::Criterion::Id));
        editing.typeSearch(QString::number(id));
        editing.find();
        editing.edit("ac", QStringLiteral("Pars secunda"));
        editing.save();
        const OldBookView v = editing.view();
        EXPECT_EQ(v.created, QStringLiteral("Kovács Éva 2024.03.15"))
            << qPrintable(c.savedAgain.toString());
        EXPECT_EQ(v.modified, c.modified) << qPrintable(c.savedAgain.toString());
        EXPECT_EQ(stored(id).value("ac").toString(), QStringLiteral("Pars secunda"));
    }
}

TEST_F(OldBookStoreTest, SteppingAwayFromTypedChangesAsksAndSavesWithTheIndex) {
    test::LibraryBuilder lib(db);
    lib.row("rkonyv", {{"id", 1}, {"szerzo", "Abaffy"}, {"fc", "Elsö"}});
    lib.row("rkonyv", {{"id", 2}, {"szerzo", "ABC"}, {"fc", "Második"}});
    lib.row("rkonyv", {{"id", 3}, {"szerzo", "Bod Péter"}, {"fc", "Harmadik"}});
    const Session s = session();
    OldBookDesk desk(db, clock, dialogs, s);
    desk.chooseCriterion(int(OldBookDesk::Criterion::Author));
    desk.typeSearch(QStringLiteral("Ab"));
    desk.find();
    // "Ab" matches two of the three authors, and the count reads "2 db".
    EXPECT_EQ(desk.view().count, QStringLiteral("2 db"));
    desk.edit("fc", QStringLiteral("Első"));

    // The answers are used in order. Cancel keeps the desk on book 1 with the edit. Yes saves,
    // then moves to book 2, so the question is asked twice.
    dialogs.answers = {Dialogs::Answer::Cancel, Dialogs::Answer::Yes};
    desk.next();
    EXPECT_EQ(desk.view().id, QStringLiteral("1")); // stayed
    desk.next();
    EXPECT_EQ(desk.view().id, QStringLiteral("2"));
    EXPECT_EQ(dialogs.texts("ask"), QStringList(2, msg::kOldBookLeaveQuestion));
    EXPECT_EQ(stored(1).value("fc").toString(), QStringLiteral("Első"));
    // The save stamps kvtaros2 with the session's name and rebuilds the index to one row.
    EXPECT_EQ(stored(1).value("kvtaros2").toString(), QStringLiteral("Kovács Éva"));
    EXPECT_EQ(OldBookStore(db).titles(1).size(), 1u);

    // No criterion chosen searches by register number; the inventory number finds the book of
    // the copy or says there is none.
    lib.row("rkvpld", {{"sorszam", 1}, {"id", 3}, {"lbetu", "R"}, {"lszam", 77}});
    // −1 searches by register number. No book has register number 77, so nothing is found.
    desk.chooseCriterion(-1);
    desk.typeSearch(QStringLiteral("77"));
    desk.find();
    EXPECT_EQ(desk.view().count, QStringLiteral("0 db"));
    desk.chooseCriterion(int(OldBookDesk::Criterion::InventoryNumber));
    desk.typeSearch(QStringLiteral("77"));
    desk.find();
    EXPECT_EQ(desk.view().id, QStringLiteral("3"));
    dialogs.clear();
    // Inventory number 78 belongs to no copy. The message is shown and the desk stays on book 3.
    desk.typeSearch(QStringLiteral("78"));
    desk.find();
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kNoOldCopyNumber});
    EXPECT_EQ(desk.view().id, QStringLiteral("3"));
}

TEST_F(OldBookStoreTest, ACopyTakesTheBibliographicFieldsButNotTheNumberNorTheStamps) {
    const Session s = session();
    OldBookDesk desk(db, clock, dialogs, s);
    desk.newBook();
    desk.edit("fc", QStringLiteral("Historia"));
    // Copying before the first save only gives kCopyOfUnsaved.
    desk.copyBook();
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kCopyOfUnsaved});
    desk.edit("nyilvszam", QStringLiteral("12"));
    desk.edit("kiadas", QStringLiteral("Budae"));
    desk.save();
    // The copy is a new book without id or creation stamp. It keeps fc and kiadas but not
    // nyilvszam, and saving it gives id 2.
    desk.copyBook();
    const OldBookView v = desk.view();
    EXPECT_TRUE(v.newBook);
    EXPECT_EQ(v.id, QString());
    EXPECT_EQ(v.created, QString());
    EXPECT_EQ(v.fields.value("fc").toString(), QStringLiteral("Historia"));
    EXPECT_EQ(v.fields.value("kiadas").toString(), QStringLiteral("Budae"));
    EXPECT_EQ(v.fields.value("nyilvszam").toString(), QString());
    desk.wake();
    desk.save();
    EXPECT_EQ(desk.view().id, QStringLiteral("2"));
}

TEST_F(OldBookStoreTest, CopiesOfAnUnsavedBookCannotBeAddedAndSavedCopiesGetKeys) {
    const Session s = session();
    OldBookDesk books(db, clock, dialogs, s);
    OldCopiesDesk copies(db, dialogs);
    books.newBook();
    // While the book is new, adding copies is disabled and the notice asks for the book to be
    // saved first.
    copies.enter(books.savedBook(), books.view().newBook);
    EXPECT_FALSE(copies.view().commands.add);
    EXPECT_EQ(copies.view().notice, msg::kSaveBookFirst);

    books.edit("fc", QStringLiteral("Historia"));
    books.save();
    copies.enter(books.savedBook(), books.view().newBook);
    copies.add();
    // add starts the copy with lbetu "R".
    EXPECT_EQ(copies.view().fields.value("lbetu").toString(), QStringLiteral("R"));
    copies.edit("lszam", QStringLiteral("12"));
    copies.save();
    copies.wake();
    copies.add();
    copies.edit("lszam", QStringLiteral("13"));
    copies.edit("gynyt", QStringLiteral("2023/5"));
    copies.save();
    EXPECT_EQ(copies.view().count, QStringLiteral("2 db"));
    // Both copies carry the book's id 1 as their id. list() joins lszam:id pairs with ','.
    EXPECT_EQ(db.scalar("select list(lszam || ':' || id, ',') from rkvpld").toString(),
              QStringLiteral("12:1,13:1"));
}

// Book 3 has no year and book 2 has no language. Each such missing value shows as the group ""
// with count 0, listed before the others. Place has no missing value, so no empty group appears.
TEST_F(OldBookStoreTest, StatisticsCountBooksWithoutAValueAsOneGroupOfZero) {
    test::LibraryBuilder lib(db);
    lib.row("rkonyv", {{"id", 1}, {"kiadev2", "1780"}, {"kiadas", "Budae"}, {"nyelv", "latin"}});
    lib.row("rkonyv", {{"id", 2}, {"kiadev2", "1780"}, {"kiadas", "Pestini"}});
    lib.row("rkonyv", {{"id", 3}, {"kiadas", "Budae"}});
    using Count = std::pair<QString, qint64>;
    const auto counts = [&](OldBookLists::Statistic s) {
        std::vector<Count> out;
        for (const auto &c : OldBookLists(db).statistics(s))
            out.emplace_back(c.value, c.count);
        return out;
    };
    EXPECT_EQ(counts(OldBookLists::Statistic::Year), (std::vector<Count>{{"", 0}, {"1780", 2}}));
    EXPECT_EQ(counts(OldBookLists::Statistic::Place),
              (std::vector<Count>{{"Budae", 2}, {"Pestini", 1}}));
    EXPECT_EQ(counts(OldBookLists::Statistic::Language),
              (std::vector<Count>{{"", 0}, {"latin", 1}}));
}

TEST_F(OldBookStoreTest, TheInventoryPrintoutEndsWithTheTotalShown) {
    test::LibraryBuilder lib(db);
    lib.row("rkonyv", {{"id", 1},
                       {"szerzo", "Bod Péter"},
                       {"fc", "Historia"},
                       {"jelzet", "R 12"},
                       {"kiadev1", "MDCCLXXX"}});
    lib.row("rkonyv", {{"id", 2}, {"szerzo", "Apor Péter"}, {"fc", "Metamorphosis"}});
    lib.row("rkvpld", {{"sorszam", 1},
                       {"id", 1},
                       {"lbetu", "R"},
                       {"lszam", 12},
                       {"lszam2", 2},
                       {"kotszam", "II."},
                       {"gynyt", "2023/1"}});
    lib.row("rkvpld",
            {{"sorszam", 2}, {"id", 2}, {"lbetu", "R"}, {"lszam", 3}, {"gynyt", "2024/1"}});
    lib.row("rkvpld", {{"sorszam", 3}, {"id", 2}, {"lbetu", "R"}, {"lszam", 4}});
    OldInventoryDesk desk(db);
    // Ordered by author, the second book's author comes first.
    desk.list(-1); // no order chosen: by author
    ASSERT_EQ(desk.view().entries->size(), 3u);
    EXPECT_EQ(desk.view().entries->front().szerzo, QStringLiteral("Apor Péter"));
    EXPECT_EQ(desk.view().total, QStringLiteral("Összesen: 3 db"));

    struct Case {
        QString year;
        QString total;
    };
    // "2023" counts the single copy whose gynyt starts with it. An empty year gives 2, which here
    // equals the number of copies that have any gynyt. "1999" gives 0.
    for (const Case &c : {Case{"2023", "Összesen: 1 db"}, Case{"", "Összesen: 2 db"},
                          Case{"1999", "Összesen: 0 db"}}) {
        desk.countAccessions(c.year);
        EXPECT_EQ(desk.view().total, c.total) << qPrintable(c.year);
    }

    // The printout follows the last count. It is landscape, holds kPrintTitle and a row for copy
    // R12/2 with shelf mark, author, title, year and volume, and its last line is the total shown.
    desk.countAccessions(QStringLiteral("2023"));
    const QString pdf = QDir(test::scratchDir()).filePath(QStringLiteral("regi.pdf"));
    ASSERT_TRUE(report::writePdf(desk.printout(), pdf));
    const test::PdfText text = test::readPdf(pdf);
    EXPECT_TRUE(text.landscape());
    EXPECT_TRUE(text.all().contains(OldBookLists::kPrintTitle));
    EXPECT_TRUE(text.all().contains(
        QRegularExpression(QStringLiteral("R 12 +Bod Péter +Historia +MDCCLXXX +R12/2 +II\\."))));
    EXPECT_EQ(text.all().trimmed().split(QLatin1Char('\n')).last().trimmed(),
              QStringLiteral("Összesen: 1 db"));
}

} // namespace
