// The record listing, the catalogue cards and the bibliography built from found records, the
// printed list, the list files and the fixed lists, and the search window's commands.
#include "grid_cells.h"
#include "katced.h"
#include "kereskv.h"
#include "library_builder.h"
#include "pdf_text.h"
#include "record_display.h"
#include "result_lists.h"
#include "shell_fixture.h"
#include "text_file.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

// Lines compared as one text, so that a failure shows the texts.
#define EXPECT_LINES(a, b)                                                                         \
    EXPECT_EQ(QStringList(a).join(QLatin1Char('\n')).toStdString(),                                \
              QStringList(b).join(QLatin1Char('\n')).toStdString())

using namespace kodrix;

namespace {

// Em dash used as the separator between areas in card and bibliography lines.
const QString kDash = QStringLiteral("\u2014");

// Fixture for the record listing, cards and lists. Record 1 has almost every field, an analytic
// entry, five copies, loans and reservations. Records 2 and 3 exercise multivalued notes,
// references and missing authors.
class DisplayTest : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        test::LibraryBuilder lib(db);
        // Multivalued fields hold '#'-separated values. The listing shows them as stored, while
        // the card splits them. The two ISSNs pair with the two series, giving "Móra könyvek, ISSN
        // 1234-5678. Ifjúsági sorozat, ISSN 8765-4321 ; 5.", and "<2. kiad.>" loses its angle
        // brackets.
        lib.book({.id = 1,
                  .type = QStringLiteral("Könyv AN"),
                  .author = QStringLiteral("Kiss Anna"),
                  .title = QStringLiteral("Tavaszi szél"),
                  .more = {{"szakj", "821"},
                           {"raktj", "K 12"},
                           {"ac", "versek"},
                           {"szerad", "Kiss Anna"},
                           {"kiadas", "Budapest : Móra"},
                           {"kiadev", "1990"},
                           {"nyomda", "Alföldi Ny."},
                           {"ter", "120 p."},
                           {"sc1", "Móra könyvek"},
                           {"issn", "1234-5678#8765-4321"},
                           {"sc2", "Ifjúsági sorozat"},
                           {"sorszam", "5"},
                           {"isbn", "963 11 1234 5"},
                           {"kotes", "kötött"},
                           {"ar", 1500},
                           {"pnem", "Ft"},
                           {"kotet", "1. köt. <2. kiad.>#2. köt."},
                           {"tszo", "vers#magyar"}}});
        // On the card, megj becomes one line per value, tartmeg is joined with " ; ", and each
        // ISBN gets its own line. With a price of 0 the card has no price line.
        lib.book({.id = 2,
                  .author = QStringLiteral("Makiss Béla"),
                  .title = QStringLiteral("Nyári eső"),
                  .more = {{"kiadev", "1993"},
                           {"megj", "Első megjegyzés#Második"},
                           {"tartmeg", "a#b"},
                           {"isbn", "1#2"},
                           {"ar", 0},
                           {"pnem", "Ft"}}});
        // No author, so the card starts with the title line. Only the first reference gets its own
        // "Ut.:" line; the rest stay joined on the next line.
        lib.book({.id = 3,
                  .title = QStringLiteral("Őszi ködök"),
                  .more = {{"kiadev", "1995"},
                           {"kotes", "fűzött"},
                           {"ar", 990},
                           {"pnem", "Ft"},
                           {"utalo", "Első utaló#Második#Harmadik"}}});
        // Analytic entry attached to record 1 through konyvid. Its subjects appear on separate
        // lines, each indented one space more than the one before.
        lib.row(QStringLiteral("kv_an"), {{"id", 1},
                                          {"konyvid", 1},
                                          {"szerzo", "Kiss Anna"},
                                          {"fc", "Első vers"},
                                          {"ter", "3 p."},
                                          {"tszo", "líra#tavasz"}});
        // All five copies belong to record 1. Copy 3 is discarded and copy 5 has no barcode. The
        // displays order copies by number, so sorszam 2 (number 10) comes first.
        const struct {
            int sorszam;
            int lszam;
            const char *statusz;
            const char *vonalkod;
        } copies[] = {{1, 11, "", "B11"},
                      {2, 10, "", "B10"},
                      {3, 12, "Selejtezve", "B12"},
                      {4, 13, "", "B13"},
                      {5, 14, "", ""}};
        // The first record's copies are books, though the record is an analytic one.
        for (const auto &c : copies)
            lib.copy({.key = c.sorszam,
                      .book = 1,
                      .barcode = QString::fromUtf8(c.vonalkod),
                      .number = c.lszam,
                      .status = QString::fromUtf8(c.statusz),
                      .location = QStringLiteral("Olvasóterem"),
                      .more = {{"doktipus", "Könyv"}}});
        // Reader 7 borrows B10 and B11. The B11 loan marked elteve shows as "Félretéve". The loan
        // of the discarded B12 appears in no expected line.
        lib.reader(
               {.id = 7, .name = QStringLiteral("Olvasó Olga"), .barcode = QStringLiteral("R007")})
            .loan({.id = 1, .barcode = QStringLiteral("B10"), .due = QDate(2026, 12, 20)})
            .loan({.id = 2,
                   .barcode = QStringLiteral("B11"),
                   .due = QDate(2026, 12, 22),
                   .more = {{"elteve", "i"}}})
            // A loan of the discarded copy is not shown.
            .loan({.id = 3, .barcode = QStringLiteral("B12"), .due = QDate(2026, 12, 23)});
        // Reservations on the title of record 1. Only R008 is named in the expected lines.
        lib.reader({.id = 8,
                    .name = QStringLiteral("Várakozó Vilma"),
                    .barcode = QStringLiteral("R008")})
            .reservation(
                {.id = 1, .title = QStringLiteral("Tavaszi szél"), .date = QDate(2026, 12, 1)})
            .reservation({.id = 2,
                          .reader = 7,
                          .title = QStringLiteral("Tavaszi szél"),
                          .date = QDate(2026, 12, 5)});
    }

    // Drops formatting so line texts can be compared.
    static QStringList texts(const DisplayLines &lines) {
        QStringList out;
        for (const DisplayLine &l : lines)
            out.append(l.text);
        return out;
    }
    // Keeps only the lines marked bold.
    static QStringList bold(const DisplayLines &lines) {
        QStringList out;
        for (const DisplayLine &l : lines)
            if (l.bold) out.append(l.text);
        return out;
    }

    // Expected copy section of record 1 as a librarian sees it. Lent and reserved copies name the
    // readers. The discarded copy shows its status with no loan, copy 13 is in, copy 14 (no
    // barcode) has only its number line, and the section ends with an empty line.
    const QStringList copyLines = {
        QStringLiteral(" "),
        QStringLiteral("Példányadatok:"),
        QStringLiteral("Leltári szám:   10     Lelőhely: Olvasóterem"),
        QStringLiteral("Kikölcsönözve. Az olvasó vonalkódja: R007  Lejárati idő: 2026.12.20"),
        QStringLiteral("A dokumentumot előjegyezte:R008"),
        QStringLiteral("Leltári szám:   11     Lelőhely: Olvasóterem"),
        QStringLiteral("Félretéve. Az olvasó vonalkódja: R007  Lejárati idő: 2026.12.22"),
        QStringLiteral("A dokumentumot előjegyezte:R008"),
        QStringLiteral("Leltári szám:   12  Selejtezve     Lelőhely: Olvasóterem"),
        QStringLiteral("Leltári szám:   13     Lelőhely: Olvasóterem"),
        QStringLiteral("A dokumentum bent van."),
        QStringLiteral("A dokumentumot előjegyezte:R008"),
        QStringLiteral("Leltári szám:   14     Lelőhely: Olvasóterem"),
        QString(),
    };
    const QStringList analyticLines = {
        QStringLiteral(" "),
        QStringLiteral("Analitika:"),
        QStringLiteral("Kiss Anna"),
        QStringLiteral("Első vers. ") + kDash + QStringLiteral(" 3 p."),
        QStringLiteral("         líra"),
        QStringLiteral("          tavasz"),
        QStringLiteral(" "),
    };
    // The listing puts the fields first, then the analytic entry, then the copies.
    QStringList listingOfFirst() const {
        return QStringList{
                   QStringLiteral("Szakjelzet : 821"),
                   QStringLiteral("Raktári jelzet: K 12"),
                   QStringLiteral("Szerző:  Kiss Anna"),
                   QStringLiteral("Főcím:  Tavaszi szél"),
                   QStringLiteral("Alcím:  versek"),
                   QStringLiteral("Szerzőségi adatcsoport: Kiss Anna"),
                   QStringLiteral("Kiadás: Budapest : Móra"),
                   QStringLiteral("Kiadási év: 1990"),
                   QStringLiteral("Nyomda: Alföldi Ny."),
                   QStringLiteral("Terjedelem:  120 p."),
                   QStringLiteral("Sorozat címe: Móra könyvek"),
                   QStringLiteral("Sorozat ISSN :  1234-5678#8765-4321"),
                   QStringLiteral("Sorozat címe: Ifjúsági sorozat"),
                   QStringLiteral("Sorozat száma:  5"),
                   QStringLiteral("ISBN :  963 11 1234 5"),
                   QStringLiteral("Kötés:  kötött"),
                   QStringLiteral("Ár: 1500Ft"),
                   QStringLiteral("Kötet adatok: 1. köt. <2. kiad.>#2. köt."),
                   QStringLiteral("Tárgyszó:  vers#magyar"),
               } +
               analyticLines + copyLines;
    }
    // The card puts the ISBD paragraph and the subjects first; unlike the listing, the copies come
    // before the analytic entry.
    QStringList cardOfFirst() const {
        return QStringList{
                   QStringLiteral("821"),
                   QStringLiteral("K 12"),
                   QStringLiteral("Kiss Anna"),
                   QStringLiteral("    Tavaszi szél : versek / Kiss Anna. ") + kDash +
                       QStringLiteral(" Budapest : Móra, 1990. ") + kDash +
                       QStringLiteral(" (Alföldi Ny.). ") + kDash + QStringLiteral(" 120 p.. ") +
                       kDash +
                       QStringLiteral(" (Móra könyvek, ISSN 1234-5678. Ifjúsági sorozat, ISSN  "
                                      "8765-4321 ; 5.)"),
                   QStringLiteral("ISBN 963 11 1234 5    kötött : 1500Ft"),
                   QStringLiteral("1. köt. 2. kiad."),
                   QStringLiteral("2. köt."),
                   QString(19, QLatin1Char(' ')) + QStringLiteral("vers"),
                   QString(20, QLatin1Char(' ')) + QStringLiteral("magyar"),
               } +
               copyLines + analyticLines;
    }
};

