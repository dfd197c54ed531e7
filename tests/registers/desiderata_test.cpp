// The desiderata: the duplicate check, the order list and its archive, the arrival of a book.
#include "desiderata_desk.h"
#include "library_builder.h"
#include "test_database.h"

#include <QDir>

using namespace kodrix;

namespace {

// One desid row. The type, date and librarian have defaults, and an empty archive flag, author or
// location is left out of the row.
struct Wish {
    QString cim;
    QString doktipus = QStringLiteral("Könyv");
    QDate datum = QDate(2024, 3, 1);
    QString kvtaros = QStringLiteral("Kiss Anna");
    QString arhiv = {};
    QString szerzo = {};
    QString lhely = {};
};

class DesiderataTest : public test::DbTest {
protected:
    // The desk gets the fixture's clock, the librarian name it stamps on new rows, and the scratch
    // folder.
    void SetUp() override {
        DbTest::SetUp();
        store = std::make_unique<DesiderataStore>(db);
        desk = std::make_unique<DesiderataDesk>(*store, dialogs, clock, QStringLiteral("Kiss Anna"),
                                                test::scratchDir());
    }
    // Each wish gets the next id from 1 and a price of 1000; the optional columns are inserted
    // only when they hold text.
    void add(const QList<Wish> &wishes) {
        test::LibraryBuilder b(db);
        for (const Wish &w : wishes) {
            QVariantMap row = {
                {QStringLiteral("id"), ++lastId},         {QStringLiteral("cim"), w.cim},
                {QStringLiteral("doktipus"), w.doktipus}, {QStringLiteral("datum"), w.datum},
                {QStringLiteral("kvtaros"), w.kvtaros},   {QStringLiteral("ar"), 1000}};
            if (!w.arhiv.isEmpty()) row.insert(QStringLiteral("arhiv"), w.arhiv);
            if (!w.szerzo.isEmpty()) row.insert(QStringLiteral("szerzo"), w.szerzo);
            if (!w.lhely.isEmpty()) row.insert(QStringLiteral("lhely"), w.lhely);
            b.row(QStringLiteral("desid"), row);
        }
    }
    // The titles the desk currently lists, in the desk's order.
    QStringList titles() const {
        QStringList out;
        for (const Desideratum &d : desk->view().rows)
            out.append(d.cim);
        return out;
    }
    qint64 lastId = 0;
    std::unique_ptr<DesiderataStore> store;
    std::unique_ptr<DesiderataDesk> desk;
};

TEST_F(DesiderataTest, DuplicateCheckNamesWishesOfTheLastYearAndCatalogueRecords) {
    // Four wishes share one title: a recent book with author and location, an archived book, an AV
    // item, and a book older than a year before the clock's day. The catalogue holds a book with
    // one copy and an AV record of the same title.
    add({{"A kőszívű ember fiai",
          "Könyv",
          QDate(2024, 1, 10),
          "Kiss Anna",
          {},
          "Jókai Mór",
          "Gyermekrészleg"},
         {"A kőszívű ember fiai", "Könyv", QDate(2023, 9, 1), "Kiss Anna", "i"},
         {"A kőszívű ember fiai", "AV", QDate(2024, 1, 10)},
         {"A kőszívű ember fiai", "Könyv", QDate(2023, 3, 1)}});
    test::LibraryBuilder(db)
        .book({{},
               QStringLiteral("Könyv"),
               QStringLiteral("Jókai Mór"),
               QStringLiteral("A kőszívű ember fiai : regény")})
        .copy({{}, {}, QStringLiteral("B1"), 1234, QStringLiteral("Kölcsönözhető")})
        .book({{}, QStringLiteral("AV"), {}, QStringLiteral("A kőszívű ember fiai")});
    struct Case {
        const char *title;
        const char *type;
        QStringList expected;
    };
    // A title with extra words still finds them. Only the two recent book wishes are listed: the
    // first with its author and location, the second marked archived. Then come the notice, the
    // catalogue heading, the catalogue book and its copy with inventory number and status. The AV
    // wish, the AV record and the old wish stay out. A two-letter title and an unrelated title
    // both give no lines.
    const QList<Case> cases = {
        {"A kőszívű ember fiai (új kiadás)",
         "Könyv",
         {"Jókai Mór: A kőszívű ember fiai / Gyermekrészleg, 2024.01.10",
          "A kőszívű ember fiai, 2023.09.01 / archivált",
          "Ez vagy hasonló dokumentum már szerepel a desiderátában!",
          "Ezek a dokumentumok szerepelnek az adatbázisban:",
          "Jókai Mór: A kőszívű ember fiai : regény", "Leltári szám: 1234 státusz: Kölcsönözhető"}},
        {"Az", "Könyv", {}},
        {"Egészen más cím", "Könyv", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        desk->checkDuplicates(QString::fromUtf8(c.title), QString::fromUtf8(c.type));
        // When more than two lines come back, the first two are put in descending order, which
        // puts the line starting with the author before the one starting with the title.
        QStringList result = desk->view().result;
        // The wish-list lines come in the database's order.
        if (result.size() > 2) std::sort(result.begin(), result.begin() + 2, std::greater<>());
        EXPECT_EQ(result, c.expected);
    }
}

TEST_F(DesiderataTest, NewItemIsStampedAndSaved) {
    // addNew shows a count of 0. take and then save stamp the default type, the clock's day and
    // the desk's librarian, and the price written with a decimal comma, 3500,50, is stored as
    // 3500.5.
    desk->addNew();
    EXPECT_EQ(desk->view().count, QStringLiteral("0 db"));
    DesiderataInput in;
    in.cim = QStringLiteral("Egri csillagok");
    in.db = QStringLiteral("2");
    in.ar = QStringLiteral("3500,50");
    desk->take(in);
    ASSERT_TRUE(desk->save());
    const db::Rows rows = db.select(QStringLiteral("select * from desid"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front().text(QStringLiteral("doktipus")), QStringLiteral("Könyv"));
    EXPECT_EQ(rows.front().date(QStringLiteral("datum")), clock.today());
    EXPECT_EQ(rows.front().text(QStringLiteral("kvtaros")), QStringLiteral("Kiss Anna"));
    EXPECT_EQ(rows.front().toInt(QStringLiteral("db")), 2);
    EXPECT_DOUBLE_EQ(rows.front().toDouble(QStringLiteral("ar")), 3500.5);
    EXPECT_EQ(desk->view().count, QStringLiteral("1 db"));
    // A count that is no number is refused, and nothing changes.
    in.db = QStringLiteral("két");
    // A count written in words makes save fail with one error, and the stored count stays at 2.
    desk->take(in);
    EXPECT_FALSE(desk->save());
    EXPECT_EQ(dialogs.texts(QStringLiteral("error")).size(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("select db from desid")).toInt(), 2);
}

TEST_F(DesiderataTest, ArchivingTheLibrariansListArchivesHerRowsOnly) {
    // The second wish belongs to another librarian. loadWishList(4) lists only the desk
    // librarian's two rows, while the status total of 3000 equals all three rows at 1000 each.
    add({{"Első", "Könyv", QDate(2024, 3, 1)},
         {"Második", "Könyv", QDate(2024, 3, 2), "Nagy Béla"},
         {"Harmadik", "AV", QDate(2024, 3, 3)}});
    desk->showPage(DesiderataDesk::Page::List);
    desk->loadWishList(4);
    EXPECT_EQ(titles(), (QStringList{"Harmadik", "Első"}));
    EXPECT_EQ(desk->view().status, QStringLiteral("Ár összesen: 3000"));
    // archiveList empties the list; loadWishList(0) then shows only the other librarian's row,
    // which was not archived.
    desk->archiveList();
    EXPECT_TRUE(titles().isEmpty());
    desk->loadWishList(0);
    EXPECT_EQ(titles(), QStringList{"Második"});
    // The archive page shows both archived rows, and a lower-case search text still finds them.
    desk->showPage(DesiderataDesk::Page::Archive);
    desk->loadArchive(1);
    EXPECT_EQ(titles(), (QStringList{"Harmadik", "Első"})); // by type, then title
    desk->searchArchive(2, QStringLiteral("kiss"));
    EXPECT_EQ(titles(), (QStringList{"Harmadik", "Első"}));
}

TEST_F(DesiderataTest, ArrivalMakesABookRecordAndRefusesOtherTypesAndKnownTitles) {
    // Two wishes with one title: a book with author, publisher, year, price and date, and an AV
    // item.
    test::LibraryBuilder(db).row(QStringLiteral("desid"),
                                 {{QStringLiteral("id"), 1},
                                  {QStringLiteral("doktipus"), QStringLiteral("Könyv")},
                                  {QStringLiteral("szerzo"), QStringLiteral("Gárdonyi Géza")},
                                  {QStringLiteral("cim"), QStringLiteral("Egri csillagok")},
                                  {QStringLiteral("kiado"), QStringLiteral("Móra")},
                                  {QStringLiteral("kiadev"), QStringLiteral("2019")},
                                  {QStringLiteral("ar"), 2990},
                                  {QStringLiteral("datum"), QDate(2024, 2, 2)}});
    test::LibraryBuilder(db).row(QStringLiteral("desid"),
                                 {{QStringLiteral("id"), 2},
                                  {QStringLiteral("doktipus"), QStringLiteral("AV")},
                                  {QStringLiteral("cim"), QStringLiteral("Egri csillagok")},
                                  {QStringLiteral("datum"), QDate(2024, 2, 3)}});
    desk->showPage(DesiderataDesk::Page::List);
    desk->loadWishList(1);
    ASSERT_EQ(desk->view().rows.size(), 2u);
    desk->select(0); // the AV item comes first
    // The arrival of a non-book is refused with a status message and adds no catalogue record.
    desk->arrive();
    EXPECT_EQ(desk->view().status,
              QStringLiteral("Sajnos ez a funkció egyenlőre csak Könyvnél működik!"));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from konyv")).toInt(), 0);
    desk->select(1);
    // The book wish becomes one konyv record. The title goes to fc, the publisher to kiadas and
    // the wish date to rdatum, and kvtaros1 is the desk's librarian, since the wish carries none.
    desk->arrive();
    EXPECT_EQ(desk->view().status, QStringLiteral("Érkeztetés megtörtént!"));
    const db::Rows records = db.select(QStringLiteral("select * from konyv"));
    ASSERT_EQ(records.size(), 1);
    const db::Row &r = records.front();
    EXPECT_EQ(r.text(QStringLiteral("doktipus")), QStringLiteral("Könyv"));
    EXPECT_EQ(r.text(QStringLiteral("fc")), QStringLiteral("Egri csillagok"));
    EXPECT_EQ(r.text(QStringLiteral("szerzo")), QStringLiteral("Gárdonyi Géza"));
    EXPECT_EQ(r.text(QStringLiteral("kiadas")), QStringLiteral("Móra"));
    EXPECT_EQ(r.text(QStringLiteral("kiadev")), QStringLiteral("2019"));
    EXPECT_DOUBLE_EQ(r.toDouble(QStringLiteral("ar")), 2990);
    EXPECT_EQ(r.date(QStringLiteral("rdatum")), QDate(2024, 2, 2));
    EXPECT_EQ(r.text(QStringLiteral("kvtaros1")), QStringLiteral("Kiss Anna"));
    // The catalogue search finds it by author and by title.
    EXPECT_EQ(db.scalar(QStringLiteral("select szerzo from kszerzo where id=:id"),
                        {{QStringLiteral("id"), r.value(QStringLiteral("id"))}})
                  .toString(),
              QStringLiteral("Gárdonyi Géza"));
    // The author and title index tables each hold a row under the new record's id, together with
    // the author check above.
    EXPECT_EQ(db.scalar(QStringLiteral("select cim from kcim where id=:id"),
                        {{QStringLiteral("id"), r.value(QStringLiteral("id"))}})
                  .toString(),
              QStringLiteral("Egri csillagok"));
    // A second arrival is refused because the title is now in the catalogue; no second record is
    // made, and both wishes remain.
    desk->arrive();
    EXPECT_EQ(desk->view().status, QStringLiteral("A dokumentum már szerepel az adatbázisban"));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from konyv")).toInt(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from desid")).toInt(), 2);
}

