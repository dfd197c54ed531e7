// The stock audit: scanning rules, the audit year written into scanned and lent copies, the
// stock and missing lists, the discard list made from the missing list, a new audit, and the
// printout read back from PDF.
#include "pdf_text.h"
#include "stock_audit.h"
#include "stock_fixture.h"
#include "stock_messages.h"
#include "test_database.h"

#include <QDir>

using namespace kodrix;

namespace {

using Outcome = AuditScan::Outcome;

// Fixture for the audit service. The library code is SAJAT and there are three records: Toldi with
// shelf mark A 12 and price 1500, Ópium with notation 894, and a film. Nine copies cover each
// rule: a copy recorded later, one with register 1999/21 and no recording date, a discarded one, a
// foreign-owned one, an AV copy that shares number 100, two copies sharing the barcode DUP, and
// one with inventory number 0.
class StockAuditTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        test::LibraryBuilder lib(db);
        lib.settings({{"kvtkod", "SAJAT"}, {"kvtnev", "Falusi Könyvtár"}})
            .book(test::toldi({{"raktj", "A 12"}, {"ar", 1500}}))
            .book(test::opium({{"szakj", "894"}}))
            .book(test::film());
        const QDate old(2020, 1, 1);
        struct Copy {
            int key, record, lszam;
            const char *barcode, *place, *owner, *status, *gynyt;
            QDate recorded;
        };
        const Copy copies[] = {
            {1, 1, 100, "B100", "Gyerek", "SAJAT", "", "", old},
            {2, 1, 101, "B101", "Felnőtt", "SAJAT", "", "", QDate(2024, 2, 1)},
            {3, 2, 200, "B200", "Felnőtt", "SAJAT", "", "1999/21", QDate()},
            {4, 2, 201, "B201", "Felnőtt", "SAJAT", "Selejtezve", "", old},
            {5, 2, 202, "B202", "Felnőtt", "MASIK", "", "", old},
            {6, 3, 100, "V100", "Felnőtt", "SAJAT", "", "", old},
            {7, 1, 102, "DUP", "Gyerek", "SAJAT", "3 hét", "", old},
            {8, 2, 203, "DUP", "Felnőtt", "SAJAT", "", "", old},
            {9, 2, 0, "B000", "Felnőtt", "SAJAT", "", "", old},
        };
        for (const Copy &c : copies) {
            QVariantMap more = {{"tulaj", c.owner}};
            // An empty C string means the copy has no register number, so no "gynyt" value is
            // stored for it.
            if (*c.gynyt) more.insert("gynyt", c.gynyt);
            if (c.recorded.isValid()) more.insert("rdatum", c.recorded);
            if (c.key == 7) more.insert("kat", "Ifjúsági");
            if (c.key == 3) more.insert("lbetu", "K");
            lib.copy({.key = c.key,
                      .book = c.record,
                      .barcode = QString::fromUtf8(c.barcode),
                      .number = c.lszam,
                      .status = *c.status ? QString::fromUtf8(c.status) : QString(),
                      .location = QString::fromUtf8(c.place),
                      .more = more});
        }
    }

    // Reads a copy's audit year as text. A copy never audited yields an empty string.
    QString audited(int copy) {
        return db
            .scalar(QStringLiteral("select alldatum from kpld where sorszam=:s"), {{"s", copy}})
            .toString();
    }
    void setAudited(int copy, const QString &year) {
        db.exec(QStringLiteral("update kpld set alldatum=:y where sorszam=:s"),
                {{"y", year}, {"s", copy}});
    }
    void lend(int id, const QString &barcode) {
        test::LibraryBuilder(db).loan({.id = id, .barcode = barcode});
    }
    // Keys are collected in list order, so each comparison checks the sort order as well as the
    // membership.
    static std::vector<qint64> copyKeys(const AuditList &list) {
        std::vector<qint64> keys;
        for (const AuditRow &r : list.rows)
            keys.push_back(r.copyKey);
        return keys;
    }
    // Builds the default query: the own library SAJAT, audit year 2024 and an optional closing
    // date.
    StockAudit::ListQuery query(const QString &closing = QString()) const {
        StockAudit::ListQuery q;
        q.owner = QStringLiteral("SAJAT");
        q.year = QStringLiteral("2024");
        q.closingDate = closing;
        return q;
    }

    // The clock fixes the date stamped on scans, which the test checks as 2024-03-15.
    StockAudit audit{db, dialogs, clock};
};

