// Statements bind every value: what is typed is stored as typed and finds itself again.
#include "editable_table.h"
#include "search_text.h"
#include "test_database.h"

using namespace kodrix;
using namespace kodrix::db;

namespace {

using StatementsTest = test::DbTest;

// Each title is stored through bound parameters and must come back unchanged. The titles contain a
// single quote, a double quote, a percent sign, a semicolon with a comment dash, and accented
// capitals.
TEST_F(StatementsTest, QuotesPercentSignsAndHungarianCapitalsRoundTripAndFindThemselves) {
    const QStringList titles = {
        QStringLiteral("Ő'r\"ült %-os ÁRVÍZTŰRŐ tükörfúrógép"),
        QStringLiteral("'; drop table konyv; --"),
        QStringLiteral("ÉLET ÉS IRODALOM"),
    };
    // Keys count from 1, so title i is stored under id i + 1 and read back by that id below.
    EditableTable konyv(db, QStringLiteral("konyv"));
    for (int i = 0; i < titles.size(); ++i)
        konyv.insert({{QStringLiteral("id"), i + 1}, {QStringLiteral("fc"), titles.at(i)}});

    for (int i = 0; i < titles.size(); ++i) {
        const QString &title = titles.at(i);
        // Reading back by key checks the stored text character for character against what was
        // typed.
        EXPECT_EQ(db.scalar(QStringLiteral("select fc from konyv where id = :id"),
                            {{QStringLiteral("id"), i + 1}})
                      .toString(),
                  title);
        // The prefix search: the lower-cased column against the lower-cased text and "%".
        const Rows found = db.select(QStringLiteral("select id from konyv where lower(fc) like :p"),
                                     {{QStringLiteral("p"), prefixPattern(title.left(6))}});
        // prefixPattern is given the first six characters of each title. For the second title
        // these are "'; dro", so the quote reaches the database inside the value and exactly one
        // row must match.
        ASSERT_EQ(found.size(), 1u) << title.toStdString();
        // The single match must be this title's own row, not another row that happens to share the
        // prefix.
        EXPECT_EQ(found.front().toInt(QStringLiteral("id")), i + 1);
        // The database's lower() and ours agree, accented capitals included.
        EXPECT_EQ(db.scalar(QStringLiteral("select lower(fc) from konyv where id = :id"),
                            {{QStringLiteral("id"), i + 1}})
                      .toString(),
                  huLower(title));
    }
    // Still three rows: the title that reads like a drop statement was stored as text, and nothing
    // in it ran.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from konyv")).toInt(), 3);
}

// choicePattern of an empty text acts as a lone "%". It matches row 1 with its empty text and row
// 2, but not row 3: its lhely is null, and like on a null gives no true result.
TEST_F(StatementsTest, PercentAloneMatchesEmptyTextButNotMissingValues) {
    db.exec(QStringLiteral("insert into lhely (id, lhely) values (1, '')"));
    db.exec(QStringLiteral("insert into lhely (id, lhely) values (2, 'Raktár')"));
    // lhely is left out here, so it stays null.
    db.exec(QStringLiteral("insert into lhely (id) values (3)"));
    const Rows rows =
        db.select(QStringLiteral("select id from lhely where lhely like :p order by id"),
                  {{QStringLiteral("p"), choicePattern(QString())}});
    ASSERT_EQ(rows.size(), 2u);
    // Column lookup ignores case: "ID" and "Id" both reach the id column.
    EXPECT_EQ(rows.at(0).toInt(QStringLiteral("ID")), 1);
    EXPECT_EQ(rows.at(1).toInt(QStringLiteral("Id")), 2);
    // anywherePattern lower-cases the text, accented capitals included, and wraps it in "%" on
    // both sides.
    EXPECT_EQ(anywherePattern(QStringLiteral("ÁR")), QStringLiteral("%ár%"));
}

TEST_F(StatementsTest, ColumnsAndAggregatesAreReadByNameInAnyCase) {
    // kat is stored as true so toBool can be checked on a real boolean column.
    db.exec(QStringLiteral("insert into kvtaros (id, nev, kat) values (7, 'Kiss Anna', true)"));
    const auto row = db.selectFirst(QStringLiteral("select * from kvtaros"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(QStringLiteral("NEV")), QStringLiteral("Kiss Anna"));
    EXPECT_TRUE(row->toBool(QStringLiteral("kat")));
    // email is not in the insert, so the select * row carries it as null.
    EXPECT_TRUE(row->isNull(QStringLiteral("email")));
    // A missing number reads as missing, not as 0.
    db.exec(QStringLiteral("insert into kpld (sorszam) values (1)"));
    // lszam2 is never set. Both isNull and text must show it as missing, and text gives an empty
    // string, not "0".
    const auto copy = db.selectFirst(QStringLiteral("select lszam2 from kpld"));
    EXPECT_TRUE(copy->isNull(QStringLiteral("lszam2")));
    EXPECT_EQ(copy->text(QStringLiteral("lszam2")), QString());
    const auto agg = db.selectFirst(QStringLiteral("select max(id), count(*) from kvtaros"));
    // Aggregates are read by their function's name: max(id) as "max" and count(*) as "count".
    EXPECT_EQ(agg->toInt(QStringLiteral("max")), 7);
    EXPECT_EQ(agg->value(QStringLiteral("count")).toLongLong(), 1);
}

// The notes mix the '#' separator, accented letters and a quote, and are bound as a parameter into
// megj.
TEST_F(StatementsTest, BlobTextArrivesAsText) {
    const QString notes = QStringLiteral("Első megjegyzés#Második: ő, ű, és egy ' jel");
    db.exec(QStringLiteral("insert into konyv (id, fc, megj) values (1, 'x', :m)"),
            {{QStringLiteral("m"), notes}});
    EXPECT_EQ(db.scalar(QStringLiteral("select megj from konyv")).toString(), notes);
    // lower() and like also work on this column: "MÁSODIK" becomes "%második%" and finds the
    // single row.
    EXPECT_EQ(db.select(QStringLiteral("select id from konyv where lower(megj) like :p"),
                        {{QStringLiteral("p"), anywherePattern(QStringLiteral("MÁSODIK"))}})
                  .size(),
              1u);
}

// Both generated statements list id then lhely. modify sets every column, id included, and finds
// the row by the current :id. delete finds it by :old_id, the key as it was read.
TEST_F(StatementsTest, EditableTableInsertsModifiesByCurrentKeyAndDeletesByKeyAsRead) {
    EditableTable lhely(db, QStringLiteral("lhely"));
    EXPECT_EQ(lhely.insertStatement(),
              QStringLiteral("insert into lhely (id,lhely) values (:id,:lhely);"));
    EXPECT_EQ(lhely.modifyStatement(),
              QStringLiteral("update lhely set id=:id,lhely=:lhely where id=:id;"));
    EXPECT_EQ(lhely.deleteStatement(), QStringLiteral("delete from lhely where id=:old_id;"));

    lhely.insert(
        {{QStringLiteral("id"), 1}, {QStringLiteral("lhely"), QStringLiteral("Gyerekrészleg")}});
    // The key "LHELY" in capitals still fills the lhely column.
    lhely.insert(
        {{QStringLiteral("id"), 2}, {QStringLiteral("LHELY"), QStringLiteral("Olvasóterem")}});
    // The row to change is found by id 2 from the map itself.
    lhely.modify(
        {{QStringLiteral("id"), 2}, {QStringLiteral("lhely"), QStringLiteral("Kölcsönző")}});
    EXPECT_EQ(db.scalar(QStringLiteral("select lhely from lhely where id = 2")).toString(),
              QStringLiteral("Kölcsönző"));
    // remove takes the key value. Row 1 goes, and only row 2 is left.
    lhely.remove(1);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from lhely")).toInt(), 1);
    // A row without its key is refused, never stored under key 0.
    EXPECT_THROW(lhely.insert({{QStringLiteral("lhely"), QStringLiteral("Kulcs nélkül")}}),
                 DbError);
    // The refused insert stored nothing, so the count is still 1.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from lhely")).toInt(), 1);
}

TEST_F(StatementsTest, RejectedStatementsCarryTheDriversText) {
    try {
        // id is left out. The driver's rejection text, kept in DbError::text(), names the column
        // "ID".
        db.exec(QStringLiteral("insert into lhely (lhely) values ('kulcs nélkül')"));
        FAIL() << "a row without its key was accepted";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("ID"))) << e.what();
    }
    // An unknown column in an unknown table must surface as DbError, not as an empty result.
    EXPECT_THROW(db.select(QStringLiteral("select nincs from sehol")), DbError);
    // A conversion error shows up while fetching, and still becomes an error.
    db.exec(QStringLiteral("insert into konyv (id, fc, kiadev) values (1, 'x', 'nem szám')"));
    // 'nem szám' is stored as text in kiadev. The cast fails only once rows are fetched, and
    // select must still throw.
    EXPECT_THROW(db.select(QStringLiteral("select cast(kiadev as integer) from konyv")), DbError);
}

