// The reservation page's work: the list in its orders, finding the reader, filling and saving
// a reservation, the title's availability, and what showing a reader and returning a scanned
// copy do with reservations.
#include "circulation_messages.h"
#include "lending_fixture.h"
#include "reader_display.h"
#include "reservation_desk.h"

using namespace kodrix;
using namespace kodrix::circulation;

namespace {

class ReservationTest : public test::LendingTest {
protected:
    void SetUp() override {
        LendingTest::SetUp();
        // The desk is built after the base SetUp because it is constructed from *ctx, which the
        // lending fixture sets up.
        reservations = std::make_unique<ReservationDesk>(*ctx);
    }

    // Writes a reservation row straight into the database with type "Könyv", so a list can be
    // tested without going through save. The date text is parsed into a date value; back defaults
    // to "0", and the in-library order lists only rows whose back is "1".
    void reserve(int id, qint64 reader, const QString &author, const QString &title,
                 const char *date, const char *back = "0") {
        test::LibraryBuilder(db).reservation({.id = id,
                                              .reader = reader,
                                              .author = author,
                                              .title = title,
                                              .type = QStringLiteral("Könyv"),
                                              .date = db::parseDateText(QString::fromLatin1(date)),
                                              .back = QString::fromLatin1(back)});
    }
    // Returns the ids of the desk's rows in the order the last list() call left them, so each call
    // checks both membership and order.
    QList<int> listed() const {
        QList<int> ids;
        for (const db::Row &r : reservations->rows())
            ids.append(r.toInt("id"));
        return ids;
    }
    // Reads the stored row from elojegyz directly, bypassing the desk, and is empty once the row
    // is deleted.
    std::optional<db::Row> reservation(int id) {
        return db.selectFirst(QStringLiteral("select * from elojegyz where id=:id"), {{"id", id}});
    }

