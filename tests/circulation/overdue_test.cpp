// Overdue reminders: the queue prepared from the loans, the reminders sent through a real
// SMTP server on loopback in runs of at most 150, and the page that does both while the
// window keeps working.
#include "circulation_fixture.h"
#include "circulation_messages.h"
#include "desk_fixture.h"
#include "overdue_notices.h"
#include "overdue_page.h"
#include "pdf_text.h"
#include "reader_record.h"
#include "shell_messages.h"
#include "shown_reader.h"
#include "smtp_sink.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

using namespace kodrix;
using namespace kodrix::circulation;

namespace {

const QString kFirst = QStringLiteral("Első felszólítás");
const QString kSecond = QStringLiteral("Második felszólítás");
const QString kThird = QStringLiteral("Harmadik felszólítás");

// Stores the three reminder texts and the library's mail settings.
void setUpLibrary(db::Database &db, int port) {
    test::LibraryBuilder(db).settings({{"kvtnev", "Városi Könyvtár"},
                                       {"email", "konyvtar@varosi.example"},
                                       {"smtphost", "127.0.0.1"},
                                       {"smtpport", port},
                                       {"felsz1", kFirst},
                                       {"felsz2", kSecond},
                                       {"felsz3", kThird}});
}

// A two-week loan `daysLate` days past its due day; an empty text is not stored.
void addLoan(db::Database &db, int id, qint64 reader, int daysLate, const QDate &today,
             const QString &author, const QString &title,
             const QString &type = QStringLiteral("Könyv")) {
    const auto stored = [](const QString &text) { return text.isEmpty() ? QString() : text; };
    test::LibraryBuilder(db).loan({.id = id,
                                   .reader = reader,
                                   .barcode = QStringLiteral("K%1").arg(id),
                                   .lent = today.addDays(-daysLate - 14),
                                   .due = today.addDays(-daysLate),
                                   .status = QStringLiteral("2 hét"),
                                   .type = stored(type),
                                   .author = stored(author),
                                   .title = stored(title)});
}

class OverdueTest : public test::CirculationTest {
protected:
    void SetUp() override {
        CirculationTest::SetUp();
        setUpLibrary(db, sink.port());
    }

    // Queues `rows` reminders directly, spread over the given readers, each for a document
    // its reader still holds overdue (a reminder is checked against the loans as it goes).
    void queue(int rows, const QList<qint64> &readers) {
        db.exec(QStringLiteral("delete from kolcson where id>=1000"));
        test::LibraryBuilder lib(db);
        for (int i = 1; i <= rows; ++i) {
            const qint64 reader = readers.at((i - 1) % readers.size());
            addLoan(db, 1000 + i, reader, 10, clock.today(), QString(),
                    QStringLiteral("Dokumentum %1").arg(i), QString());
            lib.row(QStringLiteral("felszolito"),
                    {{"id", i},
                     {"email", db.scalar(QStringLiteral("select email from olvaso where id=:o"),
                                         {{"o", reader}})},
                     {"felsz1", kFirst},
                     {"felsz2", QStringLiteral("Dokumentum %1").arg(i)},
                     {"olvid", reader}});
        }
    }

    OverdueRunSummary run(OverdueSender &sender) {
        QSignalSpy done(&sender, &OverdueSender::finished);
        EXPECT_TRUE(sender.start());
        EXPECT_FALSE(sender.start()); // one run at a time
        EXPECT_TRUE(done.wait(60000));
        return done.isEmpty() ? OverdueRunSummary{}
                              : done.first().first().value<OverdueRunSummary>();
    }

    int waiting() {
        return db.scalar(QStringLiteral("select count(*) from felszolito where kuldve is null"))
            .toInt();
    }

