// The cataloguing window and its logic against hostile input: texts longer than their
// columns, prices the column cannot hold, characters outside the Basic Multilingual Plane at
// the index-entry cut, search texts no statement can take.
#include "catalogue_fixture.h"
#include "kat_kv.h"
#include "katkv_widgets.h"
#include "schema.h"
#include "schema_tables.h"
#include "shell_fixture.h"
#include "text_cut.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace kodrix;

namespace {

// One character outside the Basic Multilingual Plane, which a QString holds as two UTF-16 units.
const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80");

class InputLimitsTest : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        db.exec(QStringLiteral("insert into konyvtar (id, kvtkod, pnem) values (1, 'PSAI', 'Ft')"));
        window->session().librarianName = QStringLiteral("Kiss Anna");
        window->showGroupsForRights(QStringLiteral("10000"));
    }
    void press(Tkatkv *w, const QString &name) {
        test::command(w, name)->click();
        settle();
    }
};

// For every konyv and kpld column with a width, the single-line editor, or the editable combo's
// line edit, must accept exactly that many characters; fields without a widget and columns of
// width 0 are skipped.
TEST_F(InputLimitsTest, EveryFieldTakesNoMoreThanItsColumn) {
    Tkatkv *w = open<Tkatkv>(cmd::CatBook);
    ASSERT_TRUE(w);
    int checked = 0;
    for (const auto &[table, field] :
         {std::pair{"konyv", &test::recordField}, std::pair{"kpld", &test::copyField}}) {
        for (const QString &column : db::columnNames(QString::fromLatin1(table))) {
            QWidget *widget = field(w, column);
            const int width = db::columnWidth(QString::fromLatin1(table), column);
            if (!widget || width == 0) continue;
            QLineEdit *line = qobject_cast<QLineEdit *>(widget);
            if (auto *combo = qobject_cast<QComboBox *>(widget)) line = combo->lineEdit();
            if (line) {
                EXPECT_EQ(line->maxLength(), width) << table << "." << column.toStdString();
                ++checked;
            }
        }
    }
    // More than 30 fields must have been compared, so the loop cannot pass by finding none.
    EXPECT_GT(checked, 30);
    EXPECT_EQ(test::searchBox(w)->maxLength(), 250);

    // Multi-line fields: a paste beyond the column is cut, what was there stays.
    press(w, "newRecordButton");
    static_cast<QLineEdit *>(test::recordField(w, "fc"))
        ->setText(QStringLiteral("Hosszú kötetadatok"));
    auto *volumes = static_cast<QPlainTextEdit *>(test::recordField(w, "kotet"));
    auto *contributors = static_cast<QPlainTextEdit *>(test::recordField(w, "mt"));
    volumes->setPlainText(QStringLiteral("<Első kötet>#"));
    volumes->moveCursor(QTextCursor::End);
    // "<Első kötet>#" is 13 characters, so only 487 of the 600 pasted letters fit into 500.
    volumes->insertPlainText(QString(600, QLatin1Char('k')));
    EXPECT_EQ(volumes->toPlainText(),
              QStringLiteral("<Első kötet>#") + QString(500 - 13, QLatin1Char('k')));
    contributors->setPlainText(QString(999, QLatin1Char('m')));
    contributors->moveCursor(QTextCursor::End);
    contributors->insertPlainText(kSmile + kSmile); // two characters where one fits
    // One character of room remains, so only the first of the two is kept, whole, with no half of
    // a surrogate pair.
    EXPECT_EQ(contributors->toPlainText(), QString(999, QLatin1Char('m')) + kSmile);
    auto *genre = static_cast<QComboBox *>(test::recordField(w, "irmufaj"));
    genre->setEditText(QString(80, QLatin1Char('g')));
    EXPECT_EQ(genre->currentText().size(), 60);

    press(w, "saveRecordButton");
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join(' ').toStdString();
    const auto row = db.selectFirst(QStringLiteral("select * from konyv"));
    ASSERT_TRUE(row);
    // charCount counts characters, so the 999 letters plus the one kept character make 1000.
    EXPECT_EQ(db::charCount(row->text("kotet")), 500);
    EXPECT_EQ(db::charCount(row->text("mt")), 1000);
    EXPECT_EQ(row->text("irmufaj"), QString(60, QLatin1Char('g')));
}

