// The catalogue search over a small catalogue: match types, the apostrophe, synonyms, years,
// Hungarian order, the newest acquisitions, and the daily count.
#include "catalogue_search.h"
#include "grid_cells.h"
#include "kereskv.h"
#include "library_builder.h"
#include "search_messages.h"
#include "shell_fixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

using namespace kodrix;

namespace {

// Fixture for the search tests: eight records, each with one copy, plus a second copy of record 1,
// one subject synonym and two named locations. find() and ids() turn a request into the list of
// found ids in result order, so every expectation checks the order as well as the set.
class SearchTest : public test::ShellTest {
protected:
    void SetUp() override {
        // The base fixture's setup runs first, before any rows are written through db.
        ShellTest::SetUp();
        // One row per sample record. id is also the copy key and the barcode suffix. lszam becomes
        // the copy's number, so an inventory search for "12" finds record 3. owner goes into
        // tulaj; record 3 has none, which is why newest() with an empty library code finds only 3.
        struct Sample {
            int id;
            const char *author;
            const char *title;
            const char *year;
            const char *subject;
            const char *type;
            const char *location;
            int lszam;
            const char *owner;
        };
        // The authors are picked in pairs. Kiss, Makiss and kis separate prefix, anywhere and
        // exact matching. O'Brien and Oxbrien test the apostrophe. Ábel, Cukor and Csaba all share
        // the year 1990, which makes the Hungarian order visible.
        const Sample books[] = {
            {1, "Kiss Anna", "Tavaszi szél", "1990", "vers", "Könyv", "Olvasóterem", 10, "PSAI"},
            {2, "Makiss Béla", "Nyári eső", "1993", "regény", "Könyv", "Gyerekrészleg", 11, "PSAI"},
            {3, "kis", "Őszi ködök", "1995", "vers", "AV", "Olvasóterem", 12, ""},
            {4, "O'Brien", "Ír mesék", "1989", "mese", "Könyv", "Raktár", 13, "PSAI"},
            {5, "Oxbrien", "Égi jelek", "1996", "Hangoskönyv", "Hangzó", "Olvasóterem", 14, "PSAI"},
            {6, "Cukor Ede", "Édes élet", "1990", "regény", "Könyv", "Olvasóterem", 15, "PSAI"},
            {7, "Csaba Dóra", "Csendes erdő", "1990", "regény", "Könyv", "Olvasóterem", 16, "PSAI"},
            {8, "Ábel Péter", "Ablak", "1990", "regény", "Könyv", "Olvasóterem", 17, "PSAI"},
        };
        // Each record is indexed and gets a copy with key = id and barcode "B<id>", for example id
        // 4 gives "B4". Every record has the same kiadas text containing an apostrophe, so a
        // publication search for "o'reilly" finds all eight.
        test::LibraryBuilder lib(db);
        for (const Sample &b : books)
            lib.book({.id = b.id,
                      .type = QString::fromUtf8(b.type),
                      .author = QString::fromUtf8(b.author),
                      .title = QString::fromUtf8(b.title),
                      .more = {{"kiadev", b.year},
                               {"tszo", b.subject},
                               {"kiadas", "Budapest : O'Reilly"}}})
                .indexed()
                .copy({.key = b.id,
                       .barcode = QStringLiteral("B%1").arg(b.id),
                       .number = b.lszam,
                       .location = QString::fromUtf8(b.location),
                       .more = {{"tulaj", b.owner}}});
        // A second copy of the first record: still one row in the result.
        lib.copy({.key = 20,
                  .book = 1,
                  .number = 30,
                  .location = QStringLiteral("Olvasóterem"),
                  .more = {{"tulaj", "PSAI"}}});
        // Maps the synonym "Költemény" to the heading "vers", so a subject search for "költemény"
        // returns the records with subject vers (3 and 1).
        lib.row(QStringLiteral("targyszo"),
                {{"id", 1}, {"targyszo", "vers"}, {"szinonima", "Költemény"}});
        // Two named locations. The window test expects Gyerekrészleg as the first item after
        // "Mindenhol" in the location list.
        lib.location(QStringLiteral("Olvasóterem"), 1).location(QStringLiteral("Gyerekrészleg"), 2);
    }

