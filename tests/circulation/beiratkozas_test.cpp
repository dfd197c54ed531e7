// The circulation window opened through the menu, its registration page used as a librarian
// uses it.
#include "desk_fixture.h"
#include "katced.h"
#include "module_window.h"
#include "platform_messages.h"
#include "registration.h"
#include "registration_page.h"
#include "shown_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

using namespace kodrix;
using circulation::RegistrationPage;

namespace {

// Each test starts with two reader categories: the adult one and a free one with no loans, id 2.
// It also has one occupation, one postcode, and two readers whose names both begin with "Kov"
// words. The circulation window is then opened through the menu, and the fixture keeps its
// registration page, which every helper below works on.
class BeiratkTest : public test::DeskTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        addAdultCategory();
        // The second category is what the category list shows after "Felnőtt". Choosing it in
        // NewRegisteredMemberTypedAndSaved gives the new reader an "R" barcode.
        db.exec(QStringLiteral("insert into olvkat (id,katnev,tagdij,kolcsdok,fkap) values "
                               "(2,'Regisztrált tag',0,0,'n')"));
        db.exec(QStringLiteral("insert into foglalk (id,foglalk) values (1,'tanár')"));
        // Typing the town "Kiskőrös" and leaving the field looks up this row, which fills the
        // postcode with 6200.
        db.exec(
            QStringLiteral("insert into irszam (id,helyseg,irszam) values (1,'Kiskőrös','6200')"));
        addKovacsAnna();
        // The second reader makes the count label read 2 and gives the name search "kov" a second
        // match to page to. Her birth and registration dates are what the printed card shows.
        db.exec(QStringLiteral(
            "insert into olvaso (id,nev,vonalkod,szulido,neme,kat,beirdatum,regdatum,av,keskod) "
            "values "
            "(2,'Szabó Kovács "
            "Éva','A2','1990.01.01','n','Felnőtt','2024.03.02','2020.01.01',false,0)"));
        // The window must exist before its page is taken; a failed open stops the set-up here.
        w = openDesk();
        ASSERT_TRUE(w);
        page = w->registrationPage();
    }
    // Looks a page field up by its object name. qobject_cast yields null both for an unknown name
    // and for a widget of another type, so a wrong type fails like a missing field.
    template <typename T> T *field(const char *name) {
        return qobject_cast<T *>(page->field(QString::fromLatin1(name)));
    }
    // Asserts that the button exists and is enabled before clicking. A click on a disabled command
    // would otherwise do nothing and the test would go on silently. The caption is printed with
    // the failure.
    void click(const QString &caption) {
        QPushButton *b = page->command(caption);
        ASSERT_TRUE(b) << caption.toStdString();
        ASSERT_TRUE(b->isEnabled()) << caption.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    // Types into a field and leaves it with Tab, as the librarian does.
    void typeAndLeave(QWidget *f, const QString &text) {
        // Focus comes first so the typed keys reach this field. Tab then runs the page's leave
        // checks: the duplicate name warning, lower-casing of the e-mail and the postcode lookup.
        f->setFocus();
        typeText(f, text);
        QTest::keyClick(f, Qt::Key_Tab);
        settle();
    }
    // `choice` is the index in the search-by list. These tests use 0 with barcodes or unknown text
    // and 1 with names. Return starts the search.
    void search(int choice, const QString &text) {
        field<QComboBox>("searchBy")->setCurrentIndex(choice);
        field<QLineEdit>("searchText")->setText(text);
        QTest::keyClick(field<QLineEdit>("searchText"), Qt::Key_Return);
        settle();
    }

    Tbeiratk *w = nullptr;
    RegistrationPage *page = nullptr;
};

