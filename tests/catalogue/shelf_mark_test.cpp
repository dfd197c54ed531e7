// The Cutter shelf mark: the text rules, the key, and the shipped tables.
#include "cutter_keys.h"
#include "shelf_mark.h"
#include "test_database.h"

using namespace kodrix;
using namespace kodrix::db;

namespace {

// Each expected string is the whole result: leading articles go whatever their case, the text is
// lower-cased, and the two variants differ in how they treat the hyphen and the leading " ." (Book
// turns the hyphen into a space, Audio drops it).
TEST(ShelfMarkText, FollowsTheRulesInOrder) {
    const struct {
        const char *source;
        ShelfMarkVariant variant;
        const char *expected;
    } cases[] = {
        {"Az Ember tragédiája", ShelfMarkVariant::Book, "ember tra"},
        {"AZ EMBER", ShelfMarkVariant::Book, "ember "},
        {"A Pál utcai fiúk", ShelfMarkVariant::Book, "pál utcai "},
        {"Szabó Nagy, Anna", ShelfMarkVariant::Book, "szabónagy "},
        {"Kovács, János", ShelfMarkVariant::Book, "kovács, jáno"},
        {"O'Brien", ShelfMarkVariant::Book, "obrien "},
        {"Jean-Paul Sartre", ShelfMarkVariant::Book, "jean paul sa"},
        {"Jean-Paul Sartre", ShelfMarkVariant::Audio, "jeanpaul sa"},
        {" . Kis", ShelfMarkVariant::Book, " kis "},
        {" . Kis", ShelfMarkVariant::Audio, "  kis "},
        {"", ShelfMarkVariant::Book, " "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shelfMarkText(QString::fromUtf8(c.source), c.variant),
                  QString::fromUtf8(c.expected))
            << c.source;
}

TEST(ShelfMarkKey, CodesCompareInHungarianOrder) {
    const auto &codes = shippedLetterCodes();
    const auto key = [&](const char *s) { return shelfMarkKey(QString::fromUtf8(s), codes); };
    // Each character becomes two digits, so three characters give six.
    EXPECT_EQ(key("ab "), QStringLiteral("212210"));
    // The key is built from lower-case text only; capitals have no code, so the key is empty.
    EXPECT_EQ(key("ÁRVÍZ").size(), 0); // capitals have no code: the text is lower-cased before
    EXPECT_EQ(key("árvíz"), key("arviz"));
    EXPECT_EQ(key("kőris"), key("köris"));
    // Keys compare as strings, so "kis " with its trailing space files before "kiss".
    EXPECT_LT(key("kis "), key("kiss"));
    // Ö and Ü, and the accented letters of other languages' names, file with their base letter.
    EXPECT_EQ(key("öreg"), key("oreg"));
    // These comparisons only hold if ö takes o's code: "öreg" equals "oreg" and therefore falls
    // before "orosz".
    EXPECT_LT(key("orosz"), key("öt"));
    EXPECT_LT(key("öreg"), key("orosz"));
    EXPECT_EQ(key("üveg"), key("uveg"));
    EXPECT_LT(key("uborka"), key("üveg"));
    EXPECT_LT(key("üveg"), key("vas"));
    EXPECT_EQ(key("čapek"), key("capek"));
    EXPECT_EQ(key("møller"), key("moller"));
    // Sixteen characters give 24 digits, so only the first 12 characters are coded.
    EXPECT_EQ(key("abcdefghijklmnop").size(), 24);
}

// A database fixture, so the shipped cutter and abc tables are in place.
class ShippedCutterTest : public test::DbTest {};

TEST_F(ShippedCutterTest, RowsRunInKeyOrderWithinEachInitial) {
    // kod is an initial followed by a number; the rows are read in kod2 order.
    const Rows rows = db.select(QStringLiteral("select betu, kod, kod2 from cutter order by kod2"));
    ASSERT_GT(rows.size(), 10000u);
    // The last number seen for each initial, starting at 0 for an initial not seen yet.
    QHash<QChar, int> last;
    int outOfOrder = 0;
    for (const Row &r : rows) {
        const QChar initial = r.text("kod").at(0);
        const int number = r.text("kod").mid(1).toInt();
        // A row counts as out of order when its number is lower than the previous row's number
        // with the same initial.
        if (number < last.value(initial, 0)) ++outOfOrder;
        last.insert(initial, number);
        // The initial of kod is the upper-cased first letter of betu.
        EXPECT_EQ(r.text("kod").at(0), r.text("betu").at(0).toUpper());
    }
    // The source table has a handful of irregular entries (for example "fel" at 48); every
    // other beginning follows its predecessor.
    EXPECT_LE(outOfOrder, 6);
    // The full letter table has 120 rows.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from abc")).toInt(), 120);
}

TEST_F(ShippedCutterTest, MarksLandWhereALibrarianExpects) {
    const auto mark = [&](const char *heading, const char *title = "") {
        return cutterMark(db, QString::fromUtf8(heading), QString::fromUtf8(title))
            .value_or(QStringLiteral("-"));
    };
    const QString petofi = mark("Petőfi Sándor");
    const QString peterson = mark("Peterson");
    EXPECT_TRUE(petofi.startsWith(QLatin1Char('P')));
    // Peterson maps to P485 exactly; the ő in Petőfi must then place it higher within P.
    EXPECT_EQ(peterson, QStringLiteral("P485"));
    EXPECT_GT(petofi.mid(1).toInt(), peterson.mid(1).toInt());
    // With an empty heading the mark comes from the title.
    EXPECT_EQ(mark("", "Egri csillagok"), mark("Egri csillagok"));
    EXPECT_EQ(mark("Az ember tragédiája"), mark("ember tragédiája"));
    EXPECT_EQ(mark("A Pál utcai fiúk"), mark("Pál utcai fiúk"));
    // Headings that agree in the part the table looks at get the same mark.
    EXPECT_EQ(mark("Kovácsné Nagy Éva"), mark("Kovácsné Nagy Erzsébet"));
    EXPECT_LT(mark("Kovács").mid(1).toInt(), mark("Kun Béla").mid(1).toInt());
    EXPECT_EQ(mark("Qua"), QStringLiteral("Q1")); // a heading equal to a beginning gets its row
    // Below every row: the mark stays as it was.
    EXPECT_EQ(mark("", ""), QStringLiteral("-"));
    // When no row can be found, cutterMark returns no value and value_or supplies "-".
    EXPECT_EQ(mark("1848"), QStringLiteral("-"));
}

// Ö and Ü headings are spread over several rows instead of sharing a single one: three names give
// three different marks, all filed under O for the Ö names.
TEST_F(ShippedCutterTest, HeadingsWithOUmlautAndUUmlautSpreadOverTheirLettersRows) {
    const auto mark = [&](const char *heading) {
        return cutterMark(db, QString::fromUtf8(heading), {}).value_or("-");
    };
    const QStringList oHeadings = {mark("Öveges József"), mark("Örkény István"),
                                   mark("Ötvös Béla")};
    EXPECT_EQ(QSet<QString>(oHeadings.begin(), oHeadings.end()).size(), 3)
        << oHeadings.join(' ').toStdString();
    for (const QString &m : oHeadings)
        EXPECT_TRUE(m.startsWith(QLatin1Char('O'))) << m.toStdString();
    EXPECT_EQ(mark("Örkény István"), mark("Orkeny Istvan"));
    const QStringList uHeadings = {mark("Ünige"), mark("Ürögdi Mária"), mark("Üveges Ödön")};
    EXPECT_EQ(QSet<QString>(uHeadings.begin(), uHeadings.end()).size(), 3)
        << uHeadings.join(' ').toStdString();
    EXPECT_EQ(mark("Čapek"), mark("Capek"));
}

TEST_F(ShippedCutterTest, AnOlderLetterTableIsRefiled) {
    // The table as the first versions shipped it: ö and ü after o and u, no other accents.
    const QString shipped = QStringLiteral(" 0123456789abcdefghijklmnoöpqrstuüvwxyz");
    // Every letter row not in the older set is deleted.
    for (const Row &r : db.select(QStringLiteral("select id, betu from abc")))
        if (!shipped.contains(r.text("betu")))
            db.exec(QStringLiteral("delete from abc where id = :id"), {{"id", r.value("id")}});
    // ö and ü get their own codes, as in the older table.
    db.exec(QStringLiteral("update abc set kod = '36' where betu = 'ö'"));
    db.exec(QStringLiteral("update abc set kod = '43' where betu = 'ü'"));
    ASSERT_EQ(db.scalar(QStringLiteral("select count(*) from abc")).toInt(), 39);
    // Refiling brings the table back to 120 rows and gives ö the code 35, after which Örkény and
    // Orkeny get the same mark.
    refileAccentedLetters(db);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from abc")).toInt(), 120);
    EXPECT_EQ(db.scalar(QStringLiteral("select kod from abc where betu = 'ö'")).toString(),
              QStringLiteral("35"));
    EXPECT_EQ(cutterMark(db, QStringLiteral("Örkény"), {}),
              cutterMark(db, QStringLiteral("Orkeny"), {}));
}

} // namespace
