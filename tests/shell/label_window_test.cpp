// The label commands of the windows: the inventory book's list, the registration page's
// reader card, and the label dialog remembering its choices on this machine.
#include "desk_fixture.h"
#include "kat_kv.h"
#include "kat_kv_copies.h"
#include "katkv_widgets.h"
#include "label_dialog.h"
#include "leltarkv.h"
#include "print_preview.h"
#include "registration_page.h"
#include "shell_messages.h"
#include "stock_fixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>

#include <functional>

using namespace kodrix;

namespace {

// Runs `open`, which brings up the label dialog; `set` fills it in, then it is accepted and
// the print preview that follows is read and closed.
test::ShownPreview labelsThrough(const std::function<void()> &open,
                                 const std::function<void(LabelDialog &)> &set,
                                 bool *dialogShown = nullptr) {
    test::ShownPreview shown;
    // Timers still pending when no dialog came up die with this guard.
    QObject guard;
    // Polls for the print preview. After Return is pressed, the label dialog first has to close
    // before a preview can come up, so an early try finds nothing. In that case it retries every
    // 10 ms, up to 50 times. If no preview appears in that time, it gives up without a sign, and
    // the caller sees `shown` as it was constructed.
    std::function<void(int)> readPreview = [&](int tries) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!preview) {
            // The retry captures `tries` by value because it runs after this call has returned.
            // Giving `guard` as the context cancels any pending retry once labelsThrough returns.
            if (tries > 0) QTimer::singleShot(10, &guard, [&, tries] { readPreview(tries - 1); });
            return;
        }
        // The page count is read before reject(), since rejecting closes the preview whose widget
        // is read.
        if (auto *view = preview->findChild<QPrintPreviewWidget *>())
            shown.pages = view->pageCount();
        preview->reject();
    };
    // A zero-delay timer runs only once an event loop turns. Here that is the modal loop that
    // `open()` starts. If `open()` refuses before showing any dialog, the cast fails, nothing is
    // filled in, and `dialogShown` keeps its value.
    QTimer::singleShot(0, &guard, [&] {
        auto *dialog = qobject_cast<LabelDialog *>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (dialogShown) *dialogShown = true;
        set(*dialog);
        // The preview poll is queued before Return accepts the dialog. That way it is already
        // pending when the preview's own modal loop starts, and an early firing just falls into
        // the retries.
        QTimer::singleShot(0, &guard, [&] { readPreview(50); });
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    // Called only after the timers are queued, because `open()` blocks in the dialog's modal loop
    // until it ends. The queued timers are the only code that runs inside it.
    open();
    return shown;
}

// Shorthand for test::namedChild with the widget type given first. It is used on windows and on
// the label dialog alike.
template <typename T> T *in(QWidget *parent, const char *name) {
    return test::namedChild<T>(parent, name);
}

class LabelWindowTest : public test::DeskTest {};

TEST_F(LabelWindowTest, theInventoryBookPrintsLabelsOfEveryListedCopyWithABarcode) {
    test::LibraryBuilder lib(db);
    lib.location(QStringLiteral("Felnőtt"), 1);
    // Three copies numbered 100 to 102. Copy 2 (number 101) has no barcode, so only copies 100 and
    // 102 can get labels.
    lib.book(test::toldi({{"raktj", "894 A"}}))
        .copy({.key = 1, .barcode = "K0001", .number = 100, .location = "Felnőtt"})
        .copy({.key = 2, .number = 101, .location = "Felnőtt"})
        .copy({.key = 3, .barcode = "K0003", .number = 102, .location = "Felnőtt"});
    auto *w = open<Tleltkv>(cmd::InventoryBook);
    ASSERT_TRUE(w);
    // Listing by inventory number from 100 up to 102 takes in all three copies.
    in<QComboBox>(w, "criterionCombo")->setCurrentText(QStringLiteral("Leltári szám"));
    in<QLineEdit>(w, "valueEdit")->setText(QStringLiteral("100"));
    in<QLineEdit>(w, "upToEdit")->setText(QStringLiteral("102"));
    press(w, "listButton");

    // Two labels from the last position of a 3 × 8 sheet: the second goes to a new sheet.
    const auto shown = labelsThrough([&] { press(w, "labelsButton"); },
                                     [](LabelDialog &d) {
                                         // Sheet index 0 comes back as SheetKind::Sheet3x8 below.
                                         // With 24 as the first free position, 100 fills the last
                                         // slot of the first sheet, and 102 goes onto a second
                                         // page.
                                         in<QComboBox>(&d, "sheet")->setCurrentIndex(0);
                                         in<QSpinBox>(&d, "firstFree")->setValue(24);
                                     });
    EXPECT_EQ(shown.pages, 2);
    // Only the copy without a barcode is reported, by its inventory number. The copies with
    // barcodes give no message.
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kLabelsWithoutBarcode.arg("101")})
        << dialogs.texts().join('|').toStdString();

    // The choices are remembered for the next time.
    const labels::Choices kept = labels::loadChoices(test::scratchDir());
    EXPECT_EQ(kept.firstFree, 24);
    EXPECT_EQ(kept.sheet, labels::SheetKind::Sheet3x8);
}

