// The cataloguing window, driven through the menu as a librarian uses it.
#include "catalogue_messages.h"
#include "copy_store.h"
#include "grid_cells.h"
#include "kat_kv.h"
#include "kat_kv_copies.h"
#include "katkv_widgets.h"
#include "list_grid.h"
#include "platform_messages.h"
#include "shell_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QWheelEvent>

using namespace kodrix;

namespace {

// Seeds one library, two locations, and one genre each for books and AV, so that genre lists
// filtered by type can be told apart.
class KatkvTest : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        db.exec(QStringLiteral("insert into konyvtar (id, kvtkod, pnem) values (1, 'PSAI', 'Ft')"));
        db.exec(QStringLiteral("insert into kvtarkod (id, kvtarkod) values (1, 'PSAI')"));
        db.exec(QStringLiteral("insert into lhely (id, lhely) values (1, 'Gyerekrészleg')"));
        db.exec(QStringLiteral("insert into lhely (id, lhely) values (2, 'Olvasóterem')"));
        db.exec(QStringLiteral(
            "insert into mufaj (id, doktipus, mufaj) values (1, 'Könyv', 'regény')"));
        db.exec(QStringLiteral(
            "insert into mufaj (id, doktipus, mufaj) values (2, 'AV', 'dokumentumfilm')"));
        window->session().librarianName = QStringLiteral("Kiss Anna");
        window->showGroupsForRights(QStringLiteral("10000"));
    }
    Tkatkv *openType(const QString &command) { return open<Tkatkv>(command); }
    // A new book with only its title typed, saved, and its copies page shown.
    Tkatkv *savedBookOnCopiesPage(const QString &title) {
        // No price is typed, so the library's own copies of this record are refused until one is
        // given.
        Tkatkv *w = openType(cmd::CatBook);
        press(w, "newRecordButton");
        type(test::recordField(w, "fc"), title);
        press(w, "saveRecordButton");
        test::pages(w)->setCurrentIndex(Tkatkv::Copies);
        settle();
        return w;
    }
    // Line and text edits receive keystrokes. Combos are set to the item with matching text, and
    // with no match findText gives -1, which leaves no item selected.
    static void type(QWidget *field, const QString &text) {
        if (auto *l = qobject_cast<QLineEdit *>(field)) {
            l->setFocus();
            typeText(l, text);
        } else if (auto *p = qobject_cast<QPlainTextEdit *>(field)) {
            p->setFocus();
            typeText(p, text);
        } else if (auto *c = qobject_cast<QComboBox *>(field)) {
            c->setCurrentIndex(c->findText(text));
        }
    }
    void press(Tkatkv *w, const QString &name) {
        QPushButton *b = test::command(w, name);
        // ASSERT here ends only the helper; the calling test goes on.
        ASSERT_TRUE(b) << name.toStdString();
        ASSERT_TRUE(b->isEnabled()) << name.toStdString();
        b->click();
        settle();
    }
};