TEST_F(StockAuditTest, ScansStoreEachBarcodeOnceAndMarkWhatNeedsALook) {
    lend(1, QStringLiteral("B101"));
    // Traced in order: empty input stores nothing. " B100 " is trimmed and found already scanned,
    // so it is not stored. An unknown code is stored but flagged. Lent and discarded copies are
    // stored with a note. DUP matches two copies and is flagged. 31 characters is too long and is
    // not stored.
    const struct {
        QString typed;
        Outcome outcome;
        int copies;
        bool attention;
        QString mark;
    } cases[] = {
        {"", Outcome::Empty, 0, false, ""},
        {"B100", Outcome::Stored, 1, false, "Mentve: B100"},
        {" B100 ", Outcome::Duplicate, 0, true, "Már beolvasott vonalkód: B100"},
        {"NINCS", Outcome::Stored, 0, true,
         "Ismeretlen vonalkód, nincs ilyen példány: NINCS (mentve)"},
        {"B101", Outcome::Stored, 1, false,
         "Mentve: B101 – kölcsönzöttként nyilvántartott példány"},
        {"B201", Outcome::Stored, 1, false, "Mentve: B201 – selejtezett példány"},
        {"DUP", Outcome::Stored, 2, true, "Több példánynak is ez a vonalkódja: DUP (mentve)"},
        {QString(31, QLatin1Char('9')), Outcome::TooLong, 0, true,
         "Túl hosszú vonalkód, nincs mentve: " + QString(31, QLatin1Char('9'))},
    };
    for (const auto &c : cases) {
        const AuditScan s = audit.scan(c.typed, QStringLiteral("mm"));
        EXPECT_EQ(s.outcome, c.outcome) << c.typed.toStdString();
        EXPECT_EQ(s.copies, c.copies) << c.typed.toStdString();
        EXPECT_EQ(s.needsAttention(), c.attention) << c.typed.toStdString();
        EXPECT_EQ(s.mark(), c.mark);
    }
    // Five rows are stored, in scan order with consecutive ids 1 to 5. Each carries the librarian
    // and the clock's date.
    const db::Rows rows = db.select(QStringLiteral("select * from alell order by id"));
    QStringList stored;
    for (const db::Row &r : rows) {
        stored.append(r.text("vonalkod"));
        EXPECT_EQ(r.text("kvtaros"), QStringLiteral("mm"));
        EXPECT_EQ(r.date("datum"), QDate(2024, 3, 15));
    }
    EXPECT_EQ(stored, QStringList({"B100", "NINCS", "B101", "B201", "DUP"}));
    EXPECT_EQ(rows.back().toLongLong("id"), 5);
    EXPECT_EQ(audit.scannedBy(QStringLiteral("mm")), 5);
    EXPECT_EQ(audit.scannedBy(QStringLiteral("kk")), 0);
    // NINCS is the only stored code that matches no copy.
    EXPECT_EQ(audit.unknownScannedBy(QStringLiteral("mm")), 1); // NINCS
    EXPECT_TRUE(dialogs.texts().isEmpty());

    // Each scan is committed at once: another connection sees it while this one stays open.
    db::Database other(QStringLiteral("other"));
    // The second connection opens the same database with its own name, so its counts only include
    // committed rows.
    other.open(db.connectionSpec());
    EXPECT_EQ(other.scalar(QStringLiteral("select count(*) from alell")).toInt(), 5);
    audit.scan(QStringLiteral("B200"), QStringLiteral("kk"));
    EXPECT_EQ(other.scalar(QStringLiteral("select count(*) from alell")).toInt(), 6);
    other.close();
}