TEST_F(LabelWindowTest, theCopiesPagePrintsTheShownCopyOrEveryCopyOfTheRecord) {
    db.exec(QStringLiteral("insert into konyvtar (id, kvtkod, kvtnev, pnem) values "
                           "(1, 'PSAI', 'Petőfi Sándor Könyvtár', 'Ft')"));
    // A librarian name and the rights string "10000" are set before the CatBook window is opened.
    window->session().librarianName = QStringLiteral("Kiss Anna");
    window->showGroupsForRights(QStringLiteral("10000"));
    auto *w = open<Tkatkv>(cmd::CatBook);
    ASSERT_TRUE(w);
    press(w, "newRecordButton");
    auto *title = qobject_cast<QLineEdit *>(test::recordField(w, "fc"));
    title->setFocus();
    typeText(title, QStringLiteral("Tüskevár"));
    press(w, "saveRecordButton");
    test::pages(w)->setCurrentIndex(Tkatkv::Copies);
    settle();
    // Two copies: the second one without a barcode.
    for (const auto &[barcode, number] : {std::pair{"K000123", "1"}, {"", "2"}}) {
        if (QString::fromLatin1(barcode).isEmpty()) press(w, "newCopyButton");
        auto *code = qobject_cast<QLineEdit *>(test::copyField(w, "vonalkod"));
        code->setFocus();
        typeText(code, QString::fromLatin1(barcode));
        auto *lszam = qobject_cast<QLineEdit *>(test::copyField(w, "lszam"));
        lszam->setFocus();
        typeText(lszam, QString::fromLatin1(number));
        // Index 0 of the `tulaj` combo is chosen for each copy before saveCopy().
        qobject_cast<QComboBox *>(test::copyField(w, "tulaj"))->setCurrentIndex(0);
        w->findChild<KatkvCopiesPage *>()->saveCopy();
        settle();
    }
    // Both copies must be stored, or the label checks below would count the wrong copies.
    ASSERT_EQ(db.scalar(QStringLiteral("select count(*) from kpld")).toInt(), 2);
    // Messages from saving the copies are dropped, so only the label commands' messages are
    // compared.
    dialogs.clear();

    // The shown copy has no barcode: said so, and nothing printed.
    bool dialogShown = false;
    // After the loop, the shown copy is the second one, which has no barcode. The dialog still
    // opens, but accepting it gives two messages and no preview.
    labelsThrough([&] { press(w, "copyLabelButton"); }, [](LabelDialog &) {}, &dialogShown);
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(dialogs.texts(),
              QStringList({msg::kLabelsWithoutBarcode.arg("2"), msg::kNoLabelToPrint}));

    dialogs.clear();
    // The record command takes every copy of the record: one label from position 1, and one
    // message for the copy numbered 2.
    const auto shown = labelsThrough([&] { press(w, "recordLabelsButton"); },
                                     [](LabelDialog &d) {
                                         in<QComboBox>(&d, "labelKind")->setCurrentIndex(0);
                                         in<QSpinBox>(&d, "firstFree")->setValue(1);
                                     });
    EXPECT_EQ(shown.pages, 1);
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kLabelsWithoutBarcode.arg("2")});
}