// With no reader shown, all seven pages are enabled. The save, delete, register, print and AV
// commands stay disabled until a reader is on the form.
TEST_F(BeiratkTest, OpensWithItsPagesDateLibrarianAndCount) {
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Beiratkozás, Kölcsönzés, Hosszabbítás, Visszahozatal"));
    QStringList tabs;
    for (int i = 0; i < w->pages()->count(); ++i) {
        tabs.append(w->pages()->tabText(i));
        EXPECT_TRUE(w->pages()->isTabEnabled(i));
    }
    EXPECT_EQ(tabs, QStringList({"&Beiratkozás", "K&ölcsönzés", "&Olvasott dok.", "&Előjegyzés",
                                 "&Internet", "&Postakönyv", "Lej&árt kölcsönzés"}));
    EXPECT_EQ(w->findChild<QLabel *>("datum")->text(), QStringLiteral("Dátum: 2024.03.15"));
    EXPECT_EQ(w->findChild<QLabel *>("konyvtaros")->text(),
              QStringLiteral("Könyvtáros: Kiss Anna"));
    // The count label gives the number of readers: the two inserted in SetUp.
    EXPECT_EQ(w->findChild<QLabel *>("count")->text(), QStringLiteral("2"));
    EXPECT_EQ(field<QComboBox>("searchBy")->count(), 5);
    QStringList categories;
    for (int i = 0; i < field<QComboBox>("kat")->count(); ++i)
        categories.append(field<QComboBox>("kat")->itemText(i));
    // The list begins with an empty entry, then the two categories from SetUp.
    EXPECT_EQ(categories, QStringList({"", "Felnőtt", "Regisztrált tag"}));
    // No workplaces listed: the workplace is typed as plain text.
    EXPECT_TRUE(field<QLineEdit>("mhely"));
    for (const char *caption : {"Mentés", "Törlés", "Beiratkozás", "Nyomtatás", "AV beír"})
        EXPECT_FALSE(page->command(QString::fromUtf8(caption))->isEnabled()) << caption;
    // Every caption of a field names it.
    for (QLabel *label : page->findChildren<QLabel *>(QRegularExpression("^lbl_")))
        EXPECT_TRUE(label->buddy()) << label->objectName().toStdString();
    // Help works with no reader shown; its text is caught by the recording dialogs.
    click(QStringLiteral("Súgó"));
    EXPECT_TRUE(
        dialogs.texts().last().startsWith(QStringLiteral("Új olvasó: új olvasó felvitele előtt")));
}

// "kov" with the name choice matches both readers. Kovács Anna (id 1) is shown first, with her
// category's yearly fee of 800 in the fee field.
TEST_F(BeiratkTest, NameSearchShowsTheReaderAndPages) {
    search(1, QStringLiteral("kov"));
    EXPECT_EQ(field<QLineEdit>("nev")->text(), QStringLiteral("Kovács Anna"));
    EXPECT_EQ(field<QLineEdit>("id")->text(), QStringLiteral("1"));
    EXPECT_EQ(field<QComboBox>("kat")->currentText(), QStringLiteral("Felnőtt"));
    // The stored sex "n" selects the radio button named nemeN, a sibling of the one named neme.
    EXPECT_TRUE(field<QRadioButton>("neme")
                    ->parentWidget()
                    ->findChild<QRadioButton *>("nemeN")
                    ->isChecked());
    EXPECT_EQ(field<QLineEdit>("dij")->text(), QStringLiteral("800"));
    EXPECT_TRUE(page->command(QStringLiteral("Mentés"))->isEnabled());
    EXPECT_TRUE(page->command(QStringLiteral("Beiratkozás"))->isEnabled());
    // The next button pages to the other match without a new search.
    QTest::mouseClick(page->findChild<QPushButton *>("nextButton"), Qt::LeftButton);
    EXPECT_EQ(field<QLineEdit>("nev")->text(), QStringLiteral("Szabó Kovács Éva"));
    // After two readers have been shown, latogato holds one row.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from latogato")).toInt(), 1);

    // An unknown barcode shows the not-found message, empties the form and disables saving again.
    search(0, QStringLiteral("nincs"));
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Az olvasó nem található az adatbázisban!"));
    EXPECT_TRUE(field<QLineEdit>("nev")->text().isEmpty());
    EXPECT_FALSE(page->command(QStringLiteral("Mentés"))->isEnabled());
}

