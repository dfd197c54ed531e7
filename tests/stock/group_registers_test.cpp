// The group registers: imports with their counting rules, summaries, closings and the printed
// balance, on a fresh database.
#include "group_registers.h"
#include "pdf_text.h"
#include "stock_balance.h"
#include "stock_fixture.h"
#include "stock_messages.h"
#include "test_database.h"

#include <QDir>

using namespace kodrix;

namespace {

// Fixture over a fresh test database: each test seeds catalogue records, copies and discard items
// through the helpers below, runs a register or the stock balance, and reads the stored rows back
// with plain SQL.
class GroupRegistersTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The "pnem" setting is stored before any register is built, so every test below runs with
        // it in place.
        test::LibraryBuilder(db).settings({{"pnem", "Ft"}});
    }

    // A record with one copy per entry of `copies`.
    void addBatch(int record, const QVariantMap &fields, const QList<QVariantMap> &copies) {
        // Copies take their keys from nextCopy_, so copies of different batches never share a key;
        // each copy is added right after its record through the same builder.
        test::LibraryBuilder lib(db);
        lib.book({.id = record, .more = fields});
        for (const QVariantMap &c : copies)
            lib.copy({.key = nextCopy_++, .more = c});
    }
    // Seeds one row of the "selejtj" table; the id comes from nextItem_ and the list name goes
    // under "jegyzek", overwriting any such keys the caller put in `fields`.
    void addItem(const QString &list, const QVariantMap &fields) {
        QVariantMap f = fields;
        f.insert(QStringLiteral("id"), nextItem_++);
        f.insert(QStringLiteral("jegyzek"), list);
        test::LibraryBuilder(db).row(QStringLiteral("selejtj"), f);
    }
    // The table and column are spliced into the SQL, while the number is bound as a parameter; a
    // count other than one fails the test, and with no row an empty Row is returned so that the
    // caller's checks fail instead of crashing.
    db::Row only(const QString &table, const QString &numberColumn, const QString &number) {
        const db::Rows rows =
            db.select(QStringLiteral("select * from %1 where %2=:n").arg(table, numberColumn),
                      {{QStringLiteral("n"), number}});
        EXPECT_EQ(rows.size(), 1u) << number.toStdString();
        return rows.empty() ? db::Row() : rows.front();
    }
    // The first column of the first result row, as an int; only counting queries use it here.
    int count(const QString &sql, const db::Params &params = {}) {
        return db.scalar(sql, params).toInt();
    }
    // Every balance row of a year with one label, by type.
    std::map<QString, BalanceFigures> stored(int year, const QString &megn) {
        // Rows are keyed by doktipus, so a second row with the same type and label would overwrite
        // the first; the grand total row is read back under an empty key.
        std::map<QString, BalanceFigures> out;
        for (const db::Row &r :
             db.select(QStringLiteral("select * from csoplkvossz where ev=:ev and megn=:megn"),
                       {{QStringLiteral("ev"), year}, {QStringLiteral("megn"), megn}})) {
            // The figures go in the order db, szak, szepir, ifj, nemz, helyism, ar, which is how
            // the expected BalanceFigures below are written; ar becomes whole cents, so 123456.78
            // compares as 12345678.
            BalanceFigures f{r.toLongLong("db"),        r.toLongLong("szak"),
                             r.toLongLong("szepir"),    r.toLongLong("ifj"),
                             r.toLongLong("nemz"),      r.toLongLong("helyism"),
                             amountCents(r.value("ar"))};
            out[r.text("doktipus")] = f;
        }
        return out;
    }

    // Both counters start at 1 and only grow, so the keys stay distinct for the whole of one test.
    int nextCopy_ = 1;
    int nextItem_ = 1;
};

// The texts of a register row's columns, as the statutory line reads them.
QString lineOf(const db::Row &row, const QStringList &columns) {
    // Each column becomes text: ar as cents text (0.1 plus 0.2 gives "0,3"), kelet as a date such
    // as "2024.02.10", and the rest as stored; an empty value leaves an empty field between two
    // bars.
    QStringList out;
    for (const QString &c : columns)
        out.append(c == QLatin1String("ar")      ? db::centsText(amountCents(row.value(c)))
                   : c == QLatin1String("kelet") ? db::dateText(row.date(c))
                                                 : row.text(c));
    return out.join(QLatin1Char('|'));
}

