// The articles and the purchases of the periodicals window without the window: an article
// saved with its author index, its subject field built from the subject list, paging by key;
// the purchases of a year, their numbers, total and text list.
#include "article_desk.h"
#include "library_builder.h"
#include "periodical_search_desk.h"
#include "purchase_desk.h"
#include "test_database.h"

#include <QFile>
#include <QStringDecoder>

using namespace kodrix;
using namespace kodrix::periodicals;

namespace {

// Database fixture for the article and purchase desks; the context is held in std::optional so it
// is built in SetUp, after DbTest::SetUp has prepared db, dialogs and the clock, with "Ft" as
// currency, a scratch directory for written files and an empty shown periodical.
class ArticlesTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        ctx.emplace(PeriodicalsContext{db,
                                       dialogs,
                                       clock.today(),
                                       QStringLiteral("Kiss Éva"),
                                       QStringLiteral("Ft"),
                                       test::scratchDir(),
                                       {}});
    }
    // Types the fields over what the desk shows and runs the command.
    void type(ArticleDesk &desk, const QVariantMap &fields, const QString &subject = QString()) {
        // Starts from the fields the desk currently shows and overlays only the given ones, so
        // every field the test leaves out keeps its shown value; an empty map just sets the
        // subject text.
        ArticleInput in;
        in.fields = desk.view().fields;
        for (auto it = fields.begin(); it != fields.end(); ++it)
            in.fields.insert(it.key(), it.value());
        in.subject = subject;
        desk.take(in);
    }
    std::optional<PeriodicalsContext> ctx;
};

