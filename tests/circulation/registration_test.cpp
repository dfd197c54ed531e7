// The registration page's work: search and paging, showing a reader, visits, new readers and
// their save rules, registrations, deletion, barcodes of registered members, postal codes,
// the card lines and the e-mail list.
#include "circulation_fixture.h"
#include "dates.h"
#include "email_list.h"
#include "lending_desk.h"
#include "loan_history.h"
#include "registration.h"
#include "shown_reader.h"
#include "text_file.h"

#include <QDir>
#include <QFile>

using namespace kodrix;
using namespace kodrix::circulation;

namespace {

// Each test gets a fresh Registration bound to the fixture's context and to its own ShownReader.
// shownName reads the nev value of whichever reader that holds.
class RegistrationTest : public test::CirculationTest {
protected:
    void SetUp() override {
        CirculationTest::SetUp();
        registration = std::make_unique<Registration>(*ctx, shown);
    }
    QString shownName() const { return shown.value(QStringLiteral("nev")).toString(); }
    // The form of a complete adult reader, changed by `changes`.
    static ReaderForm form(const ReaderForm &changes = {}) {
        ReaderForm f = {{"nev", "Tóth Ödön"}, {"vonalkod", "T1"}, {"szulido", "1970.01.02"},
                        {"neme", "f"},        {"kat", "Felnőtt"}, {"fkap", "i"},
                        {"fogy", "n"},        {"hirlevel", "n"},  {"av", "n"}};
        // insert replaces an existing key, so changes override the defaults and may add columns
        // such as email or tel.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            f.insert(it.key(), it.value());
        return f;
    }
    int count(const QString &sql) { return db.scalar(sql).toInt(); }

