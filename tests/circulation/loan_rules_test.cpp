// The refusal rules of lending and renewing, each case with the one reason it gives.
#include "dates.h"
#include "loan_rules.h"
#include "reader_record.h"

#include <gtest/gtest.h>

using namespace kodrix;
using namespace kodrix::circulation;

namespace {

// The table's results are all computed as the array is built, then compared in one loop, so each
// failing row reports its own description.
TEST(LoanRules, Refusals) {
    const QDate today(2024, 3, 15);
    // Only the renewal cases use this date: the "Tanév végéig" status takes it as the new due
    // date.
    const QDate schoolYearEnd(2024, 6, 14);
    // A reader at the desk with a lendable copy, typed into the reader field by his barcode.
    LendingCase fine;
    fine.readerReady = true;
    // Fourteen days from today gives 2024.03.29. Resetting it is how a case stands for a status
    // that allows no lending.
    fine.due = today.addDays(14);
    fine.copyShown = true;
    fine.copyBarcode = QStringLiteral("K1");
    fine.copyType = QStringLiteral("AV");
    fine.readerAv = true;
    // The case with 2023.03.15 is refused as expired, so this date, one day later, sits just
    // inside the allowed age.
    fine.readerAvSince = QStringLiteral("2023.03.16");
    fine.readerField = QStringLiteral("B1");
    fine.readerFieldKnown = true;
    // Each lending case starts from a copy of the fine case and changes only what its lambda sets,
    // so the refusal it expects comes from that change alone.
    const auto lending = [&](auto change) {
        LendingCase c = fine;
        change(c);
        return lendingRefusal(c, today);
    };
    const auto renewing = [&](int renewals, std::optional<QString> status) {
        // From the cases: 0 renewals with "2 hét" gives today plus 14 days. 253 renewals are still
        // allowed and 254 are refused. -1 with no status gives 2024.03.18, three days on.
        const Renewal r = renewal(renewals, status, today, schoolYearEnd);
        // A due date is turned into text so that dates and refusals compare against the same
        // expected column.
        return r.due ? db::dateText(*r.due) : r.refusal;
    };

    const struct {
        const char *what;
        QString got;
        // Kept as UTF-8 bytes and converted in the loop, since the Hungarian texts have accents.
        const char *expected;
    } cases[] = {
        {"a fine lending", lendingRefusal(fine, today), ""},
        {"no reader at the desk", lending([](auto &c) { c.readerReady = false; }),
         "Először válassza ki az olvasót!"},
        {"a status that allows no lending", lending([](auto &c) { c.due.reset(); }),
         "A dokumentum nem kölcsönözhető!"},
        {"no copy shown", lending([](auto &c) { c.copyShown = false; }),
         "Nincs kiválasztva a dokumentum!"},
        {"a copy without a barcode", lending([](auto &c) { c.copyBarcode.clear(); }),
         "A dokumentumnak nincs vonalkódja!"},
        {"AV without the right", lending([](auto &c) { c.readerAv = false; }),
         "Az olvasó nem kölcsönözhet AV-t!"},
        {"AV right a year and a day old",
         lending([](auto &c) { c.readerAvSince = QStringLiteral("2023.03.15"); }),
         "Az olvasónak lejárt az AV beiratkozási ideje!"},
        {"no AV right needed for a book", lending([](auto &c) {
             // A book needs no AV right, so taking the right away still leaves the lending fine.
             c.copyType = QStringLiteral("Könyv");
             c.readerAv = false;
         }),
         ""},
        {"an empty reader field", lending([](auto &c) { c.readerField = QStringLiteral("  "); }),
         "Válassza ki az olvasót!"},
        {"a reader field naming nobody", lending([](auto &c) { c.readerFieldKnown = false; }),
         "Nincs ilyen olvasó!"},
        {"a copy on loan", lending([](auto &c) { c.copyOnLoan = true; }),
         "Már ki van kölcsönözve!"},
        // The first reason is the one said.
        {"no reader and nothing lendable", lending([](auto &c) {
             // Three faults at once: the missing reader is checked first, so its message is the
             // one returned.
             c.readerReady = false;
             c.due.reset();
             c.copyOnLoan = true;
         }),
         "Először válassza ki az olvasót!"},
        {"no barcode and no AV right", lending([](auto &c) {
             // The barcode check comes before the AV check, so the barcode message wins.
             c.copyBarcode.clear();
             c.readerAv = false;
         }),
         "A dokumentumnak nincs vonalkódja!"},

        {"an issue lent", issueLendingRefusal(true, QStringLiteral("P1")), ""},
        {"an issue with nobody at the desk", issueLendingRefusal(false, QString()),
         "Először válassza ki az olvasót!"},
        {"an issue without a barcode", issueLendingRefusal(true, QStringLiteral(" ")),
         "Ez a szám nem kölcsönözhető, mert nincs vonalkódja!"},
        {"an issue lent already", issueLendingRefusal(true, QStringLiteral("P1"), true),
         "Már ki van kölcsönözve!"},

        {"a renewal from today", renewing(0, QStringLiteral("2 hét")), "2024.03.29"},
        {"the last renewal", renewing(253, QStringLiteral("1 hét")), "2024.03.22"},
        {"one renewal too many", renewing(254, QStringLiteral("1 hét")),
         "Többször nem lehet hosszabbítani!"},
        {"an uncatalogued copy", renewing(-1, std::nullopt), "2024.03.18"},
        {"a discarded copy", renewing(2, QStringLiteral("Selejtezve")),
         "A dokumentum nem kölcsönözhető!"},
        {"to the end of the school year", renewing(1, QStringLiteral("Tanév végéig")),
         "2024.06.14"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.got, QString::fromUtf8(c.expected)) << c.what;

    EXPECT_FALSE(mayBorrow(kRegisteredMember));
    EXPECT_TRUE(mayBorrow(QStringLiteral("Felnőtt")));
    // A status of "0" blocks lending, while a null status does not.
    EXPECT_FALSE(allowsLoans(QStringLiteral("0")));
    EXPECT_TRUE(allowsLoans(QString()));
}

} // namespace
