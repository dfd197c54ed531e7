// The internet use log, the postal book and the parcel labels.
#include "circulation_fixture.h"
#include "circulation_messages.h"
#include "internet_log.h"
#include "pdf_text.h"
#include "platform_messages.h"
#include "postal_book.h"

#include <QDir>
#include <QProcess>

using namespace kodrix;
using namespace kodrix::circulation;

namespace {

// Fixture that builds an InternetLog whose clock always returns 10:30, so every stored time can be
// compared exactly.
class InternetLogTest : public test::CirculationTest {
protected:
    void SetUp() override {
        CirculationTest::SetUp();
        log = std::make_unique<InternetLog>(db, dialogs, [] { return QTime(10, 30); });
    }
    int uses() { return db.scalar(QStringLiteral("select count(*) from internet")).toInt(); }
    // Inserts a use straight into the table, bypassing InternetLog, with a chosen key and a date
    // given as yyyy.MM.dd text.
    void used(qint64 id, const char *date) {
        // Reader 1, an adult, on the first computer for an hour.
        test::LibraryBuilder(db).row(QStringLiteral("internet"),
                                     {{"id", id},
                                      {"datum", db::parseDateText(QString::fromLatin1(date))},
                                      {"ido", "09:00"},
                                      {"olvid", 1},
                                      {"olvkat", "f"},
                                      {"gepszam", "1"},
                                      {"idotartam", "1 óra"}});
    }
    // Collects one column of the log's current list as strings, in list order.
    QStringList listed(const char *column) {
        QStringList out;
        for (int i = 0; i < log->list().rowCount(); ++i)
            out << log->list().value(i, QString::fromLatin1(column)).toString();
        return out;
    }

