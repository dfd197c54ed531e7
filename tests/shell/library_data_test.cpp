// The library data window: the settings row, the codes and the locations.
#include "db_messages.h"
#include "grid_cells.h"
#include "konyvtar.h"
#include "library_builder.h"
#include "library_settings.h"
#include "list_grid.h"
#include "platform_messages.h"
#include "shell_fixture.h"
#include "shell_messages.h"
#include "smtp_sink.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>

using namespace kodrix;

namespace {

class LibraryDataTest : public test::ShellTest {
protected:
    // Grants all five rights before opening, so the window's command group is available.
    Tkonyvtar *openWindow() {
        window->showGroupsForRights(QStringLiteral("11111"));
        return open<Tkonyvtar>(cmd::LibraryData);
    }
    // The table name is put into the SQL as it is. Only literal table names are passed.
    int rows(const char *table) {
        return db.scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(table)))
            .toInt();
    }
    static QLineEdit *field(Tkonyvtar *w, const char *column) {
        return namedChild<QLineEdit>(w, column);
    }
    static QPushButton *saveButton(Tkonyvtar *w) {
        return namedChild<QPushButton>(w, "saveSettingsButton");
    }
    static QRadioButton *radio(Tkonyvtar *w, const char *name) {
        return namedChild<QRadioButton>(w, name);
    }
    static ListGrid *grid(Tkonyvtar *w, const char *name) { return namedChild<ListGrid>(w, name); }
    // A command below a grid: addButton, saveButton or deleteButton.
    static void click(ListGrid *grid, const char *name) {
        QTest::mouseClick(namedChild<QPushButton>(grid->parentWidget(), name), Qt::LeftButton);
    }
    static void edit(ListGrid *grid, int row, int column, const QString &text) {
        test::setCellText(grid, row, column, text);
    }
};

TEST_F(LibraryDataTest, SaveCreatesRowOneThenUpdatesOnlyItsEightColumns) {
    Tkonyvtar *w = openWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("A könyvtár adatai"));
    // Before any row exists, the year field shows 2024.
    EXPECT_EQ(namedChild<QSpinBox>(w, "ev")->value(), 2024);
    field(w, "kvtnev")->setText(QStringLiteral("Petőfi Sándor Általános Iskola könyvtára"));
    field(w, "kvtkod")->setText(QStringLiteral("PSAI"));
    field(w, "kolcsdatum")->setText(QStringLiteral("2024.06.14"));
    // Typed with a point, the fee is stored as 20.5, and a fresh window shows it as "20,5".
    field(w, "kesdij")->setText(QStringLiteral("20.5"));
    field(w, "pnem")->setText(QStringLiteral("Ft"));
    // kesFelszolito is stored as 'f' in `kes`, and kesNap as 'n'.
    radio(w, "kesFelszolito")->setChecked(true);
    QTest::mouseClick(saveButton(w), Qt::LeftButton);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join(' ').toStdString();
    auto row = db.selectFirst(QStringLiteral("select * from konyvtar"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->toInt(QStringLiteral("id")), 1);
    EXPECT_EQ(row->text(QStringLiteral("kvtkod")), QStringLiteral("PSAI"));
    EXPECT_EQ(row->date(QStringLiteral("kolcsdatum")), QDate(2024, 6, 14));
    EXPECT_EQ(row->text(QStringLiteral("kes")), QStringLiteral("f"));
    EXPECT_DOUBLE_EQ(row->toDouble(QStringLiteral("kesdij")), 20.5);

    // Locked for three seconds: a second click does nothing.
    EXPECT_FALSE(saveButton(w)->isEnabled());
    // These columns are set behind the window's back. The later save must update only its own
    // columns and leave them as they are.
    db.exec(QStringLiteral(
        "update konyvtar set felsz1 = 'Első felszólító', smtphost = 'smtp.example.org', "
        "smtpport = 587"));
    field(w, "kvtkod")->setText(QStringLiteral("PSAI2"));
    // Clicked while locked: `kvtkod` stays "PSAI". The wait allows up to 4 seconds for the
    // three-second lock to end.
    QTest::mouseClick(saveButton(w), Qt::LeftButton);
    EXPECT_EQ(db.scalar(QStringLiteral("select kvtkod from konyvtar")).toString(),
              QStringLiteral("PSAI"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return saveButton(w)->isEnabled(); }, 4000));
    radio(w, "kesNap")->setChecked(true);
    QTest::mouseClick(saveButton(w), Qt::LeftButton);
    // The second successful save updates the same row instead of adding one.
    EXPECT_EQ(rows("konyvtar"), 1);
    row = db.selectFirst(QStringLiteral("select * from konyvtar"));
    EXPECT_EQ(row->text(QStringLiteral("kvtkod")), QStringLiteral("PSAI2"));
    EXPECT_EQ(row->text(QStringLiteral("kes")), QStringLiteral("n"));
    EXPECT_EQ(row->text(QStringLiteral("felsz1")), QStringLiteral("Első felszólító"));
    EXPECT_EQ(row->text(QStringLiteral("smtphost")), QStringLiteral("smtp.example.org"));
    EXPECT_EQ(row->toInt(QStringLiteral("smtpport")), 587);

    // A fresh window shows what was stored.
    Tkonyvtar *again = openWindow();
    EXPECT_EQ(field(again, "kvtnev")->text(),
              QStringLiteral("Petőfi Sándor Általános Iskola könyvtára"));
    EXPECT_EQ(field(again, "kolcsdatum")->text(), QStringLiteral("2024.06.14"));
    EXPECT_EQ(field(again, "kesdij")->text(), QStringLiteral("20,5"));
    EXPECT_TRUE(radio(again, "kesNap")->isChecked());
}