TEST_F(StockAuditTest, WritesTheYearIntoScannedCopiesAndListsTheBarcodesItCannotUse) {
    for (const char *code : {"B100", "NINCS", "B200", "DUP"})
        audit.scan(QString::fromUtf8(code), QStringLiteral("mm"));
    std::vector<std::pair<int, int>> steps;
    // Four barcodes are scanned, but only copies 1 (B100) and 3 (B200) get the year. The unknown
    // code and the ambiguous DUP are reported instead, and DUP's copies 7 and 8 stay unmarked.
    const auto r = audit.recordScanned(QStringLiteral("2024"), [&](int done, int total) {
        steps.push_back({done, total});
    });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->written, 2);
    EXPECT_EQ(r->problems, QStringList({"NINCS: nincs ilyen vonalkódú példány",
                                        "DUP: 2 példánynak is ez a vonalkódja"}));
    // Progress goes from (0, 4) to (4, 4), one step per scanned barcode.
    EXPECT_EQ(steps.front(), std::make_pair(0, 4));
    EXPECT_EQ(steps.back(), std::make_pair(4, 4));
    EXPECT_EQ(audited(1), QStringLiteral("2024"));
    EXPECT_EQ(audited(3), QStringLiteral("2024"));
    for (int untouched : {2, 7, 8})
        EXPECT_EQ(audited(untouched), QString()) << untouched;
    // The audit year is also written into the library's settings row.
    EXPECT_EQ(db.scalar(QStringLiteral("select alell from konyvtar where id=1")).toString(),
              QStringLiteral("2024"));
    EXPECT_EQ(dialogs.texts(), QStringList{"Kész!"});

    dialogs.clear();
    // An empty, two-digit, non-numeric or five-digit year is refused with one message per call.
    for (const char *bad : {"", "24", "2o24", "20245"})
        EXPECT_FALSE(audit.recordScanned(QString::fromUtf8(bad))) << bad;
    EXPECT_EQ(dialogs.texts(), QStringList(4, msg::kNeedsAuditYear));
}

TEST_F(StockAuditTest, MarksLentCopiesExceptDiscardedOnesAndThoseOfARegisterEndingIn21) {
    // Traced: copy 2 (B101) gets the year. Copy 3 is skipped because its register ends in /21, and
    // copy 4 because it is discarded. ELVESZETT matches no copy and is reported. Copy 1 already
    // holds 2024 and is not counted, so one copy is written.
    lend(1, QStringLiteral("B101"));
    lend(2, QStringLiteral("B200")); // gynyt 1999/21
    lend(3, QStringLiteral("B201")); // discarded
    lend(4, QStringLiteral("ELVESZETT"));
    setAudited(1, QStringLiteral("2024"));
    lend(5, QStringLiteral("B100")); // already marked
    const auto r = audit.recordLent(QStringLiteral("2024"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->written, 1);
    EXPECT_EQ(audited(2), QStringLiteral("2024"));
    EXPECT_EQ(audited(3), QString());
    EXPECT_EQ(audited(4), QString());
    EXPECT_EQ(r->problems, QStringList{"ELVESZETT: kölcsönzött, de nincs ilyen vonalkódú példány"});
    EXPECT_EQ(dialogs.texts(), QStringList{"Kész!"});
    // A second run finds nothing left to mark.
    EXPECT_EQ(audit.recordLent(QStringLiteral("2024"))->written, 0);
    dialogs.clear();
    EXPECT_FALSE(audit.recordLent(QString()));
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kNeedsAuditYear});
}