TEST_F(ArticlesTest, NewArticleIsSavedWithItsAuthorsAndPeriodical) {
    test::LibraryBuilder(db).row(QStringLiteral("periodika"), {{"id", 7}, {"fc", "Magyar Világ"}});
    // Setting the shown periodical before newArticle is what fills ujsagcim on the new article and
    // lets the save store its key 7 in ujsagid.
    ctx->shown = {7, QStringLiteral("Magyar Világ"), QString()};
    ArticleDesk desk(*ctx);
    desk.enter();
    desk.newArticle();
    ArticleView v = desk.view();
    // A new article starts with nyelv set to "magyar", the title of the shown periodical, focus on
    // the author field and saving allowed.
    EXPECT_EQ(v.fields.value("nyelv"), QStringLiteral("magyar"));
    EXPECT_EQ(v.fields.value("ujsagcim"), QStringLiteral("Magyar Világ"));
    EXPECT_EQ(v.focus, ArticleDesk::Focus::Author);
    EXPECT_TRUE(v.commands.save);
    // Authors are separated by "#"; the spaces around it are trimmed, so the cszerzo rows come out
    // as two clean names.
    type(desk, {{"szerzo", "Kovács Pál # Szabó Éva"}, {"ccim", "A Duna hídjai"}, {"ev", "2024"}});
    desk.save();
    v = desk.view();
    EXPECT_EQ(v.id, QStringLiteral("1"));
    // The catalogued stamp is the context's librarian name and the clock's day.
    EXPECT_EQ(v.catalogued, QStringLiteral("Kiss Éva 2024.03.15"));
    EXPECT_EQ(v.articleTitles, QStringList{QStringLiteral("A Duna hídjai")});
    const auto row = db.selectFirst(QStringLiteral("select * from cikk"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->toInt("ujsagid"), 7);
    EXPECT_EQ(row->toInt("ev"), 2024);
    EXPECT_EQ(row->text("nyelv"), QStringLiteral("magyar"));
    const auto authors = [&] {
        QStringList out;
        for (const db::Row &r :
             db.select(QStringLiteral("select szerzo from cszerzo where id=1 order by szerzo")))
            out.append(r.text("szerzo"));
        return out;
    };
    EXPECT_EQ(authors(), QStringList({"Kovács Pál", "Szabó Éva"}));

    // Saved again under another author: the index follows; a title of no periodical gives
    // no periodical key.
    type(desk, {{"szerzo", "Tóth Ede"}, {"ujsagcim", "Nincs ilyen lap"}});
    desk.save();
    EXPECT_EQ(authors(), QStringList{QStringLiteral("Tóth Ede")});
    EXPECT_TRUE(db.scalar(QStringLiteral("select ujsagid from cikk where id=1")).isNull());
    EXPECT_EQ(desk.view().modified, QStringLiteral("Kiss Éva 2024.03.15"));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from pcim")).toInt(), 0);
}

// Each bad year (a letter inside, a negative number, more than four digits) is refused on its own
// save with one message and focus on the year field.
TEST_F(ArticlesTest, BadYearIsRefusedAndNothingStored) {
    ArticleDesk desk(*ctx);
    desk.newArticle();
    for (const QString year : {"20a4", "-3", "123456"}) {
        type(desk, {{"ccim", "Cím"}, {"ev", year}});
        // Clearing before each save makes texts() hold only the message of this save.
        dialogs.clear();
        desk.save();
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Az év csak évszám lehet!")});
        EXPECT_EQ(desk.view().focus, ArticleDesk::Focus::Year);
    }
    // None of the three refused saves left a row in cikk.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from cikk")).toInt(), 0);
}

TEST_F(ArticlesTest, SubjectButtonsBuildTheSubjectField) {
    test::LibraryBuilder b(db);
    b.row(QStringLiteral("targyszo"), {{"id", 1}, {"targyszo", "Földrajz"}});
    b.row(QStringLiteral("targyszo"), {{"id", 2}, {"targyszo", "Hidak"}});
    ArticleDesk desk(*ctx);
    desk.enter();
    // The subject list is read on enter; after the additions below it comes back sorted by
    // heading, not by key.
    EXPECT_EQ(desk.view().subjects, QStringList({"Földrajz", "Hidak"}));
    desk.newArticle();
    // One press of a subject button: the member function to call, the subject text typed first,
    // and the tszo value expected afterwards.
    struct Step {
        void (ArticleDesk::*command)();
        QString subject;
        QString tszo;
    };
    // pickDash adds the subject after " - " and pickHash after "#", with no separator when tszo is
    // still empty; an empty subject leaves tszo as it was.
    const std::vector<Step> steps = {
        {&ArticleDesk::pickDash, "Földrajz", "Földrajz"},
        {&ArticleDesk::pickDash, "Hidak", "Földrajz - Hidak"},
        {&ArticleDesk::pickHash, "Duna", "Földrajz - Hidak#Duna"},
        {&ArticleDesk::pickDash, "", "Földrajz - Hidak#Duna"},
    };
    for (const Step &s : steps) {
        type(desk, {}, s.subject);
        (desk.*s.command)();
        EXPECT_EQ(desk.view().fields.value("tszo"), s.tszo) << s.subject.toStdString();
    }
    // A heading already listed is not added again; a new one is, with the next key.
    for (const QString heading : {"Hidak", "Duna", "Duna"}) {
        type(desk, {}, heading);
        desk.addSubject();
    }
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from targyszo")).toInt(), 3);
    EXPECT_EQ(db.scalar(QStringLiteral("select targyszo from targyszo where id=3")).toString(),
              QStringLiteral("Duna"));
    EXPECT_EQ(desk.view().subjects, QStringList({"Duna", "Földrajz", "Hidak"}));
}

TEST_F(ArticlesTest, SearchPagingAndDeletion) {
    test::LibraryBuilder b(db);
    // Keys 1, 2 and 4 leave a gap at 3, which the key paging below must step over.
    for (const auto &[id, title, author] : std::vector<std::tuple<int, QString, QString>>{
             {1, "Öntözés", "Nagy Béla"}, {2, "Ősi fák", "Kis Ödön"}, {4, "Olvasás", "Nagy Ágnes"}})
        b.row(QStringLiteral("cikk"), {{"id", id}, {"ccim", title}, {"szerzo", author}});
    ArticleDesk desk(*ctx);
    ArticleInput in;
    // Sets the criterion and text, runs the search and returns the title now shown, or an empty
    // string when nothing is shown.
    const auto search = [&](ArticleStore::SearchBy by, const QString &text) {
        in.by = by;
        in.searchText = text;
        desk.take(in);
        desk.search();
        return desk.view().fields.value("ccim").toString();
    };
    // Hands the shown fields back unchanged before paging, so the desk sees an untouched form and
    // only moves.
    const auto step = [&](void (ArticleDesk::*command)()) {
        in.fields = desk.view().fields;
        desk.take(in);
        (desk.*command)();
        return desk.view().fields.value("ccim").toString();
    };
    // The search text is trimmed and matched regardless of case, so " NAGY " finds both authors
    // beginning with Nagy; the first shown is Olvasás, next reaches Öntözés and then next is
    // disabled.
    EXPECT_EQ(search(ArticleStore::SearchBy::Author, " NAGY "), QStringLiteral("Olvasás"));
    EXPECT_EQ(desk.view().count, QStringLiteral("2 db"));
    EXPECT_EQ(step(&ArticleDesk::next), QStringLiteral("Öntözés"));
    EXPECT_FALSE(desk.view().commands.next);
    // The lower-case "ő" finds "Ősi fák" but not "Öntözés", so ő and ö count as different letters
    // here.
    EXPECT_EQ(search(ArticleStore::SearchBy::Title, "ő"), QStringLiteral("Ősi fák"));
    // After a key search, next and previous move over all keys in the table rather than over the
    // hits: from 2, next skips the missing 3 to 4 and stays there, and previous walks back 2, 1
    // and stays at 1.
    EXPECT_EQ(search(ArticleStore::SearchBy::Key, "2"), QStringLiteral("Ősi fák"));
    EXPECT_EQ(step(&ArticleDesk::next), QStringLiteral("Olvasás")); // key 3 is missing
    EXPECT_EQ(step(&ArticleDesk::next), QStringLiteral("Olvasás")); // the highest stays
    EXPECT_EQ(step(&ArticleDesk::previous), QStringLiteral("Ősi fák"));
    EXPECT_EQ(step(&ArticleDesk::previous), QStringLiteral("Öntözés"));
    EXPECT_EQ(step(&ArticleDesk::previous), QStringLiteral("Öntözés"));
    // A key that is not a number shows an empty form and no error.
    EXPECT_EQ(search(ArticleStore::SearchBy::Key, "x"), QString()); // nothing, no error

    search(ArticleStore::SearchBy::Key, "2");
    // The queued No refuses the first deletion; once it is used up the second remove deletes. Both
    // calls ask, as the two confirmDelete texts show, and the form is disabled after the deletion.
    dialogs.answers = {Dialogs::Answer::No};
    desk.remove();
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from cikk")).toInt(), 3);
    desk.remove();
    EXPECT_EQ(dialogs.texts(QStringLiteral("confirmDelete")).size(), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from cikk")).toInt(), 2);
    EXPECT_FALSE(desk.view().formEnabled);
}

// One saved article with two authors is searched by each criterion, checking the index built on
// save.
TEST_F(ArticlesTest, ArticleSearchFindsASavedArticleByEachAuthor) {
    ArticleDesk desk(*ctx);
    desk.newArticle();
    type(desk, {{"szerzo", "Kovács Pál#Ádám Éva"},
                {"ccim", "A Duna hídjai"},
                {"ujsagcim", "Magyar Világ"},
                {"szam", "12"},
                {"tszo", "Hidak#Duna"},
                {"ev", "2024"}});
    desk.save();
    PeriodicalSearchDesk search(db, dialogs);
    using C = PeriodicalSearch::ArticleCriterion;
    struct Case {
        C criterion;
        QString text;
        QString author; // of the row found, empty for none
    };
    // Author matches from the start of each name and ignores case, so "kovács" and "ÁDÁM" find
    // their author while "Pál", inside the first name, finds nothing; an author hit reports the
    // single matching name, while title, subject and year hits report the whole szerzo field; the
    // year must match exactly, and non-digit text gives no row.
    const std::vector<Case> cases = {{C::Author, "kovács", "Kovács Pál"},
                                     {C::Author, "ÁDÁM", "Ádám Éva"},
                                     {C::Author, "Pál", ""},
                                     {C::Title, "DUNA", "Kovács Pál#Ádám Éva"},
                                     {C::Subject, "duna", "Kovács Pál#Ádám Éva"},
                                     {C::Year, "2024", "Kovács Pál#Ádám Éva"},
                                     {C::Year, "2023", ""},
                                     {C::Year, "év", ""}};
    for (const Case &c : cases) {
        PeriodicalSearchInput in;
        in.articleCriterion = c.criterion;
        in.articleText = c.text;
        search.take(in);
        search.searchArticles();
        // ASSERT stops this test at the first case whose count is wrong, so the checks on front()
        // never run on an empty list.
        ASSERT_EQ(search.articles().size(), c.author.isEmpty() ? 0u : 1u) << c.text.toStdString();
        if (c.author.isEmpty()) continue;
        EXPECT_EQ(search.articles().front().author, c.author);
        EXPECT_EQ(search.articles().front().title, QStringLiteral("A Duna hídjai"));
        EXPECT_EQ(search.articles().front().number, QStringLiteral("12"));
    }
}

// The description is built only from the filled fields of one cikk row, in a fixed order.
TEST_F(ArticlesTest, ArticleDescriptionHasItsEightParts) {
    test::LibraryBuilder b(db);
    b.row(QStringLiteral("cikk"), {{"id", 1},
                                   {"alnev", "K. P."},
                                   {"szerzo", "Kovács Pál"},
                                   {"ccim", "A Duna hídjai"},
                                   {"ujsagcim", "Magyar Világ"},
                                   {"issn", "0139-1682"},
                                   {"szam", "12"},
                                   {"ter", "p. 3-5"},
                                   {"tft", "Egy#Kettő#Három"},
                                   {"annotacio", "Rövid ismertetés."},
                                   {"megj", "Színes képekkel."},
                                   {"tszo", "Hidak#Duna"},
                                   {"nyelv", "magyar"},
                                   {"lhely", "Olvasóterem"}});
    b.row(QStringLiteral("cikk"), {{"id", 2}, {"szerzo", "Tóth Ede"}, {"ccim", "Más"}});
    b.row(QStringLiteral("cikk"), {{"id", 3}, {"alnev", "Zé"}, {"ccim", "Rövid"}});
    PeriodicalSearch search(db);
    // For row 1: alnev with szerzo in brackets; the title; ujsagcim and issn, then szam and ter
    // after " — "; the tft parts joined with ".—  "; annotacio and megj; each tszo heading on its
    // own line; nyelv followed by " nyelvű"; and lhely after its label.
    EXPECT_EQ(search.articleDescription(1),
              QStringList({"K. P. [Kovács Pál]", "A Duna hídjai",
                           "==Magyar Világ  0139-1682. —  12 — p. 3-5", "Egy.—  Kettő.—  Három",
                           "Rövid ismertetés.", "Színes képekkel.", "Hidak", "Duna",
                           "magyar nyelvű", "Lelőhely:  Olvasóterem"}));
    // With no alnev the author line is just szerzo, and empty fields give no lines at all.
    EXPECT_EQ(search.articleDescription(2), QStringList({"Tóth Ede", "Más"}));
    EXPECT_EQ(search.articleDescription(3), QStringList{"Rövid"}); // "Zé" is too short
    // An unknown key gives an empty description.
    EXPECT_TRUE(search.articleDescription(99).isEmpty());
}

// Purchase tests share the article fixture's context; purchase() inserts one perkiadas row
// directly.
class PurchasesTest : public ArticlesTest {
protected:
    void purchase(int id, const QDate &day, const QString &number, const QVariant &price,
                  const QString &supplier = QString()) {
        test::LibraryBuilder(db).row(QStringLiteral("perkiadas"), {{"id", id},
                                                                   {"datum", day},
                                                                   {"sorszam", number},
                                                                   {"ar", price},
                                                                   {"szallito", supplier}});
    }
};

// Only purchases dated within the listed calendar year count: the last day of the year before and
// the first day of the year after are left out.
TEST_F(PurchasesTest, AYearRunsFromTheFirstOfJanuaryAndNumbersWithinIt) {
    purchase(1, QDate(2023, 12, 31), "40", 100);
    purchase(2, QDate(2024, 1, 1), "9", 1200.5, QStringLiteral("Lapker Zrt."));
    purchase(3, QDate(2024, 2, 3), "10", -50);
    purchase(4, QDate(2025, 1, 1), "1", 70);
    PurchaseDesk desk(*ctx);
    desk.list(2024);
    ASSERT_EQ(desk.list().rowCount(), 2);
    // Numbers are ordered as numbers, so "9" comes before "10", which is the opposite of text
    // order.
    EXPECT_EQ(desk.list().value(0, "sorszam").toString(), QStringLiteral("9"));
    EXPECT_EQ(desk.list().value(1, "sorszam").toString(), QStringLiteral("10"));
    // The total skips the -50 row and is shown with a decimal comma.
    EXPECT_EQ(desk.totalText(), QStringLiteral("1200,5")); // amounts below 0 do not count

    // add() appends at row 2, numbers it one above the largest number in the year (10 + 1 = 11)
    // and dates it to the clock's day.
    const int row = desk.add(); // today is 2024.03.15
    ASSERT_EQ(row, 2);
    EXPECT_EQ(desk.list().value(row, "sorszam").toString(), QStringLiteral("11"));
    EXPECT_EQ(desk.list().value(row, "datum").toDate(), QDate(2024, 3, 15));
    // The price is typed with a decimal comma; it is stored as 99.5 under key 5, after the
    // existing keys 1 to 4, and the total becomes 1200.5 + 99.5 = 1300.
    desk.list().setValue(row, "ar", QStringLiteral("99,5"));
    ASSERT_TRUE(desk.save());
    EXPECT_EQ(db.scalar(QStringLiteral("select ar from perkiadas where id=5")).toDouble(), 99.5);
    EXPECT_EQ(desk.totalText(), QStringLiteral("1300"));

    // A price that is not a number makes save return false, writes the offending row index into
    // bad and shows one message.
    desk.list().setValue(row, "ar", QStringLiteral("sok"));
    int bad = -1;
    EXPECT_FALSE(desk.save(&bad));
    EXPECT_EQ(bad, row);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Az ár nem szám!")});

    // Listing again drops the unsaved edit; remove(0) then deletes a stored purchase without any
    // confirmDelete dialog, leaving 5 - 1 = 4 rows.
    desk.list(2024);
    desk.remove(0);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from perkiadas")).toInt(), 4);
    EXPECT_TRUE(dialogs.texts(QStringLiteral("confirmDelete")).isEmpty());
}

TEST_F(PurchasesTest, TextListEndsWithTheTotalInWindows1250) {
    purchase(1, QDate(2024, 1, 1), "1", 1200.5, QStringLiteral("Lapker Zrt."));
    test::LibraryBuilder(db).row(QStringLiteral("perkiadas"), {{"id", 2},
                                                               {"datum", QDate(2024, 2, 3)},
                                                               {"sorszam", "2"},
                                                               {"szlaszam", "SZ-Ő/12"},
                                                               {"ar", 0}});
    PurchaseDesk desk(*ctx);
    desk.list(2024);
    desk.saveText();
    // The text list is written as kiadasok.txt into the context's work directory.
    const QString path = ctx->workDir + QStringLiteral("/kiadasok.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The raw bytes are Windows-1250 with CRLF line ends: é is the single byte 0xE9.
    EXPECT_TRUE(bytes.contains("Megrendel\xe9s lista\r\n")); // é in Windows-1250
    QStringDecoder decode("windows-1250");
    const QString text = decode(bytes);
    EXPECT_FALSE(decode.hasError());
    // Two empty lines and an indented heading come first, then one line per purchase with its date
    // and number: the first row shows its szallito and price, while the second, with no szallito
    // and price 0, shows only its szlaszam. The total comes last, and the final CRLF gives the
    // trailing empty string.
    EXPECT_EQ(text.split(QStringLiteral("\r\n")),
              QStringList({"", "", "          Megrendelés lista",
                           "2024.01.01 1.  Lapker Zrt.  Ár1: 1200,5",
                           "2024.02.03 2.   Számlaszám: SZ-Ő/12", "Összesen: 1200,5", ""}));
    // The path of the written file is reported in a message dialog.
    EXPECT_EQ(dialogs.texts(QStringLiteral("message")),
              QStringList{QStringLiteral("Az adatok a \"") + path +
                          QStringLiteral(" file-ban találhatók!")});
}

} // namespace