    test::SmtpSink sink;
};

TEST_F(OverdueTest, PrepareQueuesOneMessagePerReaderWithItsLevelText) {
    const QDate today = clock.today();
    // Reminded once before, his earliest loan 20 days late: a new cycle, the first text.
    addReader(1, QStringLiteral("Kovács Anna"),
              {{"email", "anna@example.hu"}, {"fkap", "i"}, {"keskod", 1}});
    addLoan(db, 1, 1, 8, today, QStringLiteral("Gárdonyi Géza"), QStringLiteral("Egri csillagok"));
    addLoan(db, 2, 1, 20, today, QString(), QStringLiteral("Magyar értelmező szótár"));
    addLoan(db, 3, 1, 9, today, QStringLiteral("Kodály Zoltán"), QString(), QString());
    // Reminded twice, every loan 40 days late: the third text, the count kept.
    addReader(2, QStringLiteral("Tóth Béla"),
              {{"email", "bela@example.hu"}, {"fkap", "i"}, {"keskod", 2}});
    addLoan(db, 4, 2, 40, today, QStringLiteral("Jókai Mór"),
            QStringLiteral("A kőszívű ember fiai"));
    addLoan(db, 5, 2, 41, today, QStringLiteral("Móra Ferenc"),
            QStringLiteral("Kincskereső kisködmön"));
    // Left out: no reminders wanted, no address, not late enough, no such reader.
    addReader(3, QStringLiteral("Nagy Cecília"), {{"email", "cili@example.hu"}, {"fkap", "n"}});
    addLoan(db, 6, 3, 30, today, QString(), QStringLiteral("Abigél"));
    addReader(4, QStringLiteral("Szabó Dénes"), {{"fkap", "i"}});
    addLoan(db, 7, 4, 30, today, QString(), QStringLiteral("Abigél"));
    addReader(5, QStringLiteral("Kiss Elemér"),
              {{"email", "elemer@example.hu"}, {"fkap", "i"}, {"keskod", 1}});
    addLoan(db, 8, 5, 7, today, QString(), QStringLiteral("Abigél"));
    addLoan(db, 9, 99, 30, today, QString(), QStringLiteral("Abigél"));

    OverdueNotices notices(db, today);
    const QStringList documents = {
        QStringLiteral("Magyar értelmező szótár (Könyv), Kodály Zoltán: , Gárdonyi Géza: Egri "
                       "csillagok (Könyv)"),
        QStringLiteral(
            "Móra Ferenc: Kincskereső kisködmön (Könyv), Jókai Mór: A kőszívű ember fiai (Könyv)")};
    for (int pass = 0; pass < 2; ++pass) {
        const OverdueNotices::Prepared p = notices.prepare();
        EXPECT_EQ(p.overdueLoans, 8);
        EXPECT_EQ(p.queued, 2);
        EXPECT_EQ(p.lines, QStringList({QStringLiteral("anna@example.hu; ") + documents[0],
                                        QStringLiteral("bela@example.hu; ") + documents[1]}));
        const db::Rows rows = db.select(QStringLiteral(
            "select id, email, felsz1, felsz2, kuldve, olvid from felszolito order by id"));
        ASSERT_EQ(rows.size(), 2u);
        const struct {
            int id;
            const char *email;
            QString text;
            qint64 reader;
        } expected[] = {{1, "anna@example.hu", kFirst, 1}, {2, "bela@example.hu", kThird, 2}};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(rows[i].toInt("id"), expected[i].id);
            EXPECT_EQ(rows[i].text("email"), QString::fromUtf8(expected[i].email));
            EXPECT_EQ(rows[i].text("felsz1"), expected[i].text);
            EXPECT_EQ(rows[i].text("felsz2"), documents[i]);
            EXPECT_TRUE(rows[i].isNull("kuldve"));
            EXPECT_EQ(rows[i].toLongLong("olvid"), expected[i].reader);
        }
        EXPECT_EQ(reader(1)->toInt("keskod"), 0);
        EXPECT_EQ(reader(2)->toInt("keskod"), 2);
        EXPECT_EQ(reader(5)->toInt("keskod"), 1);
        // A row sent in between is gone after the next preparation.
        db.exec(QStringLiteral("update felszolito set kuldve='i' where id=1"));
    }

