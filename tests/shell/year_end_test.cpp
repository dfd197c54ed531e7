// The year-end work on the reader file: class raise, the reader lists, the new year's
// renumbering and deletion, the adult e-mail list; and the same commands from the window.
#include "konyvtar.h"
#include "library_builder.h"
#include "reader_lists.h"
#include "rtf.h"
#include "shell_fixture.h"
#include "shell_messages.h"
#include "text_file.h"
#include "year_end.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

using namespace kodrix;

namespace {

// Tests the year-end and list classes directly on the database. Readers get ids 1, 2, 3 and so on,
// and the lists are written into a temporary work folder.
class YearEndTest : public test::DbTest {
protected:
    // A reader with the columns the year-end work reads; `extra` overrides the defaults.
    int addReader(const QString &name, const QVariantMap &extra = {}) {
        // lastId is also the default nyilvszam, the house number and the barcode digits. So reader
        // 5 lives at "Fő utca 5." with barcode V0005, which is what the expected lines below spell
        // out.
        ++lastId;
        QVariantMap more{{QStringLiteral("nyilvszam"), lastId},
                         {QStringLiteral("allvaros"), QStringLiteral("Budapest")},
                         {QStringLiteral("allcim"), QStringLiteral("Fő utca %1.").arg(lastId)},
                         {QStringLiteral("keskod"), 0}};
        // An entry in extra replaces the default of the same key. A null QVariant there overrides
        // it with an empty value, as the unset keskod case needs.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            more.insert(it.key(), it.value());
        test::LibraryBuilder(db).reader(
            {.id = lastId,
             .name = name,
             .barcode = QStringLiteral("V%1").arg(lastId, 4, 10, QLatin1Char('0')),
             .born = QDate(1980, 5, 5),
             .registered = QDate(2024, 2, 1),
             .more = more});
        return lastId;
    }
    // Each loan gets the next loan id. The barcode and date are fixed, because only the reader
    // matters to the year-end rules.
    void addLoan(int reader) {
        test::LibraryBuilder(db).loan({.id = ++lastLoan,
                                       .reader = reader,
                                       .barcode = QStringLiteral("K1"),
                                       .lent = QDate(2024, 3, 1)});
    }
    // The column name is pasted into the SQL text, while the reader id is bound as a parameter.
    QVariant column(int reader, const char *name) {
        return db.scalar(
            QStringLiteral("select %1 from olvaso where id = :id").arg(QLatin1String(name)),
            {{QStringLiteral("id"), reader}});
    }
    // Relies on scalar giving an invalid QVariant when no row matches, which tells a deleted
    // reader from one that still exists.
    bool exists(int reader) { return column(reader, "id").isValid(); }

    // Each call builds a new ReaderLists on the current database, writing into the work folder and
    // taking today from the fixture's clock.
    ReaderLists lists() { return ReaderLists(db, dialogs, work.path(), clock.today()); }