TEST_F(BeiratkTest, NewRegisteredMemberTypedAndSaved) {
    // "Új olvasó" disables itself while a new reader is typed. The fkap and hirlevel boxes start
    // checked.
    click(QStringLiteral("Új olvasó"));
    EXPECT_FALSE(page->command(QStringLiteral("Új olvasó"))->isEnabled());
    EXPECT_TRUE(field<QCheckBox>("fkap")->isChecked());
    EXPECT_TRUE(field<QCheckBox>("hirlevel")->isChecked());
    // The duplicate name only warns; the new record can still be saved under the same name.
    typeAndLeave(field<QLineEdit>("nev"), QStringLiteral("Kovács Anna"));
    EXPECT_TRUE(dialogs.texts().last().startsWith(
        QStringLiteral("Ilyen nevű olvasó már van az adatbázisban!")));
    // Leaving the e-mail field lower-cases all of it, accented letters included.
    typeAndLeave(field<QLineEdit>("email"), QStringLiteral("Anna.K@Példa.hu"));
    EXPECT_EQ(field<QLineEdit>("email")->text(), QStringLiteral("anna.k@példa.hu"));
    typeAndLeave(field<QLineEdit>("allvaros"), QStringLiteral("Kiskőrös"));
    EXPECT_EQ(field<QLineEdit>("allirsz")->text(), QStringLiteral("6200"));
    // The impossible date is accepted on leaving the field; it is only rejected at saving.
    typeAndLeave(field<QLineEdit>("szulido"), QStringLiteral("1975.02.30"));

    QComboBox *kat = field<QComboBox>("kat");
    field<QCheckBox>("av")->setChecked(true);
    kat->setFocus();
    // Picking the registered-member category and leaving with Tab fills the barcode with R00001
    // and unchecks AV, even though AV was just checked.
    kat->setCurrentIndex(kat->findText(QStringLiteral("Regisztrált tag")));
    QTest::keyClick(kat, Qt::Key_Tab);
    settle();
    EXPECT_EQ(field<QLineEdit>("vonalkod")->text(), QStringLiteral("R00001"));
    EXPECT_FALSE(field<QCheckBox>("av")->isChecked());

    dialogs.clear();
    // Each check stops the save with one message. The bad date comes first; the missing sex is
    // only reported once the date is valid.
    click(QStringLiteral("Mentés"));
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("Hibás dátum: 1975.02.30\nA dátum formája: éééé.hh.nn")});
    EXPECT_EQ(field<QLineEdit>("szulido")->text(),
              QStringLiteral("1975.02.30")); // nothing typed is lost
    field<QLineEdit>("szulido")->setText(QStringLiteral("1975.02.28"));
    click(QStringLiteral("Mentés"));
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Válassza ki az olvasó nemét!"));
    QTest::mouseClick(
        field<QRadioButton>("neme")->parentWidget()->findChild<QRadioButton *>("nemeN"),
        Qt::LeftButton);
    // The save inserts id 3 after the two readers of SetUp. It fills the librarian field with Kiss
    // Anna, re-enables "Új olvasó" and disables saving until the next change.
    click(QStringLiteral("Mentés"));
    const auto row = db.selectFirst(QStringLiteral("select * from olvaso where id=3"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("vonalkod"), QStringLiteral("R00001"));
    EXPECT_EQ(row->text("neme"), QStringLiteral("n"));
    EXPECT_EQ(row->text("email"), QStringLiteral("anna.k@példa.hu"));
    EXPECT_EQ(row->text("allirsz"), QStringLiteral("6200"));
    EXPECT_FALSE(row->toBool("av"));
    EXPECT_EQ(field<QLineEdit>("id")->text(), QStringLiteral("3"));
    EXPECT_EQ(field<QLineEdit>("kvtaros")->text(), QStringLiteral("Kiss Anna"));
    EXPECT_FALSE(page->command(QStringLiteral("Mentés"))->isEnabled());
    EXPECT_TRUE(page->command(QStringLiteral("Új olvasó"))->isEnabled());
    // The focus leaves the disabled button for the search, not for "Törlés".
    EXPECT_EQ(page->window()->focusWidget(), field<QLineEdit>("searchText"));
    // A change makes the reader savable again.
    typeText(field<QLineEdit>("tel"), QStringLiteral("1"));
    EXPECT_TRUE(page->command(QStringLiteral("Mentés"))->isEnabled());
}

