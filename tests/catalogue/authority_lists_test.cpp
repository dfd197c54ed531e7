// Publishers, subject headings, genres and the author authority list.
#include "authority_lists.h"
#include "grid_cells.h"
#include "kat_kv.h"
#include "katkv_widgets.h"
#include "list_grid.h"
#include "shell_fixture.h"

#include <QComboBox>
#include <QLineEdit>

using namespace kodrix;

namespace {

// appendSubject capitalises the first letter of the heading and joins it to the existing subjects
// with the given separator. An empty subjects field takes the heading with no separator, and an
// empty heading leaves the field as it was.
TEST(AuthorityLists, PickedHeadingsAreAppendedWithTheirSeparator) {
    const struct {
        const char *subjects;
        const char *heading;
        const char *separator;
        const char *expected;
    } cases[] = {
        {"", "vers", "#", "Vers"},
        {"Vers", "ének", "#", "Vers#Ének"},
        {"Vers", "ősz", " - ", "Vers - Ősz"},
        {"Vers", "", "#", "Vers"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AuthorityLists::appendSubject(QString::fromUtf8(c.subjects),
                                                QString::fromUtf8(c.heading),
                                                QString::fromUtf8(c.separator)),
                  QString::fromUtf8(c.expected));
}

using AuthorityListsTest = test::DbTest;

TEST_F(AuthorityListsTest, ANameIsAddedOncePerTypeAndHeadingsOnce) {
    db.exec(QStringLiteral("insert into kiadok (id, doktipus, kiado) values (7, 'Könyv', 'Móra')"));
    AuthorityLists books(db, QStringLiteral("Könyv"));
    // Móra already exists for Könyv, so adding it again returns false.
    EXPECT_FALSE(books.addPublisher(QStringLiteral("Móra")));
    EXPECT_TRUE(books.addPublisher(QStringLiteral("Európa")));
    // The new publisher takes id 8, one above the existing 7.
    EXPECT_EQ(db.scalar(QStringLiteral("select id from kiadok where kiado = 'Európa'")).toInt(), 8);
    // The same name under the AV type counts as new.
    EXPECT_TRUE(AuthorityLists(db, QStringLiteral("AV")).addPublisher(QStringLiteral("Móra")));
    // The search matches ó anywhere in the name. It gives each name once, Európa before Móra,
    // though Móra is now stored under two types.
    EXPECT_EQ(books.findPublishers(QStringLiteral("ó")), QStringList({"Európa", "Móra"}));

    EXPECT_TRUE(books.addSubject(QStringLiteral("Szent István-i állam")));
    // The apostrophe survives both the insert and the duplicate lookup, so the second add returns
    // false.
    EXPECT_TRUE(books.addSubject(QStringLiteral("Ady's poems")));
    EXPECT_FALSE(books.addSubject(QStringLiteral("Ady's poems")));
    // Only two rows result, and the first heading is stored with the list's document type.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from targyszo")).toInt(), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("select doktipus from targyszo where id=1")).toString(),
              QStringLiteral("Könyv"));
}

// Opens the book cataloguing window on a new record, with three Könyv publishers, two of them
// containing Móra, and one lowercase subject heading.
class AuthorityWindowTest : public test::ShellTest {
protected:
    // Clicks the centre of a grid cell on the viewport, as a user would, so that the grid's own
    // click handling runs.
    static void clickCell(QTableView *grid, int row, int column) {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    void SetUp() override {
        ShellTest::SetUp();
        for (const auto &[id, name] : {std::pair{1, "Budapest : Móra"},
                                       {2, "Szeged : Móra Ferenc Alapítvány"},
                                       {3, "Európa"}})
            db.exec(QStringLiteral(
                        "insert into kiadok (id, doktipus, kiado) values (:id, 'Könyv', :k)"),
                    {{"id", id}, {"k", QString::fromUtf8(name)}});
        db.exec(QStringLiteral("insert into targyszo (id, targyszo) values (1, 'vers')"));
        window->session().librarianName = QStringLiteral("Kiss Anna");
        window->showGroupsForRights(QStringLiteral("10000"));
        w = open<Tkatkv>(cmd::CatBook);
        test::command(w, "newRecordButton")->click();
    }
    Tkatkv *w = nullptr;
};

TEST_F(AuthorityWindowTest, PublisherSearchCopiesOneMatchOrOffersTheChooser) {
    auto *kiadas = static_cast<QLineEdit *>(test::recordField(w, "kiadas"));
    kiadas->setText(QStringLiteral("Eur"));
    // Eur matches only Európa, so the field takes it directly and no dialog is shown.
    test::command(w, "findPublisherButton")->click();
    EXPECT_EQ(kiadas->text(), QStringLiteral("Európa"));
    EXPECT_TRUE(dialogs.shown.isEmpty());

    test::publisherPicker(w)->setEditText(QStringLiteral("Móra"));
    // Two publishers contain Móra, so a chooser lists both joined by commas; the scripted choice 1
    // picks the second.
    dialogs.choices = {1};
    QTest::keyClick(test::publisherPicker(w)->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(dialogs.texts(QStringLiteral("choose")),
              QStringList({"Kiadók: Budapest : Móra, Szeged : Móra Ferenc Alapítvány"}));
    EXPECT_EQ(test::publisherPicker(w)->currentText(),
              QStringLiteral("Szeged : Móra Ferenc Alapítvány"));
    // The chooser fills only the picker; the kiadas field keeps Európa.
    EXPECT_EQ(kiadas->text(), QStringLiteral("Európa"));

    test::publisherPicker(w)->setEditText(QStringLiteral("Kossuth"));
    // Saving an unknown name stores it once under Könyv and adds it to the picker's items.
    test::command(w, "savePublisherButton")->click();
    EXPECT_EQ(
        db.scalar(QStringLiteral(
                      "select count(*) from kiadok where kiado='Kossuth' and doktipus='Könyv'"))
            .toInt(),
        1);
    EXPECT_NE(test::publisherPicker(w)->findText(QStringLiteral("Kossuth")), -1);
}

TEST_F(AuthorityWindowTest, SubjectHelpersFillTheFieldAndTheList) {
    auto *tszo = static_cast<QLineEdit *>(test::recordField(w, "tszo"));
    test::subjectPicker(w)->setEditText(QStringLiteral("vers"));
    // The hash button appends the picker's heading, capitalised, after a #. A second press appends
    // it again, because the field does not drop a repeated heading.
    test::command(w, "pickSubjectHashButton")->click();
    EXPECT_EQ(tszo->text(), QStringLiteral("Vers"));
    test::command(w, "pickSubjectHashButton")->click();
    EXPECT_EQ(tszo->text(), QStringLiteral("Vers#Vers"));
    test::subjectPicker(w)->setEditText(QStringLiteral("ifjúsági irodalom"));
    // The dash button uses " - " as its separator.
    test::command(w, "pickSubjectDashButton")->click();
    EXPECT_EQ(tszo->text(), QStringLiteral("Vers#Vers - Ifjúsági irodalom"));
    // Saving the same heading twice leaves one row. The row holds the heading as typed, in
    // lowercase, while the field got it capitalised.
    test::command(w, "saveSubjectButton")->click();
    test::command(w, "saveSubjectButton")->click();
    EXPECT_EQ(db.scalar(QStringLiteral(
                            "select count(*) from targyszo where targyszo='ifjúsági irodalom'"))
                  .toInt(),
              1);
}

TEST_F(AuthorityWindowTest, GridsOfTheListPagesStoreWithTheDocumentType) {
    test::pages(w)->setCurrentIndex(Tkatkv::SubjectsPublishers);
    settle();
    // Opening the page lists the one subject and the three publishers inserted in SetUp.
    EXPECT_EQ(test::rowCount(test::grid(w, "subjectGrid")), 1);
    EXPECT_EQ(test::rowCount(test::grid(w, "publisherGrid")), 3);
    test::command(w, "publisherNewButton")->click();
    // The new row is the fourth, at index 3. It is saved with the window's Könyv type and id 4,
    // one above the largest.
    test::setCellText(test::grid(w, "publisherGrid"), 3, 0, QStringLiteral("Helikon"));
    test::command(w, "publisherSaveButton")->click();
    EXPECT_EQ(
        db.scalar(QStringLiteral("select doktipus from kiadok where kiado='Helikon'")).toString(),
        QStringLiteral("Könyv"));
    EXPECT_EQ(db.scalar(QStringLiteral("select id from kiadok where kiado='Helikon'")).toInt(), 4);
    // Listing for AV shows no rows, since every publisher here is stored under Könyv.
    w->findChild<QComboBox *>("publisherListType")->setCurrentText(QStringLiteral("AV"));
    test::command(w, "listPublishersButton")->click();
    EXPECT_EQ(test::rowCount(test::grid(w, "publisherGrid")), 0);

    test::pages(w)->setCurrentIndex(Tkatkv::Statistics);
    settle();
    test::command(w, "genreNewButton")->click();
    // A genre added on the statistics page is also stored with Könyv.
    test::setCellText(test::grid(w, "genreGrid"), 0, 0, QStringLiteral("regény"));
    test::command(w, "genreSaveButton")->click();
    EXPECT_EQ(
        db.scalar(QStringLiteral("select doktipus from mufaj where mufaj='regény'")).toString(),
        QStringLiteral("Könyv"));

    db.exec(QStringLiteral(
        "insert into szerzok (id, szerzo) values (1, 'Magyar Tudományos Akadémia')"));
    db.exec(QStringLiteral("insert into szerzok (id, szerzo) values (2, 'Németh László')"));
    // The initial M lists only Magyar Tudományos Akadémia; Németh László starts with N.
    w->findChild<QLineEdit *>("kezdobetu")->setText(QStringLiteral("M"));
    test::command(w, "listAuthorsButton")->click();
    ASSERT_EQ(test::rowCount(test::grid(w, "authorListGrid")), 1);
    // Each click on the first cell toggles the corporate flag: the first click sets testuleti to
    // i, and the second clears it.
    clickCell(test::grid(w, "authorListGrid"), 0, 0);
    EXPECT_EQ(db.scalar(QStringLiteral("select testuleti from szerzok where id=1")).toString(),
              QStringLiteral("i"));
    clickCell(test::grid(w, "authorListGrid"), 0, 0);
    EXPECT_EQ(db.scalar(QStringLiteral("select testuleti from szerzok where id=1")).toString(),
              QString());
}

} // namespace
