// The old-book search by its sixteen criteria, and the bibliographic description with its
// publication area.
#include "library_builder.h"
#include "old_book_description.h"
#include "old_book_search.h"
#include "old_search_desk.h"
#include "oldbooks_messages.h"
#include "test_database.h"

using namespace kodrix;

namespace {

// An entry "#n" in any field puts its text at position n. So "#1Pest#3Buda" with publisher
// "#2Typographia" gives "Pest : Typographia ; Buda". The separators between positions are those in
// the expected texts. An empty field leaves no separator behind, so a printer alone is just its
// name.
TEST(PublicationArea, PlacesEachValueAtItsPosition) {
    struct Case {
        const char *place, *publisher, *printingHouse, *printer, *area;
    };
    const Case cases[] = {
        {"Pestini", "#2apud Heredes", "#3typis Regiis", "", "Pestini : apud Heredes, typis Regiis"},
        {"#1Pest#3Buda", "#2Typographia", "", "", "Pest : Typographia ; Buda"},
        {"Budae", "", "typis Regiis", "", "Budae : typis Regiis"},
        {"Budae", "apud Heredes", "typis Regiis", "", "Budae : apud Heredes, typis Regiis"},
        {"", "", "typis Regiis", "", "typis Regiis"},
        {"", "", "", "Landerer", "Landerer"},
        {"Posonii", "", "", "Landerer", "Posonii, Landerer"},
        // A later entry for a position replaces the earlier one.
        {"#1Pest", "#1Buda", "", "", "Buda"},
        // An entry without its number keeps its field's own place.
        {"Budae", "#xapud Heredes", "", "", "Budae : xapud Heredes"},
        {"", "", "", "", ""},
    };
    // The failure message shows the first three inputs beside the case, so a failing case can be
    // found.
    for (const Case &c : cases)
        EXPECT_EQ(publicationArea(QString::fromUtf8(c.place), QString::fromUtf8(c.publisher),
                                  QString::fromUtf8(c.printingHouse), QString::fromUtf8(c.printer)),
                  QString::fromUtf8(c.area))
            << c.place << " | " << c.publisher << " | " << c.printingHouse;
}

// A full record becomes one line per element. The author line is the only one with the flag set.
// Values separated by '#' or ';;' are split one per line. The title line joins parallel title,
// statement, edition, publication area, years and extent.
TEST(OldBookDescription, AFullRecordLineByLine) {
    const OldBook book = {
        {"jelzet", "R 12"},
        {"szerzo", "Bod Péter"},
        {"fc", "Historia"},
        {"ac", "pars prima"},
        {"pc", "History"},
        {"szerad", "auctore Petro Bod"},
        {"kiadjel", "Ed. 2."},
        {"kiadas", "Budae"},
        {"nyomda", "typis Regiis"},
        {"kiadev1", "1780"},
        {"kiadev2", "1780"},
        {"ter", "[8], 240 p."},
        {"kotet", "1. köt."},
        {"coll", "Opuscula"},
        {"sorozat", "Opera"},
        {"sorszam", "3"},
        {"tartalom", "Praefatio;;Index"},
        {"nyelv", "latin#magyar"},
        {"targy", "egyháztörténet"},
        {"posesor", "Teleki Sámuel#Ráday Gedeon#"},
        {"exlibris", "Teleki"},
        {"pecset", "Bibl. Ref."},
        {"kotes", "egész bőr"},
        {"eszerz", "Bod Péter"},
        {"ekiadas", "Buda"},
        {"epecs", "Református Kollégium"},
        {"megj", "Első#"},
        {"hiv", "RMK II 123"},
    };
    // lszam2 of 0 shows as "R12" with no suffix, and 2 as "R13/2" with the volume. A copy with
    // only kotszam shows just the volume. The empty copy adds no line.
    const std::vector<OldCopy> copies = {
        {{"lbetu", "R"}, {"lszam", 12}, {"lszam2", 0}},
        {{"lbetu", "R"}, {"lszam", 13}, {"lszam2", 2}, {"kotszam", "2"}},
        {{"kotszam", "3"}},
        {},
    };
    // The second possessor is indented by these eleven spaces instead of repeating "Poss.: ".
    const QString twelve(11, QLatin1Char(' '));
    const DisplayLines expected = {
        {"R 12", false},
        {"Bod Péter", true},
        {"Historia : pars prima  =  History  /  auctore Petro Bod. — Ed. 2.. — Budae : typis "
         "Regiis, 1780 [1780]. — [8], 240 p.",
         false},
        {"1. köt. — +Coll.: Opuscula. — (Opera ; 3)", false},
        {"Praefatio", false},
        {"Index", false},
        {"latin", false},
        {"magyar", false},
        {"egyháztörténet", false},
        {"Poss.: Teleki Sámuel", false},
        {twelve + "Ráday Gedeon", false},
        {"Ex libris: Teleki", false},
        {"Pecsét: Bibl. Ref.", false},
        {"Kötés: egész bőr", false},
        {"Bod Péter ; Buda ; Református Kollégium", false},
        {"Első", false},
        {"", false},
        {"Bibliográfiai hivatkozás: RMK II 123", false},
        {" ", false},
        {"Példányadatok:", false},
        {"Leltári szám:  R12", false},
        {"Leltári szám:  R13/2    Kötet:  2", false},
        {"    Kötet:  3", false},
    };
    const DisplayLines lines = describeOldBook(book, copies);
    // Running to the longer of the two lengths with value() makes a missing or extra line fail
    // against a default DisplayLine.
    for (qsizetype i = 0; i < std::max(lines.size(), expected.size()); ++i)
        EXPECT_EQ(lines.value(i), expected.value(i))
            << "line " << i << ": " << qPrintable(lines.value(i).text);
}

// In these short records, fields that are absent leave out their separators. A volume with a
// series gives "2 — (Opera ; 4)". A title with only a year and an extent gives "Historia, 1780. —
// 240 p.". The copies block opens with a " " line and the "Példányadatok:" heading.
TEST(OldBookDescription, TheVolumeLineAndTheCopiesBlock) {
    struct Case {
        OldBook book;
        std::vector<OldCopy> copies;
        QStringList lines;
    };
    const Case cases[] = {
        {{{"kotet", "2"}, {"sorozat", "Opera"}, {"sorszam", "4"}}, {}, {"2 — (Opera ; 4)"}},
        {{{"kotet", "2"}, {"coll", "Opuscula"}}, {}, {"2 — +Coll.: Opuscula"}},
        {{{"fc", "Historia"}, {"kiadev1", "1780"}, {"ter", "240 p."}},
         {},
         {"Historia, 1780. — 240 p."}},
        {{{"fc", "Historia"}},
         {{{"lbetu", "R"}, {"lszam", 12}, {"lszam2", 0}}},
         {"Historia", " ", "Példányadatok:", "Leltári szám:  R12"}},
    };
    for (const Case &c : cases) {
        QStringList texts;
        for (const DisplayLine &l : describeOldBook(c.book, c.copies))
            texts << l.text;
        EXPECT_EQ(texts, c.lines);
    }
}

// Book 1 has register number 5 and two copies, R12 and R12/2. Book 2 has an uniform-heading
// author, a parallel title, a second place and one copy, R13. Book 3 has only author, title and
// the year "1805?". The rcim rows form the title index: one entry for book 1, three for book 2.
class OldBookSearchTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        test::LibraryBuilder lib(db);
        lib.row("rkonyv", {{"id", 1},
                           {"nyilvszam", 5},
                           {"jelzet", "RA 10"},
                           {"szerzo", "Bod Péter"},
                           {"fc", "Historia"},
                           {"kiadas", "Budae"},
                           {"kiado", "apud Heredes"},
                           {"nyomda", "typis Regiis"},
                           {"kiadev2", "1780"},
                           {"nyelv", "latin"},
                           {"posesor", "Teleki Sámuel"},
                           {"kotes", "egész bőr"},
                           {"targy", "egyháztörténet#Erdély"}});
        lib.row("rkonyv", {{"id", 2},
                           {"jelzet", "RB 20"},
                           {"szerzo", "Apor Péter"},
                           {"eszerz", "Bodoki"},
                           {"fc", "Metamorphosis"},
                           {"pc", "Historia nova"},
                           {"kiadas", "Cassoviae"},
                           {"ekiadas", "Budapest"},
                           {"nyomdasz", "Landerer"},
                           {"kiadev2", "1805"},
                           {"nyelv", "magyar"},
                           {"exlibris", "Ráday"},
                           {"pecset", "Bibl. Ref."}});
        lib.row("rkonyv",
                {{"id", 3}, {"szerzo", "Bél Mátyás"}, {"fc", "Notitia"}, {"kiadev2", "1805?"}});
        lib.row("rcim", {{"sorszam", 1}, {"id", 1}, {"cim", "Historia"}});
        lib.row("rcim", {{"sorszam", 2}, {"id", 2}, {"cim", "Metamorphosis"}});
        lib.row("rcim", {{"sorszam", 3}, {"id", 2}, {"cim", "Historia nova"}});
        lib.row("rcim", {{"sorszam", 4}, {"id", 2}, {"cim", "Alia historia"}});
        lib.row("rkvpld", {{"sorszam", 1}, {"id", 1}, {"lbetu", "R"}, {"lszam", 12}});
        lib.row("rkvpld",
                {{"sorszam", 2}, {"id", 1}, {"lbetu", "R"}, {"lszam", 12}, {"lszam2", 2}});
        lib.row("rkvpld", {{"sorszam", 3}, {"id", 2}, {"lbetu", "R"}, {"lszam", 13}});
    }
};