TEST_F(DesiderataTest, OldRowsAreCountedAndDeletedOnlyWhenConfirmed) {
    // 2024.03.15 less 365 days is 2023.03.16.
    add({{"Régi", "Könyv", QDate(2023, 3, 15)},
         {"Régi archív", "Könyv", QDate(2022, 1, 1), "Kiss Anna", "i"},
         {"Határon", "Könyv", QDate(2023, 3, 16)}});
    // Answering No still shows the announcement, the count of 2 and the closing message, and
    // deletes nothing; the archived old row is counted too.
    dialogs.answers.push_back(Dialogs::Answer::No);
    desk->removeOld();
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"Az 1 évnél régebben felvitt rekordok törlése következik",
                           "2 tétel törlődik.\nBiztosan törölni kívánja?", "Kész"}));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from desid")).toInt(), 3);
    // With no answer queued, the second call deletes both old rows and leaves only the boundary
    // one.
    desk->removeOld();
    EXPECT_EQ(db.scalar(QStringLiteral("select cim from desid")).toString(),
              QStringLiteral("Határon"));
}

TEST_F(DesiderataTest, AcquisitionPlaceIsAddedOnceAndNeedsAText) {
    // A new place is added. The same name again is refused without a message, and an empty name is
    // refused with the one message shown, so the list holds the name once.
    EXPECT_TRUE(desk->addPlace(QStringLiteral("Líra Könyv Zrt.")));
    EXPECT_FALSE(desk->addPlace(QStringLiteral("Líra Könyv Zrt.")));
    EXPECT_FALSE(desk->addPlace(QString()));
    EXPECT_EQ(dialogs.texts(), QStringList{"Előbb írja be a beszerzési helyet!"});
    EXPECT_EQ(store->places(), QStringList{"Líra Könyv Zrt."});
}

} // namespace