// The integer columns hold 32 bits: a larger number is refused, not cut to its lowest bits
// (4294967397 would store, or find, 101).
TEST_F(StatementsTest, NumbersBeyondTheIntegerColumnsAreRefusedNotCut) {
    // Row 101 is the one row present, so a number cut down to 101 would find it or collide with
    // it.
    db.exec(QStringLiteral("insert into konyv (id, fc) values (101, 'száztegy')"));
    // 4294967397 is 2^32 + 101, so its lowest 32 bits make 101. 99999999999 lies far above 2^31 −
    // 1, and −2147483649 is one below −2^31. Each must throw both as a search key and as an
    // inserted key.
    for (const qint64 n : {qint64(4294967397LL), qint64(99999999999LL), qint64(-2147483649LL)}) {
        EXPECT_THROW(db.select(QStringLiteral("select fc from konyv where id=:id"),
                               {{QStringLiteral("id"), n}}),
                     DbError);
        EXPECT_THROW(db.exec(QStringLiteral("insert into konyv (id, fc) values (:id, 'x')"),
                             {{QStringLiteral("id"), n}}),
                     DbError);
    }
    // None of the refused inserts added a row.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from konyv")).toInt(), 1);
    // 2147483647, the largest 32-bit value, passes as a qint64. The search runs, finds nothing and
    // gives an empty QVariant.
    EXPECT_EQ(db.scalar(QStringLiteral("select fc from konyv where id=:id"),
                        {{QStringLiteral("id"), qint64(2147483647)}}),
              QVariant());
    // The same qint64 type holding 101 finds the row, so refusal depends on the value and not on
    // the type.
    EXPECT_EQ(db.scalar(QStringLiteral("select fc from konyv where id=:id"),
                        {{QStringLiteral("id"), qint64(101)}})
                  .toString(),
              QStringLiteral("száztegy"));
}

} // namespace