// At the public catalogue a reader learns that a copy is out, until when, and that it is
// reserved, but not who has it or reserved it.
TEST_F(DisplayTest, AReaderIsNotToldWhoBorrowedOrReserved) {
    // The same record listed for a librarian and for a reader must have the same number of lines.
    // Only the three lines naming a borrower or a reserver differ, and no reader line or card
    // contains a reader barcode.
    const DisplayLines librarian = RecordDisplay(db, RecordDisplay::Viewer::Librarian).listing(1);
    const DisplayLines reader = RecordDisplay(db).listing(1);
    ASSERT_EQ(reader.size(), librarian.size());
    const std::pair<const char *, const char *> changed[] = {
        {"Kikölcsönözve. Az olvasó vonalkódja: R007  Lejárati idő: 2026.12.20",
         "Kikölcsönözve.  Lejárati idő: 2026.12.20"},
        {"Félretéve. Az olvasó vonalkódja: R007  Lejárati idő: 2026.12.22",
         "Félretéve.  Lejárati idő: 2026.12.22"},
        {"A dokumentumot előjegyezte:R008", "A dokumentum előjegyezve."}};
    // Turns each librarian line into the reader's expected line through the table above, then
    // compares line by line.
    for (qsizetype i = 0; i < reader.size(); ++i) {
        QString expected = librarian.at(i).text;
        for (const auto &[shown, hidden] : changed)
            if (expected == QString::fromUtf8(shown)) expected = QString::fromUtf8(hidden);
        EXPECT_EQ(reader.at(i).text, expected) << i;
        EXPECT_FALSE(reader.at(i).text.contains(QStringLiteral("R00"))) << i;
    }
    for (const DisplayLine &line : RecordDisplay(db).cards({1}))
        EXPECT_FALSE(line.text.contains(QStringLiteral("R00"))) << line.text.toStdString();
}