    ShownReader shown;
    std::unique_ptr<Registration> registration;
};

// Name search trims the text, ignores case and matches inside the name: KOV finds Szabó Kovács Éva
// but not Kővári, so o and ő stay distinct. Stepping past either end returns false and leaves the
// current reader shown.
TEST_F(RegistrationTest, NameSearchFindsTheTextAnywhereAndPagesInHungarianOrder) {
    addReader(1, QStringLiteral("Szabó Kovács Éva"));
    addReader(2, QStringLiteral("Kovács Anna"));
    addReader(3, QStringLiteral("Nagy Péter"));
    addReader(4, QStringLiteral("Csizmadia Kővári Ödön"));
    ASSERT_TRUE(registration->find(SearchBy::Name, QStringLiteral("  KOV ")));
    EXPECT_EQ(shownName(), QStringLiteral("Kovács Anna"));
    EXPECT_TRUE(registration->step(true));
    EXPECT_EQ(shownName(), QStringLiteral("Szabó Kovács Éva"));
    EXPECT_FALSE(registration->step(true));
    EXPECT_EQ(shownName(), QStringLiteral("Szabó Kovács Éva"));
    EXPECT_TRUE(registration->step(false));
    EXPECT_EQ(shownName(), QStringLiteral("Kovács Anna"));

    EXPECT_TRUE(registration->find(SearchBy::Name, QStringLiteral("kőv")));
    EXPECT_EQ(shown.id(), 4);
    // Apostrophes and wildcards are only text in a bound pattern.
    EXPECT_FALSE(registration->find(SearchBy::Name, QStringLiteral("o'; delete from olvaso")));
    // The table still holds all four readers, so the text ran only as a search value.
    EXPECT_EQ(count(QStringLiteral("select count(*) from olvaso")), 4);
    // A 40-letter text gives a 30-character pattern, so what is bound is shorter than what was
    // typed.
    EXPECT_EQ(ReaderSearch(db).pattern(QString(40, QLatin1Char('a'))).size(), 30);
}

// Reader 7 is found by each kind of search. The email search matches part of the address and
// ignores case, and the name search finds lower-case éva in Éva.
TEST_F(RegistrationTest, EachChoiceFindsItsReader) {
    addReader(7, QStringLiteral("Kiss Éva"),
              {{"nyilvszam", 12}, {"email", "eva.kiss@example.org"}});
    const struct {
        SearchBy by;
        const char *text;
    } cases[] = {{SearchBy::Barcode, "B7"},
                 {SearchBy::RegNumber, "12"},
                 {SearchBy::Id, "7"},
                 {SearchBy::Email, "KISS@"},
                 {SearchBy::Name, "éva"}};
    for (const auto &c : cases) {
        shown.clear();
        EXPECT_TRUE(registration->find(c.by, QString::fromUtf8(c.text))) << c.text;
        EXPECT_EQ(shown.id(), 7) << c.text;
    }
    dialogs.clear();
    // Lower-case b7 finds no barcode B7, abc is no registration number and 99 is no barcode. Each
    // shows the not-found message once and leaves no reader shown.
    for (const char *text : {"b7", "abc", "99"}) {
        EXPECT_FALSE(registration->find(text[0] == 'a' ? SearchBy::RegNumber : SearchBy::Barcode,
                                        QString::fromUtf8(text)));
        EXPECT_FALSE(shown.isLoaded());
    }
    EXPECT_EQ(dialogs.texts(),
              QStringList(3, QStringLiteral("Az olvasó nem található az adatbázisban!")));
}

// Name and e-mail searches read a copy of those columns that the database keeps: a change or
// deletion by any statement is seen by the next search.
TEST_F(RegistrationTest, SearchesFollowChangedAndDeletedReaders) {
    addReader(7, QStringLiteral("Kiss Éva"), {{"email", "eva.kiss@example.org"}});
    db.exec(QStringLiteral(
        "update olvaso set nev='Nagy Ödönné Éva', email='nagy.eva@example.org' where id=7"));
    const struct {
        SearchBy by;
        const char *text;
        bool found;
    } cases[] = {{SearchBy::Name, "kiss", false},
                 {SearchBy::Name, "ÖDÖNNÉ", true},
                 {SearchBy::Email, "eva.kiss", false},
                 {SearchBy::Email, "nagy.eva@", true}};
    // Old values no longer match and new ones do, although the update bypassed Registration.
    for (const auto &c : cases)
        EXPECT_EQ(ReaderSearch(db).run(c.by, QString::fromUtf8(c.text)), c.found ? 1 : 0) << c.text;
    db.exec(QStringLiteral("delete from olvaso where id=7"));
    EXPECT_EQ(ReaderSearch(db).run(SearchBy::Name, QStringLiteral("nagy")), 0);
    // The olvnev copy goes with the row, so a deleted reader leaves nothing to find.
    EXPECT_EQ(count(QStringLiteral("select count(*) from olvnev")), 0);
}

// A registration-number search pages by nyilvszam, so from 2 the next reader is id 5 with number
// 3. An id search pages by id.
TEST_F(RegistrationTest, PagingByNumberLoadsTheNeighbour) {
    addReader(1, QStringLiteral("Első"), {{"nyilvszam", 1}});
    addReader(2, QStringLiteral("Második"), {{"nyilvszam", 2}});
    addReader(5, QStringLiteral("Ötödik"), {{"nyilvszam", 3}});
    ASSERT_TRUE(registration->find(SearchBy::RegNumber, QStringLiteral("2")));
    EXPECT_TRUE(registration->step(true));
    EXPECT_EQ(shownName(), QStringLiteral("Ötödik"));
    dialogs.clear();
    // Past the last number the step fails with the not-found message, and the shown reader stays.
    EXPECT_FALSE(registration->step(true));
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("Az olvasó nem található az adatbázisban!")});
    EXPECT_EQ(shownName(), QStringLiteral("Ötödik"));
    EXPECT_TRUE(registration->step(false));
    EXPECT_TRUE(registration->step(false));
    EXPECT_EQ(shownName(), QStringLiteral("Első"));
    // Below 2 the step stays within the result, which holds one reader.
    EXPECT_FALSE(registration->step(false));

    ASSERT_TRUE(registration->find(SearchBy::Id, QStringLiteral("1")));
    EXPECT_TRUE(registration->step(true));
    EXPECT_EQ(shownName(), QStringLiteral("Második"));
}

