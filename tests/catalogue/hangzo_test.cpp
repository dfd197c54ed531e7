// The audio cataloguing window: its rules (searching, the index, the copies, the audiobook
// list) and the window driven through the menu.
#include "audiobook_list.h"
#include "catalogue_desk.h"
#include "catalogue_fixture.h"
#include "catalogue_messages.h"
#include "copies_desk.h"
#include "hangzo.h"
#include "library_builder.h"
#include "named_child.h"
#include "session.h"
#include "shell_fixture.h"
#include "text_file.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace kodrix;

namespace {

// Document type shared by every audio record, copy, store and desk in this file; the window test
// reads the same value back from the doktipus column and keys the genre rows by it.
const QString kAudio = QStringLiteral("Hangzó");

// Exercises the audio rules without widgets: a CatalogueDesk built over a CopiesDesk, both bound
// to the audio type, plus store objects that save records and copies directly, around the desk.
class AudioTest : public test::CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        ownLibrary();
        session.librarianName = QStringLiteral("Kiss Anna");
        // The copy desk must exist first because the catalogue desk takes it by reference; since
        // copyDesk is declared before desk, C++ destroys desk first, so the reference never
        // dangles.
        copyDesk = std::make_unique<CopiesDesk>(db, clock, dialogs, session, kAudio);
        desk = std::make_unique<CatalogueDesk>(db, clock, dialogs, session, kAudio, *copyDesk);
        // Opened in SetUp so that view() already holds the starting search mode the first test
        // checks.
        desk->open();
    }
    // Takes the new record's id as max(id), so it only works while each insert gets the highest id
    // so far.
    qint64 addAudio(const QString &author, const QString &title) {
        test::LibraryBuilder lib(db);
        lib.book({.type = kAudio, .author = author, .title = title});
        return db.scalar(QStringLiteral("select max(id) from konyv")).toLongLong();
    }

    Session session;
    // Store-level access, stamped with the same librarian name as the session, for saves that skip
    // the desk's checks and messages.
    RecordStore audio{db, clock, kAudio, QStringLiteral("Kiss Anna")};
    CopyStore audioCopies{db, clock, kAudio, QStringLiteral("Kiss Anna")};
    std::unique_ptr<CopiesDesk> copyDesk;
    std::unique_ptr<CatalogueDesk> desk;
};

// The modes in the audio window's order; a title search lists by author; an author search
// that finds nothing says nothing.
TEST_F(AudioTest, SearchModesFollowTheAudioList) {
    // Ids follow insertion order: 1 and 2 are audio records, while 3 is a record of the builder's
    // default type.
    addAudio(QStringLiteral("Zorán"), QStringLiteral("Szép nyári nap"));
    addAudio(QStringLiteral("Bartók Béla"), QStringLiteral("Szonáta"));
    // Its title also starts with "Sz", so a title search that ignored the document type would
    // count 3 instead of 2.
    test::LibraryBuilder(db).book({.author = "Aba", .title = "Szép könyv"});
    // The desk opens in mode 1, not in the first mode.
    EXPECT_EQ(desk->view().searchMode, 1); // "Főcím"
    // Mode 1 searches titles: "sz" matches both audio titles and shows Bartók Béla, who sorts
    // before Zorán. Mode 0 searches authors. Mode 2 looks up an id: 1 is an audio record, but 3
    // belongs to the other type, so it is not found and, unlike an empty author search, a message
    // is shown.
    const struct {
        int mode;
        QString text;
        QString count;
        QString author;
        QStringList messages;
    } cases[] = {
        {1, "sz", "2 db", "Bartók Béla", {}},
        {0, "zor", "1 db", "Zorán", {}},
        {0, "nincs", "0 db", "", {}},
        {2, "1", "1 db", "Zorán", {}},
        {2, "3", "0 db", "", {msg::kNoSuchRecordId}},
    };
    for (const auto &c : cases) {
        // Cleared each round so the messages compared belong to this case only.
        dialogs.clear();
        desk->chooseSearchMode(c.mode);
        desk->typeSearch(c.text);
        desk->find();
        EXPECT_EQ(desk->view().count, c.count) << c.text.toStdString();
        EXPECT_EQ(desk->view().fields.value("szerzo").toString(), c.author) << c.text.toStdString();
        EXPECT_EQ(dialogs.texts(), c.messages) << c.text.toStdString();
    }
}