// Checks the listing and its bold headings, the empty listing for an unknown key, cards in the
// order the keys are given, and the bibliography of two records, where each record gives an
// "author#title" line followed by an empty line.
TEST_F(DisplayTest, ListingCardsAndBibliographyLineByLine) {
    RecordDisplay display(db, RecordDisplay::Viewer::Librarian);
    const DisplayLines listing = display.listing(1);
    EXPECT_LINES(texts(listing), listingOfFirst());
    EXPECT_EQ(bold(listing), QStringList({"Analitika:", "Példányadatok:"}));
    EXPECT_TRUE(display.listing(99).isEmpty());

    const QStringList secondCard = {
        QStringLiteral("Makiss Béla"),
        QStringLiteral("    Nyári eső. ") + kDash + QStringLiteral(" 1993."),
        QStringLiteral("Első megjegyzés"),
        QStringLiteral("Második"),
        QStringLiteral("Tart. még: a ; b"),
        QStringLiteral("ISBN 1"),
        QStringLiteral("ISBN 2"),
    };
    const QStringList thirdCard = {
        QStringLiteral("    Őszi ködök. ") + kDash + QStringLiteral(" 1995."),
        QStringLiteral("fűzött  :  990Ft"),
        QStringLiteral("   Ut.: Első utaló"),
        QStringLiteral("   Ut.: Második#Harmadik"),
    };
    // Three keys give three cards, in the order given.
    EXPECT_LINES(texts(display.cards({3, 1, 2})), thirdCard + cardOfFirst() + secondCard);

    EXPECT_LINES(
        texts(display.bibliography({2, 1})),
        QStringList(
            {QStringLiteral("Makiss Béla#   Nyári eső. ") + kDash + QStringLiteral(" 1993."),
             QString(),
             QStringLiteral("Kiss Anna#   Tavaszi szél : versek / Kiss Anna. ") + kDash +
                 QStringLiteral(" Budapest : Móra, 1990. ") + kDash + QStringLiteral(" 120 p.. ") +
                 kDash + QStringLiteral(" (Móra könyvek)"),
             QString()}));
}