    std::unique_ptr<ReservationDesk> reservations;
};

// initialPattern trims and lowercases the typed text, keeps at most its first two letters and
// appends '%'. Blank input gives an empty pattern. For example, "KOVÁCS" becomes "ko%" and " sz "
// becomes "sz%".
TEST(ReservationRules, InitialLettersGiveAtMostTwoLetters) {
    const struct {
        const char *typed;
        const char *pattern;
    } cases[] = {{"", ""},       {"  ", ""},        {"k", "k%"},   {"Ko", "ko%"},
                 {"kov", "ko%"}, {"KOVÁCS", "ko%"}, {"Őr", "őr%"}, {" sz ", "sz%"}};
    for (const auto &c : cases)
        EXPECT_EQ(ReservationDesk::initialPattern(QString::fromUtf8(c.typed)),
                  QString::fromUtf8(c.pattern))
            << c.typed;
}

// Reservation 7 belongs to a missing reader and appears in no order, not even Newest. The expected
// lists show that the date order puts rows marked "1" first: 4 (03.10) and 2 (03.05). Then come
// the others by date, newest first: 6, 5, 1, 3. Newest instead goes by id descending: 6, 5, 4, 3,
// 2, 1.
TEST_F(ReservationTest, ListInItsFiveOrdersWithInitialLetters) {
    addReader(1, QStringLiteral("Kovács Anna"));
    addReader(2, QStringLiteral("Szabó Béla"));
    addReader(3, QStringLiteral("Csaba Éva"));
    addReader(4, QStringLiteral("Cukor Ádám"));
    addReader(5, QStringLiteral("kolompár Ödön"));
    reserve(1, 1, QStringLiteral("Szabó Magda"), QStringLiteral("Abigél"), "2024.03.01");
    reserve(2, 2, QStringLiteral("Csáth Géza"), QStringLiteral("Ópium"), "2024.03.05", "1");
    reserve(3, 3, QStringLiteral("Cseh Tamás"), QStringLiteral("Csillagok"), "2024.02.20");
    reserve(4, 4, QStringLiteral("Cukor György"), QStringLiteral("Cukor"), "2024.03.10", "1");
    reserve(5, 5, QStringLiteral("Kosztolányi Dezső"), QStringLiteral("Édes Anna"), "2024.03.02");
    reserve(6, 1, QStringLiteral("Kosztolányi Dezső"), QStringLiteral("Aranysárkány"),
            "2024.03.03");
    // A reservation whose reader is gone is not listed.
    reserve(7, 99, QStringLiteral("Senki"), QStringLiteral("Sehol"), "2024.03.11");

    using O = ReservationOrder;
    // Each case relists with its order and letters and compares the ids. Letters are matched
    // case-insensitively, "KO" finds the Kosztolányi rows, and they are ignored in the date order.
    const struct {
        O order;
        const char *letters;
        QList<int> ids;
    } cases[] = {
        {O::Date, "", {4, 2, 6, 5, 1, 3}},
        {O::Date, "ko", {4, 2, 6, 5, 1, 3}}, // the date order takes no letters
        // Hungarian order: Cukor before Csáth and Cseh, Kosztolányi's titles by title.
        {O::Author, "", {4, 2, 3, 6, 5, 1}},
        {O::Author, "cs", {2, 3}},
        {O::Author, "KO", {6, 5}},
        {O::Title, "", {1, 6, 4, 3, 5, 2}},
        {O::Title, "é", {5}},
        {O::Reader, "", {4, 3, 5, 6, 1, 2}},
        {O::Reader, "ko", {5, 6, 1}},
        {O::Reader, "kov", {5, 6, 1}}, // two letters at most take effect
        {O::Reader, "x", {}},
        {O::InLibrary, "", {4, 2}},
        {O::Newest, "", {6, 5, 4, 3, 2, 1}},
    };
    for (const auto &c : cases) {
        reservations->list(c.order, QString::fromUtf8(c.letters));
        EXPECT_EQ(listed(), c.ids) << int(c.order) << " " << c.letters;
    }
    // A listed row also carries its reader's name and barcode, joined from the reader table, and
    // its back mark.
    reservations->list(O::Date);
    const db::Row &top = reservations->rows().front();
    EXPECT_EQ(top.text("nev"), QStringLiteral("Cukor Ádám"));
    EXPECT_EQ(top.text("vonalkod"), QStringLiteral("B4"));
    EXPECT_EQ(top.text("vissza"), QStringLiteral("1"));
}

// A barcode is looked up first and beats any name. A name must match exactly and be unique; two
// readers called "Nagy Éva" give a message that asks for the barcode. The address is "city,
// street". A reader without one gets the message text in lakcim instead of a dialog.
TEST_F(ReservationTest, ReaderFoundByBarcodeOrExactName) {
    addReader(1, QStringLiteral("Kovács Anna"),
              {{"allvaros", QStringLiteral("Kiskőrös")},
               {"allcim", QStringLiteral("Petőfi u. 3.")},
               {"email", QStringLiteral("anna@example.hu")},
               {"megj", QStringLiteral("tanár")}});
    addReader(2, QStringLiteral("Tóth Béla"), {{"allvaros", QStringLiteral("Soltvadkert")}});
    addReader(3, QStringLiteral("Nagy Éva"));
    addReader(4, QStringLiteral("Nagy Éva"));
    const struct {
        const char *barcode;
        const char *name;
        qint64 id; // 0: nobody shown
        const char *address;
        const char *message;
    } cases[] = {
        {"B1", "", 1, "Kiskőrös, Petőfi u. 3.", ""},
        {"B1", "Tóth Béla", 1, "Kiskőrös, Petőfi u. 3.", ""}, // the barcode wins
        {"", "Tóth Béla", 2, "Soltvadkert", ""},
        {"", "Nagy Éva", 0, "", "Több ilyen nevű olvasó van, keresse a vonalkódja szerint!"},
        {"B3", "", 3, "Az olvasónak hiányzik a lakcíme!", ""},
        {"", "Tóth", 0, "", "Az olvasó nem található az adatbázisban!"}, // the exact name only
        {"B9", "", 0, "", "Az olvasó nem található az adatbázisban!"},
        {"", "", 0, "", ""},
    };
    for (const auto &c : cases) {
        // Dialogs are cleared for each case, so the joined texts hold only this lookup's message,
        // or nothing.
        dialogs.clear();
        const auto found =
            reservations->findReader(QString::fromUtf8(c.barcode), QString::fromUtf8(c.name));
        EXPECT_EQ(found ? found->id : 0, c.id) << c.barcode << c.name;
        if (found) {
            EXPECT_EQ(found->lakcim, QString::fromUtf8(c.address));
            EXPECT_EQ(found->vonalkod, QStringLiteral("B%1").arg(c.id));
        }
        // Joining gives an empty string when no dialog was shown, as with both fields empty.
        EXPECT_EQ(dialogs.texts().join(QString()), QString::fromUtf8(c.message))
            << c.barcode << c.name;
    }
    // The found reader also brings e-mail, remark and name, not only the id and address.
    const auto anna = reservations->findReader(QStringLiteral("B1"), QString());
    EXPECT_EQ(anna->email, QStringLiteral("anna@example.hu"));
    EXPECT_EQ(anna->megj, QStringLiteral("tanár"));
    EXPECT_EQ(anna->nev, QStringLiteral("Kovács Anna"));
}

// fillFromCopy finds the book by the copy's barcode and copies author, title, subtitle ("ac") and
// volume ("kotszam") into the form. Fields the book lacks keep their current value. An unknown
// barcode returns false and shows one message.
TEST_F(ReservationTest, FillFromACopyAndFromTheTitle) {
    test::LibraryBuilder lib(db);
    lib.book({.id = 1,
              .author = QStringLiteral("Gárdonyi Géza"),
              .title = QStringLiteral("Egri csillagok"),
              .more = {{"ac", "regény"}}})
        .copy({.key = 1,
               .barcode = QStringLiteral("K1"),
               .status = QStringLiteral("2 hét"),
               .more = {{"kotszam", "2. köt."}}});
    lib.book({.id = 2, .title = QStringLiteral("Névtelen")})
        .copy({.key = 2, .barcode = QStringLiteral("K2"), .status = QStringLiteral("2 hét")});

    // A new form starts with document type "Könyv".
    ReservationForm form = reservations->startNew();
    EXPECT_EQ(form.doktipus, QStringLiteral("Könyv"));
    ASSERT_TRUE(reservations->fillFromCopy(QStringLiteral("K1"), form));
    EXPECT_EQ(form.szerzo, QStringLiteral("Gárdonyi Géza"));
    EXPECT_EQ(form.cim, QStringLiteral("Egri csillagok"));
    EXPECT_EQ(form.alcim, QStringLiteral("regény"));
    EXPECT_EQ(form.kotet, QStringLiteral("2. köt."));
    // What the record lacks stays as typed.
    ASSERT_TRUE(reservations->fillFromCopy(QStringLiteral("K2"), form));
    EXPECT_EQ(form.cim, QStringLiteral("Névtelen"));
    EXPECT_EQ(form.szerzo, QStringLiteral("Gárdonyi Géza"));
    EXPECT_FALSE(reservations->fillFromCopy(QStringLiteral("K9"), form));
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("A dokumentum nem található az adatbázisban!")});

    // fillFromTitle needs the exact title. "Egri" matches nothing, returns false and leaves the
    // author empty.
    ReservationForm typed;
    typed.cim = QStringLiteral("Egri csillagok");
    ASSERT_TRUE(reservations->fillFromTitle(typed));
    EXPECT_EQ(typed.szerzo, QStringLiteral("Gárdonyi Géza"));
    EXPECT_EQ(typed.alcim, QStringLiteral("regény"));
    typed.cim = QStringLiteral("Egri"); // the exact title only
    typed.szerzo.clear();
    EXPECT_FALSE(reservations->fillFromTitle(typed));
    EXPECT_TRUE(typed.szerzo.isEmpty());
}