// Reader 1 has no barcode. It was registered on 2023.03.14, a day more than a year before today,
// and has an AV registration of that date. The three warnings come in that order. Its av is
// cleared in both the database and the shown reader, and it is not ready.
TEST_F(RegistrationTest, ShowingAReaderWarnsInOrderAndWithdrawsAnExpiredAvRight) {
    addReader(1, QStringLiteral("Régi Olvasó"),
              {{"vonalkod", QVariant()},
               {"beirdatum", QDate(2023, 3, 14)},
               {"av", true},
               {"avbeir", "2023.03.14"},
               {"allirsz", "6200"},
               {"allvaros", "Kiskőrös"},
               {"allcim", "Petőfi tér 1."}});
    ASSERT_TRUE(registration->find(SearchBy::Id, QStringLiteral("1")));
    EXPECT_EQ(dialogs.texts(),
              QStringList({QStringLiteral("Az olvasónak nincs vonalkódja!\nÍgy nem kölcsönözhet!"),
                           QStringLiteral("Az olvasónak lejárt a beiratkozási ideje"),
                           QStringLiteral("Az olvasónak lejárt az AV beiratkozási ideje")}));
    EXPECT_FALSE(reader(1)->toBool(QStringLiteral("av")));
    EXPECT_FALSE(shown.value(QStringLiteral("av")).toBool());
    EXPECT_FALSE(shown.isReady());
    // The address line joins allirsz and allvaros with a space and adds allcim after a comma.
    EXPECT_EQ(shown.addressLine, QStringLiteral("6200 Kiskőrös, Petőfi tér 1."));
    EXPECT_EQ(shown.feeText, QStringLiteral("1000"));
    EXPECT_EQ(shown.loanLimitText, QStringLiteral("5"));

    // Registered exactly a year ago: still valid. A child keeps his AV right.
    addReader(2, QStringLiteral("Kis Gyerek"),
              {{"beirdatum", QDate(2023, 3, 15)},
               {"szulido", QDate(2012, 1, 1)},
               {"av", true},
               {"avbeir", "2020.01.01"},
               {"kat", "Regisztrált tag"}});
    dialogs.clear();
    // Reader 2 gives no warning: 2023.03.15 is still inside the year, and birth year 2012 makes it
    // a child, so its 2020 AV registration is kept. Its category shows no fee and a loan limit of
    // 0.
    ASSERT_TRUE(registration->find(SearchBy::Id, QStringLiteral("2")));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(reader(2)->toBool(QStringLiteral("av")));
    EXPECT_TRUE(shown.isReady());
    EXPECT_EQ(shown.feeText, QString());
    EXPECT_EQ(shown.loanLimitText, QStringLiteral("0"));
}