TEST_F(KatkvTest, EachCommandOpensItsVariant) {
    const struct {
        QString command;
        QString caption;
        int tag;
        QString isbnLabel;
        bool analyticVisible;
    } cases[] = {
        {cmd::CatBook, "Katalogizálás: könyv", 0, "ISBN:", true},
        {cmd::CatAv, "Katalogizálás: AV (video)", 1, "Azonosító szám:", false},
        {cmd::CatMultimedia, "Katalogizálás: multimédia", 2, "Azonosító jel:", false},
        {cmd::CatThesis, "Katalogizálás: Szakdolgozat", 4, "ISBN:", true},
        {cmd::CatEbook, "Katalogizálás: e-könyv", 5, "ISBN:", true},
        {cmd::CatPeriodical, "Katalogizálás: periodika: bekötött, beleltározott folyóirat", 6,
         "ISBN:", true},
    };
    for (const auto &c : cases) {
        Tkatkv *w = openType(c.command);
        ASSERT_TRUE(w) << c.command.toStdString();
        EXPECT_EQ(w->windowTitle(), c.caption);
        EXPECT_EQ(w->property("tag").toInt(), c.tag);
        EXPECT_EQ(test::fieldLabel(w, "isbn")->text(), c.isbnLabel);
        EXPECT_EQ(test::pages(w)->isTabVisible(Tkatkv::Analytic), c.analyticVisible);
        EXPECT_FALSE(test::pages(w)->isTabVisible(Tkatkv::ExportImport));
        EXPECT_EQ(test::pages(w)->count(), 6);
        EXPECT_TRUE(test::command(w, "importRecordButton")->isEnabled());
    }
    // Windows are listed in opening order, so index 1 is the AV window and index 3 the thesis
    // window.
    Tkatkv *av = openWindows<Tkatkv>().at(1);
    EXPECT_FALSE(test::recordField(av, "nyomda")->isEnabled());
    EXPECT_EQ(av->property("documentType").toString(), QStringLiteral("AV"));
    auto *genres = static_cast<QComboBox *>(test::recordField(av, "irmufaj"));
    EXPECT_NE(genres->findText(QStringLiteral("dokumentumfilm")), -1);
    // The AV genre list holds only AV genres.
    EXPECT_EQ(genres->findText(QStringLiteral("regény")), -1);
    Tkatkv *thesis = openWindows<Tkatkv>().at(3);
    EXPECT_EQ(test::fieldLabel(thesis, "irmufaj")->text(), QStringLiteral("Típus:"));
    EXPECT_EQ(test::fieldLabel(thesis, "ar")->text(), QStringLiteral("Érdemjegy:"));
    EXPECT_EQ(test::fieldLabel(thesis, "tft")->text(), QStringLiteral("Konzulens tanár:"));
    auto *kinds = static_cast<QComboBox *>(test::recordField(thesis, "irmufaj"));
    // The thesis window relabels the genre, price and contributor fields, and offers two kinds.
    EXPECT_EQ(kinds->count(), 2);
    EXPECT_EQ(kinds->itemText(1), QStringLiteral("Disszertáció"));
    // The session's document type follows the last window opened, which is the periodical window.
    EXPECT_EQ(window->session().documentType, QStringLiteral("Periodika"));
}