    db.exec(QStringLiteral("delete from kolcson"));
    const OverdueNotices::Prepared none = notices.prepare();
    EXPECT_EQ(none.overdueLoans, 0);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from felszolito")).toInt(), 0);
}

// 200 queued reminders: 150 in the first run and the limit message, the other 50 in the
// second; every reader counted once a day, readers sharing an address each.
TEST_F(OverdueTest, SendsInRunsOf150AndCountsReadersOnceADay) {
    ASSERT_TRUE(sink.isRunning());
    addReader(1, QStringLiteral("Kovács Anna"), {{"email", "anna@example.hu"}});
    addReader(2, QStringLiteral("Tóth Béla"), {{"email", "bela@example.hu"}, {"keskod", -3}});
    addReader(
        3, QStringLiteral("Tóth Cili"),
        {{"email", "bela@example.hu"}, {"keskod", 2}, {"felszdatum", clock.today().addDays(-1)}});
    addReader(4, QStringLiteral("Nagy Dénes"),
              {{"email", "denes@example.hu"}, {"keskod", 3}, {"felszdatum", clock.today()}});
    db.exec(QStringLiteral("update olvaso set keskod=null where id=1"));
    queue(200, {1, 2, 3});

    OverdueSender sender(db, clock.today());
    sender.setPause(0);
    QList<QPair<int, int>> numbers; // each message's number in its run, and the run's size
    QObject::connect(&sender, &OverdueSender::sending, [&](int n, int total, const QString &) {
        numbers.append({n, total});
        // Stopped while the run's last message is out: the run still ends at its limit.
        if (n == 150) sender.stop();
    });
    const OverdueRunSummary first = run(sender);
    EXPECT_EQ(first.sent, 150);
    EXPECT_EQ(first.left(), 50);
    EXPECT_TRUE(first.limitReached);
    EXPECT_FALSE(first.error());
    EXPECT_EQ(
        first.text(),
        QStringLiteral("Elérte a 150 db-os határt, egy óra múlva a folytatáshoz "
                       "nyomja meg újra a Felszólító email küldés gombot!\n"
                       "Elküldve: 150 db, nem ment el: 0 db, a küldési sorban maradt: 50 db."));
    EXPECT_EQ(sink.count(), 150);
    EXPECT_EQ(waiting(), 50);
    EXPECT_EQ(
        db.scalar(QStringLiteral("select min(id) from felszolito where kuldve is null")).toInt(),
        151);

    const OverdueRunSummary second = run(sender);
    EXPECT_EQ(second.sent, 50);
    EXPECT_EQ(second.text(), QStringLiteral("A felszólítók elküldése sikeresen megtörtént! 50 db"));
    EXPECT_EQ(sink.count(), 200);
    EXPECT_EQ(waiting(), 0);
    ASSERT_EQ(numbers.size(), 200);
    EXPECT_EQ(numbers.at(149), qMakePair(150, 150));
    EXPECT_EQ(numbers.at(150), qMakePair(1, 50));
    EXPECT_EQ(numbers.at(199), qMakePair(50, 50));

    const struct {
        qint64 reader;
        int count;
        QDate reminded;
    } expected[] = {{1, 1, clock.today()},
                    {2, 1, clock.today()},
                    {3, 3, clock.today()},
                    {4, 3, clock.today()}}; // already counted today, nothing queued for him
    for (const auto &e : expected) {
        EXPECT_EQ(reader(e.reader)->toInt("keskod"), e.count) << e.reader;
        EXPECT_EQ(reader(e.reader)->date("felszdatum"), e.reminded) << e.reader;
    }

    // Nothing left: the count is 0.
    EXPECT_EQ(run(sender).text(),
              QStringLiteral("A felszólítók elküldése sikeresen megtörtént! 0 db"));
}