// Full list of the location matched by the partial name "Olvasó". With this fixture it returns one
// row per copy of record 1, five in all.
CatalogueSearch::Result fullList(db::Database &db) {
    CatalogueSearch::Request r;
    r.mode = CatalogueSearch::FullList;
    r.location = QStringLiteral("Olvasó");
    return CatalogueSearch(db).run(r);
}

// Writes the printed list to a PDF and reads its text back. The page is portrait, the header
// carries the column titles, and each "Tavaszi szél" line starts with its serial number, 1 to 5 in
// grid order.
TEST_F(DisplayTest, PrintedListReadsBackFromPdfInGridOrder) {
    const CatalogueSearch::Result result = fullList(db);
    ASSERT_EQ(result.rows.size(), 5u);
    const report::BandReport r = ResultLists::printout(result);
    const QString pdf = QDir(test::scratchDir()).filePath(QStringLiteral("lista.pdf"));
    ASSERT_TRUE(report::writePdf(r, pdf));
    const test::PdfText text = test::readPdf(pdf);
    EXPECT_FALSE(text.landscape());
    const QStringList lines = text.all().split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.first().contains(QStringLiteral("Sorszám szakj. rakt.")));
    EXPECT_TRUE(lines.first().contains(QStringLiteral("leltári szám")));
    QStringList numbers;
    for (const QString &line : lines)
        if (line.contains(QStringLiteral("Tavaszi szél"))) {
            EXPECT_TRUE(line.contains(QStringLiteral("Kiss Anna"))) << line.toStdString();
            EXPECT_TRUE(line.contains(QStringLiteral("1500 Ft"))) << line.toStdString();
            numbers.append(line.simplified().section(QLatin1Char(' '), 0, 0));
        }
    EXPECT_EQ(numbers, QStringList({"1", "2", "3", "4", "5"}));
}