TEST_F(StockAuditTest, StockListHoldsTheCopiesSeenInTheYearAtTheLocation) {
    setAudited(3, QStringLiteral("2024"));
    setAudited(1, QStringLiteral("2024"));
    setAudited(2, QStringLiteral("2023"));
    setAudited(4, QStringLiteral("2024")); // discarded
    setAudited(6, QStringLiteral("2024")); // AV
    // Of the copies audited in 2024, the discarded copy 4 and the AV copy 6 are left out, leaving
    // copies 1 and 3. The 1500 sum is copy 1's Toldi price.
    auto whole = audit.stockList(query());
    ASSERT_TRUE(whole);
    EXPECT_EQ(copyKeys(*whole), (std::vector<qint64>{1, 3}));
    EXPECT_EQ(whole->countText(), QStringLiteral("2 db"));
    EXPECT_EQ(whole->sumText(), QStringLiteral("Összeg: 1500,-Ft"));
    EXPECT_EQ(whole->title, QStringLiteral("Állománylista 2024"));

    // Each criterion narrows on its own. Gyerek keeps only copy 1, the AV type keeps only copy 6,
    // and year 2023 keeps only copy 2.
    auto q = query();
    q.location = QStringLiteral("Gyerek");
    EXPECT_EQ(copyKeys(*audit.stockList(q)), (std::vector<qint64>{1}));
    q.location = QString();
    q.documentType = QStringLiteral("AV");
    EXPECT_EQ(copyKeys(*audit.stockList(q)), (std::vector<qint64>{6}));
    q.year = QStringLiteral("2023");
    q.documentType = QStringLiteral("Könyv");
    EXPECT_EQ(copyKeys(*audit.stockList(q)), (std::vector<qint64>{2}));
}

TEST_F(StockAuditTest, MissingListLeavesOutSeenDiscardedForeignAndLaterCopies) {
    setAudited(1, QStringLiteral("2024"));
    setAudited(3, QStringLiteral("2023"));
    // Without a closing date every unseen copy of the library is missing: by location, prefix,
    // notation and shelf mark (an empty shelf mark first).
    auto all = audit.missingList(query());
    ASSERT_TRUE(all);
    // Traced against the order above: copies 8, 2 and 3 are at Felnőtt and come before copy 7 at
    // Gyerek. Copy 3 has prefix K, so it follows the unprefixed copies. Copy 8, with no shelf
    // mark, precedes copy 2's A 12. The 3000 sum matches the two Toldi copies, 2 and 7, at 1500
    // each.
    EXPECT_EQ(copyKeys(*all), (std::vector<qint64>{8, 2, 3, 7}));
    EXPECT_EQ(all->title, QStringLiteral("Hiánylista 2024"));
    EXPECT_EQ(all->countText(), QStringLiteral("4 db"));
    EXPECT_EQ(all->sumText(), QStringLiteral("Összeg: 3000,-Ft"));
    // A copy recorded on or after the closing date is left out.
    EXPECT_EQ(copyKeys(*audit.missingList(query(QStringLiteral("2024.02.01")))),
              (std::vector<qint64>{8, 3, 7}));
    // Copy 2 was recorded on 2024-02-01, so it drops out at that closing date and returns a day
    // later. Copy 3 has no recording date and stays in both lists.
    EXPECT_EQ(copyKeys(*audit.missingList(query(QStringLiteral("2024.02.02")))),
              (std::vector<qint64>{8, 2, 3, 7}));

    const struct {
        QString owner, year, closing, message;
    } refused[] = {{"", "2024", "", msg::kNeedsOwner},
                   {"SAJAT", "", "", msg::kNeedsAuditYear},
                   {"SAJAT", "2024", "2024.13.45", msg::kBadClosingDate}};
    for (const auto &r : refused) {
        dialogs.clear();
        auto q = query(r.closing);
        q.owner = r.owner;
        q.year = r.year;
        EXPECT_FALSE(audit.missingList(q));
        EXPECT_EQ(dialogs.texts(), QStringList{r.message});
    }
}