// Refused recipients, a server that is down and missing settings: only what the server
// accepted is marked and counted, the end message says what failed, and refused rows wait
// behind the others without stopping the run.
TEST_F(OverdueTest, FailedMessagesStayQueuedBehindTheOthersAndAreReported) {
    ASSERT_TRUE(sink.isRunning());
    addReader(1, QStringLiteral("Kovács Anna"), {{"email", "anna@example.hu"}});
    addReader(2, QStringLiteral("Tóth Béla"), {{"email", "nincs.ilyen@example.hu"}});
    queue(4, {2, 2, 2, 1});
    OverdueSender sender(db, clock.today());
    sender.setPause(0);
    QStringList addresses;
    QObject::connect(&sender, &OverdueSender::sending,
                     [&](int, int, const QString &address) { addresses.append(address); });
    OverdueRunSummary s = run(sender);
    EXPECT_EQ(s.sent, 1);
    EXPECT_EQ(s.failed, 3);
    EXPECT_FALSE(s.serverDown);
    EXPECT_TRUE(s.error());
    EXPECT_FALSE(s.text().contains(QStringLiteral("sikeresen")));
    EXPECT_TRUE(s.text().startsWith(
        QStringLiteral("Elküldve: 1 db, nem ment el: 3 db, a küldési sorban maradt: 3 db.\n")))
        << s.text().toStdString();
    EXPECT_TRUE(s.text().contains(test::SmtpSink::kRefusal));
    const QList<QJsonObject> got = sink.messages();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got.at(0).value("subject").toString(), QStringLiteral("Könyvtári felszólító"));
    EXPECT_EQ(got.at(0).value("rcpt").toString(), QStringLiteral("anna@example.hu"));
    EXPECT_EQ(got.at(0).value("body").toString(), kFirst + QStringLiteral("\nDokumentum 4\n"));
    EXPECT_EQ(db.scalar(QStringLiteral("select list(id) from felszolito where kuldve is null"))
                  .toString(),
              QStringLiteral("1,2,3"));
    EXPECT_EQ(reader(1)->toInt("keskod"), 1);
    EXPECT_EQ(reader(2)->toInt("keskod"), 0);
    EXPECT_TRUE(reader(2)->isNull("felszdatum"));

    // A reminder queued later goes before the refused ones.
    addLoan(db, 999, 1, 10, clock.today(), QString(), QStringLiteral("y"), QString());
    test::LibraryBuilder(db).row(
        QStringLiteral("felszolito"),
        {{"id", 5}, {"email", "anna@example.hu"}, {"felsz1", "x"}, {"felsz2", "y"}, {"olvid", 1}});
    addresses.clear();
    s = run(sender);
    EXPECT_EQ(addresses, QStringList({QStringLiteral("anna@example.hu"),
                                      QStringLiteral("nincs.ilyen@example.hu"),
                                      QStringLiteral("nincs.ilyen@example.hu"),
                                      QStringLiteral("nincs.ilyen@example.hu")}));
    EXPECT_EQ(s.sent, 1);
    EXPECT_EQ(reader(1)->toInt("keskod"), 1); // once a day

    // The server is down: three failures in a row end the run, nothing is marked.
    db.exec(QStringLiteral("delete from felszolito"));
    queue(5, {1});
    sink.stop();
    s = run(sender);
    EXPECT_EQ(s.sent, 0);
    EXPECT_EQ(s.failed, 3);
    EXPECT_TRUE(s.serverDown);
    EXPECT_EQ(s.left(), 5);
    EXPECT_TRUE(s.text().contains(
        QStringLiteral("A levelezőszerver egymás után 3 levelet sem fogadott el")));
    EXPECT_EQ(waiting(), 5);
    EXPECT_EQ(reader(1)->toInt("keskod"), 1);

    // No server set: said before anything is tried.
    db.exec(QStringLiteral("update konyvtar set smtphost=null"));
    s = run(sender);
    EXPECT_EQ(s.failed, 0);
    EXPECT_TRUE(s.error());
    EXPECT_TRUE(s.text().startsWith(QStringLiteral("Nincs beállítva levelezőszerver")));
    EXPECT_EQ(waiting(), 5);
}

