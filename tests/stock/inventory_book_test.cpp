// The inventory book's register: conditions, order, totals, the lazy grid model and the
// printed register read back from PDF.
#include "inventory_book.h"
#include "inventory_model.h"
#include "pdf_text.h"
#include "stock_fixture.h"
#include "test_database.h"

#include <QDir>

using namespace kodrix;

namespace {

using C = InventoryBook::Criterion;
using O = InventoryBook::Order;

// The fixture has four records and seven copies. Record 1 has copies 100, 150 (with lszam2 2 and
// withdrawal list T1) and 99. Record 2, priced 0 and with its szakj emptied, has copy 200 and one
// unnumbered copy. Record 3 from test::film has copy 120. Record 4, with no ar, has copy 201 and
// no accession list.
class InventoryBookTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        test::LibraryBuilder lib(db);
        lib.book(
            test::toldi({{"raktj", "A 12"}, {"ar", 1500}, {"pnem", "Ft"}, {"kiadev", "1990"}}));
        lib.book(test::opium({{"szakj", ""}, {"raktj", "C 33"}, {"ar", 0}}));
        lib.book(test::film());
        lib.book({.id = 4,
                  .author = QStringLiteral("Benedek Elek"),
                  .title = QStringLiteral("Ábécé"),
                  .more = {{"szakj", "087"}}});
        // Only copy 1 has a record date; the printed register shows it as 20.03.05.
        const QDate day(2020, 3, 5);
        lib.copy({.key = 1,
                  .book = 1,
                  .number = 100,
                  .location = QStringLiteral("Felnőtt"),
                  .more = {{"gynyt", "2020/1"},
                           {"beszdatum", "2020"},
                           {"rdatum", day},
                           {"kotszam", "1. köt."},
                           {"alldatum", "2023"}}});
        lib.copy(
            {.key = 2,
             .book = 1,
             .number = 150,
             .location = QStringLiteral("Felnőtt részleg"),
             .more = {{"lszam2", 2}, {"gynyt", "2020/1"}, {"tnyt", "T1"}, {"beszdatum", "2020"}}});
        lib.copy({.key = 3,
                  .book = 2,
                  .number = 200,
                  .location = QStringLiteral("Gyerek"),
                  .more = {{"gynyt", "2021/5"}, {"beszdatum", "2021"}}});
        lib.copy({.key = 4,
                  .book = 2,
                  .location = QStringLiteral("Felnőtt"),
                  .more = {{"gynyt", "2020/1"}, {"beszdatum", "2020"}}});
        lib.copy({.key = 5,
                  .book = 3,
                  .number = 120,
                  .location = QStringLiteral("Felnőtt"),
                  .more = {{"gynyt", "2020/1"}, {"beszdatum", "2020"}}});
        lib.copy({.key = 6,
                  .book = 4,
                  .number = 201,
                  .location = QStringLiteral("Gyerek"),
                  .more = {{"lbetu", "A"}, {"beszdatum", "2020"}}});
        lib.copy({.key = 7,
                  .book = 1,
                  .number = 99,
                  .location = QStringLiteral("Felnőtt"),
                  .more = {{"beszdatum", "2019"}}});
    }

    // The defaults cover the common case: Könyv, any location, ordered by inventory number.
    static InventoryBook::Query query(C criterion, const QString &value, const QString &upTo = {},
                                      O order = O::InventoryNumber, const QString &location = {},
                                      const QString &type = QStringLiteral("Könyv")) {
        InventoryBook::Query q;
        q.documentType = type;
        q.location = location;
        q.criterion = criterion;
        q.value = value;
        q.upTo = upTo;
        q.order = order;
        return q;
    }

    // One InventoryBook serves the queries, the model and the printouts.
    InventoryBook book{db};
};