TEST_F(LibraryDataTest, BadDateOrAmountIsRefusedAndNothingStored) {
    Tkonyvtar *w = openWindow();
    field(w, "kolcsdatum")->setText(QStringLiteral("június 14"));
    // The bad date is refused first. The date is then cleared, so only the amount is wrong in the
    // second try. That gives one message for each.
    QTest::mouseClick(saveButton(w), Qt::LeftButton);
    field(w, "kolcsdatum")->clear();
    field(w, "kesdij")->setText(QStringLiteral("húsz"));
    QTest::mouseClick(saveButton(w), Qt::LeftButton);
    EXPECT_EQ(dialogs.texts().size(), 2);
    EXPECT_TRUE(dialogs.texts().at(0).startsWith(QStringLiteral("Hibás dátum")));
    EXPECT_TRUE(dialogs.texts().at(1).startsWith(QStringLiteral("Hibás összeg")));
    EXPECT_EQ(rows("konyvtar"), 0);
    // A refused save doesn't lock the button. Only a stored save does.
    EXPECT_TRUE(saveButton(w)->isEnabled());
}

TEST_F(LibraryDataTest, CodesAndLocationsAreTypedSavedAndDeleted) {
    Tkonyvtar *w = openWindow();
    ListGrid *codes = grid(w, "kvtarkodok");
    click(codes, "addButton");
    ASSERT_EQ(test::rowCount(codes), 1);
    // The empty table gives key 1 for the first added row.
    EXPECT_EQ(test::cellText(codes, 0, 0), QStringLiteral("1")); // the next free key is proposed
    edit(codes, 0, 1, QStringLiteral("PSAI"));
    click(codes, "saveButton");
    EXPECT_EQ(db.scalar(QStringLiteral("select kvtarkod from kvtarkod where id = 1")).toString(),
              QStringLiteral("PSAI"));

    // A row without its key is refused; what was stored stays.
    click(codes, "addButton");
    // The added row's key is emptied to test the refusal. The error text must contain "kulcs", the
    // stored row count stays 1, and the grid keeps both rows.
    edit(codes, 1, 0, QString());
    edit(codes, 1, 1, QStringLiteral("MASIK"));
    click(codes, "saveButton");
    ASSERT_EQ(dialogs.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(dialogs.texts().first().contains(QStringLiteral("kulcs")))
        << dialogs.texts().first().toStdString();
    EXPECT_EQ(rows("kvtarkod"), 1);
    EXPECT_EQ(test::rowCount(codes), 2); // the typed row is still there to be mended
    edit(codes, 1, 0, QStringLiteral("7"));
    click(codes, "saveButton");
    EXPECT_EQ(rows("kvtarkod"), 2);

    // Deleting a code asks first; deleting a location does not.
    dialogs.clear();
    test::setCurrentCell(codes, 0, 1);
    // A No answer to the delete question keeps both codes.
    dialogs.answers = {Dialogs::Answer::No};
    click(codes, "deleteButton");
    EXPECT_EQ(dialogs.texts(QStringLiteral("confirmDelete")).size(), 1);
    EXPECT_EQ(rows("kvtarkod"), 2);

    ListGrid *places = grid(w, "lelohelyek");
    click(places, "addButton");
    edit(places, 0, 1, QStringLiteral("Gyerekrészleg"));
    click(places, "saveButton");
    EXPECT_EQ(rows("lhely"), 1);
    dialogs.clear();
    test::setCurrentCell(places, 0, 1);
    // Locations are deleted without any question, so no dialog appears and the table ends empty.
    click(places, "deleteButton");
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(rows("lhely"), 0);
}

} // namespace