TEST_F(GroupRegistersTest, AccessionImportCountsEachBatchByItsRules) {
    // Two copies share inventory number 10 (valued once), the third is a gift.
    addBatch(1, {{"szakj", "894"}, {"ar", 1000}},
             {{{"gynyt", "2024/1"}, {"lszam", 10}, {"beszmod", "Vétel"}, {"kat", "Ifjúsági"}},
              {{"gynyt", "2024/1"}, {"lszam", 10}, {"beszmod", "Vétel"}}});
    addBatch(2, {{"ar", 500}},
             {{{"gynyt", "2024/1"},
               {"lszam", 11},
               {"beszmod", "Ajándék"},
               {"kat", "Helyismeret"},
               {"rdatum", QDate(2024, 2, 10)}}});
    // No purchase or gift mode: everything is "egyéb"; cents add up exactly; the first copy
    // has no number; no entry date gives today.
    addBatch(3, {{"doktipus", "AV"}, {"ar", 0.1}},
             {{{"gynyt", "2024/2"}, {"beszmod", "Törzsanyag"}, {"kat", "Nemzetiségi"}}});
    addBatch(4, {{"doktipus", "AV"}, {"ar", 0.2}, {"szakj", "3"}},
             {{{"gynyt", "2024/2"}, {"lszam", 21}, {"rdatum", QDate(1999, 5, 1)}}});
    // A free copy and a last copy without a number.
    addBatch(5, {{"ar", 0}}, {{{"gynyt", "2024/3"}, {"lszam", 30}, {"beszmod", "Ajándék"}}});
    addBatch(6, {{"ar", -5}}, {{{"gynyt", "2024/3"}, {"beszmod", "Vétel"}}});

    // Worked 2024/1 line: three copies, two bought (batch 1) and one gift; szak 2 because only
    // batch 1 has szakj, so szepir 1; ifj 1 and helyism 1 come from the two kat values; the shared
    // number 10 is valued once at 1000, plus 500, giving 1500; tetelsz spans inventory numbers 10
    // to 11.
    AccessionRegister reg(db, dialogs, clock);
    const QStringList columns = {"ev",  "nev",   "sorszam", "kelet", "beszmod", "doktipus",
                                 "db",  "vetel", "ajandek", "egyeb", "szak",    "szepir",
                                 "ifj", "nemz",  "helyism", "ar",    "pnem",    "tetelsz"};
    // In 2024/2 both copies fall under "egyéb" and the value is 0,1 plus 0,2; the missing first
    // number leaves " - 21". In 2024/3 copies priced 0 and -5 give a value of 0, and the
    // unnumbered last copy leaves "30 - ". Successive imports in quarter 1 take sorszam 1, 2 and
    // 3.
    const struct {
        const char *gynyt;
        int copies;
        const char *line;
    } cases[] = {
        {"2024/1", 3, "2024|1|1|2024.02.10|Ajándék|Könyv|3|2|1|0|2|1|1|0|1|1500|HUF|10 - 11"},
        {"2024/2", 2, "2024|1|2|2024.03.15||AV|2|0|0|2|1|1|0|1|0|0,3|HUF| - 21"},
        {"2024/3", 2, "2024|1|3|2024.03.15|Vétel|Könyv|2|1|1|0|0|2|0|0|0|0|HUF|30 - "},
    };
    // import returns how many copies it read, and each list must leave exactly one register row.
    for (const auto &c : cases) {
        EXPECT_EQ(reg.import({2024, 1}, QString::fromUtf8(c.gynyt)), c.copies);
        EXPECT_EQ(lineOf(only("csoplkvgy", "jegyzek", c.gynyt), columns).toStdString(), c.line);
    }
    // Valid imports show no dialog at all.
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // Nothing is read without a quarter, an empty number reads nothing, an unknown one says so.
    EXPECT_EQ(reg.import({2024, 0}, QStringLiteral("2024/1")), std::nullopt);
    EXPECT_EQ(reg.import({2024, 2}, QStringLiteral("  ")), std::nullopt);
    // An unknown number returns 0 rather than nullopt, while the blank number fails silently: the
    // three calls show only two messages.
    EXPECT_EQ(reg.import({2024, 2}, QStringLiteral("1999/9")), 0);
    EXPECT_EQ(dialogs.texts(), QStringList({"Adja meg a negyedévet!", "Nincs ilyen jegyzék!"}));
    // The three refused imports added no register rows.
    EXPECT_EQ(count(QStringLiteral("select count(*) from csoplkvgy")), 3);
}