// Matching ignores case and takes the text anywhere in the value: "b" finds "RB 20", and " bőr"
// finds "egész bőr". Each hit shows title, place and a third column. That column is the year for
// register number, shelf mark, author, title, place and year. For the other criteria it is the
// matched value, and for publisher the publisher takes the place column. Title hits come one per
// index entry, showing that entry. Inventory hits come one per copy. "öt" is no number and finds
// nothing.
TEST_F(OldBookSearchTest, EachCriterionFindsItsBooksInItsOrderWithItsColumn) {
    struct Case {
        int criterion;
        const char *text;
        QStringList rows; // title | place | criterion's column
    };
    using S = OldBookSearch;
    const Case cases[] = {
        {S::RegisterNumber, "5", {"Historia|Budae|1780"}},
        {S::ShelfMark, "b", {"Metamorphosis|Cassoviae|1805"}},
        {S::Author, "Bod ", {"Historia|Budae|1780"}},
        {S::Author, "bodo", {"Metamorphosis|Cassoviae|1805"}}, // the uniform heading
        {S::Title,
         "hist",
         {"Alia historia|Cassoviae|1805", "Historia|Budae|1780", "Historia nova|Cassoviae|1805"}},
        {S::Place, "buda", {"Historia|Budae|1780", "Metamorphosis|Cassoviae|1805"}},
        {S::Publisher, "apud", {"Historia|apud Heredes|1780"}},
        {S::PrintingHouse, "typis", {"Historia|Budae|typis Regiis"}},
        {S::Printer, "land", {"Metamorphosis|Cassoviae|Landerer"}},
        {S::Year, "1805", {"Metamorphosis|Cassoviae|1805", "Notitia||1805?"}},
        {S::Language, "atin", {"Historia|Budae|latin"}},
        {S::Possessor, "tele", {"Historia|Budae|Teleki Sámuel"}},
        {S::Bookplate, "ráda", {"Metamorphosis|Cassoviae|Ráday"}},
        {S::Stamp, "bibl", {"Metamorphosis|Cassoviae|Bibl. Ref."}},
        {S::Binding, " bőr", {"Historia|Budae|egész bőr"}},
        {S::Subject, "erdé", {"Historia|Budae|egyháztörténet#Erdély"}},
        {S::InventoryNumber, "12", {"Historia|Budae|12", "Historia|Budae|12"}},
        {S::RegisterNumber, "öt", {}},
    };
    for (const Case &c : cases) {
        QStringList rows;
        for (const OldBookSearch::Hit &h : OldBookSearch(db).find(c.criterion, c.text))
            rows << QStringList{h.title, h.place, h.extra}.join('|');
        EXPECT_EQ(rows, c.rows) << OldBookSearch::criterionNames().at(c.criterion).toStdString()
                                << " " << c.text;
    }
}