namespace {

TEST_F(LibraryDataTest, CatalogueServersStartEmptyAndNewRowsStartWithTheUsualSettings) {
    Tkonyvtar *w = openWindow();
    ListGrid *servers = grid(w, "katszerverek");
    EXPECT_EQ(test::rowCount(servers), 0);
    click(servers, "addButton");
    ASSERT_EQ(test::rowCount(servers), 1);
    // Only host (column 1) and database (column 3) are typed. Port 210, USMARC, UTF-8 and Z39.50
    // come from the new row's starting values.
    EXPECT_EQ(test::cellText(servers, 0, 0), QStringLiteral("1"));
    edit(servers, 0, 1, QStringLiteral("z3950.example.hu"));
    edit(servers, 0, 3, QStringLiteral("KATALOGUS"));
    click(servers, "saveButton");
    EXPECT_EQ(db.scalar(QStringLiteral("select host || ' ' || port || ' ' || adatbazis || ' ' || "
                                       "formatum || ' ' || karakter || ' ' || protokoll "
                                       "from katszerver where id = 1"))
                  .toString(),
              QStringLiteral("z3950.example.hu 210 KATALOGUS USMARC UTF-8 Z39.50"));
}

TEST_F(LibraryDataTest, AKeyAlreadyUsedIsRefusedInHungarian) {
    // One location with key 3 already exists, so the added row is row 1 of the grid. Reusing key 3
    // gives kKeyInUse, and the stored count stays 1.
    test::LibraryBuilder(db).location(QStringLiteral("Olvasóterem"), 3);
    Tkonyvtar *w = openWindow();
    ListGrid *places = grid(w, "lelohelyek");
    click(places, "addButton");
    edit(places, 1, 0, QStringLiteral("3"));
    edit(places, 1, 1, QStringLiteral("Raktár"));
    click(places, "saveButton");
    EXPECT_EQ(dialogs.texts(QStringLiteral("error")), QStringList({msg::kKeyInUse}));
    EXPECT_EQ(rows("lhely"), 1);
    // Mended, it is stored.
    edit(places, 1, 0, QStringLiteral("4"));
    click(places, "saveButton");
    EXPECT_EQ(rows("lhely"), 2);
}

TEST_F(LibraryDataTest, ClosingWithTypedSettingsOrRowsAsksFirst) {
    // A QPointer becomes null when the window is deleted, so it shows whether a close went
    // through.
    QPointer<Tkonyvtar> w = openWindow();
    ASSERT_TRUE(w);
    typeText(field(w, "kvtnev"), QStringLiteral("Városi Könyvtár"));
    // Cancel keeps the window open. Yes saves the typed name and then closes it.
    closeAnswering(w, Dialogs::Answer::Cancel);
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(dialogs.texts(QStringLiteral("ask")), QStringList({msg::kUnsavedQuestion}));
    closeAnswering(w, Dialogs::Answer::Yes);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(db.scalar(QStringLiteral("select kvtnev from konyvtar")).toString(),
              QStringLiteral("Városi Könyvtár"));

    // A typed grid row counts too; "Nem" leaves it.
    w = openWindow();
    dialogs.clear();
    click(grid(w, "lelohelyek"), "addButton");
    edit(grid(w, "lelohelyek"), 0, 1, QStringLiteral("Zenei részleg"));
    // No closes the window without saving the typed location. The question is still asked exactly
    // once.
    closeAnswering(w, Dialogs::Answer::No);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(dialogs.texts(QStringLiteral("ask")).size(), 1);
    EXPECT_EQ(rows("lhely"), 0);
}

} // namespace