// Both lists are imported into quarter 2; each item's list name decides which register row it is
// counted in.
TEST_F(GroupRegistersTest, WithdrawalImportCountsPiecesReasonsAndCategories) {
    addItem("S/1", {{"db", 2},
                    {"torles", "Elhasználódás"},
                    {"szakj", "5"},
                    {"kat", "i"},
                    {"ar", 100.1},
                    {"pnem", "Ft"},
                    {"doktipus", "Könyv"}});
    // No pieces: one piece in the register, nothing under its reason or categories.
    addItem("S/1", {{"db", 0}, {"torles", "Elavulás"}, {"kat", "h"}, {"ar", 0.2}});
    addItem("S/1", {{"db", 1}, {"torles", "Áll. ell. hiány"}, {"kat", "n"}, {"doktipus", "AV"}});
    addItem("S/2", {{"db", 3}, {"torles", "Fölös példány"}, {"ar", 10}, {"pnem", "EUR"}});
    addItem("S/2", {{"db", 1}, {"torles", "Vis major"}, {"szakj", "1"}, {"pnem", "EUR"}});
    addItem("S/2", {{"db", 2}, {"torles", "Elveszett"}, {"kat", "h"}, {"pnem", "EUR"}});

    WithdrawalRegister reg(db, dialogs, clock);
    const QStringList columns = {"ev",         "nev",      "sorszam",  "kelet",    "doktipus",
                                 "db",         "elhaszn",  "elavulas", "folospld", "elveszett",
                                 "alellhiany", "vismajor", "szak",     "szepir",   "ifj",
                                 "nemz",       "helyism",  "ar",       "pnem",     "tetelsz"};
    // S/1 reads db 4 (2 + 1 + 1) and tetelsz "1 - 4"; ifj 2 comes from the two pieces of the kat
    // "i" item, and ar 100,3 sums item prices without multiplying by pieces, as S/2's 10 for three
    // pieces also shows. S/2 reads 6 pieces: 3 surplus, 2 lost, 1 vis major; szak 1 from its
    // single item with szakj and szepir 5 from the rest.
    const struct {
        const char *list;
        int items;
        const char *line;
    } cases[] = {
        {"S/1", 3, "2024|2|1|2024.03.15|AV|4|2|0|0|0|1|0|2|1|2|1|0|100,3|,-Ft|1 - 4"},
        {"S/2", 3, "2024|2|2|2024.03.15||6|0|0|3|2|0|1|1|5|0|0|2|10|EUR|1 - 6"},
    };
    for (const auto &c : cases) {
        // The returned number counts items, not pieces: S/1 has three items but four pieces.
        EXPECT_EQ(reg.import({2024, 2}, QString::fromUtf8(c.list)), c.items);
        EXPECT_EQ(lineOf(only("csoplkvt", "tjegyzek", c.list), columns).toStdString(), c.line);
    }
    // An unknown list returns 0 and shows a single message.
    EXPECT_EQ(reg.import({2024, 2}, QStringLiteral("S/9")), 0);
    EXPECT_EQ(dialogs.texts(), QStringList{"Nincs ilyen jegyzék!"});
}

TEST_F(GroupRegistersTest, ImportingANumberAgainAsksFirst) {
    addBatch(1, {{"ar", 10}}, {{{"gynyt", "G1"}, {"lszam", 1}}});
    addItem("S1", {{"db", 1}, {"torles", "Elavulás"}});
    AccessionRegister accessions(db, dialogs, clock);
    WithdrawalRegister withdrawals(db, dialogs, clock);
    // Both registers go through the same steps; std::function lets the two different import calls
    // sit in one array, and the GroupRegister pointer supplies each register's table for counting.
    const struct {
        GroupRegister *reg;
        std::function<std::optional<int>(int)> import;
    } registers[] = {{&accessions,
                      [&](int q) {
                          return accessions.import({2024, q}, QStringLiteral("G1"));
                      }},
                     {&withdrawals, [&](int q) {
                          return withdrawals.import({2024, q}, QStringLiteral("S1"));
                      }}};
    for (const auto &r : registers) {
        const QString rows = QStringLiteral("select count(*) from ") + r.reg->table();
        EXPECT_EQ(r.import(1), 1);
        // Cleared so that only the question raised by the second import is checked; answers queues
        // the reply that the next question receives.
        dialogs.clear();
        dialogs.answers = {Dialogs::Answer::No};
        // Answering No refuses the import with nullopt and adds no row; the question names the
        // year, quarter and sorszam of the earlier import.
        EXPECT_EQ(r.import(2), std::nullopt);
        EXPECT_EQ(dialogs.texts(QStringLiteral("ask")),
                  QStringList{"Ez a jegyzék már szerepel a csoportos leltárkönyvben (2024. év 1. "
                              "negyedév, 1. sorszám).\nÚjra felveszi?"});
        EXPECT_EQ(count(rows), 1);
        dialogs.answers = {Dialogs::Answer::Yes};
        // With Yes the number is read again into quarter 2; sorszam does not restart for the new
        // quarter, so the new row takes 2 after the first row's 1.
        EXPECT_EQ(r.import(2), 1);
        EXPECT_EQ(count(rows), 2);
        EXPECT_EQ(
            db.scalar(QStringLiteral("select max(sorszam) from ") + r.reg->table()).toString(),
            QStringLiteral("2"));
    }
}

// Period::read accepts a year from 2000 to 9999 and a quarter from 0 to 4; anything else,
// including a blank or fractional quarter, gives an empty result and one message naming the faulty
// field.
TEST_F(GroupRegistersTest, PeriodFieldsMustBeNumbersInRange) {
    const struct {
        const char *year, *quarter;
        int y, q;
        const char *message;
    } cases[] = {{"2024", "0", 2024, 0, ""},
                 {"9999", "4", 9999, 4, ""},
                 {"abc", "1", 0, 0, "Az év 2000 és 9999 közötti szám lehet!"},
                 {"1999", "1", 0, 0, "Az év 2000 és 9999 közötti szám lehet!"},
                 {"2024", "", 0, 0, "A negyedév 0 és 4 közötti szám lehet!"},
                 {"2024", "5", 0, 0, "A negyedév 0 és 4 közötti szám lehet!"},
                 {"2024", "1.5", 0, 0, "A negyedév 0 és 4 közötti szám lehet!"}};
    // Each case starts with no shown dialogs, so the message list holds only this call's output.
    for (const auto &c : cases) {
        dialogs.clear();
        const auto p =
            Period::read(dialogs, QString::fromUtf8(c.year), QString::fromUtf8(c.quarter));
        // Cases with a message must be refused; the others must parse silently to the given
        // numbers.
        if (*c.message) {
            EXPECT_FALSE(p) << c.year << " " << c.quarter;
            EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(c.message)});
        } else {
            ASSERT_TRUE(p);
            EXPECT_EQ(p->year, c.y);
            EXPECT_EQ(p->quarter, c.q);
            EXPECT_TRUE(dialogs.shown.isEmpty());
        }
    }
}

