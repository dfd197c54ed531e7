// The lending page's work: due dates, late fees, lending by scanning, renewals and returns
// with the rows they store, issue lending, set-aside, reservations touched by loans and the
// loan receipt.
#include "circulation_messages.h"
#include "dates.h"
#include "lending_fixture.h"
#include "pdf_text.h"

#include <QDir>

using namespace kodrix;
using namespace kodrix::circulation;
using Focus = LendingDesk::Focus;
using By = LendingDesk::DocumentBy;

namespace {

// Parses the dotted year.month.day text the cases are written in, such as "2024.03.20", with the
// same parser the database layer uses, so expected dates read like the stored text.
QDate day(const char *text) {
    return db::parseDateText(QString::fromLatin1(text));
}

// Each lending status gives a fixed span from today: "2 hét" turns 2024.03.20 into 2024.04.03 (14
// days), "4 hét" crosses the year from 2024.12.20 to 2025.01.17 (28 days), and "3 hónap" is
// counted as 90 days, so 2024.03.20 gives 2024.06.18 and not 06.20.
TEST(LoanRules, DueDateByLendingStatus) {
    const QDate schoolYearEnd = day("2024.06.14");
    const struct {
        const char *status;
        const char *today;
        // "Nem kölcsönözhető" still yields a date (today itself); only the statuses given an empty
        // string here must yield no date at all.
        const char *due; // empty: the copy cannot be lent
    } cases[] = {
        {"Nem kölcsönözhető", "2024.03.20", "2024.03.20"},
        {"3 nap", "2024.03.20", "2024.03.23"},
        {"1 hét", "2024.03.20", "2024.03.27"},
        {"2 hét", "2024.03.20", "2024.04.03"},
        {"2 hét", "2024.03.25", "2024.04.08"},
        {"3 hét", "2024.03.20", "2024.04.10"},
        {"4 hét", "2024.12.20", "2025.01.17"},
        {"3 hónap", "2024.03.20", "2024.06.18"},
        {"Tanév végéig", "2024.03.20", "2024.06.14"},
        {"Megrendelés alatt", "2024.03.20", ""},
        {"Feldolgozás alatt", "2024.03.20", ""},
        {"Selejtezésre jelölve", "2024.03.20", ""},
        {"Selejtezve", "2024.03.20", ""},
        {"", "2024.03.20", ""},
    };
    // A missing due date is turned into an empty string before the comparison, so the rows with ""
    // pass only when dueDate returns nothing, and a failure prints the status and the day it was
    // tried on.
    for (const auto &c : cases) {
        const auto due = dueDate(QString::fromUtf8(c.status), day(c.today), schoolYearEnd);
        EXPECT_EQ(due ? db::dateText(*due) : QString(), QString::fromLatin1(c.due))
            << c.status << " " << c.today;
    }
    // Without an end of the school year in the settings such a copy cannot be lent.
    EXPECT_FALSE(dueDate(QStringLiteral("Tanév végéig"), day("2024.03.20"), QDate()));
}

// Year, issue number and free text are joined; a number of 0 lets the text take its place, which
// leaves two spaces after "év.", and a year with neither number nor text keeps its trailing space.
TEST(LoanRules, IssueDesignation) {
    EXPECT_EQ(issueDesignation("2024", 12, ""), QStringLiteral("2024 év. 12. szám"));
    EXPECT_EQ(issueDesignation("2024", 0, "3-4"), QStringLiteral("2024 év.  3-4. szám"));
    EXPECT_EQ(issueDesignation("", 7, ""), QStringLiteral("7. szám"));
    EXPECT_EQ(issueDesignation("2024", 0, ""), QStringLiteral("2024 év. "));
}

// Two due dates are past (3 and 5 days) and one is 4 days ahead: by the day at a rate of 10 the
// past ones give (3 + 5) × 10 = 80, while the "f" mode gives 2 × 100 = 200 and ignores the days.
TEST(LoanRules, LateFeeInBothModes) {
    const QDate today = day("2024.03.15");
    // The date 4 days ahead must add nothing to the fee in either mode.
    const std::vector<QDate> due = {today.addDays(-3), today.addDays(-5), today.addDays(4)};
    EXPECT_DOUBLE_EQ(lateFee({QStringLiteral("n"), 10}, due, 7, today), 80);
    EXPECT_DOUBLE_EQ(lateFee({QStringLiteral("f"), 100}, due, 2, today), 200);
    EXPECT_TRUE(anyOverdue(due, today));
    // A loan due today, or due tomorrow, is not overdue; only days strictly past the due date
    // count.
    EXPECT_FALSE(anyOverdue({today, today.addDays(1)}, today));
}

using LendingDeskTest = test::LendingTest;

TEST_F(LendingDeskTest, ScanLendsAndRenewalsCountFromToday) {
    addReader(1, QStringLiteral("Kovács Anna"));
    addCopy(1, QStringLiteral("K1"), QStringLiteral("2 hét"), 101);
    openDesk(day("2024.03.20"));
    showReader(1);
    // Once a reader is shown, the cursor waits in the document field, so the scanner's next code
    // is read as a document.
    EXPECT_EQ(desk->view().focus, Focus::DocumentField);
    scan(QStringLiteral("K1"));

    auto loan = loanOf(QStringLiteral("K1"));
    ASSERT_TRUE(loan);
    EXPECT_EQ(loan->toLongLong("olvid"), 1);
    EXPECT_EQ(loan->text("statusz"), QStringLiteral("0"));
    EXPECT_EQ(loan->date("kolcsdatum"), day("2024.03.20"));
    // "2 hét" from 2024.03.20 gives 2024.04.03, the same span the rule test checks.
    EXPECT_EQ(loan->date("lejardatum"), day("2024.04.03"));
    EXPECT_EQ(loan->text("doktipus"), QStringLiteral("Könyv"));
    EXPECT_EQ(loan->text("szerzo"), QStringLiteral("OBrien, Edna 1"));
    EXPECT_EQ(loan->text("cim"), QStringLiteral("Cím 1"));
    EXPECT_EQ(loan->toInt("lszam"), 101);
    EXPECT_EQ(loan->text("kvtaros"), QStringLiteral("Kiss Anna"));
    EXPECT_TRUE(loan->isNull("elteve"));
    EXPECT_EQ(status(), QStringLiteral("Kölcsönzés OK."));
    EXPECT_TRUE(desk->view().documentText.isEmpty());
    EXPECT_EQ(desk->view().loanCount, QStringLiteral("1 db"));
    EXPECT_EQ(desk->view().focus, Focus::DocumentField);

    // Renewed on the same day: the due date would not move, so the renewal is refused and
    // not counted; the history keeps the lending only.
    desk->loans().select(0);
    EXPECT_TRUE(desk->view().lentBefore);
    // A renewal on the lending day would leave the due date where it is, so it is refused with a
    // message and the renewal count stays "0".
    desk->loans().renew();
    EXPECT_EQ(loanOf(QStringLiteral("K1"))->text("statusz"), QStringLiteral("0"));
    EXPECT_EQ(dialogs.texts().last(), msg::kRenewalChangesNothing);
    // The history table holds only the lending row, with kh "k"; the refused renewal wrote nothing
    // there.
    const db::Rows first = db.select(QStringLiteral("select * from kolcsdok"));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].text("kh"), QStringLiteral("k"));
    EXPECT_EQ(first[0].text("olvkat"), QStringLiteral("f"));
    EXPECT_EQ(first[0].text("dokvkod"), QStringLiteral("K1"));
    EXPECT_EQ(first[0].text("szerzo"), QStringLiteral("OBrien, Edna 1"));
    EXPECT_EQ(first[0].date("datum"), day("2024.03.20"));

    // Renewed five days later: two weeks from that day, and a renewal row.
    openDesk(day("2024.03.25"));
    showReader(1);
    desk->loans().select(0);
    desk->loans().renew();
    loan = loanOf(QStringLiteral("K1"));
    // The renewal counts 14 days from the day it is made, 2024.03.25 + 14 = 2024.04.08, not from
    // the old due date, and raises statusz from "0" to "1".
    EXPECT_EQ(loan->date("lejardatum"), day("2024.04.08"));
    EXPECT_EQ(loan->text("statusz"), QStringLiteral("1"));
    EXPECT_EQ(desk->view().newDue, QStringLiteral("2024.04.08"));
    // Renewals are written to the history with kh "h" and the day they were made.
    EXPECT_EQ(
        count(QStringLiteral("select count(*) from kolcsdok where kh='h' and datum='2024.03.25'")),
        1);
}