namespace {

// "Levelezés": the mail server typed in the window, tried with a test message to the library's
// own address through a real SMTP server, and stored with "Mentés".
TEST_F(LibraryDataTest, MailSettingsAreTriedWithATestMessageAndSaved) {
    // A local SMTP server that records what it receives. The test needs it running.
    test::SmtpSink sink;
    ASSERT_TRUE(sink.isRunning());
    Tkonyvtar *w = openWindow();
    auto *encryption = namedChild<QComboBox>(w, "titkositas");
    ASSERT_EQ(encryption->count(), 3);
    typeText(field(w, "kvtnev"), QStringLiteral("Városi Könyvtár"));
    typeText(field(w, "email"), QStringLiteral("konyvtar@example.org"));
    const QString port = QString::number(sink.port());
    const struct {
        const char *host;
        QString port;
        int encryption;
        QString said;  // the start of what the librarian reads
        int delivered; // messages the server holds afterwards
    } cases[] = {
        {"", port, 0, msg::kNoMailServer, 0},
        {"127.0.0.1", QStringLiteral("25x"), 0, msg::kBadPort.arg("25x"), 0},
        // The local server offers no encryption: a required one is never skipped.
        {"127.0.0.1", port, 1, msg::kTestMailFailed.arg(QString()), 0},
        {"127.0.0.1", port, 0, msg::kTestMailSent.arg("127.0.0.1", port, "konyvtar@example.org"),
         1},
    };
    // The cases run in order against one window. The server's count is cumulative, so only the
    // last case, the one that sends, raises it to 1. After each try the test button must be
    // enabled again.
    for (const auto &c : cases) {
        // SCOPED_TRACE tags any failure inside the loop with the host and port of that case.
        SCOPED_TRACE(c.host + (" " + c.port.toStdString()));
        dialogs.clear();
        field(w, "smtphost")->clear();
        typeText(field(w, "smtphost"), QString::fromLatin1(c.host));
        field(w, "smtpport")->clear();
        typeText(field(w, "smtpport"), c.port);
        encryption->setCurrentIndex(c.encryption);
        QTest::mouseClick(namedChild<QPushButton>(w, "testMailButton"), Qt::LeftButton);
        // Waits up to 20 seconds, because sending goes through a real connection before the
        // message appears.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.shown.isEmpty(); }, 20000));
        ASSERT_EQ(dialogs.texts().size(), 1);
        EXPECT_TRUE(dialogs.texts().first().startsWith(c.said))
            << dialogs.texts().first().toStdString();
        EXPECT_EQ(sink.count(), c.delivered);
        EXPECT_TRUE(namedChild<QPushButton>(w, "testMailButton")->isEnabled());
    }
    // Message 0 is the only one delivered: the successful case's test mail to the library's
    // address.
    const QJsonObject received = sink.messages().value(0);
    EXPECT_EQ(received.value("rcpt").toString(), QStringLiteral("konyvtar@example.org"));
    EXPECT_EQ(received.value("subject").toString(), msg::kTestMailSubject);
    // The status label shows the same text as the last message.
    EXPECT_EQ(namedChild<QLabel>(w, "mailStatus")->text(), dialogs.texts().first());

    typeText(field(w, "felhaszn"), QStringLiteral("kolcsonzes"));
    typeText(field(w, "jelszo"), QStringLiteral("titok"));
    encryption->setCurrentIndex(2);
    // setCurrentIndex doesn't emit activated. The signal is emitted by hand so the window reacts
    // as it would to a user's choice of index 2.
    Q_EMIT encryption->activated(2);
    QTest::mouseClick(saveButton(w), Qt::LeftButton);
    const db::MailSettings stored = LibrarySettings(db).mail();
    EXPECT_EQ(stored.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(stored.port, sink.port());
    EXPECT_EQ(stored.user, QStringLiteral("kolcsonzes"));
    EXPECT_EQ(stored.password, QStringLiteral("titok"));
    // Index 2 is stored as both requireTls and implicitTls.
    EXPECT_TRUE(stored.requireTls);
    EXPECT_TRUE(stored.implicitTls);
    // A fresh window shows them.
    Tkonyvtar *again = openWindow();
    EXPECT_EQ(field(again, "smtpport")->text(), port);
    EXPECT_EQ(namedChild<QComboBox>(again, "titkositas")->currentIndex(), 2);
    // The reopened window shows the mail password field in password echo mode.
    EXPECT_EQ(field(again, "jelszo")->echoMode(), QLineEdit::Password);
}

} // namespace