    // The paragraphs of a written list, read back by our RTF reader, and the size of its first
    // character.
    QStringList readList(const QString &name, double *pointSize = nullptr) {
        // A missing or unreadable file gives a one-item marker list, so the comparison fails with
        // a readable value instead of stopping the test.
        QFile f(work.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<missing>")};
        QTextDocument doc;
        if (!readRtf(f.readAll(), doc)) return {QStringLiteral("<not rtf>")};
        QStringList out;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            out.append(b.text());
        // The size is read from the character format at the start of the first paragraph.
        if (pointSize) *pointSize = QTextCursor(doc.begin()).charFormat().fontPointSize();
        return out;
    }

    QTemporaryDir work;
    int lastId = 0;
    int lastLoan = 0;
};

// Pupils in classes 1 and 8 go to 2 and 9. Class 0 and a missing class are left alone, so
// raiseClasses returns 2. The question names that count, then "Kész" follows.
TEST_F(YearEndTest, ClassRaiseMovesEveryPupilUpAndOnlyPupils) {
    const int first = addReader(QStringLiteral("Kis Pál"), {{QStringLiteral("oszt1"), 1}});
    const int eighth = addReader(QStringLiteral("Nagy Éva"), {{QStringLiteral("oszt1"), 8}});
    const int zero = addReader(QStringLiteral("Tanár Tibor"), {{QStringLiteral("oszt1"), 0}});
    const int none = addReader(QStringLiteral("Felnőtt Ferenc"));
    EXPECT_EQ(YearEnd(db, dialogs, clock.today()).raiseClasses(), 2);
    EXPECT_EQ(column(first, "oszt1").toInt(), 2);
    EXPECT_EQ(column(eighth, "oszt1").toInt(), 9);
    EXPECT_EQ(column(zero, "oszt1").toInt(), 0);
    EXPECT_TRUE(column(none, "oszt1").isNull());
    EXPECT_EQ(dialogs.texts(),
              QStringList({msg::kRaiseClassesQuestion.arg(2), QStringLiteral("Kész")}));
}

// With no pupil, the question still comes, with 0, and "Kész" still follows.
TEST_F(YearEndTest, ClassRaiseWithoutPupilsChangesNothingAndSaysDone) {
    const int reader = addReader(QStringLiteral("Felnőtt Ferenc"));
    EXPECT_EQ(YearEnd(db, dialogs, clock.today()).raiseClasses(), 0);
    EXPECT_TRUE(column(reader, "oszt1").isNull());
    EXPECT_EQ(dialogs.texts(),
              QStringList({msg::kRaiseClassesQuestion.arg(0), QStringLiteral("Kész")}));
}

// Raising the classes twice in a year puts a pupil two classes up: the second run names the
// day of the first and waits for "Igen"; in a new year the plain question comes back.
TEST_F(YearEndTest, ASecondClassRaiseInTheYearNamesTheFirstAndNemKeepsTheClasses) {
    // The first raise, on 2024-09-02, takes the pupil from class 8 to 9.
    const int pupil = addReader(QStringLiteral("Kis Pál"), {{QStringLiteral("oszt1"), 8}});
    ASSERT_EQ(YearEnd(db, dialogs, QDate(2024, 9, 2)).raiseClasses(), 1);
    const struct {
        QDate day;
        Dialogs::Answer answer;
        QString asked;
        int classAfter;
    } runs[] = {
        {QDate(2024, 9, 3), Dialogs::Answer::No,
         msg::kClassesRaisedAlready.arg("2024.09.02").arg(1), 9},
        {QDate(2024, 12, 31), Dialogs::Answer::Yes,
         msg::kClassesRaisedAlready.arg("2024.09.02").arg(1), 10},
        {QDate(2025, 9, 1), Dialogs::Answer::No, msg::kRaiseClassesQuestion.arg(1), 10},
    };
    // The runs share the database, so each starts from the class the one before left. No on
    // 2024-09-03 keeps 9. Yes on 2024-12-31 gives 10, and the question still names 2024.09.02. In
    // 2025 the plain question returns and No keeps 10.
    for (const auto &r : runs) {
        SCOPED_TRACE(r.day.toString(Qt::ISODate).toStdString());
        dialogs.clear();
        dialogs.answers = {r.answer};
        YearEnd(db, dialogs, r.day).raiseClasses();
        // Only the dialogs of kind "ask" are compared, leaving out any message that follows.
        EXPECT_EQ(dialogs.texts(QStringLiteral("ask")), QStringList{r.asked});
        EXPECT_EQ(column(pupil, "oszt1").toInt(), r.classAfter);
    }
}

TEST_F(YearEndTest, ASecondNewYearInTheYearNamesTheFirstAndNemChangesNothing) {
    // nyilvszam -3 becomes -4 after the first new year of 2024. The second attempt that year is
    // answered No: it returns no result, names the first date and deletes nothing.
    const int fourYears =
        addReader(QStringLiteral("Négyéves Nóra"), {{QStringLiteral("nyilvszam"), -3}});
    ASSERT_TRUE(YearEnd(db, dialogs, QDate(2024, 9, 2)).startNewYear());
    ASSERT_EQ(column(fourYears, "nyilvszam").toInt(), -4);

    dialogs.clear();
    dialogs.answers = {Dialogs::Answer::No};
    EXPECT_FALSE(YearEnd(db, dialogs, QDate(2024, 9, 3)).startNewYear());
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kNewYearStartedAlready.arg("2024.09.02")});
    EXPECT_TRUE(exists(fourYears));