// The delimited file has a header line and '|'-separated rows. The list file puts prices after a
// full list and the publication after an author search, which needs the kszerzo row added here;
// the request leaves mode at its default.
TEST_F(DisplayTest, ListFilesAndFixedLists) {
    const CatalogueSearch::Result full = fullList(db);
    const QStringList delimited = ResultLists::delimitedFile(full, CatalogueSearch::FullList);
    EXPECT_EQ(delimited.first(),
              QStringLiteral("Szerző|Cím|Szakjelzet|Raktári jelzet|leltári szám|ár"));
    EXPECT_TRUE(delimited.contains(QStringLiteral("Kiss Anna|Tavaszi szél|821|K 12|10|1500")));
    // After a full list the prices, after an author search the publication data.
    EXPECT_EQ(ResultLists::listFile(full, CatalogueSearch::FullList, 0).at(3),
              QStringLiteral("Kiss Anna :  Tavaszi szél   821  K 12    1500"));
    CatalogueSearch::Request author;
    author.text = QStringLiteral("kiss");
    test::LibraryBuilder(db).row(
        QStringLiteral("kszerzo"),
        {{"sorszam", 1}, {"doktipus", "Könyv"}, {"id", 1}, {"szerzo", "Kiss Anna"}});
    const CatalogueSearch::Result byAuthor = CatalogueSearch(db).run(author);
    EXPECT_LINES(
        ResultLists::listFile(byAuthor, CatalogueSearch::Author, 0).mid(0, 4),
        QStringList({QString(), QString(), QStringLiteral("          Könyv lista"),
                     QStringLiteral("Kiss Anna :  Tavaszi szél   821  K 12     Budapest : Móra")}));

    // Moves copies 3 and 4 to the EU shelf with owner PSAI and sets record 1's type, so that both
    // fixed lists include record 1. Only number 13 appears on the EU list.
    db.exec(QStringLiteral("update kpld set lhely='EU polc', tulaj='PSAI' where sorszam in (3,4)"));
    db.exec(QStringLiteral("update konyv set doktipus='Könyv' where id=1"));
    ResultLists lists(db);
    EXPECT_LINES(
        ResultLists::fixedListFile(ResultLists::EuMaterial, lists.run(ResultLists::EuMaterial)),
        QStringList(
            {QString(), QStringLiteral("         EU-s anyag"), QString(),
             QStringLiteral("Szakj Raktj   Szerző                      Cím          Leltári szám"),
             QString(), QStringLiteral("821  K 12   Kiss Anna:  Tavaszi szél / 13   PSAI")}));
    // mid(3) skips the title lines; records without an author start with spaces.
    EXPECT_LINES(
        ResultLists::fixedListFile(ResultLists::Books, lists.run(ResultLists::Books)).mid(3),
        QStringList({QStringLiteral("Szakj Raktj   Szerző                      Cím"), QString(),
                     QStringLiteral("  Őszi ködök"),
                     QStringLiteral("821  K 12   Kiss Anna  Tavaszi szél"),
                     QStringLiteral("   Makiss Béla  Nyári eső")}));
}