// "Új" stores the record at once; its save needs no title and counts it; a copy carries the
// audio columns over without index rows and is saved as the same record.
TEST_F(AudioTest, NewRecordIsStoredAtOnceAndCopiesKeepTheirRow) {
    // The row exists before any save: "Új" inserts it at once.
    desk->newRecord();
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from konyv where doktipus=:t"),
                        {{QStringLiteral("t"), kAudio}})
                  .toInt(),
              1);
    desk->edit(QStringLiteral("szerzo"), QStringLiteral("Kodály Zoltán"));
    desk->edit(QStringLiteral("tszo"), QStringLiteral("Hangoskönyv"));
    desk->edit(QStringLiteral("kiadjel"), QStringLiteral("2. kiad."));
    // No title was typed, yet the save shows nothing and the count becomes "1 db".
    desk->saveRecord();
    EXPECT_TRUE(dialogs.texts().isEmpty());
    EXPECT_EQ(desk->view().count, QStringLiteral("1 db"));
    // The copy is stored immediately, as copySaved shows before any further save.
    desk->copyRecord();
    EXPECT_TRUE(desk->view().copySaved);
    desk->edit(QStringLiteral("fc"), QStringLiteral("Másolat"));
    // This save updates the copied row rather than adding a third one, so exactly two rows remain.
    desk->saveRecord();
    const db::Rows rows = db.select(QStringLiteral("select * from konyv order by id"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(1).text("szerzo"), QStringLiteral("Kodály Zoltán"));
    EXPECT_EQ(rows.at(1).text("tszo"), QStringLiteral("Hangoskönyv"));
    EXPECT_TRUE(rows.at(1).text("kiadjel").isEmpty()); // not among the columns carried over
    EXPECT_EQ(rows.at(1).text("fc"), QStringLiteral("Másolat"));
    // The copy's title index holds only its own new title; the original's title rows are not
    // carried over.
    EXPECT_EQ(entries("kcim", "cim", rows.at(1).value("id")), QStringList{"Másolat"});
}

// A record with 50 title rows or more keeps them and gets its missing titles beside them;
// with fewer the rows are rebuilt. Names and further titles are cut to 30 characters.
TEST_F(AudioTest, ManyTitleRowsAreKept) {
    // The counts straddle the threshold of 50: 3 and 49 get their rows rebuilt, while 50 and 60
    // keep theirs.
    for (const int kept : {3, 49, 50, 60}) {
        Record r = audio.createRecord(QStringLiteral("Ft"));
        const QVariant id = r.value("id");
        // Sequence numbers come from nextId and are then counted up locally, so the hand-made rows
        // never collide with one another.
        qint64 next = db.nextId(QStringLiteral("kcim"), QStringLiteral("sorszam"));
        for (int i = 0; i < kept; ++i)
            db.exec(
                QStringLiteral("insert into kcim (sorszam,id,doktipus,cim) values (:s,:id,:t,:c)"),
                {{"s", next++}, {"id", id}, {"t", kAudio}, {"c", QStringLiteral("Dal %1").arg(i)}});
        r.insert("fc", "Dal 0");
        // The text is split at '#'. The expected entry has no leading blank and is cut short,
        // keeping 28 characters.
        r.insert("tartmeg", " Egy nagyon hosszú cím, amely harminc karakternél hosszabb#Dal 1");
        r.insert("tft", "Első Előadó Akinek Igen Hosszú A Neve Is");
        ASSERT_EQ(audio.save(r, false, false), RecordStore::SaveResult::Saved);
        const QStringList titles = entries("kcim", "cim", id);
        const QStringList added = {"Dal 0", "Egy nagyon hosszú cím, amely", "Dal 1"};
        // With 50 or more rows, the old rows stay in their order. "Dal 0" and "Dal 1" are already
        // among them, so only the long title is appended. With fewer rows, the result is exactly
        // the three new entries: at kept = 3, "Dal 2" disappears.
        EXPECT_EQ(titles, kept >= 50 ? titles.mid(0, kept) + QStringList{added.at(1)} : added)
            << kept;
        // "Első Előadó Akinek Igen Hosszú" is exactly 30 characters; the cut falls on the blank
        // that follows it.
        EXPECT_EQ(entries("kszerzo", "szerzo", id), QStringList{"Első Előadó Akinek Igen Hosszú"});
    }
}