// titleEntered trims the typed title and returns "0" when some loan's title begins with it, and
// "1" otherwise. "Egri csillagok II." is longer than the loaned title, so it gets "1". The
// apostrophe title still matches its loan, which was stored without the apostrophe.
TEST_F(ReservationTest, TitleOnLoanMarksTheReservationAway) {
    addReader(1, QStringLiteral("Kovács Anna"));
    const QString longTitle =
        QStringLiteral("Az ember tragédiája: drámai költemény tizenöt színben, "
                       "jegyzetekkel és magyarázatokkal");
    const QString apostrophe = QStringLiteral("O'Brien regénye");
    test::LibraryBuilder lib(db);
    // Loans keep their title without its first apostrophe.
    for (const QString &title : {QStringLiteral("Egri csillagok"), longTitle, apostrophe})
        lib.loan({.reader = 1,
                  .barcode = QStringLiteral("K"),
                  .title = QString(title).remove(QLatin1Char('\''))});
    const struct {
        QString title;
        const char *mark;
    } cases[] = {
        {QStringLiteral("Egri csillagok"), "0"},
        {QStringLiteral("  Egri  "), "0"}, // the beginning of a loan's title
        {QStringLiteral("Egri csillagok II."), "1"},
        {QStringLiteral("Abigél"), "1"},
        {longTitle, "0"},
        {apostrophe, "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reservations->titleEntered(c.title), QString::fromLatin1(c.mark))
            << c.title.toStdString();
}

// Each refused case leaves the table empty and shows the same single message: empty or blank
// title, no barcode, or an unknown barcode.
TEST_F(ReservationTest, SaveNeedsTitleAndAKnownReaderAndKeepsTheQueueDate) {
    addReader(1, QStringLiteral("Kovács Anna"));
    addReader(2, QStringLiteral("Tóth Béla"));
    addLoan(1, 2, QStringLiteral("K1"), 5); // "Cím 1" is on loan
    ReservationForm form = reservations->startNew();
    form.cim = QStringLiteral("Cím 1");

    // Refused, nothing stored: no title, no barcode, a barcode nobody has.
    const struct {
        const char *title;
        const char *barcode;
    } refused[] = {{"", "B1"}, {"Cím 1", ""}, {"Cím 1", "B9"}, {"  ", "B1"}};
    for (const auto &c : refused) {
        dialogs.clear();
        // Each case copies the form, so the refused titles do not change the form saved later.
        ReservationForm f = form;
        f.cim = QString::fromUtf8(c.title);
        EXPECT_FALSE(reservations->save(f, QString::fromUtf8(c.barcode)));
        EXPECT_EQ(dialogs.texts(), QStringList{msg::kNeedTitleAndReader});
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from elojegyz")), 0);

    // The reader looked up last is Tóth Béla; the barcode in the field is Kovács Anna's.
    reservations->findReader(QStringLiteral("B2"), QString());
    form.szerzo = QStringLiteral("Szerző");
    form.megj = QStringLiteral("sürgős");
    // The reader comes from the barcode passed to save (B1), not from the last findReader (B2).
    // The date is today. The mark is "0" because "Cím 1" is on loan, and the desk leaves new mode
    // afterwards.
    ASSERT_TRUE(reservations->save(form, QStringLiteral("B1")));
    auto saved = reservation(1);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->toInt("olvid"), 1);
    EXPECT_EQ(saved->date("datum"), clock.today());
    EXPECT_EQ(saved->text("vissza"), QStringLiteral("0")); // on loan
    EXPECT_EQ(saved->text("doktipus"), QStringLiteral("Könyv"));
    EXPECT_EQ(saved->text("megj"), QStringLiteral("sürgős"));
    EXPECT_FALSE(reservations->isNew());
    EXPECT_EQ(listed(), QList<int>{1});

    // A second one, a day later, for a title nobody has.
    ctx->today = clock.today().addDays(1);
    form = reservations->startNew();
    form.cim = QStringLiteral("Abigél");
    ASSERT_TRUE(reservations->save(form, QStringLiteral("B2")));
    EXPECT_EQ(reservation(2)->text("vissza"), QStringLiteral("1"));
    EXPECT_EQ(listed(), (QList<int>{2, 1})); // newest first

    // Editing the first one keeps its date, so it stays ahead of the later reservation.
    ctx->today = clock.today().addDays(5);
    // select takes a row index of the current list, so the id is first turned into its position.
    const int first = int(listed().indexOf(1));
    const auto loaded = reservations->select(first);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->readerBarcode, QStringLiteral("B1"));
    EXPECT_EQ(loaded->form.megj, QStringLiteral("sürgős"));
    ReservationForm edited = loaded->form;
    edited.megj = QStringLiteral("nem sürgős");
    // Saving a loaded reservation updates it in place, so the count stays 2. The reader changes to
    // B2 and the date stays the first day even though today is now five days later.
    ASSERT_TRUE(reservations->save(edited, QStringLiteral("B2")));
    saved = reservation(1);
    EXPECT_EQ(saved->text("megj"), QStringLiteral("nem sürgős"));
    EXPECT_EQ(saved->toInt("olvid"), 2);
    EXPECT_EQ(saved->date("datum"), clock.today());
    EXPECT_EQ(count(QStringLiteral("select count(*) from elojegyz")), 2);

    // A reservation marked back in the library keeps the mark when only its remark changes.
    db.exec(QStringLiteral("update elojegyz set vissza='1' where id=1"));
    reservations->list(ReservationOrder::Newest);
    ReservationForm again = reservations->select(int(listed().indexOf(1)))->form;
    again.megj = QStringLiteral("hívja fel");
    ASSERT_TRUE(reservations->save(again, QStringLiteral("B2")));
    EXPECT_EQ(reservation(1)->text("vissza"), QStringLiteral("1"));

    // Delete: the loaded one goes at once.
    reservations->list(ReservationOrder::Date);
    ASSERT_TRUE(reservations->select(int(listed().indexOf(2))));
    // remove deletes the selected row and relists without asking. A second call returns false
    // because nothing is selected any more, and no "ask" dialog appears.
    EXPECT_TRUE(reservations->remove());
    EXPECT_FALSE(reservation(2));
    EXPECT_EQ(listed(), QList<int>{1});
    EXPECT_FALSE(reservations->remove()); // nothing loaded any more
    EXPECT_TRUE(dialogs.texts("ask").isEmpty());
}

// Showing a reader gathers the titles of their reservations marked "1" into one message, joined by
// "; " (Abigél, then Pál utcai fiúk). Ópium, marked "0", is left out, and nothing is deleted.
TEST_F(ReservationTest, ShowingAReaderAnnouncesReservationsBackInTheLibrary) {
    addReader(1, QStringLiteral("Kovács Anna"));
    reserve(1, 1, QStringLiteral("Szabó Magda"), QStringLiteral("Abigél"), "2024.03.01", "1");
    reserve(2, 1, QString(), QStringLiteral("Ópium"), "2024.03.02", "0");
    reserve(3, 1, QString(), QStringLiteral("Pál utcai fiúk"), "2024.03.03", "1");
    ReaderDisplay display(*ctx, shown);
    display.show(toRecord(*reader(1)));
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral(
                  "Az olvasó előjegyezte a(z) Abigél; Pál utcai fiúk című könyve(ke)t!")});
    // The reservations stay until the reader borrows the titles.
    EXPECT_EQ(count(QStringLiteral("select count(*) from elojegyz")), 3);

    dialogs.clear();
    // With every mark back at "0", showing the same reader brings no message.
    db.exec(QStringLiteral("update elojegyz set vissza='0'"));
    display.show(toRecord(*reader(1)));
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

