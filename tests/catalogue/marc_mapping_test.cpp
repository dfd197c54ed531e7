// The catalogue record's MARC fields, group by group, for each of the four exports.
#include "marc_mapping.h"

#include <gtest/gtest.h>

using namespace kodrix::marc;

namespace {

// A field as its sequential line without the system number: "24500 L $$aTitle".
QStringList lines(const QList<Field> &fields) {
    QStringList out;
    for (const Field &f : fields)
        out.append(sequential::line(QString(), f).mid(1));
    return out;
}
// An absent optional gives an empty list, so a case that produces no field is compared with {}.
QStringList lines(const std::optional<Field> &field) {
    return field ? lines(QList<Field>{*field}) : QStringList{};
}

// Joins the lines with " | " so that a failure message shows every produced line on one row.
std::string show(const QStringList &l) {
    return l.join(QStringLiteral(" | ")).toStdString();
}

// Worked rows: the system number is the id padded to at least three digits with "000" in front, so
// 7 gives "000007" and 1234 gives "0001234". The AlephBook control number is "BA1" followed by the
// system number. The HUNMARC control number is "BA1" followed by the id padded to six digits, so
// 1234 gives "BA1001234".
TEST(MarcMappingTest, SystemAndControlNumbers) {
    const struct {
        qint64 id;
        const char *system, *sequential, *iso;
    } cases[] = {{7, "000007", "BA1000007", "BA1000007"},
                 {5, "000005", "BA1000005", "BA1000005"},
                 {1234, "0001234", "BA10001234", "BA1001234"},
                 {123456, "000123456", "BA1000123456", "BA1123456"}};
    for (const auto &c : cases) {
        EXPECT_EQ(systemNumber(c.id), QLatin1String(c.system));
        EXPECT_EQ(controlNumber(c.id, Variant::AlephBook), QLatin1String(c.sequential));
        EXPECT_EQ(controlNumber(c.id, Variant::Hunmarc), QLatin1String(c.iso));
    }
}

// mdatum is used when it is set and later than 2000-01-01, and otherwise rdatum when that
// qualifies. When neither date qualifies, including two null dates, the result is the same fixed
// value. Each result carries the fixed time 120000.0.
TEST(MarcMappingTest, ChangeDateTakesTheLastChangeAfter2000) {
    const struct {
        QDate rdatum, mdatum;
        const char *expected;
    } cases[] = {{QDate(2024, 3, 15), QDate(2025, 1, 2), "20250102120000.0"},
                 {QDate(2024, 3, 15), QDate(), "20240315120000.0"},
                 {QDate(1998, 3, 15), QDate(2000, 1, 1), "20040505120000.0"},
                 {QDate(), QDate(), "20040505120000.0"}};
    for (const auto &c : cases)
        EXPECT_EQ(changeDate(c.rdatum, c.mdatum), QLatin1String(c.expected));
}

// The rows trace parts of the 40 characters. The first six come from rdatum as yymmdd, or from
// mdatum when that was changed later. When rdatum is missing they are a fixed "020318". A
// non-empty kiadev gives 's' and its first four characters ("[é.n.]" gives "s[é.n"), and an empty
// one gives 'n'. The place code comes from the lookup when it returns a value. Otherwise a named
// place gives "hu " and an empty or "[s.l.]" place gives blanks.
TEST(MarcMappingTest, FixedDataHasItsFortyPositions) {
    CatalogueRecord full;
    full.rdatum = QDate(2024, 3, 15);
    full.kiadev = QStringLiteral("1998");
    full.kiadas = QStringLiteral("Bp. : Móra");
    full.ter = QStringLiteral("120 p. : ill. ; 20 cm");
    full.szakj = QStringLiteral("894");
    full.eto = QStringLiteral("894.511-31");
    full.szerzo = QStringLiteral("Arany János");
    full.tmt = QStringLiteral("Arany János élete");
    full.nyelv = QStringLiteral("magyar");

    CatalogueRecord foreign;
    foreign.rdatum = QDate(1998, 5, 5);
    foreign.mdatum = QDate(2023, 1, 1);
    foreign.kiadev = QStringLiteral("[é.n.]");
    foreign.kiadas = QStringLiteral("Wien : Verlag");
    foreign.eto = QStringLiteral("821.111-1#894-32");
    foreign.nyelv = QStringLiteral("angol, magyar");

    CatalogueRecord unknownPlace;
    unknownPlace.kiadas = QStringLiteral("Szeged : Tiszatáj");
    unknownPlace.nyelv = QStringLiteral("szlovák");

    CatalogueRecord noPlace;
    noPlace.kiadas = QStringLiteral("[s.l.] : [s.n.]");
    noPlace.mdatum = QDate(2024, 3, 15);
    noPlace.rdatum = QDate(2024, 3, 15);

    // The place lookup knows only "Wien", so "Bp." and "Szeged" both take the "hu " fallback. The
    // corporate lookup is left empty.
    const Lookups lookups{[](const QString &place) {
                              return place == QLatin1String("Wien") ? QStringLiteral("at")
                                                                    : QString();
                          },
                          {}};
    const struct {
        const char *name;
        CatalogueRecord r;
        const char *expected;
    } cases[] = {
        {"every position", full,
         "240315"
         "s1998    "
         "hu "
         "a   "
         "f        0 "
         "a"
         "a"
         "hun"
         " "
         "1"},
        {"nothing filled", CatalogueRecord{},
         "020318"
         "n        "
         "   "
         "    "
         "         0 "
         " "
         "b"
         "   "
         " "
         "1"},
        {"foreign, changed", foreign,
         "230101"
         "s[é.n    "
         "at "
         "    "
         "         0 "
         "g"
         "b"
         "mul"
         "x"
         "1"},
        {"place not in the list", unknownPlace,
         "020318"
         "n        "
         "hu "
         "    "
         "         0 "
         " "
         "b"
         "   "
         " "
         "1"},
        {"no place, unchanged", noPlace,
         "240315"
         "n        "
         "   "
         "    "
         "         0 "
         " "
         "b"
         "   "
         " "
         "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString f = fixedData(c.r, lookups);
        // The length is checked on its own so that a shifted position shows up as a size failure
        // as well as a content failure.
        EXPECT_EQ(f.size(), 40);
        EXPECT_EQ(f, QString::fromUtf8(c.expected));
    }
}

// Each UDC suffix test may overwrite the previous result, so the last match wins. In
// "894-31#821-1", "-31" would give 'a' but the later "-1" test gives 'g'. A number with no form
// suffix, such as "894", gives a blank.
TEST(MarcMappingTest, LiteraryFormTakesTheLastMatchingTest) {
    const struct {
        const char *eto;
        char form;
    } cases[] = {{"", ' '},       {"894.511-31", 'a'},   {"894-2", 'b'},
                 {"820-4", 'c'},  {"894-32", 'f'},       {"894.511-1", 'g'},
                 {"894-34", 'i'}, {"894-31#821-1", 'g'}, {"894", ' '}};
    for (const auto &c : cases)
        EXPECT_EQ(literaryForm(QString::fromUtf8(c.eto)), QLatin1Char(c.form)) << c.eto;
}

// The two codes differ by rule. The 008 code matches names regardless of case ("Angol" gives
// "gbr") while the 041 code does not and falls back to "hun". Several languages, joined by ", " or
// "-", give "mul" in 008 but "hun" in 041. Unknown or empty names give blanks in 008 and "hun" in
// 041. "görög" and "ógörög" have only a 041 code, "gre".
TEST(MarcMappingTest, LanguageCodes) {
    const struct {
        const char *nyelv, *in008, *in041;
    } cases[] = {
        {"magyar", "hun", "hun"},       {"angol", "gbr", "gbr"},   {"Angol", "gbr", "hun"},
        {"eszperantó", "esp", "esp"},   {"német", "deu", "deu"},   {"angol, magyar", "mul", "hun"},
        {"magyar-angol", "mul", "hun"}, {"görög", "   ", "gre"},   {"ógörög", "   ", "gre"},
        {"latin", "   ", "lat"},        {"szlovák", "   ", "hun"}, {"", "   ", "hun"}};
    for (const auto &c : cases) {
        EXPECT_EQ(languageCode008(QString::fromUtf8(c.nyelv)), QLatin1String(c.in008)) << c.nyelv;
        EXPECT_EQ(languageCode041(QString::fromUtf8(c.nyelv)), QLatin1String(c.in041)) << c.nyelv;
    }
}

// Only the first ISBN of the '#' list goes into $a, with ar in $c and kotes in $j. A record with
// no ISBN gives no 020.
TEST(MarcMappingTest, IsbnAndLanguageFields) {
    CatalogueRecord r;
    r.isbn = QStringLiteral("963-11-1234-5#963-11-9999-9");
    r.ar = QStringLiteral("1500,5");
    r.kotes = QStringLiteral("fűzött");
    EXPECT_EQ(lines(isbnField(r)), QStringList{"020   L $$a963-11-1234-5$$c1500,5$$jfűzött"});
    EXPECT_EQ(lines(isbnField(CatalogueRecord{})), QStringList{});

    // The first 041 indicator is 1 when mt marks a translator, when there is a parallel title, or
    // when megj holds an original title. The HUNMARC export ignores the translator mark but still
    // counts the parallel title.
    const struct {
        const char *name;
        QString mt, pc, megj;
        Variant variant;
        const char *expected;
    } cases[] = {
        {"original", {}, {}, {}, Variant::AlephBook, "0410  L $$ahun"},
        {"translator", "ford. Kiss Anna", {}, {}, Variant::AlephBook, "0411  L $$ahun"},
        {"translator, HUNMARC", "ford. Kiss Anna", {}, {}, Variant::Hunmarc, "0410  L $$ahun"},
        {"parallel title", {}, "Autumn", {}, Variant::Hunmarc, "0411  L $$ahun"},
        {"original title in the notes",
         {},
         {},
         "Eredeti cím: Fall",
         Variant::AlephAv,
         "0411  L $$ahun"},
    };
    for (const auto &c : cases) {
        CatalogueRecord l;
        l.nyelv = QStringLiteral("magyar");
        l.mt = c.mt;
        l.pc = c.pc;
        l.megj = c.megj;
        EXPECT_EQ(lines(QList<Field>{languageField(l, c.variant)}), QStringList{c.expected})
            << c.name;
    }
}

// The UDC value is split at '#' and each part becomes its own 080. An empty value gives no 080.
TEST(MarcMappingTest, TwoUdcNumbersGiveTwoFields) {
    EXPECT_EQ(lines(udcFields(QStringLiteral("894.511-31#820"))),
              (QStringList{"080   L $$a894.511-31", "080   L $$a820"}));
    EXPECT_EQ(lines(udcFields(QString())), QStringList{});
}

// Person names split at the first space into $a and $j, and kiegadat becomes $d. A single word has
// no $j. In the Aleph exports, the text from " - " on is cut away, while HUNMARC keeps the whole
// name. Both set the first indicators "20". A corporate match gives 110 in Aleph, but HUNMARC
// ignores the lookup and writes a personal 100. With no author the title goes to 130, and
// AlephAudio adds ac as $b.
TEST(MarcMappingTest, Headings) {
    // The corporate lookup matches names by prefix, so only the academy case counts as corporate.
    const Lookups corporate{
        {}, [](const QString &name) { return name.startsWith(QLatin1String("Magyar Tud")); }};
    const struct {
        const char *name;
        QString szerzo, kiegadat, fc, ac;
        Variant variant;
        QStringList expected;
    } cases[] = {
        {"person",
         "Arany János",
         "1817-1882",
         "Toldi",
         {},
         Variant::AlephBook,
         {"10010 L $$aArany $$jJános$$d1817-1882"}},
        {"one word", "Homérosz", {}, "Iliász", {}, Variant::AlephAv, {"10010 L $$aHomérosz"}},
        {"cut at the hyphen",
         "Petőfi Sándor - szerk.",
         {},
         "Versek",
         {},
         Variant::AlephBook,
         {"10020 L $$aPetőfi $$jSándor"}},
        {"HUNMARC keeps the whole name",
         "Petőfi Sándor - szerk.",
         {},
         "Versek",
         {},
         Variant::Hunmarc,
         {"10020 L $$aPetőfi $$jSándor - szerk."}},
        {"corporate",
         "Magyar Tudományos Akadémia",
         {},
         "Évkönyv",
         {},
         Variant::AlephBook,
         {"1102  L $$aMagyar Tudományos Akadémia"}},
        {"corporate, HUNMARC",
         "Magyar Tudományos Akadémia",
         {},
         "Évkönyv",
         {},
         Variant::Hunmarc,
         {"10010 L $$aMagyar $$jTudományos Akadémia"}},
        {"no author", {}, {}, "Biblia", {}, Variant::AlephBook, {"1300  L $$aBiblia"}},
        {"no author, subtitle",
         {},
         {},
         "Biblia",
         "Károli fordítás",
         Variant::AlephAudio,
         {"1300  L $$aBiblia$$bKároli fordítás"}},
        {"no author, HUNMARC", {}, {}, "Biblia", {}, Variant::Hunmarc, {"13000 L $$aBiblia"}},
    };
    for (const auto &c : cases) {
        CatalogueRecord r;
        r.szerzo = c.szerzo;
        r.kiegadat = c.kiegadat;
        r.fc = c.fc;
        r.ac = c.ac;
        EXPECT_EQ(lines(headingFields(r, c.variant, corporate)), c.expected) << c.name;
    }
}

// "Bp." and "bp." expand to "Budapest". Places are split at " ; ", and " : " starts each $b, so a
// second colon gives a second $b. An unknown year "[é.n.]" is dropped in Aleph but kept as $c by
// HUNMARC. nyomda gives $f, and a place in front of it becomes $e. An empty record gives no 260.
// On failure the actual lines are printed.
TEST(MarcMappingTest, PublicationSplitsPlacesAndPublishers) {
    const struct {
        QString kiadas, kiadev, nyomda;
        Variant variant;
        const char *expected;
    } cases[] = {
        {"Bp. : Móra", "2001", {}, Variant::AlephBook, "260   L $$aBudapest$$bMóra$$c2001"},
        {"bp. : Európa", "1970", {}, Variant::AlephBook, "260   L $$aBudapest$$bEurópa$$c1970"},
        {"Bp. : Móra ; Szeged : Tiszatáj",
         "[é.n.]",
         {},
         Variant::AlephBook,
         "260   L $$aBudapest$$bMóra$$aSzeged$$bTiszatáj"},
        {"Bp. : Móra ; Szeged : Tiszatáj",
         "[é.n.]",
         {},
         Variant::Hunmarc,
         "260   L $$aBudapest$$bMóra$$aSzeged$$bTiszatáj$$c[é.n.]"},
        {"Bp. : Móra : Holnap",
         "2001",
         {},
         Variant::AlephBook,
         "260   L $$aBudapest$$bMóra$$bHolnap$$c2001"},
        {"Móra", "1999", "Kner Nyomda", Variant::AlephBook, "260   L $$bMóra$$c1999$$fKner Nyomda"},
        {"Szeged : Tiszatáj",
         {},
         "Bp. : Alföldi Nyomda",
         Variant::AlephBook,
         "260   L $$aSzeged$$bTiszatáj$$eBudapest$$fAlföldi Nyomda"},
    };
    for (const auto &c : cases) {
        CatalogueRecord r;
        r.kiadas = c.kiadas;
        r.kiadev = c.kiadev;
        r.nyomda = c.nyomda;
        EXPECT_EQ(lines(publicationField(r, c.variant)), QStringList{QString::fromUtf8(c.expected)})
            << show(lines(publicationField(r, c.variant)));
    }
    EXPECT_EQ(lines(publicationField(CatalogueRecord{}, Variant::AlephBook)), QStringList{});
}

// " : " starts $b, " ; " starts $c and " + " starts $e. For AlephAudio the part after " ; " goes
// to a separate 306 instead of $c. Text with no separator stays whole in $a, and an empty extent
// gives no field.
TEST(MarcMappingTest, ExtentSplitsAtItsSeparators) {
    const struct {
        QString ter;
        Variant variant;
        QStringList expected;
    } cases[] = {
        {"120 p. : ill. ; 20 cm", Variant::AlephBook, {"300   L $$a120 p.$$bill.$$c20 cm"}},
        {"120 p. ; 20 cm + 1 CD", Variant::AlephBook, {"300   L $$a120 p.$$c20 cm$$e1 CD"}},
        {"2 db ; 24 cm", Variant::Hunmarc, {"300   L $$a2 db$$c24 cm"}},
        {"XII, 300 p.", Variant::AlephBook, {"300   L $$aXII, 300 p."}},
        {"1 DVD (90 min) ; 12 cm", Variant::AlephAv, {"300   L $$a1 1 DVD (90 min) , 12 cm"}},
        {"1 CD ; 60 min + 1 füzet",
         Variant::AlephAudio,
         {"300   L $$a1 CD$$e1 füzet", "306   L $$a60 min"}},
        {"2 CD ; 120 min", Variant::AlephAudio, {"300   L $$a2 CD", "306   L $$a120 min"}},
        {"1 CD + 1 füzet", Variant::AlephAudio, {"300   L $$a1 CD$$e1 füzet"}},
        {"1 CD", Variant::AlephAudio, {}},
        {"", Variant::AlephBook, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lines(extentFields(c.ter, c.variant)), c.expected) << c.ter.toStdString();
}

// Aleph exports split notes both at ". - " and at '#'. The separator takes the period with it, so
// "12. p. - " leaves "12. p". HUNMARC splits only at '#'. The text after "Egys. cím: " becomes the
// uniform title up to the next separator, and a two-character value such as "Ab" is dropped
// entirely. The text after "Tart.: " becomes the contents title with its period kept, except in
// HUNMARC. Language notes are separated only for AlephAv and AlephAudio. A three-character input
// gives nothing at all.
TEST(MarcMappingTest, NotesGiveUniformTitleNotesAndContents) {
    const struct {
        const char *name;
        QString megj;
        Variant variant;
        QString uniform;
        QStringList notes, language;
        QString contents;
    } cases[] = {
        {"uniform title between notes",
         "Bibliogr.: 12. p. - Egys. cím: Vom Winde verweht. - Ford. jegyz.",
         Variant::AlephBook,
         "Vom Winde verweht.",
         {"Bibliogr.: 12. p", "Ford. jegyz."},
         {},
         {}},
        {"uniform title, HUNMARC",
         "Bibliogr.: 12. p. - Egys. cím: Vom Winde verweht. - Ford. jegyz.#Mutató",
         Variant::Hunmarc,
         "Vom Winde verweht.",
         {"Bibliogr.: 12. p. - Ford. jegyz.", "Mutató"},
         {},
         {}},
        {"uniform title ended by #",
         "Egys. cím: Faust#Jegyzetek",
         Variant::AlephBook,
         "Faust",
         {"Jegyzetek"},
         {},
         {}},
        {"uniform title too short", "Egys. cím: Ab", Variant::AlephBook, {}, {}, {}, {}},
        {"contents title",
         "Tart.: Az első. - Utószó#Mutató",
         Variant::AlephBook,
         {},
         {"Utószó", "Mutató"},
         {},
         "Az első."},
        {"note before the contents",
         "Előszó: Kiss Anna. - Tart.: Versek#Mutató",
         Variant::AlephAudio,
         {},
         {"Előszó: Kiss Anna", "Mutató"},
         {},
         "Versek"},
        {"separator at the start",
         "#Első#Második",
         Variant::AlephBook,
         {},
         {"Első#Második"},
         {},
         {}},
        {"two separators in a row",
         "Első. - . - Második#Harmadik",
         Variant::AlephBook,
         {},
         {"Első", "Második#Harmadik"},
         {},
         {}},
        {"separator at the end",
         "Első. - Második. - ",
         Variant::AlephBook,
         {},
         {"Első", "Második"},
         {},
         {}},
        {"three characters", "abc", Variant::AlephBook, {}, {}, {}, {}},
        {"language notes",
         "Eredeti cím: X#magyarul beszélő#feliratozott",
         Variant::AlephAv,
         {},
         {"Eredeti cím: X"},
         {"magyarul beszélő", "feliratozott"},
         {}},
        {"language notes only for video and audio",
         "magyarul beszélő",
         Variant::AlephBook,
         {},
         {"magyarul beszélő"},
         {},
         {}},
        {"HUNMARC has no contents rule",
         "Tart.: Versek#Mutató",
         Variant::Hunmarc,
         {},
         {"Tart.: Versek", "Mutató"},
         {},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Notes n = splitNotes(c.megj, c.variant);
        EXPECT_EQ(n.uniformTitle, c.uniform);
        EXPECT_EQ(n.notes, c.notes) << show(n.notes);
        EXPECT_EQ(n.languageNotes, c.language);
        EXPECT_EQ(n.contentsTitle, c.contents);
    }
}

// Person and place subject functions share the '#' list, and with these inputs each entry ends up
// in only one of them. In AlephBook a single-word person gets the second indicator 0 instead of 4,
// while HUNMARC keeps 4. Subjects split at '#' and at " - ", and AlephAudio writes 695 instead of
// 650. An added person splits at the first space into $a and $j. Added titles get the indicators
// "02", but in the Aleph exports the last title gets "10". AlephAudio writes these titles as 505.
TEST(MarcMappingTest, SubjectsPersonsAndAddedTitles) {
    const QString persons = QStringLiteral("Petőfi Sándor#Kossuth");
    EXPECT_EQ(lines(subjectPersonFields(persons, Variant::AlephBook)),
              (QStringList{"60014 L $$aPetőfi$$jSándor", "60010 L $$aKossuth"}));
    EXPECT_EQ(lines(subjectPersonFields(persons, Variant::Hunmarc)),
              (QStringList{"60014 L $$aPetőfi$$jSándor", "60014 L $$aKossuth"}));
    EXPECT_EQ(lines(placeSubjectFields(persons)), QStringList{});
    EXPECT_EQ(lines(placeSubjectFields(QStringLiteral("Eger#Budapest"))),
              (QStringList{"651 4 L $$aEger", "651 4 L $$aBudapest"}));
    EXPECT_EQ(lines(subjectPersonFields(QStringLiteral("Eger#Budapest"), Variant::AlephBook)),
              QStringList{});

    const QString subjects = QStringLiteral("regény#magyar irodalom - 20. század");
    EXPECT_EQ(
        lines(subjectFields(subjects, Variant::AlephBook)),
        (QStringList{"65014 L $$aregény", "65014 L $$amagyar irodalom", "65014 L $$a20. század"}));
    EXPECT_EQ(lines(subjectFields(QStringLiteral("pop"), Variant::AlephAudio)),
              QStringList{"69514 L $$apop"});

    EXPECT_EQ(lines(addedPersonFields(QStringLiteral("Kiss Anna Mária#Nagy"))),
              (QStringList{"70010 L $$aKiss$$jAnna Mária", "70010 L $$aNagy"}));

    const QString titles = QStringLiteral("Egy#Kettő#Három");
    EXPECT_EQ(lines(addedTitleFields(titles, Variant::AlephBook)),
              (QStringList{"74002 L $$aEgy", "74002 L $$aKettő", "74010 L $$aHárom"}));
    EXPECT_EQ(lines(addedTitleFields(titles, Variant::Hunmarc)),
              (QStringList{"74002 L $$aEgy", "74002 L $$aKettő", "74002 L $$aHárom"}));
    EXPECT_EQ(lines(addedTitleFields(titles, Variant::AlephAudio)),
              (QStringList{"50502 L $$aEgy", "50502 L $$aKettő", "50510 L $$aHárom"}));
}

// Status is 'c' when kvtaros2 is set and 'n' otherwise. Type follows doktipus. For the type with
// the audio value, tszo "Hangoskonyv" selects 'i' and any other subject gives 'j'.
TEST(MarcMappingTest, LeaderStatusAndType) {
    const struct {
        QString doktipus, tszo, kvtaros2;
        char status, type;
    } cases[] = {{"Könyv", {}, {}, 'n', 'a'},
                 {"Könyv", {}, "Kiss Anna", 'c', 'a'},
                 {"AV", {}, {}, 'n', 'g'},
                 {"Multimédia", {}, {}, 'n', 'm'},
                 {"Hangzó", "Hangoskonyv", {}, 'n', 'i'},
                 {"Hangzó", "pop", {}, 'n', 'j'}};
    for (const auto &c : cases) {
        CatalogueRecord r;
        r.doktipus = c.doktipus;
        r.tszo = c.tszo;
        r.kvtaros2 = c.kvtaros2;
        const LeaderValues v = leaderValues(r);
        EXPECT_EQ(v.status, QLatin1Char(c.status));
        EXPECT_EQ(v.type, QLatin1Char(c.type));
    }
}

} // namespace
