// A failing command shows the data layer's text and stops; nothing reaches the event loop; the
// file chooser's names.
#include "command_guard.h"
#include "qt_dialogs.h"
#include "test_database.h"

using namespace kodrix;

using CommandGuardTest = test::DbTest;

// guarded runs the body; a database error ends it, is shown as one error box, and makes guarded
// return false.
TEST_F(CommandGuardTest, ErrorStopsTheCommandShowsItsTextAndKeepsWhatWasSaved) {
    bool reachedEnd = false;
    const bool ok = guarded(dialogs, [&] {
        db.exec(QStringLiteral("insert into lhely (id, lhely) values (1, 'Megmarad')"));
        // The second insert repeats primary key 1 and throws, so the assignment after it never
        // runs.
        db.exec(QStringLiteral("insert into lhely (id, lhely) values (1, 'Kettőzött kulcs')"));
        reachedEnd = true;
    });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(reachedEnd);
    ASSERT_EQ(dialogs.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(dialogs.texts().first().contains(QStringLiteral("PK_LHELY")))
        << dialogs.texts().first().toStdString();
    // The row inserted before the failure is still there: the guard does not undo work already
    // done by the body.
    EXPECT_EQ(db.scalar(QStringLiteral("select lhely from lhely")).toString(),
              QStringLiteral("Megmarad"));
    // A body that throws nothing gives true.
    EXPECT_TRUE(guarded(dialogs, [] {}));
}

TEST_F(CommandGuardTest, CommonEngineFailuresAreExplainedInHungarianAboveTheEnginesText) {
    db.exec(QStringLiteral("insert into lhely (id, lhely) values (1, 'Olvasóterem')"));
    // A parent and a child table that references it, so deleting the parent row breaks a foreign
    // key.
    db.exec(QStringLiteral("create table szulo (id integer not null primary key)"));
    db.exec(QStringLiteral("create table gyerek (id integer not null primary key, szulo integer "
                           "references szulo(id))"));
    db.exec(QStringLiteral("insert into szulo (id) values (1)"));
    db.exec(QStringLiteral("insert into gyerek (id, szulo) values (1, 1)"));
    const struct {
        const char *statement;
        const char *sentence; // how the box begins
        const char *engine;   // what of the engine's text stays below it
    } cases[] = {
        {"insert into lhely (id, lhely) values (1, 'Raktár')", "Ilyen azonosító már van!",
         "PK_LHELY"},
        {"insert into lhely (id, lhely) values (2, lpad('', 61, 'x'))", "A beírt szöveg hosszabb",
         "truncation"},
        {"insert into lhely (id, lhely) values ('kettő', 'Raktár')",
         "A beírt érték nem szám vagy nem dátum", "conversion"},
        {"delete from szulo where id = 1", "A sor nem törölhető", "FOREIGN KEY"},
    };
    // Each case must give exactly one error box that begins with the program's own sentence. The
    // engine's text comes after the first blank line, and is checked there case-insensitively.
    for (const auto &c : cases) {
        dialogs.clear();
        EXPECT_FALSE(guarded(dialogs, [&] { db.exec(QString::fromUtf8(c.statement)); }));
        ASSERT_EQ(dialogs.texts(QStringLiteral("error")).size(), 1) << c.statement;
        const QString text = dialogs.texts().first();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.sentence))) << text.toStdString();
        EXPECT_TRUE(text.section(QStringLiteral("\n\n"), 1)
                        .contains(QString::fromUtf8(c.engine), Qt::CaseInsensitive))
            << text.toStdString();
    }
    // A message of the program's own stays as it is.
    dialogs.clear();
    // A DbError thrown by the program itself is shown exactly as thrown, with no sentence put
    // above it.
    guarded(dialogs, [] {
        throw db::DbError(QStringLiteral("A sor nem tárolható: a kulcs (lhely.id) üres."));
    });
    EXPECT_EQ(dialogs.texts(), QStringList({"A sor nem tárolható: a kulcs (lhely.id) üres."}));
}

// A file name typed without an extension gets the chosen type's, so the file is listed again.
TEST(SaveFileNameTest, TheChosenTypeGivesTheExtension) {
    // The suffix comes from the first pattern of the first filter; a bare * gives an empty suffix.
    const struct {
        const char *filter;
        const char *suffix;
    } cases[] = {
        {"Rich Text File (*.rtf)", "rtf"},
        {"Text File (*.txt);;Rich Text File (*.rtf)", "txt"},
        {"Szöveg (*.txt *.csv)", "txt"},
        {"Minden fájl (*)", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(filterSuffix(QString::fromUtf8(c.filter)), QString::fromUtf8(c.suffix))
            << c.filter;
}