    // A year later it is the yearly warning again, with its Hungarian buttons.
    dialogs.clear();
    // No answer is queued for this run. The warning is still shown, the run goes through, and the
    // reader now at -4 is deleted.
    EXPECT_TRUE(YearEnd(db, dialogs, QDate(2025, 9, 1)).startNewYear());
    EXPECT_EQ(dialogs.texts(),
              QStringList{msg::kNewYearWarning + "\n\n" + msg::kNewYearChanges.arg(1).arg(0)});
    EXPECT_EQ(dialogs.buttons, QList<QStringList>({{"OK", "&Nem"}}));
    EXPECT_FALSE(exists(fourYears));
}

// Only registrations dated in 2024 count. The 2023-12-31 reader is left out, and the 2024-01-01
// reader is number 1. Ids 2 to 15 give fourteen numbers. Id 6 has no name, so it keeps number 5
// but gives no line, leaving 13 lines.
TEST_F(YearEndTest, YearListNumbersEveryRegistrationFromTheFirstOfJanuary) {
    addReader(QStringLiteral("Tavalyi Tamás"),
              {{QStringLiteral("beirdatum"), QDate(2023, 12, 31)}});
    addReader(QStringLiteral("Újévi Üdvöske"), {{QStringLiteral("beirdatum"), QDate(2024, 1, 1)}});
    for (int i = 2; i <= 13; ++i) {
        // Registration dates and ids rise together here, so the numbers follow both. Id 4's line,
        // the third reader in the loop, is number 4.
        db::Params extra{{QStringLiteral("beirdatum"), QDate(2024, 1, 1).addDays(i)}};
        // The fifth row has no name: it gives no line but takes its number.
        addReader(i == 5 ? QString() : QStringLiteral("Olvasó %1").arg(i), extra);
    }
    // One with only a name: nothing else goes on the line.
    addReader(QStringLiteral("Csak Név"), {{QStringLiteral("beirdatum"), QDate(2024, 3, 1)},
                                           {QStringLiteral("allvaros"), QVariant()},
                                           {QStringLiteral("allcim"), QVariant()},
                                           {QStringLiteral("vonalkod"), QVariant()}});

    const QStringList lines = lists().yearLines(2024);
    ASSERT_EQ(lines.size(), 13);
    // Line format: the number right-aligned in four places and a dot, two spaces, the name, three
    // spaces, "city, address", four spaces, the barcode.
    EXPECT_EQ(lines.at(0), QStringLiteral("   1.  Újévi Üdvöske   Budapest, Fő utca 2.    V0002"));
    EXPECT_EQ(lines.at(3), QStringLiteral("   4.  Olvasó 4   Budapest, Fő utca 5.    V0005"));
    EXPECT_EQ(lines.at(4), QStringLiteral("   6.  Olvasó 6   Budapest, Fő utca 7.    V0007"));
    EXPECT_TRUE(lines.at(10).startsWith(QStringLiteral("  12.  Olvasó 12   ")))
        << lines.at(10).toStdString();
    // With the city, address and barcode NULL, nothing follows the name, not even the separators.
    EXPECT_EQ(lines.at(12), QStringLiteral("  14.  Csak Név"));

    // The written file, read back, must match the computed lines paragraph for paragraph, in 10
    // point type. The message names the file and the folder with native separators.
    ASSERT_TRUE(lists().writeYearList(2024));
    double size = 0;
    EXPECT_EQ(readList(QStringLiteral("olvasok.rtf"), &size), lines);
    EXPECT_EQ(size, 10);
    EXPECT_EQ(
        dialogs.texts(),
        QStringList{QStringLiteral("A lista az \"olvasok.rtf\" file-ba elmentve a %1 könyvtárba!")
                        .arg(QDir::toNativeSeparators(work.path()))});
}