// Every audio copy needs its inventory number and the record's price, whoever owns it; the
// next number counts discarded copies too; two copies of a record cannot share a barcode.
TEST_F(AudioTest, CopyChecks) {
    // A discarded copy with barcode H1 and inventory number 7, owned by PSAI. It takes part in
    // both the barcode clash and the numbering below.
    test::LibraryBuilder(db)
        .book({.type = kAudio, .title = "Dalok"})
        .copy({.barcode = "H1", .number = 7, .status = "Selejtezve", .more = {{"tulaj", "PSAI"}}});
    const QVariant id = db.scalar(QStringLiteral("select max(id) from konyv"));
    const struct {
        QVariant price;
        QVariant number;
        QString owner;
        QString barcode;
        CopyStore::SaveResult result;
        QStringList shown;
    } cases[] = {
        {QVariant(),
         QVariant(),
         "PSAI",
         "",
         CopyStore::SaveResult::Cancelled,
         {msg::kInventoryNumberRequired}},
        {QVariant(), 8, "IDEGEN", "", CopyStore::SaveResult::NeedsPrice, {msg::kPriceRequired}},
        {1500, 8, "IDEGEN", "H1", CopyStore::SaveResult::Cancelled, {msg::kBarcodeExistsQuestion}},
        {1500, 8, "IDEGEN", "H2", CopyStore::SaveResult::Saved, {}},
    };
    // Every barcode question is answered "No", which turns the clash into Cancelled.
    dialogs.defaultAnswer = Dialogs::Answer::No;
    for (const auto &c : cases) {
        dialogs.clear();
        Record copy = audioCopies.newCopy(id, c.owner);
        // Audio copies start with an empty acquisition date, unlike the book window's copies page.
        EXPECT_TRUE(copy.value("beszdatum").toString().isEmpty());
        copy.insert("tulaj", c.owner);
        copy.insert("lszam", c.number);
        copy.insert("vonalkod", c.barcode);
        EXPECT_EQ(audioCopies.save(copy, true, c.price, QStringLiteral("PSAI"), dialogs), c.result)
            << c.barcode.toStdString();
        EXPECT_EQ(dialogs.texts(), c.shown) << c.barcode.toStdString();
    }
    // The result 8 is one past the discarded copy's 7. The saved copy numbered 8 belongs to
    // another owner and does not raise PSAI's next number.
    EXPECT_EQ(audioCopies.nextInventoryNumber(QString(), QStringLiteral("PSAI")), 8);
    // The fixture's other copy store still starts at 1, so audio inventory numbers do not count
    // towards it.
    EXPECT_EQ(copies.nextInventoryNumber(QString(), QStringLiteral("PSAI")), 1);
}