// Reader 2 has reserved the title that reader 1 has on loan.
TEST_F(ReservationTest, ReturnOfAScannedCopyAsksAboutItsReservation) {
    addReader(1, QStringLiteral("Kovács Anna"));
    addReader(2, QStringLiteral("Tóth Béla"));
    addCopy(1, QStringLiteral("K1"), QStringLiteral("2 hét"), 0, QStringLiteral("Könyv"),
            QStringLiteral("Egri csillagok"));
    addLoan(1, 1, QStringLiteral("K1"), 3);
    reserve(1, 2, QStringLiteral("Gárdonyi Géza"), QStringLiteral("Egri csillagok"), "2024.03.01");
    // Nobody shown: the copy is scanned at the desk and brings up its borrower.
    scan(QStringLiteral("K1"));
    ASSERT_EQ(shown.id(), 1);
    // The Yes answer is queued before giveBack, so the question about the reservation is answered
    // with it.
    dialogs.answers = {Dialogs::Answer::Yes};
    desk->loans().giveBack();
    // The question names the author and title and the reserving reader's barcode (B2). After the
    // Yes, the reservation is marked "1" and the loan of K1 is gone.
    EXPECT_EQ(dialogs.texts("ask"),
              QStringList{QStringLiteral("A(z) Gárdonyi Géza: Egri csillagok\ndokumentumot "
                                         "előjegyezte: \n vonalkód: B2\nEz az a dokumentum?")});
    EXPECT_EQ(reservation(1)->text("vissza"), QStringLiteral("1"));
    EXPECT_FALSE(loanOf(QStringLiteral("K1")));
}

} // namespace