// The age shown is 1 minus nyilvszam: -4 gives "5 éve", -3 gives "4 éve", and 0 gives "tavaly".
// nyilvszam 3 is this year's reader and is left out. The heading comes first, then the lowest
// numbers, ties in name order (Csizmás before Ötéves).
TEST_F(YearEndTest, LapsedListShowsHowLongAgoTheFiveYearLapsedFirst) {
    addReader(QStringLiteral("Idei Ida"), {{QStringLiteral("nyilvszam"), 3}});
    addReader(QStringLiteral("Tavalyi Tamás"), {{QStringLiteral("nyilvszam"), 0}});
    addReader(QStringLiteral("Négyéves Nóra"), {{QStringLiteral("nyilvszam"), -3}});
    addReader(QStringLiteral("Ötéves Ödön"), {{QStringLiteral("nyilvszam"), -4}});
    addReader(QStringLiteral("Csizmás Cecília"), {{QStringLiteral("nyilvszam"), -4}});
    addReader(QStringLiteral("Kétéves Kata"), {{QStringLiteral("nyilvszam"), -1}});
    addReader(QStringLiteral("Hároméves Hugó"), {{QStringLiteral("nyilvszam"), -2}});

    ASSERT_TRUE(lists().writeLapsedList());
    const QStringList expected{
        ReaderLists::kLapsedHeading,
        QStringLiteral("   1.  Csizmás Cecília   Budapest, Fő utca 5.    V0005    5 éve"),
        QStringLiteral("   2.  Ötéves Ödön   Budapest, Fő utca 4.    V0004    5 éve"),
        QStringLiteral("   3.  Négyéves Nóra   Budapest, Fő utca 3.    V0003    4 éve"),
        QStringLiteral("   4.  Hároméves Hugó   Budapest, Fő utca 7.    V0007    3 éve"),
        QStringLiteral("   5.  Kétéves Kata   Budapest, Fő utca 6.    V0006    2 éve"),
        QStringLiteral("   6.  Tavalyi Tamás   Budapest, Fő utca 2.    V0002    tavaly")};
    EXPECT_EQ(readList(QStringLiteral("olvasokregi.rtf")), expected);
    EXPECT_EQ(dialogs.texts(),
              QStringList{
                  QStringLiteral("A lista az \"olvasokregi.rtf\" file-ba elmentve a %1 könyvtárba!")
                      .arg(QDir::toNativeSeparators(work.path()))});
}