    // Uses the last column whose name equals "id" ignoring case. It returns one id per result row
    // in row order, so duplicates and ordering both show in comparisons.
    QList<int> ids(const CatalogueSearch::Result &r) {
        int column = -1;
        for (int i = 0; i < r.columns.size(); ++i)
            if (r.columns.at(i).compare("id", Qt::CaseInsensitive) == 0) column = i;
        QList<int> out;
        for (const auto &row : r.rows)
            out.append(row.at(column).toInt());
        return out;
    }
    // Builds a Request from UTF-8 literals. The second term, location and type default to empty,
    // and a fresh CatalogueSearch runs each call.
    QList<int> find(int mode, const char *text, CatalogueSearch::Match match,
                    const char *second = "", const char *location = "", const char *type = "") {
        CatalogueSearch::Request r;
        r.mode = mode;
        r.text = QString::fromUtf8(text);
        r.second = QString::fromUtf8(second);
        r.match = match;
        r.location = QString::fromUtf8(location);
        r.type = QString::fromUtf8(type);
        return ids(CatalogueSearch(db).run(r));
    }
};

using M = CatalogueSearch::Match;

// Table of search requests and the ids each must return in order. For example, the year range
// 1990–1995 gives Ábel, Cukor, Csaba, kis, Kiss, Makiss (8, 6, 7, 3, 1, 2) and leaves out 4 (1989)
// and 5 (1996).
TEST_F(SearchTest, MatchTypesApostropheSynonymsAndYears) {
    // Per case: label, search mode, text, match type, second term, location filter, document type
    // filter and the expected ids. In "title with an author term", record 6 is not expected
    // although its title has an e and its author contains an o; only the authors starting with o
    // are found.
    const struct {
        const char *what;
        int mode;
        const char *text;
        M match;
        const char *second;
        const char *location;
        const char *type;
        QList<int> expected;
    } cases[] = {
        {"word start finds Kiss, not Makiss",
         CatalogueSearch::Author,
         "KIS",
         M::Prefix,
         "",
         "",
         "",
         {3, 1}},
        {"anywhere finds both", CatalogueSearch::Author, "kis", M::Anywhere, "", "", "", {3, 1, 2}},
        {"exact finds only the entry kis",
         CatalogueSearch::Author,
         "Kis",
         M::Exact,
         "",
         "",
         "",
         {3}},
        {"an apostrophe matches any one character",
         CatalogueSearch::Author,
         "o'brien",
         M::Exact,
         "",
         "",
         "",
         {4, 5}},
        {"author with a title term",
         CatalogueSearch::Author,
         "kis",
         M::Anywhere,
         "ny",
         "",
         "",
         {2}},
        {"author within a location",
         CatalogueSearch::Author,
         "kis",
         M::Anywhere,
         "",
         "Gyerek",
         "",
         {2}},
        {"title prefix with accents", CatalogueSearch::Title, "ŐSZI", M::Prefix, "", "", "", {3}},
        {"title within a document type",
         CatalogueSearch::Title,
         "öd",
         M::Anywhere,
         "",
         "",
         "AV",
         {3}},
        {"title with an author term",
         CatalogueSearch::Title,
         "e",
         M::Anywhere,
         "o",
         "",
         "",
         {5, 4}},
        {"subject", CatalogueSearch::Subject, "vers", M::Exact, "", "", "", {3, 1}},
        {"subject synonym gives the preferred heading",
         CatalogueSearch::Subject,
         "költemény",
         M::Exact,
         "",
         "",
         "",
         {3, 1}},
        {"year alone", CatalogueSearch::Year, "1993", M::Prefix, "", "", "", {2}},
        {"year range",
         CatalogueSearch::Year,
         "1990",
         M::Prefix,
         "1995",
         "",
         "",
         {8, 6, 7, 3, 1, 2}},
        {"a quote in another mode is just a character",
         CatalogueSearch::Publication,
         "o'reilly",
         M::Anywhere,
         "",
         "",
         "",
         {8, 6, 7, 3, 1, 2, 4, 5}},
        {"inventory number", CatalogueSearch::InventoryNumber, "12", M::Prefix, "", "", "", {3}},
        {"inventory number that is not a number",
         CatalogueSearch::InventoryNumber,
         "x'1",
         M::Prefix,
         "",
         "",
         "",
         {}},
        {"barcode as typed", CatalogueSearch::Barcode, "B4", M::Prefix, "", "", "", {4}},
        {"audiobook list", CatalogueSearch::AudiobookList, "", M::Prefix, "", "", "", {5}},
        {"full list of a location",
         CatalogueSearch::FullList,
         "",
         M::Prefix,
         "",
         "Gyerek",
         "",
         {2}},
        {"full list everywhere runs nothing",
         CatalogueSearch::FullList,
         "",
         M::Prefix,
         "",
         "",
         "",
         {}},
    };
    // EXPECT rather than ASSERT, so every failing case is reported, labelled by its description.
    for (const auto &c : cases)
        EXPECT_EQ(find(c.mode, c.text, c.match, c.second, c.location, c.type), c.expected)
            << c.what;
}

// Adds titles containing %, _ and a backslash. Typed, these match only themselves. "0%" finds 9
// but not "1000 pamut", and "a_b" finds 11 but not "aab". An exact "c\d" finds nothing because the
// whole title is "c\d napló".
TEST_F(SearchTest, TypedWildcardCharactersAreJustCharacters) {
    const struct {
        int id;
        const char *title;
    } more[] = {
        {9, "100% pamut"}, {10, "1000 pamut, aab"}, {11, "a_b jegyzet"}, {12, "c\\d napló"}};
    // The extra records carry only author and title, with one copy in Raktár. They are added on
    // top of the eight from SetUp.
    test::LibraryBuilder lib(db);
    for (const auto &m : more)
        lib.book({.id = m.id,
                  .author = QStringLiteral("Szabó Éva"),
                  .title = QString::fromUtf8(m.title)})
            .indexed()
            .copy({.key = m.id, .location = QStringLiteral("Raktár")});
    const struct {
        const char *text;
        M match;
        QList<int> expected;
    } cases[] = {
        {"0%", M::Anywhere, {9}}, {"100%", M::Prefix, {9}},       {"a_b", M::Anywhere, {11}},
        {"c\\d", M::Exact, {}},   {"c\\d napló", M::Exact, {12}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(find(CatalogueSearch::Title, c.text, c.match), c.expected) << c.text;
}

// refusal() is called without a database and returns an empty string for an acceptable request,
// otherwise the message shown to the user. The cases show that % and _ and surrounding spaces do
// not count toward the minimum length. They also show that both years must be exactly four digits,
// so a second year of "95" is refused.
TEST_F(SearchTest, TooShortTextsAndYearsThatAreNotFourDigitsAreRefused) {
    const QString tooShort = msg::kSearchTooShort;
    const QString year = msg::kYearDigits;
    const struct {
        int mode;
        const char *text;
        const char *second;
        QString refusal;
    } cases[] = {
        {CatalogueSearch::Author, "ab", "", QString()},
        {CatalogueSearch::Author, "%%", "", tooShort},
        {CatalogueSearch::Title, "_a", "", tooShort},
        {CatalogueSearch::Title, " a ", "", tooShort},
        {CatalogueSearch::InventoryNumber, "", "", QString()},
        {CatalogueSearch::Year, "1990", "", QString()},
        {CatalogueSearch::Year, "1990", "1995", QString()},
        {CatalogueSearch::Year, "19900", "", year},
        {CatalogueSearch::Year, "199x", "", year},
        {CatalogueSearch::Year, "1990", "95", year},
        {CatalogueSearch::Year, "ez egy nagyon hosszú kiadási év", "", year},
    };
    // Location and type stay empty; only mode, text and second term affect a refusal here.
    for (const auto &c : cases) {
        CatalogueSearch::Request r;
        r.mode = c.mode;
        r.text = QString::fromUtf8(c.text);
        r.second = QString::fromUtf8(c.second);
        EXPECT_EQ(CatalogueSearch::refusal(r), c.refusal) << c.mode << " " << c.text;
    }
}

// The year search returns one row per record even though record 1 has two copies.
TEST_F(SearchTest, ResultsAreDistinctAndInHungarianOrder) {
    // Á sorts with A, and cs is a letter of its own after c: Ábel, Cukor, Csaba, Kiss.
    EXPECT_EQ(find(CatalogueSearch::Year, "1990", M::Prefix), QList<int>({8, 6, 7, 1}));
    // Two copies of one record give one row.
    EXPECT_EQ(find(CatalogueSearch::Title, "tavaszi", M::Prefix), QList<int>({1}));
}

// newest() takes a library code, a document type and a location. It returns one row per copy, by
// copy number from highest down. The expected ids follow the numbers 30, 17, 16, 15, 14, 13, 11,
// 10; record 1 appears for both its copies, and record 3 (owner empty, number 12) is left out.
TEST_F(SearchTest, NewestAcquisitionsAreTheLibrarysHighestNumbers) {
    CatalogueSearch search(db);
    auto r = search.newest(QStringLiteral("PSAI"), {}, {});
    EXPECT_EQ(ids(r), QList<int>({1, 8, 7, 6, 5, 4, 2, 1}));
    // The last column of the first row is the copy number, 30, of the second copy added for record
    // 1.
    EXPECT_EQ(r.rows.front().last().toInt(), 30);
    // An empty library code selects the copies without an owner: only record 3.
    EXPECT_EQ(ids(search.newest(QString(), {}, {})), QList<int>({3}));
    EXPECT_EQ(ids(search.newest(QStringLiteral("PSAI"), QStringLiteral("Hangzó"), {})),
              QList<int>({5}));
    // The partial location "Olvasó", which the full list accepts, gives no rows here.
    EXPECT_TRUE(search.newest(QStringLiteral("PSAI"), {}, QStringLiteral("Olvasó")).rows.empty());
}

// Adds the search window. openSearch() must run before the widget pointers below are used; they
// stay null until then.
class SearchWindowTest : public SearchTest {
protected:
    // Opens the window through its command and looks up each control by object name.
    Tkereskv *openSearch() {
        Tkereskv *w = open<Tkereskv>(cmd::SearchCatalogue);
        modes = namedChild<QComboBox>(w, "modeList");
        text = namedChild<QLineEdit>(w, "searchText");
        second = namedChild<QLineEdit>(w, "secondTerm");
        locations = namedChild<QComboBox>(w, "locationList");
        types = namedChild<QComboBox>(w, "typeList");
        hits = namedChild<QLabel>(w, "hitCount");
        grid = namedChild<QTableView>(w, "grid");
        return w;
    }
    QString header(int column) const { return test::headerText(grid, column); }
    QComboBox *modes = nullptr;
    QLineEdit *text = nullptr;
    QLineEdit *second = nullptr;
    QComboBox *locations = nullptr;
    QComboBox *types = nullptr;
    QLabel *hits = nullptr;
    QTableView *grid = nullptr;

    // Reads today's row of the daily search statistics. The test below shows keresolv counting
    // reader searches and kerkt counting librarian searches. It returns an empty list while no
    // search has been counted today.
    QVariantList counts() {
        const auto row =
            db.selectFirst(QStringLiteral("select keresolv, kerkt from keresstat where datum=:d"),
                           {{"d", clock.today()}});
        return row ? QVariantList{row->toInt("keresolv"), row->toInt("kerkt")} : QVariantList{};
    }
};

// A refused search shows one message and counts nothing. Accepted searches are counted as a
// reader's or a librarian's depending on whether a librarian is logged in, for example {1, 0},
// then {1, 1}, then {2, 1}.
TEST_F(SearchWindowTest, ReadersSearchWithoutLoginAndEverySearchIsCounted) {
    Tkereskv *w = openSearch();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), Tkereskv::kCaption);
    EXPECT_EQ(modes->count(), 16);
    EXPECT_EQ(locations->itemText(0), QStringLiteral("Mindenhol"));
    EXPECT_EQ(locations->itemText(1), QStringLiteral("Gyerekrészleg"));

    text->setText(QStringLiteral("k"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(dialogs.texts(), QStringList({msg::kSearchTooShort}));
    EXPECT_TRUE(counts().isEmpty());

    dialogs.clear();
    text->setText(QStringLiteral("kis"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(hits->text(), QStringLiteral("3 db"));
    EXPECT_EQ(counts(), QVariantList({1, 0}));
    EXPECT_EQ(header(2), QStringLiteral("Szerző és szerzőségi adatok"));
    EXPECT_EQ(header(5), QStringLiteral("Kötet adatok"));
    EXPECT_EQ(header(8), QStringLiteral("Megjelenés"));
    EXPECT_EQ(header(10), QStringLiteral("ID"));
    EXPECT_EQ(header(11), QStringLiteral("Lelőhely"));

    // Setting a librarian name and full rights makes the next search count in kerkt.
    window->session().librarianName = QStringLiteral("Kiss Anna");
    window->showGroupsForRights(QStringLiteral("11111"));
    w->search();
    EXPECT_EQ(counts(), QVariantList({1, 1}));
    // After a logout the name stays, but the search is a reader's again.
    window->logout();
    w->search();
    EXPECT_EQ(counts(), QVariantList({2, 1}));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// Checks which modes enable the second term and that a search or a row click updates
// selectionNumber(). Choosing a type or a fixed list changes the grid headers and hidden columns.
TEST_F(SearchWindowTest, SecondTermInventorySelectionAndCaptionVariants) {
    Tkereskv *w = openSearch();
    const QList<int> withSecond = {0, 1, 2, 4, 11};
    // Only mode indices 0, 1, 2, 4 and 11 take a second term.
    for (int m = 0; m < 16; ++m) {
        modes->setCurrentIndex(m);
        EXPECT_EQ(second->isEnabled(), withSecond.contains(m)) << m;
    }
    modes->setCurrentIndex(CatalogueSearch::InventoryNumber);
    text->setText(QStringLiteral("1"));
    w->search();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(w->selectionNumber(), 1);
    // Inventory number 13 belongs to record 4, so clicking its only row sets the selection to 4.
    text->setText(QStringLiteral("13"));
    w->search();
    ASSERT_EQ(test::rowCount(grid), 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 0)).center());
    EXPECT_EQ(w->selectionNumber(), 4);

    // With the type Hangzó the header of column 5 changes, and the audiobook list shows a
    // performer column and hides column 7.
    types->setCurrentText(QStringLiteral("Hangzó"));
    modes->setCurrentIndex(CatalogueSearch::Title);
    text->setText(QStringLiteral("jel"));
    w->search();
    EXPECT_EQ(header(5), QStringLiteral("Terjedelem"));
    modes->setCurrentIndex(CatalogueSearch::AudiobookList);
    w->search();
    EXPECT_EQ(test::rowCount(grid), 1);
    EXPECT_EQ(header(6), QStringLiteral("Előadó"));
    EXPECT_TRUE(grid->isColumnHidden(7));

    // The type filter is reset to its first item before the newest acquisitions are listed.
    types->setCurrentIndex(0);
    namedChild<QPushButton>(w, "newestButton")->click();
    EXPECT_EQ(test::rowCount(grid), 1); // no library code: the copies without an owner
    EXPECT_EQ(header(4), QStringLiteral("Kiad. év"));
    EXPECT_TRUE(grid->isColumnHidden(6));
    EXPECT_TRUE(grid->isColumnHidden(7));
}

} // namespace

namespace {

// Resizing and settling before opening the window gives it a known size. After a search, every
// visible column is at least its header hint and wider than each cell's text. The columns fill the
// viewport, and the ID column (10) stays under a quarter of column 3's width.
TEST_F(SearchWindowTest, ColumnsFitTheirContentTheTitleTakesTheRoomAndYearsAreChecked) {
    window->resize(1366, 768);
    settle();
    Tkereskv *w = openSearch();
    // The window opens with room for about twenty rows.
    EXPECT_GE(grid->viewport()->height(), 18 * grid->verticalHeader()->defaultSectionSize());

    text->setText(QStringLiteral("kis"));
    w->search();
    settle();
    const QHeaderView *h = grid->horizontalHeader();
    for (int c = 0; c < test::columnCount(grid); ++c) {
        if (grid->isColumnHidden(c)) continue;
        EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c)) << "whole header " << c;
        for (int r = 0; r < test::rowCount(grid); ++r)
            EXPECT_GT(h->sectionSize(c),
                      grid->fontMetrics().horizontalAdvance(test::cellText(grid, r, c)))
                << "whole cell " << r << " " << c;
    }
    EXPECT_GE(h->length(), grid->viewport()->width());    // no empty room beside the columns
    EXPECT_LT(h->sectionSize(10), h->sectionSize(3) / 4); // the key is narrow, the title wide

    // A malformed year shows the four-digit message and leaves today's counts as the earlier "kis"
    // search left them.
    dialogs.clear();
    modes->setCurrentIndex(CatalogueSearch::Year);
    text->setText(QStringLiteral("ez egy nagyon hosszú kiadási év"));
    w->search();
    EXPECT_EQ(dialogs.texts(), QStringList({msg::kYearDigits}));
    EXPECT_EQ(counts(), QVariantList({1, 0}));
}

} // namespace