    std::unique_ptr<InternetLog> log;
    // The day every test works on; the month lists are March 2024.
    const QDate day{2024, 3, 15};
};

TEST_F(InternetLogTest, UseIsRecordedOnlyForAFoundReader) {
    addReader(1, QStringLiteral("Kovács Anna"));
    // Reader 2, born in 2015, is the child; reader 3 has a null barcode and can only be found by
    // name.
    addReader(2, QStringLiteral("Kis Pali"), {{"szulido", QDate(2015, 6, 1)}});
    addReader(3, QStringLiteral("Kovács Béla"), {{"vonalkod", QVariant()}});
    // Entering the page for the day is what makes saving possible.
    log->enter(day);
    EXPECT_TRUE(log->canSave());

    // A new use with nobody found stays unsaved.
    log->newUse(day);
    // An empty code and an unknown code each fail with one not-found message and store nothing.
    EXPECT_FALSE(log->record(QString(), "3", "2 óra", day));
    EXPECT_FALSE(log->record(QStringLiteral("B9"), "3", "2 óra", day));
    EXPECT_EQ(dialogs.texts(), QStringList(2, msg::kReaderNotFound));
    EXPECT_EQ(uses(), 0);

    // By barcode: the pending use is stored with the next key and the reader.
    ASSERT_TRUE(log->record(QStringLiteral("B1"), "3", "2 óra", day));
    auto row = db.selectFirst(QStringLiteral("select * from internet"));
    EXPECT_EQ(row->toInt("id"), 1);
    EXPECT_EQ(row->date("datum"), day);
    EXPECT_EQ(row->text("ido"), QStringLiteral("10:30"));
    EXPECT_EQ(row->toInt("olvid"), 1);
    EXPECT_EQ(row->text("olvkat"), QStringLiteral("f"));
    EXPECT_EQ(row->text("gepszam"), QStringLiteral("3"));
    EXPECT_EQ(row->text("idotartam"), QStringLiteral("2 óra"));
    // After a stored use saving is blocked until the next new use.
    EXPECT_FALSE(log->canSave());

    // Enter without "Új" records a use of the day; a child is counted as one.
    ASSERT_TRUE(log->record(QStringLiteral("B2"), "1", "1 óra", day));
    EXPECT_EQ(
        db.selectFirst(QStringLiteral("select olvkat from internet where olvid=2"))->text("olvkat"),
        QStringLiteral("g"));

    // By name: the first reader, then the next; a reader without a barcode is recorded by
    // the name search.
    EXPECT_EQ(log->findByName(QStringLiteral("  KOVÁCS")), 2);
    EXPECT_EQ(log->readerBarcode(), QStringLiteral("B1"));
    EXPECT_EQ(log->readerBirth(), QStringLiteral("1980.05.05"));
    ASSERT_TRUE(log->nextByName());
    EXPECT_TRUE(log->readerBarcode().isEmpty());
    EXPECT_FALSE(log->nextByName());
    // An empty barcode records the reader found by name, reader 3, as the third use with key 3.
    ASSERT_TRUE(log->record(QString(), "2", "1 óra", day));
    EXPECT_EQ(db.scalar(QStringLiteral("select max(id) from internet where olvid=3")).toInt(), 3);

    dialogs.clear();
    // An unknown barcode, an unknown name and a 40-character barcode each give one not-found
    // message; nothing is stored.
    EXPECT_FALSE(log->findByBarcode(QStringLiteral("B404")));
    EXPECT_EQ(log->findByName(QStringLiteral("Zzz")), 0);
    EXPECT_FALSE(log->findByBarcode(QString(40, QLatin1Char('B'))));
    EXPECT_EQ(dialogs.texts(), QStringList(3, msg::kReaderNotFound));
    EXPECT_EQ(uses(), 3);

    // A barcode two readers share finds neither, and says so.
    addReader(4, QStringLiteral("Ikrek Egy"), {{"vonalkod", QStringLiteral("B1")}});
    dialogs.clear();
    EXPECT_FALSE(log->findByBarcode(QStringLiteral("B1")));
    EXPECT_FALSE(log->record(QStringLiteral("B1"), "1", "1 óra", day));
    EXPECT_EQ(dialogs.texts(), QStringList(2, msg::kSeveralReadersWithInternetBarcode));
    EXPECT_EQ(uses(), 3);
}

TEST_F(InternetLogTest, DayAndMonthListsEditsAndDeletion) {
    addReader(1, QStringLiteral("Kovács Anna"));
    // The dates sit on month edges: 2024.02.29 and 2024.04.01 must fall outside March, 03.01 and
    // 03.31 inside.
    used(1, "2024.02.29");
    used(2, "2024.03.01");
    used(3, "2024.03.15");
    used(4, "2024.03.31");
    used(5, "2024.04.01");
    used(6, "2024.03.15");

    log->dayList(day);
    // The day list holds the two uses of 2024.03.15.
    EXPECT_EQ(listed("id"), QStringList({"3", "6"}));
    log->monthList(day);
    // The month list is in date order, 03.01, 03.15 twice, 03.31, with 3 before 6 on the same day.
    EXPECT_EQ(listed("id"), QStringList({"2", "3", "6", "4"}));
    EXPECT_TRUE(log->canSave());

    // The category typed into the list is stored by "&Mentés"; nothing new is recorded.
    log->list().setValue(1, QStringLiteral("olvkat"), QStringLiteral("g"));
    ASSERT_TRUE(log->save(QString(), "1", "1 óra", day));
    EXPECT_EQ(
        db.selectFirst(QStringLiteral("select olvkat from internet where id=3"))->text("olvkat"),
        QStringLiteral("g"));
    EXPECT_EQ(uses(), 6);
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // Only children and adults are counted: anything else is refused and nothing is stored.
    log->list().setValue(1, QStringLiteral("olvkat"), QStringLiteral("gyerek"));
    // An unknown category throws DbError, and use 3 keeps the 'g' stored before.
    EXPECT_THROW(log->save(QString(), "1", "1 óra", day), db::DbError);
    EXPECT_EQ(
        db.selectFirst(QStringLiteral("select olvkat from internet where id=3"))->text("olvkat"),
        QStringLiteral("g"));
    // An upper-case F is accepted and stored as 'f'.
    log->list().setValue(1, QStringLiteral("olvkat"), QStringLiteral("F"));
    ASSERT_TRUE(log->save(QString(), "1", "1 óra", day));
    EXPECT_EQ(
        db.selectFirst(QStringLiteral("select olvkat from internet where id=3"))->text("olvkat"),
        QStringLiteral("f"));

    // Removing list row 0 deletes use 2 from both the list and the table.
    log->remove(0);
    EXPECT_EQ(listed("id"), QStringList({"3", "6", "4"}));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from internet where id=2")).toInt(), 0);
}

class PostalBookTest : public test::CirculationTest {
protected:
    void SetUp() override {
        CirculationTest::SetUp();
        book = std::make_unique<PostalBook>(db, dialogs);
    }
    int rows() { return db.scalar(QStringLiteral("select count(*) from postakonyv")).toInt(); }
    // Turns a stored reader row into the Record that addReader and labels take.
    Record readerRow(qint64 id) { return toRecord(*reader(id)); }