// After a lending the commands act on the copy just lent, not on the loan chosen before it.
TEST_F(LendingDeskTest, TheCopyJustLentIsTheChosenLoan) {
    addReader(1, QStringLiteral("Kovács Anna"));
    addCopy(1, QStringLiteral("K1"), QStringLiteral("2 hét"), 101);
    addLoan(2, 1, QStringLiteral("K2"), 5);
    showReader(1);
    desk->loans().select(0);
    // K2 is chosen before the scan, so the checks below show that a lending moves the choice to
    // the new loan.
    ASSERT_EQ(desk->view().currentLoan()->vonalkod, QStringLiteral("K2"));
    scan(QStringLiteral("K1"));
    ASSERT_TRUE(desk->view().currentLoan());
    EXPECT_EQ(desk->view().currentLoan()->vonalkod, QStringLiteral("K1"));
    EXPECT_TRUE(desk->view().documentText.isEmpty());
    // The return acts on K1, the copy just lent; K2, chosen earlier, must stay on loan.
    desk->loans().giveBack();
    EXPECT_FALSE(loanOf(QStringLiteral("K1")));
    EXPECT_TRUE(loanOf(QStringLiteral("K2")));
}

// Another page let the reader go: coming back, no loan command is offered.
TEST_F(LendingDeskTest, NoLoanCommandsOnceTheReaderIsLetGo) {
    addReader(1, QStringLiteral("Kovács Anna"));
    addLoan(2, 1, QStringLiteral("K2"), 5);
    showReader(1);
    ASSERT_TRUE(desk->view().can.giveBack);
    // Clearing the shown reader and entering the page again stands in for another page letting the
    // reader go.
    shown.clear();
    desk->enterPage();
    const auto c = desk->view().can;
    // None of the five loan commands may remain enabled without a reader, and no loan stays
    // chosen.
    EXPECT_FALSE(c.lend || c.renew || c.giveBack || c.returnAll || c.renewAll);
    EXPECT_FALSE(desk->view().currentLoan());
}