// Adds the search window and helpers for clicking rows and finding the card window most recently
// opened.
class DisplayWindowTest : public DisplayTest {
protected:
    Tkereskv *openSearch() {
        Tkereskv *w = open<Tkereskv>(cmd::SearchCatalogue);
        grid = namedChild<QTableView>(w, "grid");
        return w;
    }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers,
                          grid->visualRect(grid->model()->index(row, 0)).center());
    }
    // Settles pending events first so that a window opened by the last command is counted; returns
    // null if none is open.
    Tkatced *newestCard() {
        settle();
        const QList<Tkatced *> cards = openWindows<Tkatced>();
        return cards.isEmpty() ? nullptr : cards.last();
    }
    static QTextEdit *editorOf(Tkatced *card) { return namedChild<QTextEdit>(card, "editor"); }
    QTableView *grid = nullptr;
};

// A logged-in librarian searches the years 1990–1995 and gets three rows. The list button stays
// disabled until a row is chosen. Each command then opens a listing or card window, saves a file
// or runs a fixed list, and focus returns to the grid.
TEST_F(DisplayWindowTest, CommandsOpenCardsAndWriteFiles) {
    // A librarian logged in: the displays name the borrowers.
    window->session().librarianName = QStringLiteral("Kiss Anna");
    window->showGroupsForRights(QStringLiteral("11111"));
    Tkereskv *w = openSearch();
    namedChild<QComboBox>(w, "modeList")->setCurrentIndex(CatalogueSearch::Year);
    namedChild<QLineEdit>(w, "secondTerm")->setText(QStringLiteral("1995"));
    auto *text = namedChild<QLineEdit>(w, "searchText");
    text->setText(QStringLiteral("1990"));
    QTest::keyClick(text, Qt::Key_Return);
    ASSERT_EQ(test::rowCount(grid), 3); // Őszi ködök (no author), Kiss Anna, Makiss Béla
    EXPECT_FALSE(namedChild<QPushButton>(w, "listButton")->isEnabled());

    clickRow(1);
    namedChild<QPushButton>(w, "listButton")->click();
    Tkatced *card = newestCard();
    ASSERT_TRUE(card);
    EXPECT_LINES(editorOf(card)->toPlainText().split(QLatin1Char('\n')), listingOfFirst());
    EXPECT_FALSE(card->isModified());
    const QTextDocument *doc = editorOf(card)->document();
    // Looks up the editor block by the line's index in the expected listing and reads its first
    // fragment's weight. The first exact "Kiss Anna" line is the analytic author, which must be
    // normal weight.
    const auto weight = [&](const QString &line) {
        return doc->findBlockByNumber(int(listingOfFirst().indexOf(line)))
            .begin()
            .fragment()
            .charFormat()
            .fontWeight();
    };
    EXPECT_EQ(weight(QStringLiteral("Analitika:")), QFont::Bold);
    EXPECT_EQ(weight(QStringLiteral("Példányadatok:")), QFont::Bold);
    EXPECT_EQ(weight(QStringLiteral("Kiss Anna")), QFont::Normal);
    EXPECT_EQ(QApplication::focusWidget(), grid);

    // Rows selected out of order give their cards in grid order; a double click one card.
    clickRow(2);
    clickRow(0, Qt::ControlModifier);
    namedChild<QPushButton>(w, "cardButton")->click();
    card = newestCard();
    EXPECT_EQ(card->windowTitle(), RecordDisplay::kCardCaption);
    EXPECT_LINES(editorOf(card)->toPlainText().split(QLatin1Char('\n')),
                 texts(RecordDisplay(db, RecordDisplay::Viewer::Librarian).cards({3, 2})));
    EXPECT_EQ(QApplication::focusWidget(), grid);
    const int before = int(openWindows<Tkatced>().size());
    // A double click opens exactly one more card, that of row 1 (record 1).
    clickRow(1);
    Q_EMIT grid->doubleClicked(grid->model()->index(1, 0));
    card = newestCard();
    EXPECT_EQ(int(openWindows<Tkatced>().size()), before + 1);
    EXPECT_LINES(editorOf(card)->toPlainText().split(QLatin1Char('\n')), cardOfFirst());

    // "Mentés": the chosen name gets ".txt", the file is Windows-1250 with CR LF; a cancel
    // writes nothing.
    const QString base = QDir(test::scratchDir()).filePath(QStringLiteral("talalat"));
    dialogs.files.push_back(base);
    namedChild<QPushButton>(w, "saveButton")->click();
    QFile file(base + QStringLiteral(".txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              toWin1250(QStringLiteral("Szerző|Cím|Szakjelzet|Raktári jelzet|leltári szám|ár\r\n"
                                       "|Őszi ködök||||\r\n"
                                       "Kiss Anna|Tavaszi szél|821|K 12||\r\n"
                                       "Makiss Béla|Nyári eső||||\r\n")));
    file.close();
    QFile::remove(base + QStringLiteral(".txt"));
    dialogs.files.push_back(QString());
    namedChild<QPushButton>(w, "saveListButton")->click();
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".txt")));
    EXPECT_TRUE(dialogs.texts(QStringLiteral("error")).isEmpty());

    // A fixed list replaces the result in the grid and writes its file.
    dialogs.files.push_back(base);
    namedChild<QPushButton>(w, "bookListButton")->click();
    EXPECT_EQ(test::rowCount(grid), 2);
    const auto lines = readWin1250File(base + QStringLiteral(".txt"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->value(1), QStringLiteral("         Könyv lista"));
}

} // namespace

