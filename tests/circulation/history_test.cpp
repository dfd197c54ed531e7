// The loan history lists: one reader's loans, one document's borrowers, a month and a year,
// the most borrowed titles with their print grid, the most active readers; printing and
// saving a list.
#include "circulation_fixture.h"
#include "loan_history.h"
#include "pdf_text.h"
#include "text_file.h"

#include <QDir>
#include <QFile>

using namespace kodrix;
using namespace kodrix::circulation;

namespace {

// A LoanHistory built on the fixture's today, over the same database and recording dialogs as the
// readers and loans the tests add.
class HistoryTest : public test::CirculationTest {
protected:
    void SetUp() override {
        CirculationTest::SetUp();
        history = std::make_unique<LoanHistory>(db, dialogs, clock.today());
    }
    // A history row: who borrowed what, when; `kh` k for a lending, h for a renewal.
    void lent(qint64 reader, const char *date, const QString &author, const QString &title,
              const QString &barcode = QString(), int inventory = 0, const char *kh = "k") {
        // Each call takes the next id, 1, 2, 3 and so on. An empty barcode becomes a null string
        // and inventory 0 a null number, so the row has neither. Only a `kh` starting with 'h'
        // marks a renewal.
        test::LibraryBuilder(db).pastLoan({.id = ++lastId,
                                           .reader = reader,
                                           .date = db::parseDateText(QString::fromLatin1(date)),
                                           .type = QStringLiteral("Könyv"),
                                           .barcode = barcode.isEmpty() ? QString() : barcode,
                                           .number = inventory ? QVariant(inventory) : QVariant(),
                                           .author = author,
                                           .title = title,
                                           .renewal = *kh == 'h'});
    }
    // Gathers column `c` of every row, top to bottom.
    static QStringList column(const TextTable &t, int c) {
        QStringList out;
        for (int i = 0; i < t.rowCount(); ++i)
            out << t.text(i, c);
        return out;
    }