// Each case rebuilds one overdue loan from scratch and renews it, covering the renewal ceiling,
// barcodes with no catalogue copy and discarded copies.
TEST_F(LendingDeskTest, RenewalLimitAndUncataloguedCopies) {
    addReader(1, QStringLiteral("Kovács Anna"), {{"keskod", 3}});
    const struct {
        int renewals;
        const char *barcode; // K9 has no copy in the catalogue
        const char *status;
        int expectedRenewals;
        int dueInDays;
        const char *message;
    } cases[] = {
        {253, "K1", "1 hét", 254, 7, ""},
        {254, "K1", "1 hét", 254, -2, "Többször nem lehet hosszabbítani!"},
        {0, "K9", "", 1, 3, ""},
        {-1, "K9", "", 1, 3, ""},
        {2, "K1", "Selejtezve", 2, -2, "A dokumentum nem kölcsönözhető!"},
    };
    for (const auto &c : cases) {
        db.exec(QStringLiteral("delete from kolcson"));
        db.exec(QStringLiteral("delete from konyv"));
        db.exec(QStringLiteral("delete from kpld"));
        // Reminders are set back to 3 in every round because each round, renewed or refused, must
        // bring them down to 0.
        db.exec(QStringLiteral("update olvaso set keskod=3"));
        if (QLatin1String(c.barcode) == QLatin1String("K1"))
            addCopy(1, QStringLiteral("K1"), QString::fromUtf8(c.status));
        addLoan(1, 1, QString::fromLatin1(c.barcode), -2, c.renewals);
        // Only this round's messages are kept; they are joined so that an empty string means no
        // dialog at all.
        dialogs.clear();
        openDesk();
        showReader(1);
        desk->loans().renew();
        const auto loan = loanOf(QString::fromLatin1(c.barcode));
        EXPECT_EQ(loan->text("statusz").toInt(), c.expectedRenewals) << c.renewals;
        EXPECT_EQ(loan->date("lejardatum"), clock.today().addDays(c.dueInDays)) << c.renewals;
        EXPECT_EQ(dialogs.texts().join(""), QString::fromUtf8(c.message)) << c.renewals;
        // Renewed or refused, the reminders are settled.
        EXPECT_EQ(reader(1)->toInt("keskod"), 0);
    }
}