namespace {

// A reader at the public catalogue works the result from the keyboard: the arrow keys choose
// the row as a click does, Enter opens its listing, which names no borrower.
TEST_F(DisplayWindowTest, TheKeyboardChoosesARowAndEnterOpensItsListing) {
    // A reader with no login searches the years 1990–1995. Down moves from row 0 to row 1, which
    // enables both buttons and selects record 1. Return opens its listing with the due date but no
    // R007 or R008. A further Down selects record 2.
    Tkereskv *w = openSearch();
    namedChild<QComboBox>(w, "modeList")->setCurrentIndex(CatalogueSearch::Year);
    namedChild<QLineEdit>(w, "secondTerm")->setText(QStringLiteral("1995"));
    auto *text = namedChild<QLineEdit>(w, "searchText");
    text->setText(QStringLiteral("1990"));
    QTest::keyClick(text, Qt::Key_Return);
    ASSERT_EQ(test::rowCount(grid), 3); // Őszi ködök (no author), Kiss Anna, Makiss Béla
    auto *listing = namedChild<QPushButton>(w, "listButton");
    auto *card = namedChild<QPushButton>(w, "cardButton");
    EXPECT_FALSE(listing->isEnabled());

    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_TRUE(listing->isEnabled());
    EXPECT_TRUE(card->isEnabled());
    EXPECT_EQ(w->selectionNumber(), 1); // Kiss Anna: Tavaszi szél

    const int before = int(openWindows<Tkatced>().size());
    QTest::keyClick(grid, Qt::Key_Return);
    Tkatced *shown = newestCard();
    ASSERT_EQ(int(openWindows<Tkatced>().size()), before + 1);
    const QString lines = editorOf(shown)->toPlainText();
    EXPECT_TRUE(lines.contains(QStringLiteral("Főcím:  Tavaszi szél")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Kikölcsönözve.  Lejárati idő: 2026.12.20")));
    EXPECT_FALSE(lines.contains(QStringLiteral("R007")));
    EXPECT_FALSE(lines.contains(QStringLiteral("R008")));

    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(w->selectionNumber(), 2); // Makiss Béla: Nyári eső
}

} // namespace