TEST_F(InputLimitsTest, APriceIsAFiniteAmountTheColumnHolds) {
    Tkatkv *w = open<Tkatkv>(cmd::CatBook);
    press(w, "newRecordButton");
    static_cast<QLineEdit *>(test::recordField(w, "fc"))->setText(QStringLiteral("Drága könyv"));
    auto *price = static_cast<QLineEdit *>(test::recordField(w, "ar"));
    // The field takes 12 characters: enough for any amount the column holds in plain digits.
    EXPECT_EQ(price->maxLength(), 12);
    // Exponents, infinities, NaN, two commas and a hex float are each refused with "Hibás összeg:"
    // and the text, and no row is stored.
    for (const char *bad : {"1e300", "1e17", "inf", "nan", "-inf", "12,5,0", "0x1p60"}) {
        dialogs.clear();
        price->setText(QString::fromLatin1(bad));
        press(w, "saveRecordButton");
        EXPECT_EQ(dialogs.texts(),
                  QStringList({QStringLiteral("Hibás összeg: %1").arg(QLatin1String(bad))}))
            << bad;
        EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from konyv")).toInt(), 0) << bad;
    }
    dialogs.clear();
    // Exactly 12 characters with a comma for the decimal point; the database holds it with a dot.
    price->setText(QStringLiteral("123456789,99"));
    press(w, "saveRecordButton");
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.texts().join(' ').toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("select cast(ar as varchar(30)) from konyv")).toString(),
              QStringLiteral("123456789.99"));
    // Shown again in its shortest form.
    test::searchBox(w)->setText(QStringLiteral("drága"));
    press(w, "findButton");
    // After the record is found again, the field shows the comma form once more.
    EXPECT_EQ(price->text(), QStringLiteral("123456789,99"));
}

class IndexCutTest : public test::CatalogueTest {};

TEST_F(IndexCutTest, EntriesAreCutAtCharacterBoundaries) {
    // An emoji at every position around the 40-character cut, in each field that is cut.
    for (int at = 37; at <= 40; ++at) {
        const QString text = QString(at, QLatin1Char('x')) + kSmile + QStringLiteral("yyyy");
        // sc1 and tartmeg give the same cut text, and the title index holds it only once beside
        // "Cím".
        const Record r = addBook(
            {{"fc", QStringLiteral("Cím")}, {"sc1", text}, {"tft", text}, {"tartmeg", text}});
        const QString expected = db::cutText(text, 40);
        EXPECT_EQ(entries("kcim", "cim", r.value("id")),
                  QStringList({QStringLiteral("Cím"), expected}))
            << at;
        EXPECT_EQ(entries("kszerzo", "szerzo", r.value("id")), QStringList({expected})) << at;
        // No '?' means no broken surrogate was replaced when the entry was stored.
        EXPECT_FALSE(expected.contains(QLatin1Char('?')));
    }
}

TEST_F(IndexCutTest, SearchTextsNoStatementCanTakeFindNothing) {
    const Record book = addBook({{"fc", QStringLiteral("Első")}});
    db.exec(QStringLiteral("insert into kpld (sorszam, id, lszam, vonalkod, doktipus) values (1, "
                           ":id, 1, 'V1', 'Könyv')"),
            {{QStringLiteral("id"), book.value("id")}});
    const struct {
        RecordStore::FindMode mode;
        QString text;
        const char *message;
    } cases[] = {
        {RecordStore::FindMode::Barcode, QString(31, QLatin1Char('7')),
         "Nincs ilyen vonalkódú dokumentum"},
        {RecordStore::FindMode::Id, QStringLiteral("4294967297"),
         "Nincs ilyen sorszámú dokumentum"},
        {RecordStore::FindMode::InventoryNumber, QStringLiteral("4294967297"),
         "Nincs ilyen leltári számú dokumentum"},
        {RecordStore::FindMode::Title, QString(300, QLatin1Char('e')), ""},
    };
    for (const auto &c : cases) {
        const RecordStore::Found f = records.find(c.mode, c.text);
        EXPECT_TRUE(f.records.empty()) << c.text.toStdString();
        EXPECT_EQ(f.message, QString::fromUtf8(c.message));
    }
    // The same mode with a normal number still finds the copy, so the empty results above come
    // from the texts themselves.
    EXPECT_EQ(
        records.find(RecordStore::FindMode::InventoryNumber, QStringLiteral("1")).records.size(),
        1u);
}

} // namespace