// Row 7 is stored under 2023, so it stays out of every 2024 summary.
TEST_F(GroupRegistersTest, SummariesAddPositiveFiguresByTypeAndTotal) {
    const struct {
        int id, nev;
        const char *doktipus;
        int db, vetel, ajandek, egyeb, szak, ifj;
        double ar;
    } rows[] = {{1, 1, "Könyv", 3, 2, 1, 0, 2, 1, 1500},
                {2, 1, "Könyv", 0, 1, 1, 1, 1, 0, 0.1},  // pieces by mode
                {3, 2, "Könyv", 2, 2, 0, 0, -1, 0, 0.2}, // negatives are left out
                {4, 1, "Periodika", 5, 0, 0, 5, 0, 0, -10},
                {5, 1, "E-könyv", 1, 1, 0, 0, 0, 0, 99.99},
                {6, 1, "Könyv analitika", 9, 9, 0, 0, 0, 0, 9}, // no line of its own
                {7, 1, "Könyv", 4, 4, 0, 0, 0, 0, 1}};
    for (const auto &r : rows)
        test::LibraryBuilder(db).row(QStringLiteral("csoplkvgy"), {{"id", r.id},
                                                                   {"ev", r.id == 7 ? 2023 : 2024},
                                                                   {"nev", QString::number(r.nev)},
                                                                   {"doktipus", r.doktipus},
                                                                   {"db", r.db},
                                                                   {"vetel", r.vetel},
                                                                   {"ajandek", r.ajandek},
                                                                   {"egyeb", r.egyeb},
                                                                   {"szak", r.szak},
                                                                   {"ifj", r.ifj},
                                                                   {"ar", r.ar}});
    AccessionRegister reg(db, dialogs, clock);
    // Each summary line becomes its label, then its counts, then its value as cents text, joined
    // by spaces.
    const auto text = [](const Summary &s) {
        QStringList out;
        for (const SummaryLine &l : s) {
            QStringList cells{l.label};
            for (qint64 c : l.counts)
                cells.append(QString::number(c));
            cells.append(db::centsText(l.value));
            out.append(cells.join(QLatin1Char(' ')));
        }
        return out;
    };
    // Vétel Ajándék Egyéb Szakir Szépir Ifj Nemz Helyism Össz-db Ár
    EXPECT_EQ(text(reg.summary({2024, 0})),
              QStringList({"Könyv 5 2 1 3 0 1 0 0 8 1500,3", "AV 0 0 0 0 0 0 0 0 0 0",
                           "Mmédia 0 0 0 0 0 0 0 0 0 0", "Hangzó 0 0 0 0 0 0 0 0 0 0",
                           "Szakdolg. 0 0 0 0 0 0 0 0 0 0", "Periodika 0 0 5 0 0 0 0 0 5 0",
                           "E-könyv 1 0 0 0 0 0 0 0 1 99,99", "Régi kv 0 0 0 0 0 0 0 0 0 0",
                           "Összesen 6 2 6 3 0 1 0 0 14 1600,29"}));
    // Quarter 0 above sums all of 2024: Könyv's Vétel 5 is 2 + 1 + 2, its Szak 3 leaves out row
    // 3's -1, and Össz-db 8 is the sum of the three modes, not of db; Periodika's -10 and the
    // whole "Könyv analitika" row add nothing, so the total value is 1500,3 plus 99,99. Quarter 1
    // alone drops row 3: Vétel 3, Össz-db 6, value 1500,1.
    EXPECT_EQ(text(reg.summary({2024, 1})).first(),
              QStringLiteral("Könyv 3 2 1 3 0 1 0 0 6 1500,1"));

    test::LibraryBuilder(db).row(QStringLiteral("csoplkvt"), {{"id", 1},
                                                              {"ev", 2024},
                                                              {"nev", "3"},
                                                              {"doktipus", "Hangzó"},
                                                              {"db", 4},
                                                              {"elhaszn", 1},
                                                              {"vismajor", 3},
                                                              {"szepir", 4},
                                                              {"helyism", 2},
                                                              {"ar", 12.34}});
    WithdrawalRegister withdrawals(db, dialogs, clock);
    // A withdrawal summary line holds six reason counts, five category counts, the total pieces
    // and the value; Hangzó is the fourth line, in the same type order as the accession summary,
    // and its total 4 is elhaszn 1 plus vismajor 3.
    EXPECT_EQ(text(withdrawals.summary({2024, 3})).at(3),
              QStringLiteral("Hangzó 1 0 0 0 0 3 0 4 0 0 2 4 12,34"));
    // The row belongs to quarter 3, so quarter 1's total line is all zeros.
    EXPECT_EQ(text(withdrawals.summary({2024, 1})).last(),
              QStringLiteral("Összesen 0 0 0 0 0 0 0 0 0 0 0 0 0"));
}