TEST_F(StockAuditTest, MissingListBecomesADiscardListThatARepeatReplaces) {
    setAudited(3, QStringLiteral("2024"));
    // With copy 3 seen and copy 2 recorded after the closing date, copies 8, 1 and 7 are missing,
    // with Felnőtt ahead of Gyerek.
    const AuditList missing = *audit.missingList(query(QStringLiteral("2024.01.01")));
    ASSERT_EQ(copyKeys(missing), (std::vector<qint64>{8, 1, 7}));
    // An item of another list takes id 40, so the new items get ids 41 to 43. That item must also
    // survive each rebuild.
    test::LibraryBuilder(db).row(
        QStringLiteral("selejtj"),
        {{"id", 40}, {"jegyzek", "2024/01"}, {"sorszam", "1"}, {"doktipus", "Könyv"}});

    ASSERT_TRUE(audit.makeDiscardList(missing, QStringLiteral("2024/ZELK"), "Könyv"));
    EXPECT_EQ(dialogs.texts(), QStringList{"A selejtjegyzék elkészült!"});
    const auto items = [&] {
        return db.select(
            QStringLiteral("select * from selejtj where jegyzek='2024/ZELK' order by id"));
    };
    db::Rows rows = items();
    ASSERT_EQ(rows.size(), 3u);
    const struct {
        qint64 id;
        const char *sorszam;
        qint64 lszam, kpld;
        const char *szerzo, *cim;
        double ar;
        // Every item is one piece with reason "Áll. ell. hiány", currency HUF and the given
        // document type. Location, price and titles come from the copy and its record, and copy
        // 7's Ifjúsági category appears as "i".
        const char *lhely, *kat;
    } expected[] = {{41, "1", 203, 8, "Csáth Géza", "Ópium", 100, "Felnőtt", ""},
                    {42, "2", 100, 1, "Arany János", "Toldi", 1500, "Gyerek", ""},
                    {43, "3", 102, 7, "Arany János", "Toldi", 1500, "Gyerek", "i"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        const db::Row &r = rows[i];
        const auto &e = expected[i];
        EXPECT_EQ(r.toLongLong("id"), e.id);
        EXPECT_EQ(r.text("sorszam"), QString::fromUtf8(e.sorszam));
        EXPECT_EQ(r.toLongLong("lszam"), e.lszam);
        EXPECT_EQ(r.toLongLong("kpld"), e.kpld);
        EXPECT_EQ(r.text("szerzo"), QString::fromUtf8(e.szerzo));
        EXPECT_EQ(r.text("cim"), QString::fromUtf8(e.cim));
        EXPECT_DOUBLE_EQ(r.toDouble("ar"), e.ar);
        EXPECT_EQ(r.text("pnem"), QStringLiteral("HUF"));
        EXPECT_EQ(r.toInt("db"), 1);
        EXPECT_EQ(r.text("torles"), QStringLiteral("Áll. ell. hiány"));
        EXPECT_EQ(r.text("doktipus"), QStringLiteral("Könyv"));
        EXPECT_EQ(r.text("lhely"), QString::fromUtf8(e.lhely));
        EXPECT_EQ(r.text("kat"), QString::fromUtf8(e.kat));
        EXPECT_TRUE(r.isNull("lszam2"));
        EXPECT_TRUE(r.isNull("lezart"));
    }
    EXPECT_EQ(rows[2].text("szakj"), QStringLiteral("894"));
    EXPECT_EQ(rows[2].text("raktj"), QStringLiteral("A 12"));

    // A repeat replaces the items of the first run.
    ASSERT_TRUE(audit.makeDiscardList(missing, QStringLiteral("2024/ZELK"), "Könyv"));
    rows = items();
    ASSERT_EQ(rows.size(), 3u);
    // The repeat numbers its items from 1 again and leaves list 2024/01 alone.
    EXPECT_EQ(rows.front().text("sorszam"), QStringLiteral("1"));
    EXPECT_EQ(db.scalar("select count(*) from selejtj where jegyzek='2024/01'").toInt(), 1);

    // Items typed by hand are replaced only when the librarian agrees.
    db.exec(QStringLiteral("update selejtj set torles='Elavulás' where id=44"));
    dialogs.clear();
    dialogs.answers = {Dialogs::Answer::No};
    // Refusing the question leaves the hand-changed item in place.
    EXPECT_FALSE(audit.makeDiscardList(missing, QStringLiteral("2024/ZELK"), "Könyv"));
    EXPECT_EQ(dialogs.texts("ask").size(), 1);
    EXPECT_EQ(db.scalar("select count(*) from selejtj where torles='Elavulás'").toInt(), 1);
}

TEST_F(StockAuditTest, AnEmptyMissingListOffersToEmptyTheEarlierRunsList) {
    const AuditList missing = *audit.missingList(query(QStringLiteral("2024.01.01")));
    ASSERT_TRUE(audit.makeDiscardList(missing, QStringLiteral("2024/ZELK"), "Könyv"));
    const auto count = [&] {
        return db.scalar("select count(*) from selejtj where jegyzek='2024/ZELK'").toInt();
    };
    // With no copy seen, the missing list at 2024.01.01 holds copies 1, 3, 7 and 8, since copy 2
    // is later. That makes four items.
    ASSERT_EQ(count(), 4);
    // Every copy found since: the missing list is empty.
    for (int copy : {1, 3, 7, 8})
        setAudited(copy, QStringLiteral("2024"));
    const AuditList none = *audit.missingList(query(QStringLiteral("2024.01.01")));
    ASSERT_TRUE(none.rows.empty());

    // The question names the list and its current item count, 4.
    const QString question = msg::kMissingListEmptyQuestion.arg("2024/ZELK").arg(4);
    dialogs.clear();
    dialogs.answers = {Dialogs::Answer::No};
    EXPECT_FALSE(audit.makeDiscardList(none, QStringLiteral("2024/ZELK"), "Könyv"));
    EXPECT_EQ(dialogs.texts("ask"), QStringList{question});
    EXPECT_EQ(count(), 4);

    dialogs.clear();
    dialogs.answers = {Dialogs::Answer::Yes};
    // Agreeing deletes the four items and reports it after the question.
    EXPECT_TRUE(audit.makeDiscardList(none, QStringLiteral("2024/ZELK"), "Könyv"));
    EXPECT_EQ(dialogs.texts(),
              (QStringList{question, "A(z) 2024/ZELK selejtjegyzék tételei törölve."}));
    EXPECT_EQ(count(), 0);

    // With nothing on the list the empty missing list is only said.
    dialogs.clear();
    EXPECT_FALSE(audit.makeDiscardList(none, QStringLiteral("2024/ZELK"), "Könyv"));
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kMissingListEmpty});
}