// One line per copy not discarded, by author and title; the file is Windows-1250 and the
// message names its real path.
TEST_F(AudioTest, AudiobookListHasALinePerCopy) {
    test::LibraryBuilder lib(db);
    // Two live copies give two identical lines, and the discarded one gives none.
    lib.book({.type = kAudio,
              .author = "Örkény István",
              .title = "Egyperces novellák",
              .more = {{"tszo", "Hangoskönyv"}, {"ter", "2 CD"}}})
        .copies(2)
        .copy({.status = "Selejtezve"});
    // An empty title leaves only the author on its line, without the " :  " separator.
    lib.book(
           {.type = kAudio, .author = "Ady Endre", .title = "", .more = {{"tszo", "Hangoskönyv"}}})
        .copy();
    // Its genre is not "Hangoskönyv", so this record is left out of the list entirely.
    lib.book({.type = kAudio,
              .author = "Bartók Béla",
              .title = "Concerto",
              .more = {{"tszo", "komolyzene"}}})
        .copy();
    // The file has two blank lines, then an indented heading, then lines sorted by author, so Ady
    // comes before Örkény.
    const QStringList expected = {"",
                                  "",
                                  "          Hangoskönyv lista",
                                  "Ady Endre",
                                  "Örkény István :  Egyperces novellák   2 CD",
                                  "Örkény István :  Egyperces novellák   2 CD"};
    EXPECT_EQ(audiobookListLines(db), expected);
    writeAudiobookList(db, dialogs, test::scratchDir());
    const QString path = QDir(test::scratchDir()).absoluteFilePath("hangoskonyv.txt");
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kAudiobookListWritten.arg(path)});
    // Reading the file back as Windows-1250 must give the same lines, accented letters included.
    EXPECT_EQ(readWin1250File(path), std::optional<QStringList>(expected));
}

// Drives the real audio window through the shell's menu, against a database seeded with one
// library and one audio genre.
class ThangzoTest : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        db.exec(QStringLiteral("insert into konyvtar (id, kvtkod, pnem) values (1, 'PSAI', 'Ft')"));
        db.exec(QStringLiteral("insert into kvtarkod (id, kvtarkod) values (1, 'PSAI')"));
        // The only audio genre; the genre combo offers it at index 1, as the saved tszo value
        // confirms later.
        db.exec(QStringLiteral(
            "insert into mufaj (id, doktipus, mufaj) values (1, 'Hangzó', 'Hangoskönyv')"));
        window->session().librarianName = QStringLiteral("Kiss Anna");
        window->showGroupsForRights(QStringLiteral("10000"));
    }
    // Checking that the button is enabled turns a silent no-op click into a failure; an ASSERT
    // here returns only from the helper, and the test carries on.
    void press(QWidget *w, const char *name) {
        auto *b = test::namedChild<QPushButton>(w, name);
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
        settle();
    }
    static void type(QWidget *w, const char *name, const QString &text) {
        auto *field = test::namedChild<QLineEdit>(w, name);
        // Focus first, so the simulated keystrokes reach this field.
        field->setFocus();
        typeText(field, text);
    }
};

// The window as the menu opens it: a new record typed and saved, a copy, the list.
TEST_F(ThangzoTest, ANewAudiobookWithACopy) {
    auto *w = open<Thangzo>(cmd::CatAudio);
    ASSERT_TRUE(w);
    // The exact caption, including the double blank.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Hangzó (zenei) dokumentumok  katalogizálása"));
    press(w, "newRecordButton");
    type(w, "szerzo", QStringLiteral("Móricz Zsigmond"));
    type(w, "fc", QStringLiteral("Hét krajcár"));
    type(w, "ar", QStringLiteral("2500"));
    test::namedChild<QComboBox>(w, "tszo")->setCurrentIndex(1);
    auto *further = test::namedChild<QPlainTextEdit>(w, "tartmeg");
    further->setFocus();
    // Return in the further-titles box is refused: it shows kNoEnter and inserts nothing.
    QTest::keyClick(further, Qt::Key_Return);
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kNoEnter});
    EXPECT_TRUE(further->toPlainText().isEmpty());
    // The copies page seen before the first save shows the index rows the save makes.
    auto *pages = test::namedChild<QTabWidget>(w, "");
    pages->setCurrentIndex(Thangzo::Copies);
    settle();
    pages->setCurrentIndex(Thangzo::Bibliography);
    settle();
    press(w, "saveRecordButton");
    // The price 2500 typed above is what later lets the library's own copy be saved.
    EXPECT_EQ(test::namedChild<QLabel>(w, "darab")->text(), QStringLiteral("1 db"));
    EXPECT_EQ(db.scalar(QStringLiteral("select tszo from konyv")).toString(),
              QStringLiteral("Hangoskönyv"));

    pages->setCurrentIndex(Thangzo::Copies);
    settle();
    // One title row: the main title typed before the save.
    EXPECT_EQ(test::namedChild<QTableView>(w, "titleIndexGrid")->model()->rowCount(), 1);
    auto *copies = test::namedChild<QWidget>(w, "copiesPage");
    EXPECT_TRUE(test::namedChild<QLineEdit>(copies, "telepules")->isVisibleTo(copies));
    type(copies, "vonalkod", QStringLiteral("H100"));
    // The first copy of the library is numbered 1, as the stored lszam shows.
    press(copies, "nextNumberButton");
    type(copies, "telepules", QStringLiteral("Szeged"));
    press(copies, "saveCopyButton");
    const auto copy = db.selectFirst(QStringLiteral("select * from kpld"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->toInt("lszam"), 1);
    EXPECT_EQ(copy->text("telepules"), QStringLiteral("Szeged"));
    EXPECT_EQ(copy->text("doktipus"), QStringLiteral("Hangzó"));

    pages->setCurrentIndex(Thangzo::Bibliography);
    settle();
    dialogs.clear();
    press(w, "audiobookListButton");
    ASSERT_EQ(dialogs.texts().size(), 1);
    // Only the file name is checked, because the full path depends on where the list is written.
    EXPECT_TRUE(dialogs.texts().front().contains("hangoskonyv.txt"));
}