// The program ends while a message is out: the sender waits for the server's answer and
// marks the row, so the reader does not get the reminder twice.
TEST_F(OverdueTest, EndingDuringASendMarksTheMessageOnItsWay) {
    ASSERT_TRUE(sink.isRunning());
    addReader(1, QStringLiteral("Kovács Anna"), {{"email", "anna@example.hu"}});
    queue(2, {1});
    auto sender = std::make_unique<OverdueSender>(db, clock.today());
    QSignalSpy sending(sender.get(), &OverdueSender::sending);
    ASSERT_TRUE(sender->start());
    ASSERT_TRUE(sending.wait(10000));
    sender.reset();
    EXPECT_EQ(sink.count(), 1);
    EXPECT_EQ(
        db.scalar(QStringLiteral("select list(id) from felszolito where kuldve='i'")).toString(),
        QStringLiteral("1"));
    EXPECT_EQ(reader(1)->toInt("keskod"), 1);
    EXPECT_FALSE(OverdueSender::anyRunning());
}

// The page as the librarian uses it: prepare, send with the progress shown, and a window
// closed during a run that waits for the message on its way.
// A queue prepared earlier the same day is checked against the loans as each reminder goes:
// a returned document is left out, a reminder with none left is not sent.
TEST_F(OverdueTest, RemindersAreCheckedAgainstTheLoansJustBeforeSending) {
    const QDate today = clock.today();
    addReader(1, QStringLiteral("Kovács Anna"), {{"email", "anna@example.hu"}, {"fkap", "i"}});
    addLoan(db, 1, 1, 20, today, QStringLiteral("Gárdonyi Géza"), QStringLiteral("Egri csillagok"));
    addLoan(db, 2, 1, 10, today, QString(), QStringLiteral("Abigél"));
    addReader(2, QStringLiteral("Tóth Béla"),
              {{"email", "bela@example.hu"}, {"fkap", "i"}, {"keskod", 1}});
    addLoan(db, 3, 2, 30, today, QStringLiteral("Jókai Mór"), QStringLiteral("Az arany ember"));
    ASSERT_EQ(OverdueNotices(db, today).prepare().queued, 2);

    // Back meanwhile: Anna's "Egri csillagok" and Béla's only book.
    db.exec(QStringLiteral("delete from kolcson where id in (1, 3)"));
    OverdueSender sender(db, today);
    sender.setPause(0);
    const OverdueRunSummary s = run(sender);
    EXPECT_EQ(s.sent, 1);
    EXPECT_EQ(s.returned, 1);
    EXPECT_EQ(s.left(), 0);
    EXPECT_EQ(s.text(), QStringLiteral("A felszólítók elküldése sikeresen megtörtént! 1 db\n"
                                       "Visszahozva, nem ment el: 1 db"));
    const QList<QJsonObject> got = sink.messages();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got.at(0).value("rcpt").toString(), QStringLiteral("anna@example.hu"));
    EXPECT_EQ(got.at(0).value("body").toString(), kFirst + QStringLiteral("\nAbigél (Könyv)\n"));
    EXPECT_EQ(reader(2)->toInt("keskod"), 1);
    EXPECT_EQ(waiting(), 0);
}