TEST_F(GroupRegistersTest, AWholeYearClosesByQuartersThenYearThenStock) {
    // The stock at the end of the previous year, entered by hand.
    test::LibraryBuilder(db).row(QStringLiteral("csoplkvossz"), {{"id", 1},
                                                                 {"ev", 2023},
                                                                 {"megn", "Állomány összesen"},
                                                                 {"doktipus", "Könyv"},
                                                                 {"db", 1000},
                                                                 {"szak", 400},
                                                                 {"szepir", 600},
                                                                 {"ifj", 100},
                                                                 {"nemz", 5},
                                                                 {"helyism", 7},
                                                                 {"ar", 123456.78},
                                                                 {"pnem", "Ft"}});
    AccessionRegister accessions(db, dialogs, clock);
    WithdrawalRegister withdrawals(db, dialogs, clock);
    StockBalance balance(db, dialogs, clock);
    // Each quarter: a batch of q books (q Ft 0,10 each, one per number) and q-1 periodicals;
    // a discard list of one book.
    int record = 1;
    // Quarter q therefore adds q books worth 10q cents and q-1 periodicals worth 105(q-1) cents,
    // and withdraws one book worth 15 cents.
    for (int q = 1; q <= 4; ++q) {
        const QString gynyt = QStringLiteral("2024/%1").arg(q);
        for (int i = 0; i < q; ++i)
            addBatch(record++, {{"ar", 0.1}, {"szakj", "5"}},
                     {{{"gynyt", gynyt}, {"lszam", 100 * q + i}, {"beszmod", "Vétel"}}});
        for (int i = 0; i < q - 1; ++i)
            addBatch(record++, {{"doktipus", "Periodika"}, {"ar", 1.05}},
                     {{{"gynyt", gynyt + QStringLiteral("P")}, {"lszam", 900 + 10 * q + i}}});
        addItem(
            QStringLiteral("S%1").arg(q),
            {{"db", 1}, {"torles", "Elavulás"}, {"ar", 0.15}, {"doktipus", "Könyv"}, {"kat", "i"}});
        ASSERT_EQ(accessions.import({2024, q}, gynyt), q);
        // Quarter 1 has no periodicals, so their list is imported only from quarter 2 on.
        if (q > 1) ASSERT_EQ(accessions.import({2024, q}, gynyt + QStringLiteral("P")), q - 1);
        ASSERT_EQ(withdrawals.import({2024, q}, QStringLiteral("S%1").arg(q)), 1);

        dialogs.clear();
        // closeQuarter turns the quarter's register rows into balance rows stored under nev q and
        // reports success in one message.
        ASSERT_TRUE(balance.closeQuarter({2024, q}));
        EXPECT_EQ(dialogs.texts(),
                  QStringList{"A negyedévi zárás kész, az adatok mentése megtörtént!"});
        const db::Rows rows = db.select(
            QStringLiteral("select * from csoplkvossz where ev=2024 and nev=:nev order by id"),
            {{QStringLiteral("nev"), QString::number(q)}});
        // 24 rows are eight document types in each of three blocks, Gyarapodás, Törlés, then
        // Összesen; ordering by id gives the write order, so index 6 is the seventh type of the
        // first block and index 16 opens the net block.
        ASSERT_EQ(rows.size(), 24u);
        EXPECT_EQ(rows[0].text("megn") + rows[0].text("doktipus"),
                  QStringLiteral("GyarapodásKönyv"));
        EXPECT_EQ(rows[6].text("doktipus"), QStringLiteral("Periodika"));
        EXPECT_EQ(rows[8].text("megn") + rows[8].text("doktipus"), QStringLiteral("TörlésKönyv"));
        EXPECT_EQ(rows[16].text("megn"), QStringLiteral("Összesen"));
        EXPECT_EQ(rows[23].text("doktipus"), QStringLiteral("Régi könyv"));
        EXPECT_EQ(rows[5].text("pnem"), QStringLiteral("Ft"));
        // Book accessions, withdrawals and net; periodicals.
        EXPECT_EQ(lineOf(rows[0], {"db", "szak", "szepir", "ar"}),
                  QStringLiteral("%1|%1|0|%2").arg(q).arg(db::centsText(10 * q)));
        EXPECT_EQ(lineOf(rows[8], {"db", "szak", "szepir", "ifj", "ar"}),
                  QStringLiteral("1|0|1|1|0,15"));
        // The net row is accessions minus withdrawals, field by field; for q = 1 it reads db 0,
        // szak 1, szepir -1, ifj -1 and a value of 10 − 15 = −5 cents.
        EXPECT_EQ(
            lineOf(rows[16], {"db", "szak", "szepir", "ifj", "ar"}),
            QStringLiteral("%1|%2|-1|-1|%3").arg(q - 1).arg(q).arg(db::centsText(10 * q - 15)));
        EXPECT_EQ(lineOf(rows[6], {"db", "szepir", "ar"}),
                  QStringLiteral("%1|%1|%2").arg(q - 1).arg(db::centsText(105 * (q - 1))));

        // A second closing of the quarter is refused and writes nothing.
        dialogs.clear();
        EXPECT_FALSE(balance.closeQuarter({2024, q}));
        EXPECT_EQ(dialogs.texts(), QStringList{msg::kQuarterClosed});
    }
    // 96 is four quarters of 24 rows each; the refused second closings added none.
    EXPECT_EQ(count(QStringLiteral("select count(*) from csoplkvossz where ev=2024")), 96);

    dialogs.clear();
    // With all four quarters closed, closeYear asks nothing.
    ASSERT_TRUE(balance.closeYear(2024));
    EXPECT_TRUE(dialogs.texts(QStringLiteral("ask")).isEmpty());
    // 27 year rows without a quarter: three labels (accessions, withdrawals, net), each for eight
    // types plus Összesen.
    EXPECT_EQ(
        count(QStringLiteral("select count(*) from csoplkvossz where ev=2024 and nev is null")),
        27);
    const auto in = stored(2024, StockBalance::kYearAccessions);
    const auto out = stored(2024, StockBalance::kYearWithdrawals);
    const auto net = stored(2024, StockBalance::kYearNet);
    // The year sums the quarters: books 1+2+3+4 = 10 pieces at 10 cents each, periodicals 0+1+2+3
    // = 6 at 105 cents, giving 630, and withdrawals 4 books at 15 cents, giving 60.
    EXPECT_EQ(in.at("Könyv"), (BalanceFigures{10, 10, 0, 0, 0, 0, 100}));
    EXPECT_EQ(in.at("Periodika"), (BalanceFigures{6, 0, 6, 0, 0, 0, 630}));
    EXPECT_EQ(in.at("Összesen"), (BalanceFigures{16, 10, 6, 0, 0, 0, 730}));
    EXPECT_EQ(out.at("Könyv"), (BalanceFigures{4, 0, 4, 4, 0, 0, 60}));
    EXPECT_EQ(net.at("Könyv"), (BalanceFigures{6, 10, -4, -4, 0, 0, 40}));
    BalanceFigures sumOfNets;
    // The net Összesen must equal the sum of the nets of all types: 6 books plus 6 periodicals,
    // and 40 plus 630 cents.
    for (const QString &type : GroupRegister::documentTypes())
        sumOfNets += net.at(type);
    EXPECT_EQ(net.at("Összesen"), sumOfNets);
    EXPECT_EQ(net.at("Összesen"), (BalanceFigures{12, 10, 2, -4, 0, 0, 670}));
    dialogs.clear();
    EXPECT_FALSE(balance.closeYear(2024));
    EXPECT_EQ(dialogs.texts(), QStringList{"Az éves zárás már megtörtént!"});

    dialogs.clear();
    // The stock adds the year's net to the hand-entered 2023 row: books 1000 + 6, szak 400 + 10,
    // szepir 600 − 4, ifj 100 − 4, value 12345678 + 40 cents. Types without earlier stock equal
    // their net, and types with no movement are all zero.
    ASSERT_TRUE(balance.summarizeStock(2024));
    EXPECT_TRUE(dialogs.texts(QStringLiteral("ask")).isEmpty());
    const auto stock = stored(2024, StockBalance::kStock);
    ASSERT_EQ(stock.size(), 8u);
    EXPECT_EQ(stock.at("Könyv"), (BalanceFigures{1006, 410, 596, 96, 5, 7, 12345718}));
    EXPECT_EQ(stock.at("Periodika"), (BalanceFigures{6, 0, 6, 0, 0, 0, 630}));
    EXPECT_EQ(stock.at("Hangzó"), BalanceFigures{});
    // The grand total is stored with an empty doktipus: 1012 = 1006 + 6 and 12346348 = 12345718 +
    // 630 cents.
    EXPECT_EQ(stored(2024, StockBalance::kGrandTotal).at(QString()),
              (BalanceFigures{1012, 410, 602, 96, 5, 7, 12346348}));
    dialogs.clear();
    EXPECT_FALSE(balance.summarizeStock(2024));
    EXPECT_EQ(dialogs.texts(), QStringList{"Az összesítés már megtörént!"});
    // 96 quarter rows, 27 year rows and 9 stock rows (eight types plus the grand total).
    EXPECT_EQ(count(QStringLiteral("select count(*) from csoplkvossz where ev=2024")), 96 + 27 + 9);

    // The year's rows in the order written; a quarter's alone.
    balance.listYear(2024);
    // listYear loads all 132 rows of the year into the editor.
    EXPECT_EQ(balance.editor().rowCount(), 132);
    // Quarter 0 lists the whole year: the first row is quarter 1's and the last, index 131, is a
    // row without a quarter.
    balance.list({2024, 0});
    EXPECT_EQ(balance.editor().value(0, "nev").toString(), QStringLiteral("1"));
    EXPECT_TRUE(balance.editor().value(131, "nev").isNull());
    balance.list({2024, 3});
    // A single quarter lists only its own 24 rows.
    EXPECT_EQ(balance.editor().rowCount(), 24);
}