// Visits are keyed by name and day. Three finds of reader 1 make one row, and reader 2 adds none
// because it has the same name, though its birth date differs. Reader 3 makes the second row.
TEST_F(RegistrationTest, ASearchRecordsOneVisitPerNameAndDayInTheAgeBand) {
    addReader(1, QStringLiteral("Kovács Anna"), {{"szulido", QDate(1980, 12, 31)}});
    addReader(2, QStringLiteral("Kovács Anna"), {{"szulido", QDate(2010, 1, 1)}});
    addReader(3, QStringLiteral("Kis Bence"), {{"szulido", QDate(2017, 12, 31)}});
    for (int i = 0; i < 3; ++i)
        registration->find(SearchBy::Id, QStringLiteral("1"));
    registration->find(SearchBy::Id, QStringLiteral("2"));
    registration->find(SearchBy::Id, QStringLiteral("3"));
    registration->step(false); // paging records nothing
    const db::Rows rows = db.select(QStringLiteral("select * from latogato order by id"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text(QStringLiteral("nev")), QStringLiteral("Kovács Anna"));
    EXPECT_EQ(rows[0].date(QStringLiteral("datum")), clock.today());
    // Reader 1 is 2024 − 1980 = 44 by year, so its visit counts 1 in lszam5.
    EXPECT_EQ(rows[0].toInt(QStringLiteral("lszam5")), 1);
    EXPECT_EQ(rows[1].toInt(QStringLiteral("lszam3")), 1); // 7 by year, though 6 by birthday
    // Bands without a visit are left null rather than 0.
    EXPECT_TRUE(rows[1].isNull(QStringLiteral("lszam2")));
    // Another day counts again.
    ctx->today = QDate(2024, 3, 16);
    registration->find(SearchBy::Id, QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from latogato")), 3);
}

// The refusal rows check the rules in order, each showing only the first that fails. A blank name
// comes before the barcode and birth date. An empty category still needs a barcode, and a
// Regisztrált tag may lack a barcode but not a birth date. Then come the date format, the number
// in oszt1, the 500-character megj and finally the sex. Every refusal keeps new-reader mode and
// stores no row.
TEST_F(RegistrationTest, SaveChecksInOrderAndKeepsTheNewReaderUntilTheSexIsChosen) {
    registration->newReader();
    const struct {
        ReaderForm changes;
        const char *message;
        const char *focus;
    } refusals[] = {
        {{{"nev", " "}, {"vonalkod", ""}, {"szulido", ""}}, "A nevet meg kell adni!", "nev"},
        {{{"vonalkod", ""}, {"szulido", ""}}, "A vonalkódot meg kell adni!", "vonalkod"},
        {{{"kat", ""}, {"vonalkod", ""}}, "A vonalkódot meg kell adni!", "vonalkod"},
        {{{"kat", "Regisztrált tag"}, {"vonalkod", ""}, {"szulido", ""}},
         "A születési időt meg kell adni!",
         "szulido"},
        {{{"szulido", "1970.13.01"}},
         "Hibás dátum: 1970.13.01\nA dátum formája: éééé.hh.nn",
         "szulido"},
        {{{"oszt1", "5.b"}},
         "Hibás szám: 5.b\nA(z) „Hányadik osztályos” mezőbe csak számot írjon!",
         "oszt1"},
        {{{"megj", QString(501, QLatin1Char('x'))}},
         "Túl hosszú szöveg: a(z) „Megjegyzés” mezőbe legfeljebb 500 karakter írható, most 501 van "
         "benne.",
         "megj"},
        {{{"neme", ""}}, "Válassza ki az olvasó nemét!", "neme"},
    };
    for (const auto &r : refusals) {
        dialogs.clear();
        QString focus;
        EXPECT_FALSE(registration->save(form(r.changes), &focus)) << r.message;
        EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(r.message)});
        EXPECT_EQ(focus, QString::fromUtf8(r.focus));
        EXPECT_TRUE(registration->isNewReaderMode());
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from olvaso")), 0);

    // With reader 8 as the highest key, the new reader gets 9. The email is stored in lower case,
    // regdatum and beirdatum are today and keskod is 0. kvtaros is filled although the form has
    // none, and lnev, absent from the form, is null.
    addReader(8, QStringLiteral("Valaki Más"));
    ASSERT_TRUE(registration->save(form({{"email", "Odon@Example.org"}, {"oszt1", "5"}})));
    EXPECT_FALSE(registration->isNewReaderMode());
    const auto row = reader(9);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(QStringLiteral("nev")), QStringLiteral("Tóth Ödön"));
    EXPECT_EQ(row->text(QStringLiteral("email")), QStringLiteral("odon@example.org"));
    EXPECT_EQ(row->toInt(QStringLiteral("oszt1")), 5);
    EXPECT_EQ(row->date(QStringLiteral("szulido")), QDate(1970, 1, 2));
    EXPECT_EQ(row->date(QStringLiteral("regdatum")), clock.today());
    EXPECT_EQ(row->date(QStringLiteral("beirdatum")), clock.today());
    EXPECT_EQ(row->toInt(QStringLiteral("keskod")), 0);
    EXPECT_EQ(row->text(QStringLiteral("kvtaros")), QStringLiteral("Kiss Anna"));
    EXPECT_TRUE(row->toBool(QStringLiteral("av"))); // registered today
    EXPECT_TRUE(row->isNull(QStringLiteral("lnev")));
    EXPECT_EQ(shown.id(), 9);

    // Saving again updates the same row.
    ASSERT_TRUE(registration->save(form({{"tel", "06-1-234"}})));
    EXPECT_EQ(count(QStringLiteral("select count(*) from olvaso")), 2);
    EXPECT_EQ(reader(9)->text(QStringLiteral("tel")), QStringLiteral("06-1-234"));
}

// In these rows the save recomputes av from the registration date, age and category. It writes
// avbeir with today only for the child, resets keskod from −2 to 0 and leaves beirdatum as it was.
TEST_F(RegistrationTest, SaveRulesOnAvAndReminderCount) {
    const struct {
        const char *name;
        QDate registered;
        QDate born;
        const char *category;
        bool av;
        const char *avbeir;
    } cases[] = {
        {"Registered 400 days ago", QDate(2023, 2, 9), QDate(1980, 1, 1), "Felnőtt", false, ""},
        {"Registered yesterday", QDate(2024, 3, 14), QDate(1980, 1, 1), "Felnőtt", true, ""},
        {"Registered a year ago today", QDate(2023, 3, 15), QDate(1980, 1, 1), "Felnőtt", false,
         ""},
        {"Child registered long ago", QDate(2020, 1, 1), QDate(2010, 6, 1), "Diák", true,
         "2024.03.15"},
        {"Registered member", QDate(2024, 3, 14), QDate(2012, 1, 1), "Regisztrált tag", false, ""},
    };
    // A registration exactly a year old still counts as valid when shown, yet here gives no AV
    // right; yesterday's gives it.
    qint64 id = 0;
    for (const auto &c : cases) {
        addReader(++id, QString::fromUtf8(c.name),
                  {{"beirdatum", c.registered},
                   {"szulido", c.born},
                   {"kat", QString::fromUtf8(c.category)},
                   {"keskod", -2}});
        ASSERT_TRUE(registration->find(SearchBy::Id, QString::number(id)));
        ASSERT_TRUE(registration->save(formOf(shown.row()))) << c.name;
        const auto row = reader(id);
        EXPECT_EQ(row->toBool(QStringLiteral("av")), c.av) << c.name;
        EXPECT_EQ(row->text(QStringLiteral("avbeir")), QString::fromUtf8(c.avbeir)) << c.name;
        EXPECT_EQ(row->toInt(QStringLiteral("keskod")), 0) << c.name;
        EXPECT_EQ(row->date(QStringLiteral("beirdatum")), c.registered) << c.name;
    }
}