// The desk checks input before searching. A three-character year gets kMorePrecise and no hits.
// Criterion −1 gets kChooseCriterion. A two-letter shelf mark and a two-digit inventory number
// pass.
TEST_F(OldBookSearchTest, TheWindowRefusesShortTextsAndAMissingCriterion) {
    struct Case {
        int criterion;
        const char *text;
        QStringList messages;
        size_t hits;
    };
    const Case cases[] = {
        {OldBookSearch::Year, "180", {msg::kMorePrecise}, 0},
        {OldBookSearch::Year, "1805", {}, 2},
        {OldBookSearch::ShelfMark, "ra", {}, 1},
        {OldBookSearch::InventoryNumber, "13", {}, 1},
        {-1, "Bod Péter", {msg::kChooseCriterion}, 0},
    };
    for (const Case &c : cases) {
        dialogs.clear();
        OldSearchDesk desk(db, dialogs, test::scratchDir());
        desk.take(c.criterion, c.text);
        desk.search();
        EXPECT_EQ(dialogs.texts(), c.messages) << c.text;
        EXPECT_EQ(desk.view().hits->size(), c.hits) << c.text;
    }
}

// The list has a header, then one line per book, with its copies' inventory numbers joined by ",
// ". Every line ends in '|'.
TEST_F(OldBookSearchTest, TheListFileHoldsTheColumnsOldBooksHave) {
    OldBookSearch search(db);
    EXPECT_EQ(search.listFile(search.find(OldBookSearch::Place, "buda")),
              (QStringList{"Szerző|Cím|Jelzet|Kiad. év|Leltári szám|",
                           "Bod Péter|Historia|RA 10||R12, R12/2|",
                           "Apor Péter|Metamorphosis|RB 20||R13|"}));
}

} // namespace