TEST_F(InventoryBookTest, RegisterConditionsAndOrders) {
    // List 2020/1 holds copies 1, 2, 4 and 5, but 5's record is AV, so Könyv gives 4 (unnumbered,
    // first), 1, 2 and 0 + 1500 + 1500 = 3000. The range 100 to 200 includes both ends and drops
    // 99, 201, the unnumbered copy and AV copy 5. The prefix "Felnőtt" also matches "Felnőtt
    // részleg". "Egész könyvtár" applies no location filter, and the three Toldi copies give 4500.
    const struct {
        const char *name;
        InventoryBook::Query query;
        std::vector<qint64> keys;
        double value;
    } cases[] = {
        {"accession number, copy without number first",
         query(C::AccessionNumber, "2020/1"),
         {4, 1, 2},
         3000},
        {"inventory range leaves out copies without lszam and other types",
         query(C::InventoryNumber, "100", "200"),
         {1, 2, 3},
         3000},
        {"location matches as a prefix",
         query(C::InventoryNumber, "100", "200", O::InventoryNumber, "Felnőtt"),
         {1, 2},
         3000},
        {"whole library",
         query(C::InventoryNumber, "1", "999999", O::InventoryNumber, "Egész könyvtár"),
         {7, 1, 2, 3, 6},
         4500},
        {"withdrawal register number", query(C::WithdrawalNumber, "T1"), {2}, 1500},
        {"acquisition year", query(C::Year, "2021"), {3}, 0},
        {"other document type",
         query(C::Year, "2020", {}, O::InventoryNumber, {}, "AV"),
         {5},
         2000},
        {"no match", query(C::AccessionNumber, "1999/9"), {}, 0},
        {"order by title in Hungarian order",
         query(C::InventoryNumber, "1", "999", O::Title),
         {6, 3, 7, 1, 2},
         4500},
        {"order by shelf mark, empty first",
         query(C::InventoryNumber, "1", "999", O::ShelfMark),
         {3, 6, 1, 2, 7},
         4500},
    };
    // Each case compares the keys in order together with the summed value; title order puts Ábécé
    // first, since Hungarian collation sorts Á with A.
    for (const auto &c : cases) {
        const InventoryBook::Result r = book.run(c.query);
        EXPECT_EQ(r.keys, c.keys) << c.name;
        EXPECT_DOUBLE_EQ(r.value, c.value) << c.name;
    }
    // Whole amounts print without decimals and fractions with a decimal comma, while thousands are
    // grouped with no-break spaces.
    EXPECT_EQ(InventoryBook::hitText(3), QStringLiteral("Találatok száma: 3 db"));
    EXPECT_EQ(InventoryBook::valueText(3000), QStringLiteral("Érték: 3000 Ft"));
    EXPECT_EQ(InventoryBook::valueText(1234.5), QStringLiteral("Érték: 1234,5 Ft"));
    EXPECT_EQ(InventoryBook::valueText(1658100), QStringLiteral("Érték: 1\u00a0658\u00a0100 Ft"));
}

TEST_F(InventoryBookTest, RangeBoundsMustBeWholeNumbers) {
    const struct {
        const char *from;
        const char *to;
        bool bad;
    } cases[] = {{"", "10", true},  {"abc", "10", true}, {"1", "", true},
                 {"1", "2x", true}, {"1", "10", false},  {" 5 ", "7", false}};
    // A blank or non-numeric bound on either side is rejected, but spaces around a number are
    // accepted.
    for (const auto &c : cases) {
        const auto problem = InventoryBook::check(query(C::InventoryNumber, c.from, c.to));
        EXPECT_EQ(problem.has_value(), c.bad) << c.from << " - " << c.to;
        if (c.bad) {
            EXPECT_EQ(*problem, QStringLiteral("Hibás leltári szám!"));
            // run does not check bounds itself: a bad bound reaches the database and throws
            // DbError, so check must come first.
            EXPECT_THROW(book.run(query(C::InventoryNumber, c.from, c.to)), db::DbError);
        }
    }
    // Text criteria take any text; the range bound does not matter to them.
    EXPECT_FALSE(InventoryBook::check(query(C::AccessionNumber, "", "abc")));
    EXPECT_FALSE(InventoryBook::check(query(C::Year, "x")));
}

TEST_F(InventoryBookTest, LocationsStartWithTheWholeLibrary) {
    test::LibraryBuilder lib(db);
    // The blank location name is left out; "Egész könyvtár" comes first and the rest follow
    // Hungarian order, where "cs" is a letter of its own after "c", so Cukor precedes Csillag.
    for (const char *name : {"Olvasóterem", "Csillag", "", "Cukor"})
        lib.location(QString::fromUtf8(name));
    EXPECT_EQ(book.locations(), (QStringList{"Egész könyvtár", "Cukor", "Csillag", "Olvasóterem"}));
}