// A yearly registration with an empty neme is refused and leaves beirdatum alone. With the shown
// row's form it sets beirdatum to today, replaces kvtaros and does not grant AV.
TEST_F(RegistrationTest, YearlyAndAvRegistration) {
    addReader(1, QStringLiteral("Régi Olvasó"),
              {{"beirdatum", QDate(2022, 1, 1)}, {"kvtaros", "Más"}});
    ASSERT_TRUE(registration->find(SearchBy::Id, QStringLiteral("1")));
    EXPECT_FALSE(registration->registerForYear(form({{"neme", ""}})));
    EXPECT_EQ(reader(1)->date(QStringLiteral("beirdatum")), QDate(2022, 1, 1));
    ASSERT_TRUE(registration->registerForYear(formOf(shown.row())));
    EXPECT_EQ(reader(1)->date(QStringLiteral("beirdatum")), clock.today());
    EXPECT_EQ(reader(1)->text(QStringLiteral("kvtaros")), QStringLiteral("Kiss Anna"));
    EXPECT_FALSE(reader(1)->toBool(QStringLiteral("av")));

    ReaderForm typed = formOf(shown.row());
    // AV registration sets av and stamps avbeir with today, 2024.03.15.
    ASSERT_TRUE(registration->registerForAv(typed));
    EXPECT_TRUE(reader(1)->toBool(QStringLiteral("av")));
    EXPECT_EQ(reader(1)->text(QStringLiteral("avbeir")), QStringLiteral("2024.03.15"));

    addReader(2, QStringLiteral("Tag Tamás"), {{"kat", "Regisztrált tag"}});
    ASSERT_TRUE(registration->find(SearchBy::Id, QStringLiteral("2")));
    dialogs.clear();
    typed = formOf(shown.row());
    // A Regisztrált tag is refused AV with a message and keeps an empty avbeir. avAllowed gives
    // the same answer by category alone.
    EXPECT_FALSE(registration->registerForAv(typed));
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("Az olvasónak nincs joga AV kölcsönzéshez!")});
    EXPECT_TRUE(reader(2)->text(QStringLiteral("avbeir")).isEmpty());
    EXPECT_FALSE(registration->avAllowed(QStringLiteral("Regisztrált tag")));
    EXPECT_TRUE(registration->avAllowed(QStringLiteral("Felnőtt")));
}

// The next member barcode is one above the highest R number among the readers: none gives R00001,
// R00042 gives R00043, and B99999 does not count.
TEST_F(RegistrationTest, RegisteredMembersGetTheNextRBarcode) {
    EXPECT_EQ(registration->nextMemberBarcode(), QStringLiteral("R00001"));
    addReader(1, QStringLiteral("A"), {{"vonalkod", "R00042"}});
    addReader(2, QStringLiteral("B"), {{"vonalkod", "B99999"}});
    EXPECT_EQ(registration->nextMemberBarcode(), QStringLiteral("R00043"));
    registration->newReader();
    // Leaving the category proposes the member barcode only while the barcode is empty, and a
    // member gets no fee. Felnőtt gets 1000 and no barcode.
    const auto member = registration->categoryLeft(QStringLiteral("Regisztrált tag"), QString());
    EXPECT_EQ(member.barcode, QStringLiteral("R00043"));
    EXPECT_FALSE(member.fee.has_value());
    EXPECT_TRUE(registration->categoryLeft(QStringLiteral("Regisztrált tag"), QStringLiteral("X1"))
                    .barcode.isEmpty());
    const auto adult = registration->categoryLeft(QStringLiteral("Felnőtt"), QString());
    EXPECT_EQ(adult.fee, QStringLiteral("1000"));
    EXPECT_TRUE(adult.barcode.isEmpty());
    // A member saved without a barcode is stored without one.
    ASSERT_TRUE(registration->save(form({{"kat", "Regisztrált tag"}, {"vonalkod", ""}})));
    // The new reader is 3, one above the two added, and its empty barcode is stored as null.
    EXPECT_TRUE(reader(3)->isNull(QStringLiteral("vonalkod")));
    // A hand-typed next number is skipped.
    addReader(4, QStringLiteral("C"), {{"vonalkod", "R00043"}});
    // R0004 has four digits and does not raise the number. R00043, now taken, moves it to R00044.
    addReader(5, QStringLiteral("D"), {{"vonalkod", "R0004"}});
    EXPECT_EQ(registration->nextMemberBarcode(), QStringLiteral("R00044"));
}