    std::unique_ptr<PostalBook> book;
};

TEST_F(PostalBookTest, ReadersAddedEditedSavedAndClearedAfterYes) {
    addReader(1, QStringLiteral("Vak Vilmos"),
              {{"allvaros", QStringLiteral("Szeged")}, {"allirsz", QStringLiteral("6720")}});
    addReader(2, QStringLiteral("Hang Hanna"));

    // An empty book is not asked about.
    EXPECT_FALSE(book->clear());
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // addReader returns the new key of the book row, 1 and then 2.
    EXPECT_EQ(book->addReader(readerRow(1)), 1);
    EXPECT_EQ(book->addReader(readerRow(2)), 2);
    book->load();
    ASSERT_EQ(book->list().rowCount(), 2);
    EXPECT_EQ(book->list().value(0, "nev").toString(), QStringLiteral("Vak Vilmos"));
    EXPECT_EQ(book->list().value(0, "telepules").toString(), QStringLiteral("Szeged"));
    EXPECT_EQ(book->list().value(0, "irszam").toString(), QStringLiteral("6720"));
    // Reader 2 has no allirsz, so the postal code is null, not an empty string.
    EXPECT_TRUE(book->list().value(1, "irszam").isNull());

    // The weight typed into the list reaches the table only through save.
    book->list().setValue(0, "suly", QStringLiteral("2 kg"));
    book->save();
    EXPECT_EQ(
        db.selectFirst(QStringLiteral("select suly from postakonyv where id=1"))->text("suly"),
        QStringLiteral("2 kg"));

    // Both clears ask the delete question; No returns false and keeps both rows, Yes returns true
    // and empties the table and the list.
    dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::Yes};
    EXPECT_FALSE(book->clear());
    EXPECT_EQ(rows(), 2);
    EXPECT_TRUE(book->clear());
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(book->list().rowCount(), 0);
    EXPECT_EQ(dialogs.texts(), QStringList(2, msg::kDeleteQuestion));
}

TEST_F(PostalBookTest, TheBookPrintsUnderItsCaptions) {
    addReader(1, QStringLiteral("Vak Vilmos"),
              {{"allvaros", QStringLiteral("Szeged")}, {"allirsz", QStringLiteral("6720")}});
    book->addReader(readerRow(1));
    book->load();
    book->list().setValue(0, "suly", QStringLiteral("2 kg"));
    book->save();

    const QString pdf = QDir(test::scratchDir()).filePath(QStringLiteral("postakonyv.pdf"));
    // The book's report is written to a PDF and its text read back, checking the caption and each
    // stored value, the edited weight included.
    ASSERT_TRUE(report::writePdf(book->listReport(), pdf));
    const test::PdfText printed = test::readPdf(pdf);
    EXPECT_TRUE(printed.all().contains(QStringLiteral("Postakönyv")));
    for (const char *text : {"Vak Vilmos", "Szeged", "6720", "2 kg"})
        EXPECT_TRUE(printed.all().contains(QString::fromUtf8(text))) << text;
}

TEST_F(PostalBookTest, LabelLinesLeaveOutMissingValues) {
    const LabelSender library{QStringLiteral("Városi Könyvtár"), QStringLiteral("Eger"),
                              QStringLiteral("Kossuth utca 2."), QStringLiteral("3300")};
    // s37 and s46 pad the recipient block of the first and second label.
    const QString s37(37, QLatin1Char(' ')), s46(46, QLatin1Char(' '));
    const QString blind = QStringLiteral("Vakok részére \"hangoskönyv\"");
    Record full{{"nev", QStringLiteral("Vak Vilmos")},
                {"allvaros", QStringLiteral("Szeged")},
                {"allcim", QStringLiteral("Tisza utca 3.")},
                {"allirsz", QStringLiteral("6720")}};
    Record noCode = full;
    noCode.remove(QStringLiteral("allirsz"));

    // Large lines get a "[12]" prefix, so the comparison checks the size as well as the text.
    const auto texts = [](const std::vector<LabelLine> &lines) {
        QStringList out;
        for (const LabelLine &l : lines)
            out << (l.large ? QStringLiteral("[12]") : QString()) + l.text;
        return out;
    };
    // First label: the library as sender indented by two, six " " lines, the reader as recipient
    // after 37 spaces with " " lines between, a large "Ajánlott!", the note in blind, and a rule
    // of 67 underscores.
    QStringList expected = {QStringLiteral("  Feladó:"), QStringLiteral("  Városi Könyvtár"),
                            QStringLiteral("  Eger"), QStringLiteral("  Kossuth utca 2."),
                            QStringLiteral("  3300")};
    expected << QStringList(6, QStringLiteral(" "));
    expected << s37 + "Vak Vilmos"
             << " " << s37 + "Szeged" << s37 + "Tisza utca 3."
             << " " << s37 + "6720"
             << " "
             << " " << QStringLiteral("[12]     Ajánlott!") << " "
             << "  " + blind << " " << QString(67, QLatin1Char('_')) << " "
             << " ";
    // Second label: the reader as sender, then the library as recipient after 46 spaces, a large
    // "Ajánlott!" without indent and the note without indent.
    expected << QStringLiteral("  Feladó:") << "   Vak Vilmos"
             << "  Szeged"
             << "  Tisza utca 3."
             << "  6720";
    expected << QStringList(6, QStringLiteral(" "));
    expected << s46 + "Városi Könyvtár"
             << " " << s46 + "Eger" << s46 + "Kossuth utca 2."
             << " "
             << " " << s46 + "3300"
             << " "
             << " " << QStringLiteral("[12]Ajánlott!") << " " << blind;
    EXPECT_EQ(texts(PostalBook::labelLines(library, full)), expected);

    // Without a postal code neither label has a code line for the reader.
    QStringList withoutCode = expected;
    // Without allirsz only the reader's two postal code lines drop; every other line, blank ones
    // included, stays in place.
    withoutCode.removeAll(s37 + "6720");
    withoutCode.removeAll(QStringLiteral("  6720"));
    EXPECT_EQ(texts(PostalBook::labelLines(library, noCode)), withoutCode);
}