// A genre or publisher typed on the description page joins the audio lists once, and the
// lists page shows the audio genres and publishers only.
TEST_F(ThangzoTest, TypedGenreAndPublisherJoinTheAudioLists) {
    // A genre of another type; it must not appear on the audio lists page.
    db.exec(
        QStringLiteral("insert into mufaj (id, doktipus, mufaj) values (2, 'Könyv', 'regény')"));
    auto *w = open<Thangzo>(cmd::CatAudio);
    ASSERT_TRUE(w);
    press(w, "newRecordButton");
    auto *genre = test::namedChild<QComboBox>(w, "tszo");
    genre->setFocus();
    // Typed into the combo's own line edit, so this genre is new and not picked from the list.
    typeText(genre->lineEdit(), QStringLiteral("Népzene"));
    type(w, "kiadas", QStringLiteral("Budapest : Hungaroton"));
    // Each button is pressed twice, and the count of 1 below shows that the second press adds no
    // duplicate.
    for (int twice = 0; twice < 2; ++twice) {
        press(w, "saveGenreButton");
        press(w, "savePublisherButton");
    }
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from mufaj where doktipus='Hangzó' and "
                                       "mufaj='Népzene'"))
                  .toInt(),
              1);
    EXPECT_EQ(db.scalar(QStringLiteral("select doktipus from kiadok where kiado='Budapest : "
                                       "Hungaroton'"))
                  .toString(),
              QStringLiteral("Hangzó"));
    EXPECT_NE(genre->findText(QStringLiteral("Népzene")), -1);

    auto *pages = test::namedChild<QTabWidget>(w, "");
    pages->setCurrentIndex(Thangzo::GenresPublishers);
    settle();
    const auto column = [](QTableView *grid) {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            out.append(grid->model()->index(r, 0).data().toString());
        return out;
    };
    // Only audio genres appear: the seeded one and the typed one, with "regény" filtered out.
    EXPECT_EQ(column(test::namedChild<QTableView>(w, "genreGrid")),
              (QStringList{"Hangoskönyv", "Népzene"}));
    EXPECT_EQ(column(test::namedChild<QTableView>(w, "publisherGrid")),
              QStringList{"Budapest : Hungaroton"});

    // Going over to another window leaves the description page up for the return.
    auto *other = open<QWidget>(cmd::CatBook);
    ASSERT_TRUE(other);
    // The genre grid on the lists page has focus when focus moves to the other window.
    window->activateWindow();
    test::namedChild<QTableView>(w, "genreGrid")->setFocus();
    settle();
    other->setFocus();
    settle();
    EXPECT_EQ(pages->currentIndex(), Thangzo::Bibliography);
}

} // namespace