TEST_F(LabelWindowTest, theLabelDialogKeepsEachSheetsMarginsAndRefusesTooLargeOnes) {
    labels::Choices choices = labels::loadChoices(test::scratchDir());
    {
        // The dialog is built directly, with no window. Its choices start from whatever is stored
        // in the scratch directory.
        LabelDialog d(labels::LabelKind::Copy, choices, dialogs);
        in<QComboBox>(&d, "sheet")->setCurrentIndex(3); // 4 × 10
        in<QDoubleSpinBox>(&d, "leftMargin")->setValue(7);
        in<QComboBox>(&d, "code")->setCurrentIndex(1);
        in<QComboBox>(&d, "labelKind")->setCurrentIndex(1);
        // Margins are kept per sheet. The 7 typed for 4 × 10 doesn't carry over, so 3 × 7 shows
        // its own default. Its 21 positions cap the first free position.
        in<QComboBox>(&d, "sheet")->setCurrentIndex(1); // 3 × 7: its own margins
        EXPECT_DOUBLE_EQ(in<QDoubleSpinBox>(&d, "leftMargin")->value(),
                         labels::defaultMargins(labels::SheetKind::Sheet3x7).left);
        EXPECT_EQ(in<QSpinBox>(&d, "firstFree")->maximum(), 21);
        in<QComboBox>(&d, "sheet")->setCurrentIndex(3);
        EXPECT_DOUBLE_EQ(in<QDoubleSpinBox>(&d, "leftMargin")->value(), 7);
        // Saved before the oversized margins are typed, so the stored file holds 4 × 10 with a
        // left margin of 7.
        labels::saveChoices(test::scratchDir(), d.choices());

        // Margins of 100 each are too large. accept() leaves the dialog rejected and gives exactly
        // one message.
        in<QDoubleSpinBox>(&d, "leftMargin")->setValue(100);
        in<QDoubleSpinBox>(&d, "rightMargin")->setValue(100);
        d.accept();
        EXPECT_EQ(d.result(), QDialog::Rejected);
        ASSERT_EQ(dialogs.texts().size(), 1);
        EXPECT_TRUE(dialogs.texts().first().startsWith(QStringLiteral("Ekkora margók")));
    }
    const labels::Choices kept = labels::loadChoices(test::scratchDir());
    EXPECT_EQ(kept.sheet, labels::SheetKind::Sheet4x10);
    EXPECT_TRUE(kept.spine);
    EXPECT_EQ(kept.symbology, report::Symbology::Code39);
    // margins is indexed by the sheet's combo position here: [3] holds the 7 typed for 4 × 10.
    // [1], for 3 × 7, was only shown and never edited, so it stays the default.
    EXPECT_DOUBLE_EQ(kept.margins[3].left, 7);
    EXPECT_EQ(kept.margins[1], labels::defaultMargins(labels::SheetKind::Sheet3x7));
}

TEST_F(LabelWindowTest, theRegistrationPagePrintsTheShownReadersCard) {
    addAdultCategory();
    addKovacsAnna();
    // A second reader, stored with an empty string where Kovács Anna's data differs. This reader
    // is the one the card command refuses below.
    test::LibraryBuilder(db).reader(adult(2, QStringLiteral("Szabó Éva"), QString()));
    auto *w = openDesk();
    ASSERT_TRUE(w);
    auto *page = w->registrationPage();
    // Searches by the second search mode. Return starts the search, and settle() lets the page
    // show the reader found.
    const auto find = [&](const QString &name) {
        qobject_cast<QComboBox *>(page->field(QStringLiteral("searchBy")))->setCurrentIndex(1);
        auto *text = qobject_cast<QLineEdit *>(page->field(QStringLiteral("searchText")));
        text->setText(name);
        QTest::keyClick(text, Qt::Key_Return);
        settle();
    };
    find(QStringLiteral("Kovács Anna"));
    auto *card = page->command(QStringLiteral("Olvasójegy"));
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->isEnabled());
    const auto shown = labelsThrough([&] { QTest::mouseClick(card, Qt::LeftButton); },
                                     [](LabelDialog &d) {
                                         // The reader card dialog has no sheet combo: only the
                                         // first free position is set.
                                         EXPECT_FALSE(d.findChild<QComboBox *>("sheet"));
                                         in<QSpinBox>(&d, "firstFree")->setValue(10);
                                     });
    EXPECT_EQ(shown.pages, 1);
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();

    // A reader without a barcode: no dialog, the way to a barcode instead.
    find(QStringLiteral("Szabó Éva"));
    dialogs.clear();
    bool dialogShown = false;
    // For this reader the command stops before any dialog, so the filling lambda never runs. The
    // single message names "R00001".
    labelsThrough([&] { QTest::mouseClick(card, Qt::LeftButton); }, [](LabelDialog &) {},
                  &dialogShown);
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(dialogs.texts(), QStringList{msg::kReaderCardNoBarcode.arg("R00001")});
}

} // namespace