// Readers without an e-mail address get a printed letter: the library, the reader, the text
// of his level and his overdue documents with their due dates.
TEST_F(OverdueTest, ReadersWithoutAddressGetAPrintedLetter) {
    const QDate today = clock.today();
    test::LibraryBuilder(db).settings(
        {{"irszam", "6720"}, {"telepules", "Szeged"}, {"kvtcim", "Fő utca 1."}});
    addReader(1, QStringLiteral("Kovács Anna"), {{"email", "anna@example.hu"}, {"fkap", "i"}});
    addLoan(db, 1, 1, 20, today, QString(), QStringLiteral("Abigél"));
    addReader(2, QStringLiteral("Tóth Béla"),
              {{"fkap", "i"},
               {"keskod", 1},
               {"allirsz", "6000"},
               {"allvaros", "Kecskemét"},
               {"allcim", "Kossuth tér 2."}});
    addLoan(db, 2, 2, 40, today, QStringLiteral("Jókai Mór"), QStringLiteral("Az arany ember"));
    addLoan(db, 3, 2, 35, today, QString(), QStringLiteral("Tüskevár"));
    addReader(3, QStringLiteral("Nagy Cecília"), {{"fkap", "i"}});
    addLoan(db, 4, 3, 9, today, QString(), QStringLiteral("Abigél"));

    OverdueNotices notices(db, today);
    const std::vector<OverdueNotices::Letter> letters = notices.letters();
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_EQ(letters[0].reader.first(), QStringLiteral("Nagy Cecília"));
    EXPECT_EQ(letters[0].text, kFirst);
    EXPECT_EQ(letters[1].reader,
              QStringList({QStringLiteral("Tóth Béla"), QStringLiteral("6000 Kecskemét"),
                           QStringLiteral("Kossuth tér 2.")}));
    EXPECT_EQ(letters[1].text, kSecond);
    EXPECT_EQ(
        letters[1].documents,
        QStringList({QStringLiteral("Jókai Mór: Az arany ember (Könyv) – határidő: 2024.02.04"),
                     QStringLiteral("Tüskevár (Könyv) – határidő: 2024.02.09")}));

    const QString pdf = test::scratchDir() + QStringLiteral("/levelek.pdf");
    ASSERT_TRUE(report::writePdf(OverdueNotices::lettersReport(letters), pdf));
    // One letter a page, each read back by poppler.
    const test::PdfText read = test::readPdf(pdf);
    ASSERT_EQ(read.pageCount, 2);
    EXPECT_TRUE(read.pages.at(0).contains(QStringLiteral("Nagy Cecília")));
    for (const char *expected :
         {"Városi Könyvtár", "6720 Szeged", "Fő utca 1.", "Tóth Béla", "Kossuth tér 2.",
          "Második felszólítás", "Az arany ember", "2024.02.09"})
        EXPECT_TRUE(read.pages.at(1).contains(QString::fromUtf8(expected))) << expected;
}

class OverduePageTest : public test::DeskTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        setUpLibrary(db, sink.port());
        for (int id = 1; id <= 3; ++id) {
            test::Reader reader =
                adult(id, QStringLiteral("Olvasó %1").arg(id), QStringLiteral("A%1").arg(id));
            reader.email = QStringLiteral("olvaso%1@example.hu").arg(id);
            reader.more.insert("fkap", "i");
            test::LibraryBuilder(db).reader(reader);
            addLoan(db, id, id, 10, clock.today(), QStringLiteral("Szerző %1").arg(id),
                    QStringLiteral("Cím %1").arg(id));
        }
        w = openDesk();
        ASSERT_TRUE(w);
        namedChild<QTabWidget>(w, "pages")->setCurrentIndex(Tbeiratk::Overdue);
        settle();
        page = namedChild<OverduePage>(w, "OverduePage");
    }
    QPushButton *button(const char *name) { return namedChild<QPushButton>(page, name); }
    QString text() const { return namedChild<QPlainTextEdit>(page, "overdueText")->toPlainText(); }
    QString statusText() const { return namedChild<QLabel>(page, "statusLabel")->text(); }

    test::SmtpSink sink;
    Tbeiratk *w = nullptr;
    OverduePage *page = nullptr;
};

