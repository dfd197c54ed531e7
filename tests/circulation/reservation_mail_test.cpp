// The reservation notice over a real SMTP exchange: a local server receives it and Python's
// own e-mail reader reads it back; a refusing, a missing and a plain-text-only server, and
// missing settings, each tell why nothing was sent.
#include "lending_fixture.h"
#include "mail.h"
#include "reservation_notice.h"
#include "smtp_sink.h"

using namespace kodrix;
using namespace kodrix::circulation;

namespace {

// Adds to the lending fixture a way to aim the library's mail settings at a local server and a way
// to compose a notice that the test expects to exist.
class ReservationMailTest : public test::LendingTest {
protected:
    // Writes the server host and port and the library's own address. The "email" setting becomes
    // the notice's sender, as the check on settings.sender below shows.
    void useServer(int port) {
        test::LibraryBuilder(db).settings(
            {{"smtphost", "127.0.0.1"}, {"smtpport", port}, {"email", "konyvtar@varosi.example"}});
    }
    // Composes with "Gárdonyi Géza" as the loan's author. EXPECT_TRUE does not stop the test, so a
    // missing notice is recorded and an empty Notice is returned for the test to continue with.
    ReservationNotice::Notice noticeFor(qint64 reader, const QString &title) {
        auto n = ReservationNotice(db).compose(reader, QStringLiteral("Gárdonyi Géza"), title);
        EXPECT_TRUE(n);
        return n ? *n : ReservationNotice::Notice{};
    }
};

TEST_F(ReservationMailTest, NoticeTextOfTheReservationOrOfTheLoan) {
    addReader(1, QStringLiteral("Kovács Anna"), {{"email", QStringLiteral("anna@example.hu")}});
    addReader(2, QStringLiteral("Tóth Béla"));
    test::LibraryBuilder(db).reservation({.id = 1,
                                          .reader = 1,
                                          .author = QStringLiteral("Gárdonyi G."),
                                          .title = QStringLiteral("Egri csillagok"),
                                          .type = QStringLiteral("Könyv"),
                                          .date = QDate(2024, 3, 1),
                                          .back = QStringLiteral("1"),
                                          .more = {{"megj", "2. kötet"}}});
    // %1 is replaced by the document the notice names. Every case checks its body against the same
    // text.
    const QString lines =
        QStringLiteral("Tisztelt Olvasónk!\n\nÉrtesítjük, hogy az Ön által előjegyzett\n%1\n"
                       "című dokumentumot visszahozták. Kérjük 3 napon belül fáradjon be érte.\n\n"
                       "Üdvözlettel: könyvtárosok");
    // Each case gives the title of the loan being returned. The second case differs from the
    // reservation only in letter case and still finds it. When the reservation is found, the name
    // is built from its author and title plus its "megj" field.
    const struct {
        qint64 reader;
        const char *loanTitle;
        const char *named; // empty: no notice
    } cases[] = {
        {1, "Egri csillagok", "Gárdonyi G.: Egri csillagok 2. kötet"},
        {1, "EGRI csillagok", "Gárdonyi G.: Egri csillagok 2. kötet"},
        // Lending took the reservation off the list: the loan names the document.
        {1, "Abigél", "Gárdonyi Géza: Abigél"},
        {2, "Egri csillagok", ""}, // no e-mail address
    };
    for (const auto &c : cases) {
        const auto n = ReservationNotice(db).compose(c.reader, QStringLiteral("Gárdonyi Géza"),
                                                     QString::fromUtf8(c.loanTitle));
        // An empty expected name marks a case where compose must return nothing.
        if (!*c.named) {
            EXPECT_FALSE(n);
            continue;
        }
        ASSERT_TRUE(n);
        EXPECT_EQ(n->message.to, QStringLiteral("anna@example.hu"));
        EXPECT_EQ(n->message.subject, QStringLiteral("Előjegyzés értesítés"));
        EXPECT_EQ(n->message.body, lines.arg(QString::fromUtf8(c.named))) << c.loanTitle;
    }

    // Setting a loan aside prepares the notice; a reader without an address gets none.
    addCopy(1, QStringLiteral("K1"), QStringLiteral("2 hét"), 0, QStringLiteral("Könyv"),
            QStringLiteral("Egri csillagok"));
    // Reader 1 has an e-mail address and reader 2 has none. Each gets a loan of five, selected and
    // set aside on the desk.
    for (qint64 reader : {1, 2}) {
        addLoan(int(reader), reader, QStringLiteral("K%1").arg(reader), 5);
        showReader(reader);
        desk->loans().select(0);
        desk->loans().setAside(true);
        const LendingView view = desk->view();
        // Only reader 1 gets a notice, and only reader 2 gets the status line. A missing address
        // is therefore reported, not passed over silently.
        EXPECT_EQ(bool(view.notice), reader == 1);
        EXPECT_EQ(view.status.value_or(QString()),
                  reader == 1 ? QString()
                              : QStringLiteral(
                                    "Az olvasónak nincs e-mail címe, az értesítés nem ment el."));
        // The page sends it once: the next command has none.
        desk->loans().select(0);
        EXPECT_FALSE(desk->view().notice);
    }
}

TEST_F(ReservationMailTest, NoticeDeliveredByARealServer) {
    // Each test starts its own sink. Its port means nothing unless isRunning holds, hence the
    // ASSERT.
    test::SmtpSink sink;
    ASSERT_TRUE(sink.isRunning());
    useServer(sink.port());
    addReader(1, QStringLiteral("Kovács Anna"), {{"email", QStringLiteral("anna@example.hu")}});
    const auto notice = noticeFor(1, QStringLiteral("Egri csillagok"));
    EXPECT_EQ(notice.settings.sender, QStringLiteral("konyvtar@varosi.example"));
    // The failure message shows the Outcome's error text, so a refused exchange shows why.
    const mail::Outcome sent = mail::send(notice.settings, notice.message);
    ASSERT_TRUE(sent.sent) << sent.error.toStdString();

    // A long subject and name cut into several encoded words, lines a server could spoil.
    mail::Message other;
    other.to = QStringLiteral("bela@example.hu");
    other.toName = QStringLiteral("Tóth \"Öcsi\" Béla");
    other.subject = QStringLiteral("Árvíztűrő tükörfúrógép — őszi könyvtári értesítés, ") +
                    QStringLiteral("📚📚📚") + QStringLiteral(" és még egy kis szöveg");
    // The body has a line starting with a dot, a trailing space, an "=" and one long non-ASCII
    // line. Each of these is something the sending side must encode or escape for the body to come
    // back unchanged.
    other.body = QStringLiteral(".pont a sor elején\nszóköz a végén \n= egyenlő\n") +
                 QString(50, QChar(0x0171)) + QStringLiteral("\n\nvége");
    ASSERT_TRUE(mail::send(notice.settings, other).sent);

    // The sink hands back each received message as a JSON object. The fields are rcpt and mailfrom
    // from the envelope, and to, from, subject, charset and body as read from the headers and
    // text.
    QList<QJsonObject> got = sink.messages();
    ASSERT_EQ(got.size(), 2);
    // Two messages in the same second may come back in either order.
    if (got.at(0).value("rcpt").toString() != QStringLiteral("anna@example.hu"))
        got.swapItemsAt(0, 1);
    const QJsonObject first = got.at(0);
    EXPECT_EQ(first.value("rcpt").toString(), QStringLiteral("anna@example.hu"));
    EXPECT_EQ(first.value("mailfrom").toString(), QStringLiteral("konyvtar@varosi.example"));
    EXPECT_EQ(first.value("to").toString(), QStringLiteral("Kovács Anna <anna@example.hu>"));
    EXPECT_EQ(first.value("from").toString(),
              QStringLiteral("Városi Könyvtár <konyvtar@varosi.example>"));
    EXPECT_EQ(first.value("subject").toString(), QStringLiteral("Előjegyzés értesítés"));
    EXPECT_EQ(first.value("charset").toString(), QStringLiteral("utf-8"));
    // The body read back carries one more newline than was sent, so each body comparison appends
    // one.
    EXPECT_EQ(first.value("body").toString(), notice.message.body + QLatin1Char('\n'));

    const QJsonObject second = got.at(1);
    EXPECT_EQ(second.value("subject").toString(), other.subject);
    EXPECT_EQ(second.value("to").toString(),
              QStringLiteral("\"Tóth \\\"Öcsi\\\" Béla\" <bela@example.hu>"));
    EXPECT_EQ(second.value("body").toString(), other.body + QLatin1Char('\n'));
}

TEST_F(ReservationMailTest, ALongAddressIsDeliveredWhole) {
    test::SmtpSink sink;
    ASSERT_TRUE(sink.isRunning());
    useServer(sink.port());
    // 53 characters: its first 50 are another mailbox's address.
    const QString address = QStringLiteral("kovacs.anna.maria.olvaso@konyvtar.varosi.example.hu");
    ASSERT_GT(address.size(), 50);
    addReader(1, QStringLiteral("Kovács Anna"), {{"email", address}});
    const auto notice = noticeFor(1, QStringLiteral("Egri csillagok"));
    EXPECT_EQ(notice.message.to, address);
    const mail::Outcome sent = mail::send(notice.settings, notice.message);
    ASSERT_TRUE(sent.sent) << sent.error.toStdString();
    const QList<QJsonObject> got = sink.messages();
    ASSERT_EQ(got.size(), 1);
    // The envelope recipient and the To header must both hold all 53 characters.
    EXPECT_EQ(got.first().value("rcpt").toString(), address);
    EXPECT_EQ(got.first().value("to").toString(), QStringLiteral("Kovács Anna <%1>").arg(address));
}

TEST_F(ReservationMailTest, TheTimeOutIsTheWholeExchangeAndIsSaidInHungarian) {
    // A server that answers each step within the time-out, the whole exchange taking longer.
    test::SmtpSink sink(2);
    ASSERT_TRUE(sink.isRunning());
    useServer(sink.port());
    addReader(1, QStringLiteral("Kovács Anna"), {{"email", QStringLiteral("anna@example.hu")}});
    auto notice = noticeFor(1, QStringLiteral("Egri csillagok"));
    // A three-second limit for the whole exchange, which this slow sink outlasts even though each
    // single reply arrives in time.
    notice.settings.timeoutSeconds = 3;
    const mail::Outcome outcome = mail::send(notice.settings, notice.message);
    EXPECT_FALSE(outcome.sent);
    // A time-out counts as the server being unavailable, not as a refusal.
    EXPECT_TRUE(outcome.serverUnavailable);
    // Only the first line is compared. A second line, if any, holds the server's own words.
    EXPECT_EQ(
        outcome.error.section(QLatin1Char('\n'), 0, 0),
        QStringLiteral("A levelezőszerver (127.0.0.1:%1) nem válaszolt időben.").arg(sink.port()));
}

TEST_F(ReservationMailTest, NothingSentSaysWhy) {
    test::SmtpSink sink;
    ASSERT_TRUE(sink.isRunning());
    addReader(1, QStringLiteral("Kovács Anna"), {{"email", QStringLiteral("anna@example.hu")}});
    useServer(sink.port());
    const auto notice = noticeFor(1, QStringLiteral("Egri csillagok"));
    // A port with nothing listening on it, for the "server down" case.
    const int nobody = test::SmtpSink::freePort();
    // Each case spoils one thing in a copy of the good settings or message. It names the part of
    // the error text that must explain the failure.
    const struct {
        const char *what;
        std::function<void(db::MailSettings &, mail::Message &)> change;
        QString says;
    } cases[] = {
        {"no server", [](auto &s, auto &) { s.host.clear(); },
         QStringLiteral("Nincs beállítva levelezőszerver")},
        {"no port", [](auto &s, auto &) { s.port = 0; },
         QStringLiteral("Nincs beállítva levelezőszerver")},
        {"no sender", [](auto &s, auto &) { s.sender.clear(); },
         QStringLiteral("Nincs beállítva a könyvtár e-mail címe")},
        {"refused recipient",
         [](auto &, auto &m) { m.to = QStringLiteral("nincs.ilyen@example.hu"); },
         QStringLiteral("A levelezőszerver válasza: ") + test::SmtpSink::kRefusal},
        {"encryption required", [](auto &s, auto &) { s.requireTls = true; },
         QStringLiteral("nem kínál titkosított kapcsolatot")},
        {"server down", [nobody](auto &s, auto &) { s.port = nobody; },
         QStringLiteral("A levelezőszerver (127.0.0.1:%1) nem érhető el.").arg(nobody)},
    };
    for (const auto &c : cases) {
        // Fresh copies for each case, so one case's change never carries into the next.
        db::MailSettings settings = notice.settings;
        mail::Message message = notice.message;
        c.change(settings, message);
        const mail::Outcome outcome = mail::send(settings, message);
        EXPECT_FALSE(outcome.sent) << c.what;
        EXPECT_TRUE(outcome.error.contains(c.says))
            << c.what << ": " << outcome.error.toStdString();
        // Hungarian, with at most the server's own line below: not curl's English account.
        EXPECT_LE(outcome.error.count(QLatin1Char('\n')), 1) << outcome.error.toStdString();
        EXPECT_FALSE(outcome.error.contains(QLatin1String("curl"), Qt::CaseInsensitive) ||
                     outcome.error.contains(QLatin1String("Failed"), Qt::CaseInsensitive))
            << outcome.error.toStdString();
    }
    // No case delivered anything, the refused recipient included.
    EXPECT_TRUE(sink.messages().isEmpty());
}

} // namespace