// Two stored lists set up the refusals. ZART is closed, and KESZ holds copy 4, which is already
// discarded.
TEST_F(StockAuditTest, DiscardListIsRefusedOverAClosedOrDiscardedListAndOutsideTheMissingList) {
    const AuditList missing = *audit.missingList(query());
    const AuditList stock = *audit.stockList(query());
    test::LibraryBuilder(db).row(
        QStringLiteral("selejtj"),
        {{"id", 1}, {"jegyzek", "ZART"}, {"sorszam", "1"}, {"lezart", "i"}});
    test::LibraryBuilder(db).row(QStringLiteral("selejtj"),
                                 {{"id", 2},
                                  {"jegyzek", "KESZ"},
                                  {"sorszam", "1"},
                                  {"doktipus", "Könyv"},
                                  {"kpld", 4}}); // copy 4 was discarded by this list
    const struct {
        const AuditList *list;
        QString number, message;
    } refused[] = {
        {&missing, "  ", msg::kNeedsDiscardListNumber},
        {&stock, "2024/ZELK", msg::kNeedsMissingList},
        {&missing, "ZART", "A(z) ZART selejtjegyzék le van zárva, nem készíthető el újra."},
        {&missing, "KESZ",
         "A(z) KESZ selejtjegyzék példányait már selejtezték, a jegyzék nem készíthető el "
         "újra."},
    };
    for (const auto &r : refused) {
        dialogs.clear();
        EXPECT_FALSE(audit.makeDiscardList(*r.list, r.number, "Könyv"));
        EXPECT_EQ(dialogs.texts(), QStringList{r.message});
    }
    // Only the two prepared rows remain, so none of the refusals wrote anything.
    EXPECT_EQ(db.scalar("select count(*) from selejtj").toInt(), 2);
}