TEST_F(GroupRegistersTest, QuarterClosingOfAnEmptyQuarterWritesZeros) {
    StockBalance balance(db, dialogs, clock);
    // Quarter 0 cannot be closed; it only asks for a quarter.
    EXPECT_FALSE(balance.closeQuarter({2024, 0}));
    EXPECT_EQ(dialogs.texts(), QStringList{"Adja meg a negyedévet!"});
    // A quarter with nothing imported still gets all 24 rows, every figure zero.
    ASSERT_TRUE(balance.closeQuarter({2025, 2}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from csoplkvossz where ev=2025 and nev='2' and "
                                   "db=0 and szak=0 and szepir=0 and ifj=0 and nemz=0 and "
                                   "helyism=0 and ar=0")),
              24);
}

TEST_F(GroupRegistersTest, YearAndStockClosingsAskWhenTheirInputIsMissing) {
    StockBalance balance(db, dialogs, clock);
    // With no quarter closed, closeYear refuses with a message and asks nothing.
    EXPECT_FALSE(balance.closeYear(2024));
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kNoQuarterClosed});
    ASSERT_TRUE(balance.closeQuarter({2024, 1}));
    ASSERT_TRUE(balance.closeQuarter({2024, 3}));
    dialogs.clear();
    dialogs.answers = {Dialogs::Answer::No};
    // With quarters 1 and 3 closed the question lists them, and answering No writes no year rows.
    EXPECT_FALSE(balance.closeYear(2024));
    EXPECT_EQ(dialogs.texts(),
              QStringList{"Az évnek csak 2 negyedéve van lezárva (1. 3. negyedév).\nÍgy is "
                          "elkészíti az éves zárást?"});
    EXPECT_EQ(count(QStringLiteral("select count(*) from csoplkvossz where nev is null")), 0);

    dialogs.clear();
    dialogs.answers = {Dialogs::Answer::No};
    // Without year rows summarizeStock asks first; No writes nothing, while Yes writes the nine
    // stock rows regardless.
    EXPECT_FALSE(balance.summarizeStock(2024));
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kNoYearClosing});
    EXPECT_EQ(count(QStringLiteral("select count(*) from csoplkvossz where nev is null")), 0);
    dialogs.answers = {Dialogs::Answer::Yes};
    EXPECT_TRUE(balance.summarizeStock(2024));
    EXPECT_EQ(count(QStringLiteral("select count(*) from csoplkvossz where nev is null")), 9);
}