TEST_F(YearEndTest, ListThatCannotBeWrittenIsReportedNotAnnounced) {
    // The work folder does not exist, so writing fails. One error is shown and no success message.
    ReaderLists broken(db, dialogs, work.filePath(QStringLiteral("nincs/ilyen")), clock.today());
    EXPECT_FALSE(broken.writeYearList(2024));
    ASSERT_EQ(dialogs.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(dialogs.texts(QStringLiteral("message")).isEmpty());
}

TEST_F(YearEndTest, NewYearDeletesTheFreeFiveYearLapsedAndShiftsEveryNumber) {
    // Of the four readers at -4, the one with no loan and no reminder goes, and so does the one
    // with keskod NULL. The one with a loan and the one with keskod 1 stay at -4. Every other
    // number moves down by one, and positive numbers become 0.
    const int free = addReader(QStringLiteral("Ötéves Ödön"), {{QStringLiteral("nyilvszam"), -4}});
    const int borrowing =
        addReader(QStringLiteral("Kölcsönző Kálmán"), {{QStringLiteral("nyilvszam"), -4}});
    const int reminded =
        addReader(QStringLiteral("Felszólított Flóra"),
                  {{QStringLiteral("nyilvszam"), -4}, {QStringLiteral("keskod"), 1}});
    const int unsetLevel =
        addReader(QStringLiteral("Üres Szintű"),
                  {{QStringLiteral("nyilvszam"), -4}, {QStringLiteral("keskod"), QVariant()}});
    const int current = addReader(QStringLiteral("Idei Ida"), {{QStringLiteral("nyilvszam"), 12}});
    const int lastYear =
        addReader(QStringLiteral("Tavalyi Tamás"), {{QStringLiteral("nyilvszam"), 0}});
    const int fourYears =
        addReader(QStringLiteral("Négyéves Nóra"), {{QStringLiteral("nyilvszam"), -3}});
    addLoan(borrowing);
    test::LibraryBuilder(db)
        .reservation({.id = 1, .reader = free, .title = QStringLiteral("Egri csillagok")})
        .pastLoan({.id = 1, .reader = free, .title = QStringLiteral("Toldi")});

    // "&No" first: nothing changes.
    dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::Yes};
    // Answering No returns no result and changes nothing. The warning counts 2 to delete and 2 to
    // keep.
    EXPECT_FALSE(YearEnd(db, dialogs, clock.today()).startNewYear());
    EXPECT_EQ(dialogs.texts(),
              QStringList{msg::kNewYearWarning + "\n\n" + msg::kNewYearChanges.arg(2).arg(2)});
    EXPECT_TRUE(exists(free));
    EXPECT_EQ(column(current, "nyilvszam").toInt(), 12);

    // The result carries the counts of deleted readers and of readers kept for a loan or a
    // reminder.
    const auto done = YearEnd(db, dialogs, clock.today()).startNewYear();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->deleted, 2);
    EXPECT_EQ(done->keptWithLoans, 1);
    EXPECT_EQ(done->keptWithReminders, 1);
    EXPECT_FALSE(exists(free));
    EXPECT_FALSE(exists(unsetLevel));
    EXPECT_EQ(column(borrowing, "nyilvszam").toInt(), -4);
    EXPECT_EQ(column(reminded, "nyilvszam").toInt(), -4);
    EXPECT_EQ(column(current, "nyilvszam").toInt(), 0);
    EXPECT_EQ(column(lastYear, "nyilvszam").toInt(), -1);
    EXPECT_EQ(column(fourYears, "nyilvszam").toInt(), -4);
    // His reservation goes with him; the loan history stays.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from elojegyz")).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from kolcsdok")).toInt(), 1);
    // dialogs is not cleared between the runs, so the two texts are one from each run.
    EXPECT_EQ(dialogs.texts().size(), 2);
}

// A reader counts as adult by birth year, and one with no birth date counts when reszleg is
// "Felnőtt". So the 2009 and 1980 births and Rezső are in, and the 2010 birth, Ilona and the
// reader with no e-mail are out.
TEST_F(YearEndTest, AdultEmailListIsWindows1250WithCrLf) {
    addReader(QStringLiteral("Felnőtt Ferenc"),
              {{QStringLiteral("email"), QStringLiteral("ferenc@példa.hu")}});
    addReader(QStringLiteral("Gyerek Gábor"),
              {{QStringLiteral("email"), QStringLiteral("gabor@pelda.hu")},
               {QStringLiteral("szulido"), QDate(2010, 1, 1)}});
    // Fifteen by year from 1 January.
    addReader(QStringLiteral("Tizenöt Tünde"),
              {{QStringLiteral("email"), QStringLiteral("tunde@pelda.hu")},
               {QStringLiteral("szulido"), QDate(2009, 12, 31)}});
    addReader(QStringLiteral("Cím Nélküli"));
    addReader(QStringLiteral("Régi Rezső"),
              {{QStringLiteral("email"), QStringLiteral("rezso@pelda.hu")},
               {QStringLiteral("szulido"), QVariant()},
               {QStringLiteral("reszleg"), QStringLiteral("Felnőtt")}});
    addReader(QStringLiteral("Ismeretlen Ilona"),
              {{QStringLiteral("email"), QStringLiteral("ilona@pelda.hu")},
               {QStringLiteral("szulido"), QVariant()}});

    const QStringList emails = lists().adultEmails();
    EXPECT_EQ(emails.size(), 3);
    ASSERT_TRUE(lists().writeEmailFile(emails));
    QFile f(work.filePath(QStringLiteral("email.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is Windows-1250: é is the single byte E9. Each address, the last too, ends in CRLF,
    // in reader id order.
    EXPECT_EQ(f.readAll(),
              QByteArray("ferenc@p\xE9lda.hu\r\ntunde@pelda.hu\r\nrezso@pelda.hu\r\n"));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Az adatok a \"%1\" file-ban találhatók!")
                                               .arg(QDir::toNativeSeparators(
                                                   work.filePath(QStringLiteral("email.txt"))))});
}

