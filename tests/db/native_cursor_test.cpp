// Long lists are read through the engine's own interface: they must give exactly the rows, the
// values and the value types that the driver gives.
#include "library_builder.h"
#include "native_cursor.h"
#include "test_database.h"

using namespace kodrix;
using namespace kodrix::db;

namespace {

using NativeCursorTest = test::DbTest;

// The rows of forEachRow (outside a transaction: the engine's interface) beside those of
// select() (the driver), which must be the same value for value and type for type.
void expectSameRows(Database &db, const QString &sql, const Params &params = {}) {
    // The driver's rows are the reference the engine-interface rows are checked against.
    const Rows expected = db.select(sql, params);
    Rows got;
    // forEachRow calls the lambda once per row; the rows are collected so both lists can be
    // compared side by side.
    db.forEachRow(sql, params, [&](const Row &row) { got.push_back(row); });
    // ASSERT ends the helper on a count mismatch, so the indexing below stays in range.
    ASSERT_EQ(got.size(), expected.size()) << sql.toStdString();
    for (size_t r = 0; r < got.size(); ++r) {
        // Column names come from the driver's row; the native row must list the same names in the
        // same order, but lowercased.
        const QStringList columns = expected[r].columns();
        ASSERT_EQ(got[r].columns().size(), columns.size()) << sql.toStdString();
        for (int i = 0; i < columns.size(); ++i) {
            EXPECT_EQ(got[r].columns().at(i), columns.at(i).toLower());
            const QVariant want = expected[r].value(columns.at(i));
            const QVariant have = got[r].value(columns.at(i));
            // Types are compared on their own because QVariant equality can hold between values of
            // different numeric types, which would hide a type difference.
            EXPECT_EQ(have.typeId(), want.typeId())
                << sql.toStdString() << " " << columns.at(i).toStdString() << " " << have.typeName()
                << " / " << want.typeName();
            EXPECT_EQ(have, want) << sql.toStdString() << " " << columns.at(i).toStdString() << " "
                                  << have.toString().toStdString() << " / "
                                  << want.toString().toStdString();
        }
    }
}

// The data covers apostrophes, double quotes, a percent sign and accented capitals in a title, a
// note of more than 20000 multi-byte characters, a fractional price and a leap-day date.
TEST_F(NativeCursorTest, GivesTheDriversRowsForEveryKindOfColumn) {
    test::LibraryBuilder(db)
        .book({.id = 1,
               .author = QStringLiteral("Kovács Éva"),
               .title = QStringLiteral("Ő'r\"ült %-os ÁRVÍZTŰRŐ"),
               .more = {{"megj", QStringLiteral("Hosszú jegyzet ") + QString(20000, QChar(u'ő'))},
                        {"ar", 1290.5},
                        {"rdatum", QDate(2024, 2, 29)}}})
        .copy({.barcode = QStringLiteral("K1"), .number = 12, .status = QStringLiteral("2 hét")})
        .book({.id = 2, .title = QStringLiteral("Üres")})
        .copy({.barcode = QStringLiteral("K2")})
        .reader({.id = 7,
                 .name = QStringLiteral("Tóth Béla"),
                 .barcode = QStringLiteral("B7"),
                 .born = QDate(2010, 1, 1),
                 .registered = QDate(2024, 9, 1)})
        .loan({.reader = 7,
               .barcode = QStringLiteral("K1"),
               .lent = QDate(2024, 3, 1),
               .due = QDate(2024, 3, 29),
               .status = QStringLiteral("0")})
        .reservation({.title = QStringLiteral("Egri csillagok"), .back = QStringLiteral("1")});
    // The connection is one the engine's interface reads through.
    int read = 0;
    // This calls the native reader on the raw connection handle; true means the read went through,
    // and the count of 2 is the two books built above.
    ASSERT_TRUE(forEachNativeRow(db.handle(), QStringLiteral("select id from konyv"), {},
                                 [&](const Row &) { ++read; }));
    EXPECT_EQ(read, 2);
    // select * on each filled table compares every column kind the builder wrote.
    for (const char *table : {"konyv", "kpld", "olvaso", "kolcson", "elojegyz", "konyvtar",
                              "kvtaros", "lhely", "olvkat"})
        expectSameRows(db, QStringLiteral("select * from %1").arg(QLatin1String(table)));
    // Expressions, aggregates and every kind of bound value.
    expectSameRows(db, QStringLiteral("select count(*) as n, sum(ar) as s, max(rdatum) as d, "
                                      "cast(null as varchar(5)) as nothing from konyv"));
    // ':p' inside quotes must stay literal text and not become a parameter, and :nobody binds a
    // null, so szerzo = null matches no row.
    expectSameRows(db,
                   QStringLiteral("select id, fc from konyv where fc like :p or id = :id or "
                                  "rdatum = :day or szerzo = :nobody or fc = ':p' order by id"),
                   {{"p", QStringLiteral("Ő'r%")},
                    {"id", 2},
                    {"day", QDate(2024, 2, 29)},
                    {"nobody", QVariant()}});
    // One name used twice must give its value at both places: id 1 and id 1 + 1 select both books.
    expectSameRows(db, QStringLiteral("select id from konyv where id = :id or id = :id + 1"),
                   {{"id", 1}});
}

// Inside an open transaction, forEachRow must see rows that have not been committed.
TEST_F(NativeCursorTest, InsideATransactionTheRowsWrittenInItAreRead) {
    db.begin();
    test::LibraryBuilder(db).book({.id = 5, .title = QStringLiteral("Még nincs véglegesítve")});
    int seen = 0;
    db.forEachRow(QStringLiteral("select id from konyv"), {}, [&](const Row &) { ++seen; });
    // 1 is the uncommitted book 5.
    EXPECT_EQ(seen, 1);
    // Rolling back leaves the table as it was before the test.
    db.rollback();
}

TEST_F(NativeCursorTest, AFailingStatementAndAThrowingReaderLeaveTheConnectionUsable) {
    test::LibraryBuilder(db).book({.id = 1}).book({.id = 2});
    // An unknown column must come back as DbError rather than as an empty result.
    EXPECT_THROW(
        db.forEachRow(QStringLiteral("select nincs_ilyen from konyv"), {}, [](const Row &) {}),
        DbError);
    // A local type no other code throws, so catching it shows the callback's own exception passed
    // through unchanged.
    struct Stop {};
    EXPECT_THROW(db.forEachRow(QStringLiteral("select id from konyv"), {},
                               [](const Row &) { throw Stop(); }),
                 Stop);
    // Writing and counting after both failures shows the connection still works: 2 books minus the
    // one deleted gives 1.
    db.exec(QStringLiteral("delete from konyv where id = 2"));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from konyv")).toInt(), 1);
}

// positionalSql turns each :name into ? and records the names in order.
TEST(NativeCursorSql, PlaceholdersBecomePositionalOutsideQuotedText) {
    const PositionalSql p =
        positionalSql(QStringLiteral("select ':x', \"a:b\" from t where a=:first and b = :a_2 "
                                     "or c=:first"));
    // ':x' in single quotes and "a:b" in double quotes are left as they are.
    EXPECT_EQ(p.sql, QStringLiteral("select ':x', \"a:b\" from t where a=? and b = ? or c=?"));
    // A repeated name is listed at each position where it occurs, so the binder can fill every ?
    // from this list in order.
    EXPECT_EQ(p.names, (QStringList{"first", "a_2", "first"}));
}

} // namespace