TEST_F(GroupRegistersTest, AClosingThatFailsHalfWayLeavesNothing) {
    // The constraint rejects the Törlés row for Periodika, which closeQuarter writes after the
    // Gyarapodás rows, so the throw must take the rows already written with it.
    db.exec(QStringLiteral("alter table csoplkvossz add constraint no_periodical_withdrawal "
                           "check (megn <> 'Törlés' or doktipus <> 'Periodika')"));
    StockBalance balance(db, dialogs, clock);
    EXPECT_THROW(balance.closeQuarter({2024, 1}), db::DbError);
    EXPECT_EQ(count(QStringLiteral("select count(*) from csoplkvossz")), 0);
    db.exec(QStringLiteral("alter table csoplkvossz drop constraint no_periodical_withdrawal"));
    dialogs.clear();
    // The failed attempt did not count as a closing, so the quarter closes once the constraint is
    // gone.
    EXPECT_TRUE(balance.closeQuarter({2024, 1}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from csoplkvossz")), 24);
}

TEST_F(GroupRegistersTest, HandEntriesAreCheckedThenStoredTogether) {
    AccessionRegister reg(db, dialogs, clock);
    // Listing 2024 quarter 2 gives new rows their year and quarter: the "kézi" row never has ev or
    // nev typed, yet it is stored as 2024 and 2.
    reg.list({2024, 2});
    db::ListEditor &rows = reg.editor();
    int r = rows.append();
    rows.setValue(r, "jegyzek", QStringLiteral("kézi"));
    rows.setValue(r, "db", QStringLiteral("3"));
    rows.setValue(r, "ar", QStringLiteral("1234,56"));
    rows.setValue(r, "kelet", QStringLiteral("2024.04.02"));
    r = rows.append();
    rows.setValue(r, "jegyzek", QStringLiteral("rossz"));
    rows.setValue(r, "vetel", QStringLiteral("két"));
    // saveRows checks every pending row first; the second row's bad "vetel" stops the save, so the
    // valid first row is not stored either, and both stay in the editor.
    reg.saveRows();
    EXPECT_EQ(dialogs.texts(), QStringList{"A(z) „Vétel” oszlopba egész számot kell írni: két"});
    EXPECT_EQ(count(QStringLiteral("select count(*) from csoplkvgy")), 0);
    EXPECT_EQ(rows.rowCount(), 2);

    // Numbers the columns cannot hold, and years and quarters the window could not list again.
    const struct {
        const char *column;
        QString typed;
        QString message;
    } refused[] = {
        {"vetel", "99999999999",
         "A(z) „Vétel” oszlopba írt szám túl nagy vagy túl kicsi: 99999999999"},
        {"ev", "99999", "Az év 2000 és 9999 közötti szám lehet!"},
        {"nev", "7", "A negyedév 1 és 4 közötti szám lehet!"},
    };
    // Each round resets the row to valid values and then types one bad value, so each message
    // comes from that one field; hand-entered quarters must be 1 to 4, unlike Period::read's 0 to
    // 4.
    for (const auto &c : refused) {
        rows.setValue(r, "ev", QStringLiteral("2024"));
        rows.setValue(r, "nev", QStringLiteral("2"));
        rows.setValue(r, "vetel", QStringLiteral("2"));
        rows.setValue(r, c.column, c.typed);
        dialogs.clear();
        reg.saveRows();
        EXPECT_EQ(dialogs.texts(), QStringList{c.message}) << c.column;
        EXPECT_EQ(count(QStringLiteral("select count(*) from csoplkvgy")), 0);
    }
    // The last round left nev at 7, so it is set back before the final save.
    rows.setValue(r, "nev", QStringLiteral("2"));
    rows.setValue(r, "vetel", QStringLiteral("2"));
    dialogs.clear();
    reg.saveRows();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    const db::Row stored = only("csoplkvgy", "jegyzek", "kézi");
    // ar typed with a decimal comma is stored as 1234,56, and kelet typed as 2024.04.02 reads back
    // the same.
    EXPECT_EQ(lineOf(stored, {"ev", "nev", "db", "ar", "kelet"}),
              QStringLiteral("2024|2|3|1234,56|2024.04.02"));
    EXPECT_GT(stored.toLongLong("id"), 0);
    EXPECT_FALSE(rows.hasPendingRows());

    // Quarter 0 lists the whole year, so both saved quarter-2 rows appear; removeRow deletes from
    // the table at once, without saveRows.
    reg.list({2024, 0});
    ASSERT_EQ(rows.rowCount(), 2);
    reg.removeRow(0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from csoplkvgy")), 1);
}

TEST_F(GroupRegistersTest, BalancePrintoutReadsBackFromPdf) {
    StockBalance balance(db, dialogs, clock);
    test::LibraryBuilder(db).row(QStringLiteral("csoplkvgy"), {{"id", 1},
                                                               {"ev", 2024},
                                                               {"nev", "1"},
                                                               {"doktipus", "Könyv"},
                                                               {"db", 3},
                                                               {"szak", 2},
                                                               {"szepir", 1},
                                                               {"ar", 1500.3}});
    ASSERT_TRUE(balance.closeQuarter({2024, 1}));
    balance.list({2024, 1});
    const report::BandReport r = balance.printout(2024);
    const QString pdf = QDir(test::scratchDir()).filePath(QStringLiteral("merleg.pdf"));
    QString error;
    // writePdf reports failure through `error`, which is printed if the assertion fails.
    ASSERT_TRUE(report::writePdf(r, pdf, &error)) << error.toStdString();
    const test::PdfText text = test::readPdf(pdf);
    // The balance prints in portrait, unlike the landscape inventory book.
    EXPECT_FALSE(text.landscape());
    const QString all = text.all().simplified();
    EXPECT_TRUE(all.contains(QStringLiteral("Csoportos leltárkönyv Állománymérleg 2024.")));
    EXPECT_TRUE(all.contains(QStringLiteral(
        "Év negyedév Megnevezés Dokumentum típus db Szak Szépir. Ifj és Gy Nemz Helyism Ár")));
    EXPECT_TRUE(all.endsWith(QStringLiteral("KODRIX Integrált Könyvtári Rendszer 1.")));
    // The book accession line: its values under their captions.
    const QStringList lines = text.all().split(QLatin1Char('\n'));
    QString book;
    for (const QString &l : lines)
        if (l.contains(QStringLiteral("Gyarapodás")) && l.contains(QStringLiteral("Könyv")))
            book = l;
    // The Könyv accession line prints year, quarter, label, type, the six counts, the value and
    // the currency: 3 pieces, 2 szak, 1 szepir, 1500,3 Ft.
    EXPECT_TRUE(book.simplified().startsWith(
        QStringLiteral("2024 1 Gyarapodás Könyv 3 2 1 0 0 0 1500,3 Ft")))
        << book.toStdString();
    int lineCount = 0;
    for (const QString &l : lines)
        if (l.trimmed().startsWith(QStringLiteral("2024"))) ++lineCount;
    // 24 lines start with the year: the rows of the one closed quarter.
    EXPECT_EQ(lineCount, 24);
}

} // namespace