// Each refused case gets its own reader, copy and reservation of the same title, so a refusal can
// be checked to store no loan, write no history and leave the reservation in place.
TEST_F(LendingDeskTest, RefusedLoansStoreNothingAndKeepTheReservation) {
    const struct {
        const char *status;
        const char *type;
        QVariantMap reader;
        const char *message;
    } cases[] = {
        {"Megrendelés alatt", "Könyv", {}, "A dokumentum nem kölcsönözhető!"},
        {"Feldolgozás alatt", "Könyv", {}, "A dokumentum nem kölcsönözhető!"},
        {"1 hét", "AV", {{"av", false}}, "Az olvasó nem kölcsönözhet AV-t!"},
        {"1 hét",
         "AV",
         {{"av", true}, {"avbeir", "2023.03.15"}},
         "Az olvasónak lejárt az AV beiratkozási ideje!"},
    };
    int key = 0;
    for (const auto &c : cases) {
        ++key;
        addReader(key, QStringLiteral("Olvasó %1").arg(key), c.reader);
        addCopy(key, QStringLiteral("K%1").arg(key), QString::fromUtf8(c.status), 0,
                QString::fromUtf8(c.type));
        db.exec(QStringLiteral("insert into elojegyz (id,olvid,cim,doktipus,datum,vissza) values "
                               "(:id,:id,:c,:t,'2024.03.01','0')"),
                {{"id", key},
                 {"c", QStringLiteral("Cím %1").arg(key)},
                 {"t", QString::fromUtf8(c.type)}});
        // Dialogs are cleared both before and after the reader is shown, so that a message about
        // the reader does not count and only the scan's single message is compared.
        dialogs.clear();
        showReader(key);
        dialogs.clear();
        scan(QStringLiteral("K%1").arg(key));
        EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(c.message)}) << c.status;
        EXPECT_EQ(
            count(QStringLiteral("select count(*) from elojegyz where id=:id"), {{"id", key}}), 1);
    }
    // Across all four refusals no loan row and no history row were stored.
    EXPECT_EQ(count(QStringLiteral("select count(*) from kolcson")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from kolcsdok")), 0);
    // A copy that is not for loan goes home with today as its due date.
    addReader(9, QStringLiteral("Tóth Béla"));
    addCopy(9, QStringLiteral("K9"), QStringLiteral("Nem kölcsönözhető"));
    showReader(9);
    scan(QStringLiteral("K9"));
    // A copy marked not for loan is still lent, due back the same day.
    EXPECT_EQ(loanOf(QStringLiteral("K9"))->date("lejardatum"), clock.today());
}

TEST_F(LendingDeskTest, ReadersWhoMayNotBorrow) {
    addReader(1, QStringLiteral("Tag Tamás"), {{"kat", kRegisteredMember}});
    addCopy(1, QStringLiteral("K1"), QStringLiteral("1 hét"));
    showReader(1);
    // A reader in this category is warned about as soon as they are shown, and a scan repeats the
    // same message and empties the document field.
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Az olvasó nem kölcsönözhet!"));
    dialogs.clear();
    scan(QStringLiteral("K1"));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Az olvasó nem kölcsönözhet!")});
    EXPECT_TRUE(desk->view().documentText.isEmpty());
    EXPECT_EQ(count(QStringLiteral("select count(*) from kolcson")), 0);

    // Nobody at the desk: the copy is shown, and the lending button asks for the reader.
    shown.clear();
    // With nobody shown, a scanned copy is only displayed; the lend command is offered but refuses
    // with a request to choose the reader first.
    openDesk();
    scan(QStringLiteral("K1"));
    EXPECT_EQ(desk->view().copyCount, QStringLiteral("1 db"));
    EXPECT_TRUE(desk->view().can.lend);
    EXPECT_FALSE(desk->lend(QString()));
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Először válassza ki az olvasót!"));
}

// The history's reader class changes on 1 January of the year the reader turns fifteen: born
// 2008.12.31, the reader is "g" on 2022.12.31 and "f" on 2023.01.01, a year before the birthday.
TEST_F(LendingDeskTest, HistoryClassesReadersByTheYearTheyTurnFifteen) {
    addReader(1, QStringLiteral("Kis Péter"), {{"szulido", day("2008.12.31")}});
    addCopy(1, QStringLiteral("K1"), QStringLiteral("1 hét"));
    addCopy(2, QStringLiteral("K2"), QStringLiteral("1 hét"));
    openDesk(day("2022.12.31"));
    showReader(1);
    scan(QStringLiteral("K1"));
    openDesk(day("2023.01.01"));
    showReader(1);
    scan(QStringLiteral("K2"));
    EXPECT_EQ(db.selectFirst(QStringLiteral("select olvkat from kolcsdok where dokvkod='K1'"))
                  ->text("olvkat"),
              "g");
    EXPECT_EQ(db.selectFirst(QStringLiteral("select olvkat from kolcsdok where dokvkod='K2'"))
                  ->text("olvkat"),
              "f");
}

TEST_F(LendingDeskTest, LateFeeShownInBothModesAndSettled) {
    addReader(1, QStringLiteral("Kovács Anna"), {{"keskod", 2}});
    addLoan(1, 1, QStringLiteral("K1"), -3);
    addLoan(2, 1, QStringLiteral("K2"), -5);
    addLoan(3, 1, QStringLiteral("K3"), 4);
    showReader(1);
    // As in the rule test, days 3 + 5 overdue give 80 and the loan due in 4 days adds nothing; any
    // overdue loan blocks lending but still allows the return.
    EXPECT_EQ(desk->view().lateFee, QStringLiteral("80"));
    EXPECT_TRUE(desk->view().late);
    EXPECT_FALSE(desk->view().can.lend);
    EXPECT_TRUE(desk->view().can.giveBack);

    // Switching to the "f" mode at 100 with keskod 2 gives 2 × 100 = 200 for the one remaining
    // overdue loan.
    db.exec(QStringLiteral("update konyvtar set kes='f', kesdij=100"));
    db.exec(QStringLiteral("delete from kolcson where id<>1"));
    openDesk();
    showReader(1);
    EXPECT_EQ(desk->view().lateFee, QStringLiteral("200"));
    dialogs.answers.push_back(Dialogs::Answer::Yes);
    // The Yes answer confirms payment: reminders go to 0 and the receipt, carrying the paid sum
    // and the day, is marked for printing.
    desk->settle();
    EXPECT_EQ(reader(1)->toInt("keskod"), 0);
    EXPECT_TRUE(desk->view().printReceipt);
    EXPECT_TRUE(desk->receiptLines().contains(
        QStringLiteral("  Befizetett késedelmi díj: 200 Ft  2024.03.15")));
    showReader(1);
    // After payment the fee shows 0, yet the reader stays late because the loan is still overdue.
    EXPECT_EQ(desk->view().lateFee, QStringLiteral("0"));
    EXPECT_TRUE(desk->view().late);

    db.exec(QStringLiteral("delete from kolcson"));
    addLoan(4, 1, QStringLiteral("K4"), 0);
    showReader(1);
    // A loan due today leaves the fee empty and the reader not late.
    EXPECT_TRUE(desk->view().lateFee.isEmpty());
    EXPECT_FALSE(desk->view().late);
}

// With no reader shown, scanning a copy on loan shows its borrower, chooses that loan and moves
// the cursor to the return button, so the next Enter returns it.
TEST_F(LendingDeskTest, ScanningALentCopyWithNobodyShownBringsUpItsBorrower) {
    addReader(1, QStringLiteral("Kovács Anna"));
    addReader(2, QStringLiteral("Tóth Béla"));
    addCopy(1, QStringLiteral("K1"), QStringLiteral("2 hét"));
    addLoan(1, 2, QStringLiteral("K0"), 3);
    addLoan(2, 2, QStringLiteral("K1"), 5);
    scan(QStringLiteral("K1"));
    EXPECT_EQ(shown.id(), 2);
    EXPECT_EQ(desk->view().documentText, QStringLiteral("K1"));
    EXPECT_EQ(desk->view().currentLoan()->vonalkod, QStringLiteral("K1"));
    ASSERT_TRUE(desk->view().copy);
    EXPECT_EQ(desk->view().copy->fc, QStringLiteral("Cím 1"));
    EXPECT_FALSE(desk->view().can.lend);
    EXPECT_TRUE(desk->view().can.giveBack);
    EXPECT_EQ(desk->view().focus, Focus::ReturnButton);
    // The return needs nothing more.
    desk->loans().giveBack();
    EXPECT_FALSE(loanOf(QStringLiteral("K1")));
    EXPECT_TRUE(loanOf(QStringLiteral("K0")));
    EXPECT_EQ(desk->view().loanCount, QStringLiteral("1 db"));
}

TEST_F(LendingDeskTest, ReturnStoresEverythingAndPauses) {
    addReader(1, QStringLiteral("Kovács Anna"), {{"keskod", 2}});
    addIssue(1, QStringLiteral("P1"), 2024, 3, QString());
    db.exec(QStringLiteral("update pcardex set megj='Sorszám: 1'"));
    // A periodical issue overdue by one day, whose card note was filled in just above, is returned
    // here.
    addLoan(1, 1, QStringLiteral("P1"), -1, 0, vocab::kPeriodical);
    addLoan(2, 1, QStringLiteral("K2"), 5);
    showReader(1);
    // Visitors are cleared after the reader is shown, so the single row counted below comes from
    // the return.
    db.exec(QStringLiteral("delete from latogato"));
    desk->loans().select(0);
    ASSERT_EQ(desk->view().currentLoan()->vonalkod, QStringLiteral("P1"));
    desk->loans().giveBack();
    EXPECT_FALSE(loanOf(QStringLiteral("P1")));
    // Returning the issue clears its card note, logs the reader as a visitor and sets reminders to
    // 0.
    EXPECT_TRUE(
        db.selectFirst(QStringLiteral("select megj from pcardex where id=1"))->isNull("megj"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from latogato where nev='Kovács Anna'")), 1);
    EXPECT_EQ(reader(1)->toInt("keskod"), 0);
    // After a return the desk holds off further returns until endReturnPause, keeping renew
    // available and the cursor in the document field for the next scan.
    EXPECT_TRUE(desk->view().returnPaused);
    EXPECT_FALSE(desk->view().can.giveBack);
    EXPECT_TRUE(desk->view().can.renew);
    EXPECT_EQ(desk->view().focus, Focus::DocumentField);
    desk->loans().endReturnPause();
    EXPECT_TRUE(desk->view().can.giveBack);
}

// The same steps run with 2 loans and with 10 loans: with 2 the question is asked and everything
// returns; with 10 nothing is asked or returned. Reminders are set to 0 either way.
TEST_F(LendingDeskTest, ReturnAllOnlyBelowTenLoansAfterTheQuestion) {
    for (const int loans : {2, 10}) {
        db.exec(QStringLiteral("delete from kolcson"));
        db.exec(QStringLiteral("delete from olvaso"));
        addReader(1, QStringLiteral("Kovács Anna"), {{"keskod", 1}});
        for (int i = 1; i <= loans; ++i)
            addLoan(i, 1, QStringLiteral("K%1").arg(i), 3);
        showReader(1);
        dialogs.clear();
        desk->loans().returnAll();
        if (loans < 10) {
            EXPECT_EQ(dialogs.texts("ask"),
                      QStringList{QStringLiteral(
                          "Az olvasónál lévő összes dokumentum visszavétele. Folytatja?")});
            EXPECT_EQ(count(QStringLiteral("select count(*) from kolcson")), 0);
            EXPECT_EQ(desk->view().loanCount, QStringLiteral("0 db"));
            EXPECT_FALSE(desk->view().can.returnAll);
        } else {
            EXPECT_TRUE(dialogs.texts().isEmpty());
            EXPECT_EQ(count(QStringLiteral("select count(*) from kolcson")), 10);
        }
        EXPECT_EQ(reader(1)->toInt("keskod"), 0) << loans;
    }
    // Answered No: the loans stay.
    dialogs.answers = {Dialogs::Answer::No};
    // Loans 1 and 2 are kept from the 10-loan round, so the No answer has two loans to leave in
    // place.
    db.exec(QStringLiteral("delete from kolcson where id>2"));
    showReader(1);
    desk->loans().returnAll();
    EXPECT_EQ(count(QStringLiteral("select count(*) from kolcson")), 2);
}

TEST_F(LendingDeskTest, ReservationsOfTheReturnedAndTheLentTitle) {
    addReader(1, QStringLiteral("Kovács Anna"));
    addReader(2, QStringLiteral("Tóth Béla"));
    addReader(3, QStringLiteral("Nagy Éva"));
    addLoan(1, 1, QStringLiteral("K1"), 3);
    const auto reserve = [&](int id, int reader, const char *date) {
        db.exec(QStringLiteral("insert into elojegyz (id,olvid,szerzo,cim,doktipus,datum,vissza) "
                               "values (:id,:o,'Szerző',:c,'Könyv',:d,'0')"),
                {{"id", id},
                 {"o", reader},
                 {"c", QStringLiteral("Cím 1")},
                 {"d", QString::fromLatin1(date)}});
    };
    // Two readers reserved the title; reader 2 on 03.01, a day before reader 3.
    reserve(1, 3, "2024.03.02");
    reserve(2, 2, "2024.03.01");
    showReader(1);
    dialogs.answers = {Dialogs::Answer::Yes};
    desk->loans().giveBack();
    // Asked about the earlier reservation only; confirmed, it is marked back in the library.
    EXPECT_EQ(
        dialogs.texts("ask"),
        QStringList{QStringLiteral(
            "A(z) Szerző: Cím 1\ndokumentumot előjegyezte: \n vonalkód: B2\nEz az a dokumentum?")});
    EXPECT_EQ(
        db.selectFirst(QStringLiteral("select vissza from elojegyz where id=2"))->text("vissza"),
        "1");
    EXPECT_EQ(
        db.selectFirst(QStringLiteral("select vissza from elojegyz where id=1"))->text("vissza"),
        "0");

    // The reserver borrows it: his reservation goes once the loan is stored.
    db.exec(QStringLiteral("delete from elojegyz where id=1"));
    addCopy(1, QStringLiteral("K1"), QStringLiteral("1 hét"));
    showReader(2);
    scan(QStringLiteral("K1"));
    EXPECT_TRUE(loanOf(QStringLiteral("K1")));
    EXPECT_EQ(count(QStringLiteral("select count(*) from elojegyz")), 0);
    // Lending the reserved title to the reader who reserved it deletes the reservation and adds a
    // note to the status text.
    EXPECT_EQ(status(),
              QStringLiteral("Kölcsönzés OK. A dokumentum az előjegyzés listából törölve lett."));
}

TEST_F(LendingDeskTest, IssueLendingNeedsTheReader) {
    addIssue(1, QStringLiteral("P1"), 2024, 12, QString(), 77);
    addIssue(2, QStringLiteral("P2"), 2024, 0, QStringLiteral("3-4"));
    // Looking up an issue with no reader shown asks for the reader and stores nothing.
    desk->findDocument(By::Barcode, QStringLiteral("P1"), QString());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Először válassza ki az olvasót!")});
    EXPECT_EQ(count(QStringLiteral("select count(*) from kolcson")), 0);

    addReader(1, QStringLiteral("Kovács Anna"));
    showReader(1);
    // The inventory-number lookup finds P1 by its number 77 and lends it; P2 is then lent by
    // scanning its barcode.
    desk->findDocument(By::InventoryNumber, QStringLiteral("77"), shown.barcode());
    scan(QStringLiteral("P2"));
    const auto first = loanOf(QStringLiteral("P1"));
    ASSERT_TRUE(first);
    // An issue is stored with its designation as the author, and it is due in 7 days.
    EXPECT_EQ(first->text("szerzo"), QStringLiteral("2024 év. 12. szám"));
    EXPECT_EQ(first->text("cim"), QStringLiteral("Élet és Tudomány"));
    EXPECT_EQ(first->text("doktipus"), QStringLiteral("Periodika"));
    EXPECT_EQ(first->date("lejardatum"), clock.today().addDays(7));
    EXPECT_EQ(first->toInt("lszam"), 77);
    // Number 0 with text "3-4" gives the two-space designation from the rule test.
    EXPECT_EQ(loanOf(QStringLiteral("P2"))->text("szerzo"), QStringLiteral("2024 év.  3-4. szám"));
    // Lending leaves "Sorszám: 1" in the issue's card note, the note the return test sees cleared.
    EXPECT_EQ(db.selectFirst(QStringLiteral("select megj from pcardex where id=1"))->text("megj"),
              "Sorszám: 1");
    EXPECT_EQ(
        db.selectFirst(QStringLiteral("select kat from kolcsdok where dokvkod='P1'"))->text("kat"),
        "s");
    EXPECT_FALSE(desk->view().can.giveBack);

    dialogs.clear();
    // A barcode found nowhere is reported and nothing else happens.
    scan(QStringLiteral("NINCS"));
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("A dokumentum nem található az adatbázisban!")});
}

// Three copies share inventory number 500, the second without a barcode: the lookup shows the
// first and lends nothing, and browsing moves through the others.
TEST_F(LendingDeskTest, SharedInventoryNumberIsBrowsed) {
    addReader(1, QStringLiteral("Kovács Anna"));
    addCopy(1, QStringLiteral("K1"), QStringLiteral("1 hét"), 500);
    addCopy(2, QString(), QStringLiteral("1 hét"), 500);
    addCopy(3, QStringLiteral("K3"), QStringLiteral("3 nap"), 500);
    showReader(1);
    desk->findDocument(By::InventoryNumber, QStringLiteral("500"), shown.barcode());
    EXPECT_EQ(desk->view().copyCount, QStringLiteral("3 db"));
    EXPECT_TRUE(desk->view().can.browse);
    EXPECT_EQ(desk->view().documentText, QStringLiteral("K1"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from kolcson")), 0);
    desk->browse(true);
    // A copy without a barcode can be browsed to but not lent.
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("A dokumentumnak nincs vonalkódja!"));
    EXPECT_FALSE(desk->view().can.lend);
    desk->browse(true);
    // The third copy is "3 nap", so its new due date is today + 3.
    EXPECT_EQ(desk->view().newDue, db::dateText(clock.today().addDays(3)));
    ASSERT_TRUE(desk->lend(shown.barcode()));
    EXPECT_TRUE(loanOf(QStringLiteral("K3")));
    // The same copy is not lent twice.
    EXPECT_FALSE(desk->lend(shown.barcode()));
}

TEST_F(LendingDeskTest, SetAsideAndBackToRunning) {
    addReader(1, QStringLiteral("Kovács Anna"));
    addCopy(1, QStringLiteral("K1"), QStringLiteral("3 nap"));
    addLoan(1, 1, QStringLiteral("K1"), 10);
    showReader(1);
    desk->loans().select(0);
    desk->loans().setAside(true);
    EXPECT_EQ(loanOf(QStringLiteral("K1"))->text("elteve"), QStringLiteral("i"));
    EXPECT_TRUE(desk->view().currentLoan()->elteve);
    // Taking a loan off set-aside restarts it: the copy's "3 nap" gives today + 3 as the due date,
    // and a lending row kh "k" is written to the history.
    desk->loans().setAside(false);
    const auto loan = loanOf(QStringLiteral("K1"));
    EXPECT_TRUE(loan->isNull("elteve"));
    EXPECT_EQ(loan->date("lejardatum"), clock.today().addDays(3));
    EXPECT_EQ(count(QStringLiteral("select count(*) from kolcsdok where kh='k' and dokvkod='K1'")),
              1);
}

TEST_F(LendingDeskTest, CopyNoteSaved) {
    addReader(1, QStringLiteral("Kovács Anna"));
    addCopy(1, QStringLiteral("K1"), QStringLiteral("Megrendelés alatt"));
    // With no reader shown, scanning a copy that cannot be lent still shows its note and offers to
    // edit it.
    scan(QStringLiteral("K1"));
    EXPECT_EQ(desk->view().copy->megj, QStringLiteral("régi megj"));
    EXPECT_TRUE(desk->view().can.saveNote);
    desk->saveNote(QStringLiteral("sérült borító"));
    EXPECT_EQ(db.selectFirst(QStringLiteral("select megj from kpld where sorszam=1"))->text("megj"),
              "sérült borító");
    // Once the note is saved, saving is offered no more until the note changes.
    EXPECT_FALSE(desk->view().can.saveNote);
}

TEST_F(LendingDeskTest, FailedHistoryRowLeavesNoLoan) {
    addReader(1, QStringLiteral("Kovács Anna"));
    addCopy(1, QStringLiteral("K1"), QStringLiteral("1 hét"));
    // A trigger that refuses every history row shows that a failed history insert also leaves no
    // loan row.
    db.exec(QStringLiteral("create exception no_history 'nincs történet'"));
    db.exec(QStringLiteral("create trigger kolcsdok_refuse for kolcsdok before insert as begin "
                           "exception no_history; end"));
    showReader(1);
    EXPECT_THROW(scan(QStringLiteral("K1")), db::DbError);
    EXPECT_EQ(count(QStringLiteral("select count(*) from kolcson")), 0);
}

TEST_F(LendingDeskTest, ReceiptLines) {
    addReader(7, QStringLiteral("Kovács Anna"));
    showReader(7);
    // With no loans the receipt has these 13 lines; each loan adds one line at index 7, just
    // before the dashed rule.
    const QStringList empty = {" ",
                               "  Városi Könyvtár",
                               " Kiskőrös Petőfi tér 1.",
                               "  Tel.: 78/123-456",
                               "7 Kovács Anna",
                               "  Vonalkód: B7",
                               " ",
                               "  ----------------------------------------------",
                               "     ",
                               "     ",
                               "     ",
                               "      -----------------------------------",
                               "                olvasó aláírása"};
    EXPECT_EQ(desk->receiptLines(), empty);

    addLoan(1, 7, QStringLiteral("K1"), 14);
    db.exec(QStringLiteral(
        "update kolcson set cim='Egy nagyon hosszú cím, amely nem fér ki a szelvényre'"));
    showReader(7);
    const QStringList lines = desk->receiptLines();
    ASSERT_EQ(lines.size(), empty.size() + 1);
    // The title is cut to 34 characters, and the due date is the loan's, 14 days after the desk's
    // 2024.03.15.
    EXPECT_EQ(lines[7], QStringLiteral("  Egy nagyon hosszú cím, amely nem f  2024.03.29  "));

    const QString pdf = QDir(test::scratchDir()).filePath(QStringLiteral("szelveny.pdf"));
    QString error;
    // The receipt is also printed to a PDF and read back, so each piece of text below must survive
    // the rendering.
    ASSERT_TRUE(report::writePdf(desk->receipt(), pdf, &error)) << error.toStdString();
    const QString text = test::readPdf(pdf).all();
    for (const char *expected :
         {"Városi Könyvtár", "Kiskőrös Petőfi tér 1.", "Tel.: 78/123-456", "7 Kovács Anna",
          "Vonalkód: B7", "Egy nagyon hosszú cím, amely nem f ", "2024.03.29", "olvasó aláírása"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
}

} // namespace