TEST_F(OverduePageTest, PreparesSendsAndWaitsForTheMessageOnItsWay) {
    ASSERT_TRUE(sink.isRunning());
    EXPECT_TRUE(text().isEmpty());
    EXPECT_EQ(statusText(), QStringLiteral("Felszólítók a küldési sorban: 0 db"));
    QTest::mouseClick(button("prepareButton"), Qt::LeftButton);
    EXPECT_EQ(dialogs.texts(), QStringList({QStringLiteral("Kész")}));
    EXPECT_EQ(text(), QStringLiteral("olvaso1@example.hu; Szerző 1: Cím 1 (Könyv)\n"
                                     "olvaso2@example.hu; Szerző 2: Cím 2 (Könyv)\n"
                                     "olvaso3@example.hu; Szerző 3: Cím 3 (Könyv)"));

    // The text area as a rich-text file, the extension added.
    dialogs.files.push_back(test::scratchDir() + QStringLiteral("/felszolitok"));
    QTest::mouseClick(button("saveButton"), Qt::LeftButton);
    QFile saved(test::scratchDir() + QStringLiteral("/felszolitok.rtf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("{\\rtf1"));

    // The window closed while the first message is out: it asks, waits for the answer,
    // marks the row, stops the run and closes.
    page->sender().setPause(60000);
    dialogs.clear();
    // Reader 1 is shown: his row takes the count, so a later save keeps it.
    w->shownReader().load(
        circulation::toRecord(*db.selectFirst(QStringLiteral("select * from olvaso where id=1"))));
    QVariantList shownAfterCount;
    QObject::connect(&page->sender(), &OverdueSender::counted, [&] {
        shownAfterCount = {w->shownReader().value(QStringLiteral("keskod")),
                           w->shownReader().value(QStringLiteral("felszdatum"))};
    });
    QSignalSpy sending(&page->sender(), &OverdueSender::sending);
    QTest::mouseClick(button("sendButton"), Qt::LeftButton);
    EXPECT_FALSE(button("sendButton")->isEnabled());
    EXPECT_FALSE(button("prepareButton")->isEnabled());
    EXPECT_TRUE(button("stopButton")->isEnabled());
    ASSERT_TRUE(sending.wait(10000));
    auto *progress = namedChild<QProgressBar>(page, "progress");
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->text(), QStringLiteral("1 / 3"));
    EXPECT_EQ(statusText(), QStringLiteral("1 olvaso1@example.hu"));

    QPointer<Tbeiratk> alive(w);
    dialogs.answers.push_back(test::RecordingDialogs::Answer::Yes);
    w->close();
    EXPECT_TRUE(alive);
    EXPECT_FALSE(button("stopButton")->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 10000));
    EXPECT_EQ(shownAfterCount, QVariantList({1, clock.today()}));
    EXPECT_EQ(dialogs.texts(),
              QStringList({msg::kSendingCloseQuestion,
                           QStringLiteral("A küldés leállt.\nElküldve: 1 db, nem ment el: 0 db, "
                                          "a küldési sorban maradt: 2 db.")}));
    EXPECT_EQ(sink.count(), 1);
    EXPECT_EQ(
        db.scalar(QStringLiteral("select count(*) from felszolito where kuldve is null")).toInt(),
        2);
    EXPECT_EQ(db.scalar(QStringLiteral("select keskod from olvaso where id=1")).toInt(), 1);
}

// Ending the program during a run: "Nem" keeps everything open; "Igen" waits for the message on
// its way and then ends the program, not only the window.
TEST_F(OverduePageTest, QuittingDuringARunEndsTheProgramAfterTheMessageOnItsWay) {
    QTest::mouseClick(button("prepareButton"), Qt::LeftButton);
    page->sender().setPause(60000);
    dialogs.clear();
    QSignalSpy sending(&page->sender(), &OverdueSender::sending);
    QTest::mouseClick(button("sendButton"), Qt::LeftButton);
    ASSERT_TRUE(sending.wait(10000));

    QPointer<Tbeiratk> alive(w);
    dialogs.answers.push_back(test::RecordingDialogs::Answer::No);
    window->close();
    settle();
    EXPECT_TRUE(alive);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(page->sender().isRunning());

    dialogs.answers.push_back(test::RecordingDialogs::Answer::Yes);
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(namedChild<QLabel>(window.get(), "allapotsor")->text(), msg::kQuitAfterWork);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 5000));
    EXPECT_EQ(sink.count(), 1);
    EXPECT_EQ(
        db.scalar(QStringLiteral("select count(*) from felszolito where kuldve is null")).toInt(),
        2);
}

} // namespace