// With no address, the file still gets one CRLF line.
TEST_F(YearEndTest, EmptyAdultEmailListIsOneEmptyLine) {
    addReader(QStringLiteral("Cím Nélküli"));
    const QStringList emails = lists().adultEmails();
    EXPECT_TRUE(emails.isEmpty());
    ASSERT_TRUE(lists().writeEmailFile(emails));
    QFile f(work.filePath(QStringLiteral("email.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\r\n"));
}

// Opens the library data window from the menu with every command group shown.
class YearEndWindowTest : public test::ShellTest {
protected:
    Tkonyvtar *openWindow() {
        window->showGroupsForRights(QStringLiteral("11111"));
        return open<Tkonyvtar>(cmd::LibraryData);
    }
};

// Reader 1 at -4 has no loan, so the new year deletes it. Reader 2 goes from class 3 to 4. Only
// reader 3 is an adult with an e-mail. The year list lands in scratchDir, the work folder the
// shell was given.
TEST_F(YearEndWindowTest, CommandsRunFromTheWindow) {
    test::LibraryBuilder(db)
        .reader({.id = 1,
                 .name = QStringLiteral("Ötéves Ödön"),
                 .born = QDate(1970, 1, 1),
                 .registered = QDate(2019, 9, 1),
                 .more = {{"nyilvszam", -4}, {"keskod", 0}}})
        .reader({.id = 2,
                 .name = QStringLiteral("Kis Pál"),
                 .born = QDate(2014, 2, 2),
                 .registered = QDate(2024, 1, 10),
                 .email = QStringLiteral("pal@pelda.hu"),
                 .more = {{"nyilvszam", 7}, {"keskod", 0}, {"oszt1", 3}}})
        .reader({.id = 3,
                 .name = QStringLiteral("Nagy Anna"),
                 .born = QDate(1990, 2, 2),
                 .registered = QDate(2024, 1, 11),
                 .email = QStringLiteral("anna@pelda.hu"),
                 .more = {{"nyilvszam", 8}, {"keskod", 0}}});
    Tkonyvtar *w = openWindow();
    ASSERT_TRUE(w);

    QTest::mouseClick(namedChild<QPushButton>(w, "raiseClassesButton"), Qt::LeftButton);
    EXPECT_EQ(db.scalar(QStringLiteral("select oszt1 from olvaso where id = 2")).toInt(), 4);

    QTest::mouseClick(namedChild<QPushButton>(w, "writeYearListButton"), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(QDir(test::scratchDir()).filePath(QStringLiteral("olvasok.rtf"))));

    auto *count = namedChild<QLabel>(w, "emailDarab");
    ASSERT_TRUE(count);
    // The count label reads "0 db" until the save fills it.
    EXPECT_EQ(count->text(), QStringLiteral("0 db"));
    QTest::mouseClick(namedChild<QPushButton>(w, "saveEmailsButton"), Qt::LeftButton);
    EXPECT_EQ(count->text(), QStringLiteral("1 db"));

    dialogs.clear();
    dialogs.answers = {Dialogs::Answer::Yes};
    QTest::mouseClick(namedChild<QPushButton>(w, "startNewYearButton"), Qt::LeftButton);
    EXPECT_EQ(dialogs.texts(),
              QStringList{msg::kNewYearWarning + "\n\n" + msg::kNewYearChanges.arg(1).arg(0)});
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from olvaso")).toInt(), 2);
    // After the new year the remaining positive numbers 7 and 8 have become 0, so the highest
    // nyilvszam is 0.
    EXPECT_EQ(db.scalar(QStringLiteral("select max(nyilvszam) from olvaso")).toInt(), 0);
}

} // namespace