TEST_F(InventoryBookTest, ModelReadsRowsInBatchesInKeyOrder) {
    test::LibraryBuilder lib(db, test::LibraryBuilder::Bulk);
    for (int i = 0; i < 250; ++i)
        lib.copy({.key = 100 + i,
                  .book = 1,
                  .number = 1000 + i,
                  .location = QStringLiteral("Raktár"),
                  .more = {{"beszdatum", "2022"}}});
    InventoryModel model(book);
    // The rows follow the key list handed to setKeys.
    model.setKeys(book.run(query(C::Year, "2022", {}, O::InventoryNumber)).keys);
    ASSERT_EQ(model.rowCount(), 250);
    ASSERT_EQ(model.columnCount(), 18);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Lelt.szám"));
    EXPECT_EQ(model.headerData(17, Qt::Horizontal).toString(), QStringLiteral("Áll.ell.dátum"));
    const int lszam = int(InventoryBook::columns().indexOf(QStringLiteral("lszam")));
    // Rows read out of order, at both ends and around 100, must each return their own lszam, so a
    // row's value does not depend on which rows were read before it.
    for (const int row : {249, 0, 150, 99, 100})
        EXPECT_EQ(model.data(model.index(row, lszam)).toString(), QString::number(1000 + row))
            << row;
    // Column 6 holds the title.
    EXPECT_EQ(model.data(model.index(5, 6)).toString(), QStringLiteral("Toldi"));
    EXPECT_EQ(
        model.data(model.index(5, int(InventoryBook::columns().indexOf(QStringLiteral("ar")))))
            .toString(),
        QStringLiteral("1500"));
    EXPECT_EQ(model.data(model.index(5, 3)).toString(), QString()); // no lszam2
}

TEST_F(InventoryBookTest, PrintedRegisterReadsBackFromPdf) {
    const QString path = QDir(test::scratchDir()).filePath(QStringLiteral("leltarkonyv.pdf"));
    QString error;
    // The 100 to 200 range is printed to a scratch PDF.
    ASSERT_TRUE(report::writePdf(book.printout(book.run(query(C::InventoryNumber, "100", "200"))),
                                 path, &error))
        << error.toStdString();
    const test::PdfText pdf = test::readPdf(path);
    // Three copies fit on one landscape page.
    EXPECT_EQ(pdf.pageCount, 1);
    EXPECT_TRUE(pdf.landscape());
    const QString text = pdf.all();
    EXPECT_TRUE(text.contains(QStringLiteral("Leltárkönyv")));
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("Leltári szám\\s+Kelet\\s+Cím\\s+Kötetjelzés"))));
    EXPECT_TRUE(
        text.contains(QRegularExpression(QStringLiteral("Szerző\\s+Megj.év\\s+Raktári j."))));
    // The copy with its record date as yy.mm.dd, its title, and the author on the line below.
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The first copy's line holds inventory number, record date as yy.mm.dd, title, volume and the
    // remaining columns; the author, publication year and raktj follow on the next line.
    qsizetype titleLine = -1;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].contains(QRegularExpression(
                QStringLiteral("^\\s*100\\s+20.03.05\\s+Toldi\\s+1. köt.\\s+894\\s+1500 "
                               "Ft\\s+2020/1\\s+Felnőtt\\s+2023"))))
            titleLine = i;
    ASSERT_GE(titleLine, 0) << text.toStdString();
    EXPECT_TRUE(lines.value(titleLine + 1)
                    .contains(QRegularExpression(QStringLiteral("^Arany János\\s+1990\\s+A 12"))));
    // A second inventory number prints after a slash, as 150/2.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("150/2\\s.*Toldi.*T1"))));
    // A long location wraps in its column instead of being cut off.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("T1\\s+Felnőtt\\s*\n"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\srészleg\\s*\n"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Összesen: 3 db")));
    EXPECT_TRUE(text.contains(QStringLiteral("KODRIX Többnyelvű Integrált Könyvtári Rendszer")));
}

TEST_F(InventoryBookTest, LongRegisterHasCaptionsFirstAndFooterLast) {
    test::LibraryBuilder lib(db, test::LibraryBuilder::Bulk);
    for (int i = 0; i < 150; ++i)
        lib.copy({.key = 100 + i,
                  .book = 1,
                  .number = 1000 + i,
                  .location = QStringLiteral("Raktár"),
                  .more = {{"beszdatum", "2022"}}});
    const QString path =
        QDir(test::scratchDir()).filePath(QStringLiteral("leltarkonyv-hosszu.pdf"));
    ASSERT_TRUE(report::writePdf(book.printout(book.run(query(C::Year, "2022"))), path));
    const test::PdfText pdf = test::readPdf(path);
    ASSERT_GT(pdf.pageCount, 1);
    for (int p = 0; p < pdf.pageCount; ++p) {
        const QString &page = pdf.pages.at(p);
        // Captions appear only on the first page, and the footer and the total only on the last.
        EXPECT_EQ(page.contains(QStringLiteral("Kötetjelzés")), p == 0) << p;
        EXPECT_EQ(page.contains(QStringLiteral("KODRIX Többnyelvű")), p == pdf.pageCount - 1) << p;
        EXPECT_EQ(page.contains(QStringLiteral("Összesen: 150 db")), p == pdf.pageCount - 1) << p;
    }
    // Every one of the 150 copies prints its author exactly once, so no row is lost or doubled
    // across page breaks.
    EXPECT_EQ(pdf.all().count(QStringLiteral("Arany János")), 150);
}

} // namespace