// In new-reader mode there is nothing to delete. Reader 0 is refused for its key and reader 1 for
// its open loan, each with its own message, and both stay.
TEST_F(RegistrationTest, DeletionRefusalsAndWhatGoesWithTheReader) {
    registration->newReader();
    EXPECT_FALSE(registration->removeReader());
    addReader(0, QStringLiteral("Nulla"));
    ASSERT_TRUE(registration->find(SearchBy::Barcode, QStringLiteral("B0")));
    dialogs.clear();
    EXPECT_FALSE(registration->removeReader());
    addReader(1, QStringLiteral("Kölcsönző"));
    db.exec(QStringLiteral("insert into kolcson (id, olvid, vonalkod) values (1, 1, 'K1')"));
    ASSERT_TRUE(registration->find(SearchBy::Id, QStringLiteral("1")));
    EXPECT_FALSE(registration->removeReader());
    EXPECT_EQ(dialogs.texts(),
              QStringList(
                  {QStringLiteral("Törölni csak azt az olvasót lehet, akinek a sorszáma>0!"),
                   QStringLiteral(
                       "Az olvasó nem törölhető, mert kikölcsönzött dokumentumok vannak nála!")}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from olvaso")), 2);

    addReader(2, QStringLiteral("Előjegyző"));
    db.exec(
        QStringLiteral("insert into elojegyz (id, olvid, cim) values (1, 2, 'Egri csillagok')"));
    db.exec(QStringLiteral("insert into elojegyz (id, olvid, cim) values (2, 1, 'Kincskereső')"));
    db.exec(QStringLiteral("insert into kolcsdok (id, olvid, dokvkod) values (1, 2, 'K9')"));
    ASSERT_TRUE(registration->find(SearchBy::Id, QStringLiteral("2")));
    dialogs.clear();
    // The first confirmation is answered No and the reader stays. The second call asks again and
    // deletes it.
    dialogs.answers = {Dialogs::Answer::No};
    EXPECT_FALSE(registration->removeReader());
    EXPECT_TRUE(reader(2));
    EXPECT_TRUE(registration->removeReader());
    EXPECT_EQ(dialogs.texts(QStringLiteral("confirmDelete")),
              QStringList(2, QStringLiteral("Biztosan törölni kívánja?")));
    EXPECT_FALSE(reader(2));
    EXPECT_FALSE(shown.isLoaded());
    // Deleting reader 2 removes only its elojegyz rows. It leaves its kolcsdok row and the three
    // visit rows recorded by finding readers 0, 1 and 2.
    EXPECT_EQ(count(QStringLiteral("select count(*) from elojegyz where olvid=2")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from elojegyz where olvid=1")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from kolcsdok where olvid=2")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from latogato")), 3);
    // The key is not given again.
    registration->newReader();
    // With reader 1 now the highest, the new key is still 3 rather than 2.
    ASSERT_TRUE(registration->save(form()));
    EXPECT_EQ(shown.id(), 3);
}

// Same-name and same-barcode warnings come only in new-reader mode and only for an exact match, so
// Nagy É gives none. Each match shows its id, then anev and szulido. Reader 6, with no anev and a
// birth date of 1899.01.01, shows only its id.
TEST_F(RegistrationTest, DuplicateWarningsOnlyForNewReaders) {
    addReader(5, QStringLiteral("Nagy Éva"),
              {{"anev", "Kis Mária"}, {"szulido", QDate(1990, 4, 1)}});
    addReader(6, QStringLiteral("Nagy Éva"), {{"szulido", QDate(1899, 1, 1)}, {"vonalkod", "B5"}});
    registration->warnSameName(QStringLiteral("Nagy Éva"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    registration->newReader();
    registration->warnSameName(QStringLiteral("Nagy Éva"));
    registration->warnSameName(QStringLiteral("Nagy É"));
    // B5 is reader 5's barcode as well as the one given to reader 6, so both are listed.
    registration->warnSameBarcode(QStringLiteral("B5"));
    EXPECT_EQ(
        dialogs.texts(),
        QStringList(
            {QStringLiteral("Ilyen nevű olvasó már van az adatbázisban!\nAz olvasó(k) adata(i): "
                            "\n  5  Kis Mária  1990.04.01\n  6"),
             QStringLiteral(
                 "Ilyen vonalkódú olvasó már van az adatbázisban!\nAz olvasó(k) adata(i): "
                 "\n  5  Kis Mária  1990.04.01\n  6")}));
}

// A text longer than its column matches nothing: no search or check on leaving a field brings
// up the database's refusal to compare it.
TEST_F(RegistrationTest, TextsLongerThanTheirColumnsFindNothingAndSayNothing) {
    addReader(5, QStringLiteral("Nagy Éva"));
    // 300 characters are longer than the columns searched below.
    const QString longText(300, QLatin1Char('a'));
    for (SearchBy by : {SearchBy::Barcode, SearchBy::Name, SearchBy::Email, SearchBy::RegNumber})
        EXPECT_EQ(ReaderSearch(db).run(by, longText), 0);
    registration->newReader();
    registration->warnSameName(longText);
    registration->warnSameBarcode(longText);
    // Leaving a settlement or postal code with such text offers no code, and irszam learns no row.
    EXPECT_FALSE(registration->settlementLeft(1, longText).has_value());
    registration->postalCodeLeft(1, longText, QStringLiteral("6200"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(count(QStringLiteral("select count(*) from irszam")), 0);

    // The lending desk, the internet page and the loan history look barcodes up likewise.
    ShownReader shown;
    LendingDesk desk(*ctx, shown);
    desk.findDocument(LendingDesk::DocumentBy::Barcode, longText, QString());
    // An inventory number of this size finds no copy either.
    desk.findDocument(LendingDesk::DocumentBy::InventoryNumber, QStringLiteral("4294967397"),
                      QString());
    EXPECT_FALSE(desk.view().copy.has_value());
    dialogs.clear();
    // Only the reader lookup reports its failure, once. The document history returns an empty
    // model without a message.
    LoanHistory history(db, dialogs, QDate(2024, 3, 1));
    EXPECT_EQ(history.documentHistory(HistoryDocumentBy::Barcode, longText).rowCount(), 0);
    EXPECT_FALSE(
        history.readerLoans(HistoryReaderBy::Barcode, longText, HistoryOrder::Date).has_value());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Nincs ilyen olvasó!")});
}

// A known settlement offers its code and keeps it when another is typed. For an unknown one, a
// non-number is ignored, the trimmed 6230 is learnt under id 2 and the later 6231 does not replace
// it. An empty settlement learns nothing.
TEST_F(RegistrationTest, PostalCodesAreLookedUpAndLearnt) {
    db.exec(
        QStringLiteral("insert into irszam (id, helyseg, irszam) values (1, 'Kiskőrös', '6200')"));
    registration->newReader();
    EXPECT_EQ(registration->settlementLeft(1, QStringLiteral("Kiskőrös")), QStringLiteral("6200"));
    registration->postalCodeLeft(1, QStringLiteral("Kiskőrös"), QStringLiteral("6201"));
    EXPECT_FALSE(registration->settlementLeft(2, QStringLiteral("Soltvadkert")).has_value());
    registration->postalCodeLeft(2, QStringLiteral("Soltvadkert"), QStringLiteral("nincs"));
    registration->postalCodeLeft(2, QStringLiteral("Soltvadkert"), QStringLiteral(" 6230 "));
    registration->postalCodeLeft(2, QStringLiteral("Soltvadkert"), QStringLiteral("6231"));
    EXPECT_FALSE(registration->settlementLeft(1, QString()).has_value());
    registration->postalCodeLeft(1, QString(), QStringLiteral("1111"));
    const db::Rows rows = db.select(QStringLiteral("select * from irszam order by id"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].toInt(QStringLiteral("id")), 2);
    EXPECT_EQ(rows[1].text(QStringLiteral("helyseg")), QStringLiteral("Soltvadkert"));
    EXPECT_EQ(rows[1].text(QStringLiteral("irszam")), QStringLiteral("6230"));
    EXPECT_EQ(registration->settlementLeft(2, QStringLiteral("Soltvadkert")),
              QStringLiteral("6230"));
}

// The card lines are the name, szhely and szulido joined by two spaces, anev, allvaros and allcim
// joined by two spaces, and the registration date.
TEST_F(RegistrationTest, CardLinesAndEmailCheck) {
    addReader(1, QStringLiteral("Kovács Anna"),
              {{"szhely", "Szeged"},
               {"anev", "Nagy Ilona"},
               {"allvaros", "Kiskőrös"},
               {"allcim", "Fő utca 1."},
               {"beirdatum", QDate(2024, 1, 2)}});
    addReader(2, QStringLiteral("Jövő Béla"), {{"szulido", QDate(2030, 1, 1)}});
    registration->find(SearchBy::Id, QStringLiteral("1"));
    EXPECT_EQ(registration->printLines(),
              QStringList({"Kovács Anna", "Szeged  1980.05.05", "Nagy Ilona",
                           "Kiskőrös  Fő utca 1.", "Beiratkozás dátuma: 2024.01.02"}));
    registration->find(SearchBy::Id, QStringLiteral("2"));
    // Reader 2 has no szhely, anev, address or beirdatum, so only the name and a date line with
    // today remain.
    EXPECT_EQ(registration->printLines(),
              QStringList({"Jövő Béla", "Beiratkozás dátuma: 2024.03.15"}));

    dialogs.clear();
    // An empty address passes; only the one without @ shows the message.
    EXPECT_TRUE(registration->checkEmail(QString()));
    EXPECT_TRUE(registration->checkEmail(QStringLiteral("a@b.hu")));
    EXPECT_FALSE(registration->checkEmail(QStringLiteral("ab.hu")));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Érvénytelen email cím!")});
}

// With no date stored, the list starts at 2024.02.14. Reader 2, registered on 2024.02.01, falls
// outside, reader 3's address is invalid, and the long address is listed whole.
TEST_F(RegistrationTest, EmailListStoresItsDateOnlyAfterTheFileIsWritten) {
    db.exec(QStringLiteral("insert into konyvtar (id, kvtnev) values (1, 'Könyvtár')"));
    addReader(1, QStringLiteral("Új"),
              {{"regdatum", QDate(2024, 3, 1)}, {"email", "uj@example.org"}});
    addReader(2, QStringLiteral("Régi"),
              {{"regdatum", QDate(2024, 2, 1)}, {"email", "regi@example.org"}});
    addReader(3, QStringLiteral("Hibás"),
              {{"regdatum", QDate(2024, 3, 2)}, {"email", "nincs-kukac"}});
    // Longer than 50 characters: its first 50 would be another mailbox.
    const QString longAddress =
        QStringLiteral("kovacs.anna.maria.olvaso@konyvtar.varosi.example.hu");
    addReader(4, QStringLiteral("Hosszú"),
              {{"regdatum", QDate(2024, 3, 3)}, {"email", longAddress}});
    EmailList list(*ctx);
    EXPECT_EQ(list.startDate(), QDate(2024, 2, 14));
    EXPECT_EQ(list.addresses(), (QStringList{QStringLiteral("uj@example.org"), longAddress}));

    // No file chosen and an unwritable folder both return false and store no date; only the second
    // reports an error.
    EXPECT_FALSE(list.generate()); // the save dialog cancelled
    dialogs.files = {test::scratchDir() + QStringLiteral("/nincs/ilyen/mappa/olvemail.txt")};
    EXPECT_FALSE(list.generate());
    EXPECT_EQ(dialogs.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(db.scalar(QStringLiteral("select olvemail from konyvtar")).isNull());

    const QString path = test::scratchDir() + QStringLiteral("/olvemail.txt");
    dialogs.files = {path};
    ASSERT_TRUE(list.generate());
    // The file holds the addresses in Windows-1250, one per line. The stored date moves the start
    // of the next list to today.
    EXPECT_EQ(readWin1250File(path), (QStringList{QStringLiteral("uj@example.org"), longAddress}));
    EXPECT_EQ(db.scalar(QStringLiteral("select olvemail from konyvtar")).toDate(), clock.today());
    EXPECT_EQ(list.startDate(), clock.today());
}

// Only reader 1 counts: 2023.03.15 is exactly a year before today, 2023.03.14 is older, and a null
// date does not count. Categories come back sorted.
TEST_F(RegistrationTest, RegisteredCountAndLists) {
    addReader(1, QStringLiteral("A"), {{"beirdatum", QDate(2023, 3, 15)}});
    addReader(2, QStringLiteral("B"), {{"beirdatum", QDate(2023, 3, 14)}});
    addReader(3, QStringLiteral("C"), {{"beirdatum", QVariant()}});
    EXPECT_EQ(registration->registeredCount(), 1);
    EXPECT_EQ(registration->categories(), QStringList({"Diák", "Felnőtt", "Regisztrált tag"}));
    EXPECT_TRUE(registration->workplaces().isEmpty());
}

} // namespace