TEST_F(KatkvTest, NewRecordTypedAndSavedWithItsIndexEntries) {
    Tkatkv *w = openType(cmd::CatBook);
    press(w, "newRecordButton");
    EXPECT_EQ(static_cast<QLineEdit *>(w->findChild<QLineEdit *>("id"))->text(),
              QStringLiteral("1"));
    press(w, "saveRecordButton");
    // A book cannot be saved without a title proper.
    EXPECT_EQ(dialogs.texts(), QStringList({"Főcím megadása kötelező!"}));
    dialogs.clear();
    type(test::recordField(w, "raktj"), QStringLiteral("m 45"));
    EXPECT_EQ(static_cast<QLineEdit *>(test::recordField(w, "raktj"))->text(),
              QStringLiteral("M 45"));
    type(test::recordField(w, "szerzo"), QStringLiteral("Móricz Zsigmond"));
    type(test::recordField(w, "fc"), QStringLiteral("Légy jó mindhalálig"));
    type(test::recordField(w, "ar"), QStringLiteral("2490,5"));
    type(test::recordField(w, "tartmeg"), QStringLiteral("Első#Második"));
    type(test::recordField(w, "utalo"), QStringLiteral("Móricz Zs."));
    press(w, "appendReferenceButton");
    EXPECT_EQ(static_cast<QPlainTextEdit *>(test::recordField(w, "utalo"))->toPlainText(),
              QStringLiteral("Móricz Zs.-->Móricz Zsigmond"));
    press(w, "saveRecordButton");
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join(' ').toStdString();
    const auto row = db.selectFirst(QStringLiteral("select * from konyv"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("raktj"), QStringLiteral("M 45"));
    EXPECT_EQ(row->text("doktipus"), QStringLiteral("Könyv"));
    EXPECT_EQ(row->text("pnem"), QStringLiteral("Ft"));
    EXPECT_EQ(row->text("nyelv"), QStringLiteral("magyar"));
    // "2490,5" typed with a decimal comma is stored as 2490.5.
    EXPECT_DOUBLE_EQ(row->toDouble("ar"), 2490.5);
    // The author row comes first, then the variant taken from the reference.
    EXPECT_EQ(
        db
            .scalar(QStringLiteral(
                "select list(szerzo, '|') from (select szerzo from kszerzo order by sorszam)"))
            .toString(),
        QStringLiteral("Móricz Zsigmond|Móricz Zs."));
    // Three title rows: the title proper plus the two further titles split at '#'.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from kcim")).toInt(), 3);
    // After the save, nothing is left to save and the record is no longer new.
    EXPECT_FALSE(test::command(w, "saveRecordButton")->isEnabled());
    EXPECT_FALSE(w->property("newRecord").toBool());

    // Found again by title, Hungarian capitals and all.
    test::searchBox(w)->setText(QStringLiteral("LÉGY"));
    press(w, "findButton");
    EXPECT_EQ(test::recordCount(w)->text(), QStringLiteral("1 db"));
    EXPECT_EQ(static_cast<QLineEdit *>(test::recordField(w, "fc"))->text(),
              QStringLiteral("Légy jó mindhalálig"));
}

TEST_F(KatkvTest, CopiesPageCreatesTheFirstCopyAndNumbersIt) {
    Tkatkv *w = savedBookOnCopiesPage(QStringLiteral("Tüskevár"));
    // The first visit to the copies page starts a new copy, with the owner set to the library's
    // code and the acquisition field filled.
    EXPECT_TRUE(w->findChild<KatkvCopiesPage *>()->property("newCopy").toBool());
    EXPECT_EQ(test::copyCount(w)->text(), QStringLiteral("0 db"));
    EXPECT_EQ(static_cast<QComboBox *>(test::copyField(w, "tulaj"))->currentText(),
              QStringLiteral("PSAI"));
    EXPECT_EQ(static_cast<QLineEdit *>(test::copyField(w, "beszdatum"))->text(),
              QStringLiteral("2024"));
    press(w, "nextNumberButton");
    EXPECT_EQ(static_cast<QLineEdit *>(test::copyField(w, "lszam"))->text(), QStringLiteral("1"));
    type(test::copyField(w, "vonalkod"), QStringLiteral("K000123"));
    auto *place = static_cast<QComboBox *>(test::copyField(w, "lhely"));
    place->setCurrentIndex(place->findText(QStringLiteral("Gyerekrészleg")));
    // Leaving the location fills in the category that goes with it.
    w->findChild<KatkvCopiesPage *>()->leaveLocation();
    EXPECT_EQ(static_cast<QComboBox *>(test::copyField(w, "kat"))->currentText(),
              QStringLiteral("Ifjúsági"));
    // No price on the record: the library's own copy cannot be stored.
    press(w, "saveCopyButton");
    EXPECT_EQ(dialogs.texts(), QStringList({msg::kNeedsPrice}));
    // The refused save also disables the button.
    EXPECT_FALSE(test::command(w, "saveCopyButton")->isEnabled());
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from kpld")).toInt(), 0);

    dialogs.clear();
    static_cast<QComboBox *>(test::copyField(w, "tulaj"))
        ->setCurrentIndex(0); // not the library's own
    // Called directly because the button stayed disabled, and press() would fail on that.
    w->findChild<KatkvCopiesPage *>()->saveCopy();
    settle();
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join(' ').toStdString();
    const auto copy = db.selectFirst(QStringLiteral("select * from kpld"));
    ASSERT_TRUE(copy);
    // The first copy gets sequence number 1 and inventory number 1.
    EXPECT_EQ(copy->toInt("sorszam"), 1);
    EXPECT_EQ(copy->toInt("lszam"), 1);
    EXPECT_EQ(copy->text("vonalkod"), QStringLiteral("K000123"));
    EXPECT_EQ(copy->text("kat"), QStringLiteral("Ifjúsági"));
    EXPECT_EQ(copy->text("lhely"), QStringLiteral("Gyerekrészleg"));
    EXPECT_EQ(test::copyCount(w)->text(), QStringLiteral("1 db"));
    EXPECT_EQ(test::rowCount(test::grid(w, "titleIndexGrid")), 1);

    // Duplicate for a second copy; its barcode is then reported when left.
    press(w, "duplicateCopyButton");
    // The duplicate is stored at once as a second row.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from kpld")).toInt(), 2);
    type(test::copyField(w, "vonalkod"), QStringLiteral("K000123"));
    w->findChild<KatkvCopiesPage *>()->leaveBarcode();
    // The clash message names the inventory number of the copy that already holds the barcode.
    EXPECT_EQ(dialogs.texts(), QStringList({"Ilyen vonalkód már van! Leltári szám: 1"}));
}

TEST_F(KatkvTest, HandMadeIndexEntriesAndTheGuardedRecordDelete) {
    Tkatkv *w = openType(cmd::CatBook);
    press(w, "newRecordButton");
    type(test::recordField(w, "fc"), QStringLiteral("Egri csillagok"));
    type(test::recordField(w, "ar"), QStringLiteral("100"));
    press(w, "saveRecordButton");
    test::pages(w)->setCurrentIndex(Tkatkv::Copies);
    settle();
    press(w, "authorNewButton");
    // A new author row is filled straight in the grid's cell and saved with the window's document
    // type.
    test::setCellText(test::grid(w, "authorIndexGrid"), 0, 0, QStringLiteral("Gárdonyi Géza"));
    press(w, "authorSaveButton");
    EXPECT_EQ(db.scalar(QStringLiteral("select szerzo from kszerzo")).toString(),
              QStringLiteral("Gárdonyi Géza"));
    EXPECT_EQ(db.scalar(QStringLiteral("select doktipus from kszerzo")).toString(),
              QStringLiteral("Könyv"));

    QPushButton *remove = test::command(w, "deleteRecordButton");
    // The delete button stays hidden until the access code is checked; the check is
    // case-sensitive, so the lower-case spelling fails.
    EXPECT_TRUE(remove->isHidden());
    auto *code = w->findChild<QLineEdit *>("hozzaferes");
    code->setText(QStringLiteral("qorbelt"));
    w->findChild<KatkvCopiesPage *>()->unlockRecordDelete();
    EXPECT_TRUE(remove->isHidden());
    code->setText(QStringLiteral("Qorbelt"));
    w->findChild<KatkvCopiesPage *>()->unlockRecordDelete();
    EXPECT_FALSE(remove->isHidden());
    dialogs.answers = {Dialogs::Answer::No};
    remove->click();
    // Answering "No" hides the button again and keeps the record, so the code must be entered anew
    // before each attempt.
    EXPECT_TRUE(remove->isHidden());
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from konyv")).toInt(), 1);
    code->setText(QStringLiteral("Qorbelt"));
    w->findChild<KatkvCopiesPage *>()->unlockRecordDelete();
    remove->click();
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from konyv")).toInt(), 0);
    // The delete removes the record's author index rows too.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from kszerzo")).toInt(), 0);
    EXPECT_TRUE(remove->isHidden());
}

TEST_F(KatkvTest, ClosingWithATypedRecordAsksToSaveLeaveOrStay) {
    QPointer<Tkatkv> w = openType(cmd::CatBook);
    press(w, "newRecordButton");
    // A new record with nothing typed closes without a question.
    w->close(); // nothing typed yet: no question
    settle();
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(dialogs.shown.isEmpty());

    w = openType(cmd::CatBook);
    press(w, "newRecordButton");
    type(test::recordField(w, "fc"), QStringLiteral("Abigél"));
    // "Mégsem" keeps the window open with its typing.
    closeAnswering(w, Dialogs::Answer::Cancel);
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(dialogs.texts(QStringLiteral("ask")), QStringList({msg::kUnsavedQuestion}));
    // "Igen" saves the typed title and then closes.
    closeAnswering(w, Dialogs::Answer::Yes);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(db.scalar(QStringLiteral("select fc from konyv")).toString(),
              QStringLiteral("Abigél"));

    w = openType(cmd::CatBook);
    press(w, "newRecordButton");
    type(test::recordField(w, "fc"), QStringLiteral("Eltűnő"));
    // "Nem" closes without saving, so only the earlier record remains.
    closeAnswering(w, Dialogs::Answer::No);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from konyv")).toInt(), 1);
}

// Searching, paging, copying or starting a new record with typed changes asks likewise:
// "Mégsem" keeps the typing on screen, "Nem" leaves it, "Igen" saves it. Nothing is asked when
// the record would not be replaced.
TEST_F(KatkvTest, SearchingOrPagingWithATypedRecordAsksFirst) {
    Tkatkv *w = openType(cmd::CatBook);
    for (const QString &title : {QStringLiteral("Bábel"), QStringLiteral("Bagoly")}) {
        press(w, "newRecordButton");
        type(test::recordField(w, "fc"), title);
        press(w, "saveRecordButton");
    }
    const auto shownTitle = [&] {
        return static_cast<QLineEdit *>(test::recordField(w, "fc"))->text();
    };
    const auto binding = [&](const char *title) {
        return db.scalar(QStringLiteral("select kotes from konyv where fc=:fc"),
                         {{"fc", QString::fromUtf8(title)}});
    };
    test::searchBox(w)->setText(QStringLiteral("b"));
    press(w, "findButton");
    // Both titles contain a 'b', and Bábel is shown first.
    ASSERT_EQ(test::recordCount(w)->text(), QStringLiteral("2 db"));
    EXPECT_EQ(shownTitle(), QStringLiteral("Bábel"));
    EXPECT_TRUE(dialogs.shown.isEmpty());

    type(test::recordField(w, "kotes"), QStringLiteral("kötve"));
    // The answer for the question the next press raises.
    dialogs.answers = {Dialogs::Answer::Cancel};
    press(w, "findButton");
    EXPECT_EQ(dialogs.texts(QStringLiteral("ask")), QStringList({msg::kLeaveQuestion}));
    // The typed binding is still on screen after the search was cancelled.
    EXPECT_EQ(test::recordField(w, "kotes")->property("text").toString(), QStringLiteral("kötve"));

    dialogs.clear();
    dialogs.answers = {Dialogs::Answer::No};
    press(w, "nextRecordButton");
    EXPECT_EQ(dialogs.texts(QStringLiteral("ask")), QStringList({msg::kLeaveQuestion}));
    EXPECT_EQ(shownTitle(), QStringLiteral("Bagoly"));
    // "Nem" moved to Bagoly and left Bábel's binding unsaved.
    EXPECT_TRUE(binding("Bábel").toString().isEmpty());

    // At the end of the list ">>" goes nowhere: nothing to ask.
    type(test::recordField(w, "kotes"), QStringLiteral("puha"));
    dialogs.clear();
    press(w, "nextRecordButton");
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // "Igen" saves Bagoly's binding first and then clears the form for the new record.
    dialogs.answers = {Dialogs::Answer::Yes};
    press(w, "newRecordButton");
    EXPECT_EQ(dialogs.texts(QStringLiteral("ask")), QStringList({msg::kLeaveQuestion}));
    EXPECT_EQ(binding("Bagoly").toString(), QStringLiteral("puha"));
    EXPECT_TRUE(shownTitle().isEmpty());
}

TEST_F(KatkvTest, StampsAndTheLoginFieldFollowWhoIsLoggedIn) {
    Tkatkv *w = openType(cmd::CatBook);
    auto *shown = w->findChild<QLineEdit *>("bejelentkezve");
    EXPECT_EQ(shown->text(), QStringLiteral("Kiss Anna"));
    // Logging out empties the field, and a new login fills it with the new name.
    window->logout();
    EXPECT_EQ(shown->text(), QString());
    window->session().librarianName = QStringLiteral("Nagy Péter");
    window->showGroupsForRights(QStringLiteral("10000"));
    EXPECT_EQ(shown->text(), QStringLiteral("Nagy Péter"));
    press(w, "newRecordButton");
    type(test::recordField(w, "fc"), QStringLiteral("Kincskereső kisködmön"));
    press(w, "saveRecordButton");
    // The saved record is stamped with whoever is logged in at the time of saving.
    EXPECT_EQ(db.scalar(QStringLiteral("select kvtaros1 from konyv")).toString(),
              QStringLiteral("Nagy Péter"));
}

TEST_F(KatkvTest, TypingOnTheCopiesPageSurvivesAVisitToTheDescription) {
    Tkatkv *w = savedBookOnCopiesPage(QStringLiteral("Tüskevár"));
    press(w, "nextNumberButton");
    type(test::copyField(w, "vonalkod"), QStringLiteral("K000777"));
    // Refused for want of a price, but the typed barcode stays on the page.
    press(w, "saveCopyButton"); // the library's own copy needs the record's price
    EXPECT_EQ(dialogs.texts(), QStringList({msg::kNeedsPrice}));
    test::pages(w)->setCurrentIndex(Tkatkv::Description);
    settle();
    type(test::recordField(w, "ar"), QStringLiteral("1200"));
    press(w, "saveRecordButton");
    test::pages(w)->setCurrentIndex(Tkatkv::Copies);
    settle();
    // The barcode typed before the visit to the description page is still there.
    EXPECT_EQ(static_cast<QLineEdit *>(test::copyField(w, "vonalkod"))->text(),
              QStringLiteral("K000777"));
    press(w, "saveCopyButton");
    EXPECT_EQ(db.scalar(QStringLiteral("select vonalkod from kpld")).toString(),
              QStringLiteral("K000777"));
}

TEST_F(KatkvTest, FunctionKeysOfKodrixIniAppendToTheFocusedField) {
    const QString work = test::scratchDir() + QStringLiteral("/katkv-keys");
    QDir().mkpath(work);
    window->context().workDir = work;
    QFile ini(work + QStringLiteral("/kodrix.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Written in Windows-1250; the expected text shows it read back in that encoding.
    ini.write("Budapest : M\xF3ra\r\n"); // Windows-1250
    ini.close();
    Tkatkv *w = openType(cmd::CatBook);
    press(w, "newRecordButton");
    auto *field = static_cast<QLineEdit *>(test::recordField(w, "kiadas"));
    field->setText(QStringLiteral("["));
    // F2 appends the ini file's first line to the field's text instead of replacing it.
    QTest::keyClick(field, Qt::Key_F2);
    EXPECT_EQ(field->text(), QStringLiteral("[Budapest : Móra"));
}

TEST_F(KatkvTest, CutterFillsTheShelfMarkAndLeavingTheAuthorRunsIt) {
    Tkatkv *w = openType(cmd::CatBook);
    press(w, "newRecordButton");
    auto *mark = static_cast<QLineEdit *>(test::recordField(w, "raktj"));
    type(test::recordField(w, "fc"), QStringLiteral("Peterson"));
    // With no author yet, the shelf mark is made from the title.
    press(w, "shelfMarkButton");
    EXPECT_EQ(mark->text(), QStringLiteral("P485"));
    mark->clear();
    test::recordField(w, "szerzo")->setFocus();
    typeText(test::recordField(w, "szerzo"), QStringLiteral("Peterson"));
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    // Leaving the author field fills the cleared mark again and leaves the record savable.
    QCoreApplication::sendEvent(test::recordField(w, "szerzo"), &leave);
    EXPECT_EQ(mark->text(), QStringLiteral("P485"));
    EXPECT_TRUE(test::command(w, "saveRecordButton")->isEnabled());
}

TEST_F(KatkvTest, ScrollingTheFormDoesNotChangeTheListsItPasses) {
    Tkatkv *w = openType(cmd::CatBook);
    press(w, "newRecordButton");
    auto *language = static_cast<QComboBox *>(test::recordField(w, "nyelv"));
    const QString before = language->currentText();
    QWheelEvent wheel(QPointF(5, 5), language->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // A wheel turn over the combo must not change its selection.
    QCoreApplication::sendEvent(language, &wheel);
    EXPECT_EQ(language->currentText(), before);
}

TEST_F(KatkvTest, WindowsOfTwoTypesKeepTheirOwnType) {
    Tkatkv *book = openType(cmd::CatBook);
    Tkatkv *av = openType(cmd::CatAv);
    press(book, "newRecordButton");
    type(test::recordField(book, "fc"), QStringLiteral("Könyvcím"));
    press(book, "saveRecordButton");
    press(av, "newRecordButton");
    type(test::recordField(av, "fc"), QStringLiteral("Filmcím"));
    press(av, "saveRecordButton");
    EXPECT_EQ(
        db.scalar(QStringLiteral("select doktipus from konyv where fc='Könyvcím'")).toString(),
        QStringLiteral("Könyv"));
    EXPECT_EQ(db.scalar(QStringLiteral("select doktipus from konyv where fc='Filmcím'")).toString(),
              QStringLiteral("AV"));
    // The title index rows carry the AV type as well.
    EXPECT_EQ(db.scalar(QStringLiteral("select doktipus from kcim where cim='Filmcím'")).toString(),
              QStringLiteral("AV"));
    // Each window finds only its own type.
    test::searchBox(book)->setText(QStringLiteral("f"));
    // "Filmcím" contains an 'f' but is an AV record, so the book window finds nothing.
    press(book, "findButton");
    EXPECT_EQ(test::recordCount(book)->text(), QStringLiteral("0 db"));
    test::searchMode(av)->setCurrentIndex(4); // Sorszám
    // Id 1 belongs to the book record created first, so the AV window reports that no record has
    // this id.
    test::searchBox(av)->setText(QStringLiteral("1"));
    press(av, "findButton");
    EXPECT_EQ(dialogs.texts(), QStringList({"Nincs ilyen sorszámú dokumentum"}));
}

} // namespace