TEST_F(PostalBookTest, ParcelLabelsReadBackFromPdf) {
    // These settings supply the sender on both labels.
    test::LibraryBuilder(db).settings({{"kvtnev", "Városi Könyvtár"},
                                       {"telepules", "Eger"},
                                       {"kvtcim", "Kossuth utca 2."},
                                       {"irszam", "3300"}});
    // The reader has no allirsz, so no postal code line is expected for them.
    addReader(
        1, QStringLiteral("Vak Vilmos"),
        {{"allvaros", QStringLiteral("Szeged")}, {"allcim", QStringLiteral("Tisza utca 3.")}});
    const QString pdf = QDir(test::scratchDir()).filePath(QStringLiteral("cimke.pdf"));
    ASSERT_TRUE(report::writePdf(book->labels(readerRow(1)), pdf));

    const test::PdfText text = test::readPdf(pdf);
    EXPECT_EQ(text.pageCount, 1);
    QStringList lines;
    // Lines are trimmed and blank ones dropped, so only the order of the printed texts is
    // compared.
    for (const QString &l : text.all().split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty()) lines << l.trimmed();
    EXPECT_EQ(lines, QStringList({"Feladó:",
                                  "Városi Könyvtár",
                                  "Eger",
                                  "Kossuth utca 2.",
                                  "3300",
                                  "Vak Vilmos",
                                  "Szeged",
                                  "Tisza utca 3.",
                                  "Ajánlott!",
                                  "Vakok részére \"hangoskönyv\"",
                                  QString(67, QLatin1Char('_')),
                                  "Feladó:",
                                  "Vak Vilmos",
                                  "Szeged",
                                  "Tisza utca 3.",
                                  "Városi Könyvtár",
                                  "Eger",
                                  "Kossuth utca 2.",
                                  "3300",
                                  "Ajánlott!",
                                  "Vakok részére \"hangoskönyv\""}));

    // "Ajánlott!" prints in 12 points, the rest in 10: its words are taller.
    QProcess boxes;
    // pdftotext -bbox writes each word with its box as HTML to standard output; the wait is capped
    // at 60 s, and with no output the size checks below fail.
    boxes.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    boxes.waitForFinished(60000);
    const QString html = QString::fromUtf8(boxes.readAllStandardOutput());
    QMap<QString, QList<double>> heights;
    const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                                 "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)<"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // A word's height is yMax minus yMin, gathered per word text; "Ajánlott!" is printed once
        // on each label.
        heights[m.captured(5)] << m.captured(4).toDouble() - m.captured(2).toDouble();
    }
    ASSERT_EQ(heights.value(QStringLiteral("Ajánlott!")).size(), 2);
    ASSERT_FALSE(heights.value(QStringLiteral("Feladó:")).isEmpty());
    // 12 points against 10 gives a ratio of 1.2, compared with the first "Feladó:" height, within
    // 0.05.
    for (const double h : heights.value(QStringLiteral("Ajánlott!")))
        EXPECT_NEAR(h / heights.value(QStringLiteral("Feladó:")).front(), 1.2, 0.05);
}

} // namespace