    std::unique_ptr<LoanHistory> history;
    int lastId = 0;
};

// Reader 1 has three loans. By date, newest first, the titles are Alma, Csillag, then Cukor
// (2024.02.01, 2024.01.10, 2023.12.24). Title order puts Cukor before Csillag, because "Cs" sorts
// after "C" in Hungarian. Author order starts with Ágota, sorting Á with A.
TEST_F(HistoryTest, OneReadersLoansByEachKeyInEachOrder) {
    addReader(1, QStringLiteral("Kovács Anna"), {{"nyilvszam", 7}});
    addReader(2, QStringLiteral("Nagy Béla"));
    addReader(3, QStringLiteral("Szabó Éva"));
    lent(1, "2024.01.10", QStringLiteral("Bíró Ede"), QStringLiteral("Csillag"), "K1", 11);
    lent(1, "2024.02.01", QStringLiteral("Cukor Ida"), QStringLiteral("Alma"), "K2", 12, "h");
    lent(1, "2023.12.24", QStringLiteral("Ágota Kristóf"), QStringLiteral("Cukor"), "K3", 13);
    lent(2, "2024.02.02", QStringLiteral("Más Szerző"), QStringLiteral("Más cím"), "K4", 14);

    const struct {
        HistoryReaderBy by;
        const char *text;
        HistoryOrder order;
        QStringList titles;
    } cases[] = {
        {HistoryReaderBy::Barcode, "B1", HistoryOrder::Date, {"Alma", "Csillag", "Cukor"}},
        {HistoryReaderBy::Name, "  KOVÁCS anna ", HistoryOrder::Date, {"Alma", "Csillag", "Cukor"}},
        {HistoryReaderBy::RegNumber, "7", HistoryOrder::Title, {"Alma", "Cukor", "Csillag"}},
        {HistoryReaderBy::Barcode, "B1", HistoryOrder::Author, {"Cukor", "Csillag", "Alma"}},
        {HistoryReaderBy::Name, "kovács%", HistoryOrder::Date, {"Alma", "Csillag", "Cukor"}},
        {HistoryReaderBy::Barcode, "B3", HistoryOrder::Date, {}},
    };
    for (const auto &c : cases) {
        const auto list = history->readerLoans(c.by, QString::fromUtf8(c.text), c.order);
        ASSERT_TRUE(list) << c.text;
        EXPECT_EQ(column(*list, 1), c.titles) << c.text;
    }
    // None of these searches showed a message.
    EXPECT_TRUE(dialogs.shown.isEmpty());

    const auto list =
        history->readerLoans(HistoryReaderBy::Barcode, QStringLiteral("B1"), HistoryOrder::Date);
    EXPECT_EQ(list->captions, QStringList({"Szerző", "Cím", "Dátum", "Dok. típus", "Vonalkód",
                                           "Lelt. sz.", "Kölcs/hossz", "Kat."}));
    // The newest loan is the renewal, so its lending/renewal column reads "h". The inventory
    // number 12 shows as text; the last column is empty.
    EXPECT_EQ(list->rows.front(),
              QStringList({"Cukor Ida", "Alma", "2024.02.01", "Könyv", "K2", "12", "h", ""}));
    EXPECT_EQ(LoanHistory::countText(0), QStringLiteral("Találatok száma: 0 db"));

    // A name is matched whole unless "%" is typed; an unknown key finds nobody.
    for (const auto &[by, text] :
         {std::pair{HistoryReaderBy::Name, "kovács"}, std::pair{HistoryReaderBy::RegNumber, "x7"},
          std::pair{HistoryReaderBy::Barcode, "B9"}}) {
        dialogs.clear();
        EXPECT_FALSE(history->readerLoans(by, QString::fromUtf8(text), HistoryOrder::Date));
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Nincs ilyen olvasó!")}) << text;
    }
}

// Each list is newest first. Reader 1 has an address so the borrower columns can be checked.
TEST_F(HistoryTest, OneDocumentsBorrowersNewestFirst) {
    addReader(1, QStringLiteral("Kovács Anna"),
              {{"allvaros", QStringLiteral("Pécs")}, {"allcim", QStringLiteral("Fő utca 1.")}});
    addReader(2, QStringLiteral("Nagy Béla"));
    lent(1, "2024.01.10", QStringLiteral("Gárdonyi Géza"), QStringLiteral("Egri csillagok"), "K1",
         11);
    lent(2, "2024.02.10", QStringLiteral("Gárdonyi Géza"), QStringLiteral("Egri csillagok"), "K1",
         11);
    lent(2, "2024.02.11", QStringLiteral("Jókai Mór"), QStringLiteral("Az egri nők"), "K2", 12);
    lent(1, "2024.02.12", QStringLiteral("Gárdonyi Géza"), QStringLiteral("EGRI rabok"), "K3", 13);

    const struct {
        HistoryDocumentBy by;
        const char *text;
        QStringList readers;
    } cases[] = {
        {HistoryDocumentBy::Barcode, "K1", {"Nagy Béla", "Kovács Anna"}},
        {HistoryDocumentBy::InventoryNumber, "11", {"Nagy Béla", "Kovács Anna"}},
        // Titles that begin with the text, whatever the case; not those that contain it.
        {HistoryDocumentBy::Title, " egri", {"Kovács Anna", "Nagy Béla", "Kovács Anna"}},
        {HistoryDocumentBy::Title, "'Egri c", {"Nagy Béla", "Kovács Anna"}},
        {HistoryDocumentBy::InventoryNumber, "tizenegy", {}},
        {HistoryDocumentBy::Barcode, "K9", {}},
    };
    for (const auto &c : cases) {
        const TextTable list = history->documentHistory(c.by, QString::fromUtf8(c.text));
        EXPECT_EQ(column(list, 3), c.readers) << c.text;
    }
    const TextTable list = history->documentHistory(HistoryDocumentBy::Barcode, "K1");
    EXPECT_EQ(list.captions, QStringList({"Szerző", "Cím", "Dátum", "Név", "Vonalkód", "Település",
                                          "Lakcím", "Szül. idő", "Olv.sorsz."}));
    // The oldest loan comes last. It shows the reader's barcode B1, town, address, birth date
    // 1980.05.05 from addReader, and reader number 1.
    EXPECT_EQ(list.rows.back(),
              QStringList({"Gárdonyi Géza", "Egri csillagok", "2024.01.10", "Kovács Anna", "B1",
                           "Pécs", "Fő utca 1.", "1980.05.05", "1"}));
}

TEST_F(HistoryTest, MonthAndYearListsIncludeTheirFirstAndLastDays) {
    addReader(1, QStringLiteral("Kovács Anna"));
    lent(1, "2024.02.29", "A", QStringLiteral("Február vége"));
    lent(1, "2024.03.01", "A", QStringLiteral("Március eleje"));
    lent(1, "2024.03.15", "A", QStringLiteral("Március közepe"));
    lent(1, "2024.03.31", "A", QStringLiteral("Március vége"));
    lent(1, "2024.04.01", "A", QStringLiteral("Április eleje"));
    lent(1, "2023.12.31", "A", QStringLiteral("Tavaly"));
    lent(1, "2024.01.01", "A", QStringLiteral("Újév"));
    lent(1, "2024.12.31", "A", QStringLiteral("Szilveszter"));
    lent(1, "2025.01.01", "A", QStringLiteral("Jövőre"));

    // The month argument counts from 0: 2 is March and 1 is February. March's first and last days
    // are included, its neighbours are not, and the newest loan comes first.
    const TextTable march = history->periodLoans(2024, 2);
    EXPECT_EQ(column(march, 1), QStringList({"Március vége", "Március közepe", "Március eleje"}));
    EXPECT_EQ(march.captions.at(4), QStringLiteral("Olvasó neve"));
    EXPECT_EQ(march.text(0, 3), QStringLiteral("2024.03.31"));
    EXPECT_EQ(march.text(0, 4), QStringLiteral("Kovács Anna"));
    EXPECT_EQ(column(history->periodLoans(2024, 1), 1), QStringList{"Február vége"});

    // The whole year runs from 2024.01.01 to 2024.12.31 inclusive. The list is in Hungarian title
    // order, so Újév follows Szilveszter. It has its own captions, with the title in column 0.
    const TextTable year = history->periodLoans(2024, kWholeYear);
    EXPECT_EQ(column(year, 0),
              QStringList({"Április eleje", "Február vége", "Március eleje", "Március közepe",
                           "Március vége", "Szilveszter", "Újév"}));
    EXPECT_EQ(year.captions, QStringList({"Cím", "Dok. típus", "Dátum", "Olv.sorsz."}));

    // Many titles, written in reverse: the list comes in title order, then date order.
    for (int i = 300; i >= 1; --i)
        lent(1, i % 2 ? "2024.06.02" : "2024.06.01", "B",
             QStringLiteral("Zs %1").arg(i, 3, 10, QLatin1Char('0')));
    lent(1, "2024.05.01", "B", QStringLiteral("Zs 001"));
    // The seven titles above sort before "Zs", so mid(7) keeps the 300 new loans plus the second
    // Zs 001.
    const QStringList many = column(history->periodLoans(2024, kWholeYear), 0).mid(7);
    ASSERT_EQ(many.size(), 301);
    EXPECT_EQ(many.first(), QStringLiteral("Zs 001"));
    EXPECT_EQ(many.last(), QStringLiteral("Zs 300"));
    EXPECT_TRUE(std::is_sorted(many.begin(), many.end()));
    const TextTable again = history->periodLoans(2024, kWholeYear);
    // The two Zs 001 loans are ordered by date. Row 7 is the 2024.05.01 one, ahead of 2024.06.02,
    // the date given to odd numbers.
    EXPECT_EQ(again.text(7, 2), QStringLiteral("2024.05.01"));
}

TEST_F(HistoryTest, MostBorrowedTitlesAndMostActiveReaders) {
    addReader(1, QStringLiteral("Kovács Anna"));
    addReader(2, QStringLiteral("Nagy Béla"));
    addReader(3, QStringLiteral("Szabó Éva"));
    // A title lent and renewed counts 2; the calendar year counts from 1 January to
    // 31 December.
    lent(1, "2024.01.01", "A", QStringLiteral("Toldi"), "K1", 0, "k");
    lent(1, "2024.01.20", "A", QStringLiteral("Toldi"), "K1", 0, "h");
    lent(2, "2024.12.31", "B", QStringLiteral("Zsuzsi"));
    lent(2, "2024.03.01", "B", QStringLiteral("Zsuzsi"));
    lent(3, "2024.03.02", "B", QStringLiteral("Csoda"));
    lent(3, "2024.03.03", "B", QStringLiteral("Cukor"));
    lent(3, "2023.12.31", "B", QStringLiteral("Cukor"));
    lent(2, "2023.03.14", "B", QStringLiteral("Régi"));

    // Only 2024 counts. Toldi has 2 (a lending and a renewal), Zsuzsi 2, Cukor 1 (its 2023 loan is
    // outside) and Csoda 1; Régi is dropped. Equal counts go in title order, so Cukor comes before
    // Csoda.
    const TextTable titles = history->mostBorrowed();
    EXPECT_EQ(titles.captions, QStringList({"Cím", "db"}));
    EXPECT_EQ(column(titles, 0), QStringList({"Toldi", "Zsuzsi", "Cukor", "Csoda"}));
    EXPECT_EQ(column(titles, 1), QStringList({"2", "2", "1", "1"}));

    // The last 365 days: the loan of 2023.03.14 is older.
    const TextTable readers = history->mostActiveReaders();
    EXPECT_EQ(readers.captions, QStringList({"Olvasó sorszáma", "db"}));
    EXPECT_EQ(column(readers, 0), QStringList({"3", "1", "2"}));
    EXPECT_EQ(column(readers, 1), QStringList({"3", "2", "2"}));
}

// Each generated title Tn gets the count 1000 − n, so every cell can be checked against its own
// title.
TEST_F(HistoryTest, MostBorrowedPrintGridFillsThreePairsUpTo303Titles) {
    const auto titles = [](int n) {
        TextTable t;
        t.captions = {QStringLiteral("Cím"), QStringLiteral("db")};
        for (int i = 1; i <= n; ++i)
            t.rows.push_back({QStringLiteral("T%1").arg(i), QString::number(1000 - i)});
        return t;
    };
    const struct {
        int titles;
        int rows;
        // {row, pair, title}: a title and where it lands; 0 for an empty place.
        std::vector<std::array<int, 3>> places;
    } cases[] = {
        {10, 10, {{0, 0, 1}, {9, 0, 10}, {0, 1, 0}, {0, 2, 0}}},
        {120, 51, {{50, 0, 51}, {0, 1, 52}, {50, 1, 102}, {0, 2, 103}, {17, 2, 120}, {18, 2, 0}}},
        {400, 101, {{51, 0, 154}, {100, 0, 203}, {51, 1, 204}, {51, 2, 254}, {100, 2, 303}}},
    };
    for (const auto &c : cases) {
        const TextTable grid = LoanHistory::mostBorrowedGrid(titles(c.titles));
        EXPECT_EQ(grid.captions, QStringList({"Cím", "db", "Cím", "db", "Cím", "db"}));
        ASSERT_EQ(grid.rowCount(), c.rows) << c.titles;
        int filled = 0;
        for (const QStringList &row : grid.rows)
            for (int pair = 0; pair < 3; ++pair)
                if (!row.at(2 * pair).isEmpty()) ++filled;
        // Counts the places that hold a title, which is never more than 303.
        EXPECT_EQ(filled, std::min(c.titles, 303)) << c.titles;
        for (const auto &[row, pair, title] : c.places) {
            EXPECT_EQ(grid.text(row, 2 * pair), title ? QStringLiteral("T%1").arg(title) : "")
                << c.titles << " row " << row << " pair " << pair;
            EXPECT_EQ(grid.text(row, 2 * pair + 1),
                      title ? QString::number(1000 - title) : QString());
        }
    }
}

TEST_F(HistoryTest, PrintedListsReadBackFromPdf) {
    addReader(1, QStringLiteral("Kovács Anna"));
    for (int i = 1; i <= 120; ++i)
        lent(1, "2024.03.10", QStringLiteral("Szerző %1").arg(i),
             QStringLiteral("Cím%1").arg(i, 3, 10, QLatin1Char('0')));
    const QString dir = test::scratchDir();

    // The list: author, title and date under their captions.
    const auto list =
        history->readerLoans(HistoryReaderBy::Barcode, QStringLiteral("B1"), HistoryOrder::Title);
    const QString listPdf = QDir(dir).filePath(QStringLiteral("lista.pdf"));
    ASSERT_TRUE(report::writePdf(LoanHistory::listReport(*list), listPdf));
    const test::PdfText printed = test::readPdf(listPdf);
    EXPECT_TRUE(printed.pages.front().contains(
        QRegularExpression(QStringLiteral("Szerző\\s+Cím\\s+Dátum"))));
    EXPECT_TRUE(printed.all().contains(
        QRegularExpression(QStringLiteral("Szerző 1\\s+Cím001\\s+2024\\.03\\.10"))));
    EXPECT_TRUE(printed.all().contains(QStringLiteral("Cím120")));

    // The most borrowed titles: the title once, the caption row on every page.
    const QString topPdf = QDir(dir).filePath(QStringLiteral("top.pdf"));
    ASSERT_TRUE(report::writePdf(history->mostBorrowedReport(), topPdf));
    const test::PdfText top = test::readPdf(topPdf);
    // The report title is printed once, though the caption row repeats on every page.
    EXPECT_EQ(top.all().count(LoanHistory::mostBorrowedTitle()), 1);
    EXPECT_GE(top.pageCount, 1);
    for (const QString &page : top.pages)
        EXPECT_TRUE(page.contains(
            QRegularExpression(QStringLiteral("Cím\\s+db\\s+Cím\\s+db\\s+Cím\\s+db"))));
    // All 120 loans have count 1. The first row pairs Cím001, Cím052 and Cím103, as the grid's
    // 51-row first block gives.
    EXPECT_TRUE(top.all().contains(
        QRegularExpression(QStringLiteral("Cím001\\s+1\\s+Cím052\\s+1\\s+Cím103\\s+1"))));
}

TEST_F(HistoryTest, SavedListIsOneLinePerRowInWindows1250) {
    TextTable list;
    list.captions = {QStringLiteral("Szerző"), QStringLiteral("Cím"), QStringLiteral("Dátum")};
    // These column indices tell fileLines which cells are the author, the title and the date.
    list.authorColumn = 0;
    list.titleColumn = 1;
    list.dateColumn = 2;
    list.rows = {{QStringLiteral("Gárdonyi Géza"), QStringLiteral("Egri csillagok"),
                  QStringLiteral("2024.03.01")},
                 {QString(), QStringLiteral("Ődön"), QStringLiteral("2024.03.02")},
                 {QStringLiteral("Író"), QString(), QStringLiteral("2024.03.03")}};
    // Each line is "author: title", two spaces, then the date. Without an author, only the title
    // comes before the date. Without a title, the line is "author: " and the date.
    const QStringList lines = {QStringLiteral("Gárdonyi Géza: Egri csillagok  2024.03.01"),
                               QStringLiteral("Ődön  2024.03.02"),
                               QStringLiteral("Író: 2024.03.03")};
    EXPECT_EQ(LoanHistory::fileLines(list), lines);

    const QString base = QDir(test::scratchDir()).filePath(QStringLiteral("olvasott"));
    // The queued file name answers the save dialog. The name has no extension, and the saved file
    // gets ".txt".
    dialogs.files.push_back(base);
    ASSERT_TRUE(history->saveList(list, test::scratchDir()));
    QFile file(base + QStringLiteral(".txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Every line, the last included, ends in CR LF and is encoded as Windows-1250.
    EXPECT_EQ(bytes, toWin1250(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));

    // Cancelled: nothing written.
    EXPECT_FALSE(history->saveList(list, test::scratchDir()));
}

} // namespace
