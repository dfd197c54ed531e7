// A HUNMARC record's fields into the description fields: fields in, values out.
#include "marc_import.h"

#include <gtest/gtest.h>

using namespace kodrix::marc;

namespace {

// Builds one data field with its tag, its two indicator characters and its subfields in the given
// order. The subfield list is moved in, so its order is what the importer sees.
Field data(const QString &tag, const QString &ind, QList<Subfield> subfields) {
    Field f;
    f.tag = tag;
    f.indicators = ind;
    f.subfields = std::move(subfields);
    return f;
}

// Runs importDescription on a record that holds only these fields, so each case sees nothing but
// its own tags. The second argument is the description already on screen: the notes case shows
// that the importer appends to it rather than replacing it.
Description imported(QList<Field> fields, Description shown = {}) {
    ReadRecord r;
    r.fields = std::move(fields);
    return importDescription(r, shown);
}

TEST(MarcImportTest, EdgeCasesOfTheTagTable) {
    // Gives megj an existing value so the notes case can check that a 500 is appended after it
    // with ". - ".
    Description withNotes;
    withNotes.megj = QStringLiteral("Régi jegyzet");
    // Each row names the one Description column to check through a pointer to member, so a single
    // table can cover many tags. Other columns of the result are not compared. Worked rows: 100
    // puts $c and $d in parentheses joined by a space. Repeated 080 values are joined with '#'.
    // 041 "hun" becomes "magyar", while other codes keep only their first three letters ("engger"
    // gives "eng"). Repeated 260 $a are joined with ". — ", $b follows after " : ", and $c stays
    // out of kiadas. A 741 changes nothing, so megj stays empty.
    const struct {
        const char *name;
        QList<Field> fields;
        Description shown;
        QString Description::*column;
        const char *expected;
    } cases[] = {
        {"100 with $a and $c",
         {data("100", "1 ", {{'a', "Kiss Anna"}, {'c', "költő"}})},
         {},
         &Description::szerzo,
         "Kiss Anna (költő)"},
        {"100 with $a, $c and $d",
         {data("100", "1 ", {{'a', "Kiss Anna"}, {'c', "költő"}, {'d', "1950-"}})},
         {},
         &Description::szerzo,
         "Kiss Anna (költő 1950-)"},
        {"100 with $d only",
         {data("100", "1 ", {{'a', "Arany János"}, {'d', "1817-1882"}})},
         {},
         &Description::szerzo,
         "Arany János (1817-1882)"},
        {"two 080",
         {data("080", "  ", {{'a', "894.511"}}), data("080", "  ", {{'a', "820"}})},
         {},
         &Description::eto,
         "894.511#820"},
        {"041 hun", {data("041", "0 ", {{'a', "hun"}})}, {}, &Description::nyelv, "magyar"},
        {"041 other", {data("041", "1 ", {{'a', "engger"}})}, {}, &Description::nyelv, "eng"},
        {"260 with two places",
         {data("260", "  ", {{'a', "Budapest"}, {'a', "Szeged"}, {'b', "Móra"}, {'c', "2001"}})},
         {},
         &Description::kiadas,
         "Budapest. — Szeged : Móra"},
        {"260 printer",
         {data("260", "  ", {{'e', "Gyoma"}, {'f', "Kner"}})},
         {},
         &Description::nyomda,
         "Gyoma Kner"},
        {"notes appended",
         {data("500", "  ", {{'a', "Új jegyzet"}})},
         withNotes,
         &Description::megj,
         "Régi jegyzet. - Új jegyzet"},
        {"two notes, the second with two subfields",
         {data("500", "  ", {{'a', "Első"}}), data("504", "  ", {{'a', "Bibliogr."}, {'b', "12"}})},
         {},
         &Description::megj,
         "Első. - Bibliogr. 12"},
        {"245 with $e",
         {data("245", "10", {{'a', "Toldi"}, {'c', "Arany János"}, {'e', "ill. Zichy"}})},
         {},
         &Description::szerad,
         "Arany János ; ill. Zichy"},
        {"240 after 245 goes to the contents",
         {data("245", "10", {{'a', "Toldi"}}), data("240", "10", {{'a', "Toldi estéje"}})},
         {},
         &Description::tartmeg,
         "Toldi estéje"},
        {"300",
         {data("300", "  ", {{'a', "120 p."}, {'b', "ill."}, {'c', "20 cm"}})},
         {},
         &Description::ter,
         "120 p. : ill. ; 20 cm"},
        {"440",
         {data("440", " 0", {{'a', "Sorozat"}, {'p', "Alsorozat"}, {'v', "12"}})},
         {},
         &Description::sc1,
         "Sorozat : Alsorozat"},
        {"subject classes",
         {data("072", "  ", {{'a', "1"}, {'a', "7"}})},
         {},
         &Description::tszo,
         "Irodalom, Történelem, Életrajz"},
        {"600 and 651",
         {data("600", "14", {{'a', "Petőfi Sándor"}, {'d', "1823-1849"}}),
          data("651", " 4", {{'a', "Eger"}})},
         {},
         &Description::tmt,
         "Petőfi Sándor, 1823-1849#Eger"},
        {"650",
         {data("650", " 4", {{'a', "regény"}, {'x', "magyar"}})},
         {},
         &Description::tszo,
         "regény, magyar"},
        {"700 added author",
         {data("700", "10", {{'a', "Kiss"}, {'j', "Anna"}, {'x', "ill."}})},
         {},
         &Description::tft,
         "Kiss Anna (ill.)"},
        {"700 contributor",
         {data("700", "11", {{'a', "Kiss Anna"}, {'d', "1950-"}, {'e', "ford."}})},
         {},
         &Description::mt,
         "Kiss Anna (1950-)"},
        {"740",
         {data("740", "02", {{'a', "Buda halála"}, {'n', "2"}})},
         {},
         &Description::megj,
         "Buda halála  2"},
        {"741 is ignored", {data("741", "  ", {{'a', "Valami"}})}, {}, &Description::megj, ""},
        {"787", {data("787", "  ", {{'v', "2. köt."}})}, {}, &Description::kotet, "2. köt."},
    };
    // Applies the row's member pointer to the imported Description. The row name is streamed so
    // that a failure names the case that broke.
    for (const auto &c : cases)
        EXPECT_EQ((imported(c.fields, c.shown).*c.column).toStdString(), std::string(c.expected))
            << c.name;
}

// recordTitle takes only 245 $a, and $b is left out. recordAuthor formats 100 the same way as the
// szerzo import, with $d in parentheses.
TEST(MarcImportTest, ChooserNamesTitleAndAuthor) {
    ReadRecord r;
    r.fields = {data("100", "1 ", {{'a', "Arany János"}, {'d', "1817-1882"}}),
                data("245", "10", {{'a', "Toldi"}, {'b', "elbeszélő költemény"}})};
    EXPECT_EQ(recordTitle(r), QStringLiteral("Toldi"));
    EXPECT_EQ(recordAuthor(r), QStringLiteral("Arany János (1817-1882)"));

    // The punctuation leading on to the next part of the title is not shown in the chooser.
    ReadRecord punctuated;
    // The trailing " :" on $a is the punctuation the comment above refers to, and $b does not
    // appear in the chooser item.
    punctuated.fields = {data("245", "10", {{'a', "Perl :"}, {'b', "programmer's reference /"}})};
    // Items are numbered from 1 in input order. " / " and the author are added only when the
    // record has one. A record with no fields still gets its numbered line, "3. ", so the numbers
    // keep matching the positions.
    EXPECT_EQ(chooserItems({r, punctuated, ReadRecord{}}),
              (QStringList{"1. Toldi / Arany János (1817-1882)", "2. Perl", "3. "}));
}

} // namespace