TEST_F(StockAuditTest, NewAuditEmptiesTheScansOnlyWhenConfirmed) {
    audit.scan(QStringLiteral("B100"), QStringLiteral("mm"));
    audit.scan(QStringLiteral("B200"), QStringLiteral("mm"));
    // Only one answer is queued. The first call is declined and keeps both scans; the second call
    // proceeds and empties them, as its true result shows.
    dialogs.answers = {Dialogs::Answer::No};
    EXPECT_FALSE(audit.startNewAudit());
    EXPECT_EQ(audit.scannedCount(), 2);
    EXPECT_TRUE(audit.startNewAudit());
    EXPECT_EQ(audit.scannedCount(), 0);
    // The question names how many scanned barcodes will be deleted, here 2, and it is asked on
    // both calls.
    const QString question = QStringLiteral(
        "Új állományellenőrzés kezdődik: az eddig beolvasott 2 vonalkód törlődik.\nBiztosan "
        "törölni kívánja?");
    EXPECT_EQ(dialogs.texts("confirmDelete"), QStringList({question, question}));
    // The barcodes of the last audit count as new again.
    EXPECT_EQ(audit.scan(QStringLiteral("B100"), QStringLiteral("mm")).outcome, Outcome::Stored);
}

TEST_F(StockAuditTest, PrintedMissingListReadsBackFromPdf) {
    // No copy is audited, so the missing list holds copies 1, 2, 3, 7 and 8. That gives "5 db",
    // with the three Toldi copies making up the 4500 sum.
    const AuditList missing = *audit.missingList(query());
    const QString path = QDir(test::scratchDir()).filePath(QStringLiteral("hianylista.pdf"));
    QString error;
    ASSERT_TRUE(report::writePdf(audit.printout(missing, "Falusi Könyvtár"), path, &error))
        << error.toStdString();
    const test::PdfText pdf = test::readPdf(path);
    ASSERT_EQ(pdf.pageCount, 1);
    // The missing-list printout is portrait, unlike the landscape printouts of the windows.
    EXPECT_FALSE(pdf.landscape());
    const QString text = pdf.all();
    for (const char *expected :
         {"Hiánylista 2024", "Falusi Könyvtár", "Lelőhely: Egész könyvtár",
          "Dokumentum típus: Könyv", "1. oldal", "Összesen:", "4500,-Ft", "5 db"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral(
        "Lelőhely\\s+Leltári szám\\s+Szakj\\s+Raktj\\s+Szerző\\s+Főcím\\s+Ár\\s+Sorszám"))));
    // One line per copy: location, inventory number, notation, shelf mark, author, title,
    // price and the record's number in the columns of the caption line.
    const QRegularExpression line(
        QStringLiteral("Gyerek\\s+102\\s+894\\s+A 12\\s+Arany János\\s+Toldi\\s+1500,-Ft\\s+1"));
    EXPECT_TRUE(line.match(text).hasMatch()) << text.toStdString();
    // Copy 3's prefix is printed in front of its inventory number.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("K 200\\s+894"))));
}

} // namespace