// Typing on the registration form not saved yet: closing asks, "Mégsem" stays, "Igen" saves
// and closes.
// A check box acts on its state however it changes (Space, assistive technology), not only
// on a mouse click: the form then holds an edit to save.
TEST_F(BeiratkTest, TogglingTheAvBoxIsAnEdit) {
    // Searches by barcode, so exactly one reader is shown and the form starts with no edits.
    search(0, QStringLiteral("A1"));
    ASSERT_EQ(field<QLineEdit>("nev")->text(), QStringLiteral("Kovács Anna"));
    ASSERT_FALSE(page->hasUnsavedEdits());
    // toggle() changes the state without any mouse event.
    field<QCheckBox>("av")->toggle();
    settle();
    EXPECT_TRUE(page->hasUnsavedEdits());
    EXPECT_TRUE(page->command(QStringLiteral("Mentés"))->isEnabled());
}

// The Tab after typing the phone number makes the form hold an unsaved edit.
TEST_F(BeiratkTest, ClosingWithTypedChangesAsksToSave) {
    search(1, QStringLiteral("kovács anna"));
    typeAndLeave(field<QLineEdit>("tel"), QStringLiteral("06-30-1234567"));
    // QPointer becomes null once the window object is destroyed, which shows whether a close
    // really closed it.
    QPointer<Tbeiratk> alive(w);
    dialogs.clear();
    // Answers are used in order: Cancel for the first close question, Yes for the second.
    dialogs.answers = {test::RecordingDialogs::Answer::Cancel, test::RecordingDialogs::Answer::Yes};
    w->close();
    settle();
    ASSERT_TRUE(alive);
    // Cancel keeps the window open and writes nothing.
    EXPECT_TRUE(db.scalar(QStringLiteral("select tel from olvaso where id=1")).isNull());
    w->close();
    settle();
    EXPECT_FALSE(alive);
    // Both closes asked the same unsaved-changes question.
    EXPECT_EQ(dialogs.texts(QStringLiteral("ask")), QStringList(2, msg::kUnsavedQuestion));
    EXPECT_EQ(db.scalar(QStringLiteral("select tel from olvaso where id=1")).toString(),
              QStringLiteral("06-30-1234567"));
}

TEST_F(BeiratkTest, PrintOpensTheCardEditorAndDeleteAsks) {
    // 2 - 2 is choice 0, the barcode search.
    search(2 - 2, QStringLiteral("A2"));
    click(QStringLiteral("Nyomtatás"));
    // Printing registers the card editor among the session's windows under "katced".
    auto *card =
        qobject_cast<Tkatced *>(window->session().windows.value(QStringLiteral("katced")).data());
    ASSERT_TRUE(card);
    // The card shows the name, the birth date, and the registration date from beirdatum
    // (2024.03.02), not regdatum.
    EXPECT_EQ(card->editor()->toPlainText(),
              QStringLiteral("Szabó Kovács Éva\n  1990.01.01\nBeiratkozás dátuma: 2024.03.02"));
    // Delete asks first; the queued Yes confirms it. Afterwards the row is gone, the form is empty
    // and the count drops to 1.
    dialogs.answers = {Dialogs::Answer::Yes};
    click(QStringLiteral("Törlés"));
    EXPECT_FALSE(db.selectFirst(QStringLiteral("select * from olvaso where id=2")));
    EXPECT_TRUE(field<QLineEdit>("nev")->text().isEmpty());
    EXPECT_EQ(w->findChild<QLabel *>("count")->text(), QStringLiteral("1"));
    // Closing with nothing unsaved asks nothing, and no circulation window stays open.
    click(QStringLiteral("Bezár"));
    EXPECT_TRUE(openWindows<Tbeiratk>().isEmpty());
}

} // namespace
