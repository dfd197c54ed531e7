// One command, one transaction: all of it is stored, or none of it.
#include "test_database.h"

using namespace kodrix;
using namespace kodrix::db;

namespace {

using TransactionTest = test::DbTest;

// Counts kszerzo rows, to see what a transaction left behind.
int count(Database &db) {
    return db.scalar(QStringLiteral("select count(*) from kszerzo")).toInt();
}

// Inside one Transaction, the row of id 1 is deleted and two new rows take its place. With
// failHalfway, an extra insert of (10, 1) comes between them. The tests expect DbError from it, so
// commit is not reached and tx ends its scope uncommitted.
void rebuildIndex(Database &db, bool failHalfway) {
    Transaction tx(db);
    db.exec(QStringLiteral("delete from kszerzo where id = 1"));
    db.exec(QStringLiteral("insert into kszerzo (sorszam, id, szerzo) values (10, 1, 'Új')"));
    if (failHalfway) db.exec(QStringLiteral("insert into kszerzo (sorszam, id) values (10, 1)"));
    db.exec(QStringLiteral("insert into kszerzo (sorszam, id, szerzo) values (11, 1, 'Másik')"));
    tx.commit();
}

TEST_F(TransactionTest, FailureHalfwayLeavesEverythingAsItWas) {
    db.exec(QStringLiteral("insert into kszerzo (sorszam, id, szerzo) values (1, 1, 'Régi')"));
    // The failure also undoes the delete and the first insert that came before it.
    EXPECT_THROW(rebuildIndex(db, true), DbError);
    // Once the error has left rebuildIndex, no transaction is left open.
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(count(db), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("select szerzo from kszerzo")).toString(),
              QStringLiteral("Régi"));
}

TEST_F(TransactionTest, SuccessStoresTheWholeCommand) {
    db.exec(QStringLiteral("insert into kszerzo (sorszam, id, szerzo) values (1, 1, 'Régi')"));
    rebuildIndex(db, false);
    EXPECT_EQ(count(db), 2);
}

// A Transaction opened while another is open joins it. The inner commit stores nothing by itself;
// the outer scope decides.
TEST_F(TransactionTest, InnerScopeJoinsTheOuterOne) {
    {
        Transaction outer(db);
        {
            Transaction inner(db);
            db.exec(QStringLiteral("insert into kszerzo (sorszam, id) values (1, 1)"));
            inner.commit();
        }
        // The inner scope has ended, but the shared transaction is still open.
        EXPECT_TRUE(db.inTransaction());
        // The outer scope ends without commit: the inner work goes too.
    }
    EXPECT_EQ(count(db), 0);

    // An inner failure cannot be committed by the outer scope.
    Transaction outer(db);
    try {
        // inner leaves its scope through the exception without commit. That marks the shared
        // transaction as failed, so outer.commit throws and the insert is not stored.
        Transaction inner(db);
        db.exec(QStringLiteral("insert into kszerzo (sorszam, id) values (1, 1)"));
        throw DbError(QStringLiteral("hiba"));
    } catch (const DbError &) {
    }
    EXPECT_THROW(outer.commit(), DbError);
    EXPECT_EQ(count(db), 0);
}

} // namespace
