// "&Import" on the description page of the cataloguing window: "Új", a HUNMARC file, the
// fields shown, nothing stored until "&Mentés".
#include "kat_kv.h"
#include "katkv_widgets.h"
#include "marc_record.h"
#include "shell_fixture.h"
#include "text_file.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace kodrix;

namespace {

// Builds a data field from a tag, indicators and subfields, in the same way as the import unit
// tests do.
marc::Field field(const QString &tag, const QString &ind, QList<marc::Subfield> subfields) {
    marc::Field f;
    f.tag = tag;
    f.indicators = ind;
    f.subfields = std::move(subfields);
    return f;
}

// Builds a complete record and serialises it with iso2709::write, so the window reads real file
// bytes. Only the title and the 100 $a change between calls. The 100 $d is fixed, which is why the
// second chooser item also shows 1817-1882.
QByteArray record(const QString &title, const QString &author) {
    marc::Record r;
    r.fields = {field("020", "  ", {{'a', "963-11-1234-5"}, {'c', "1500"}}),
                field("080", "  ", {{'a', "894.511"}}),
                field("080", "  ", {{'a', "820"}}),
                field("100", "1 ", {{'a', author}, {'d', "1817-1882"}}),
                field("245", "10", {{'a', title}, {'b', "elbeszélő költemény"}}),
                field("260", "  ", {{'a', "Budapest"}, {'b', "Móra"}, {'c', "2001"}}),
                field("500", "  ", {{'a', "Új jegyzet"}})};
    return marc::iso2709::write(r).bytes;
}

class MarcImportWindowTest : public test::ShellTest {
protected:
    // The cataloguing window is opened only after the session has a librarian name and the groups
    // for the rights string are shown. ASSERT_TRUE stops the test at once if the window did not
    // open, so no later step touches a null pointer.
    void SetUp() override {
        ShellTest::SetUp();
        window->session().librarianName = QStringLiteral("Kiss Anna");
        window->showGroupsForRights(QStringLiteral("10000"));
        w = open<Tkatkv>(cmd::CatBook);
        ASSERT_TRUE(w);
    }
    // Fails the test if the named command button is missing or disabled, before clicking it.
    // settle() runs after the click so that the window's reaction has finished before the caller
    // checks anything.
    void press(const QString &name) {
        QPushButton *b = test::command(w, name);
        ASSERT_TRUE(b && b->isEnabled()) << name.toStdString();
        b->click();
        settle();
    }
    // A column is shown either in a line edit or in a plain text edit. Any other widget, or no
    // widget at all, reads as an empty string.
    QString shown(const QString &column) const {
        QWidget *f = test::recordField(w, column);
        if (auto *l = qobject_cast<QLineEdit *>(f)) return l->text();
        if (auto *p = qobject_cast<QPlainTextEdit *>(f)) return p->toPlainText();
        return {};
    }
    // Counts konyv rows whose fc equals the title. This is how the tests prove that an import
    // writes nothing until the save.
    qint64 stored(const QString &title) {
        return db.scalar(QStringLiteral("select count(*) from konyv where fc=:t"), {{"t", title}})
            .toLongLong();
    }
    // Every call writes to the same scratch path, so each call overwrites the file from the
    // previous one. EXPECT_TRUE lets the test go on and return the path even when the write fails.
    QString file(const QByteArray &bytes) {
        const QString path = QDir(test::scratchDir()).filePath(QStringLiteral("import.mrc"));
        EXPECT_TRUE(writeWholeFile(path, bytes));
        return path;
    }

    Tkatkv *w = nullptr;
};

TEST_F(MarcImportWindowTest, ImportFillsTheNewRecordAndNothingIsStoredUntilSaved) {
    // The new record is started first because the import fills the description page of that new
    // record.
    press("newRecordButton");
    dialogs.files = {file(record("Toldi", "Arany János"))};
    press("importRecordButton");
    const struct {
        const char *column, *text;
    } fields[] = {{"fc", "Toldi"},
                  {"ac", "elbeszélő költemény"},
                  {"szerzo", "Arany János (1817-1882)"},
                  {"isbn", "963-11-1234-5"},
                  {"eto", "894.511#820"},
                  {"kiadas", "Budapest : Móra"},
                  {"kiadev", "2001"},
                  {"megj", "Új jegyzet"}};
    for (const auto &f : fields)
        EXPECT_EQ(shown(QLatin1String(f.column)), QString::fromUtf8(f.text)) << f.column;
    EXPECT_FALSE(shown("raktj").isEmpty()); // the shelf mark was computed
    // The last dialog text must start with the prompt to check the data, which the import shows
    // after it fills the fields.
    EXPECT_TRUE(
        dialogs.texts().last().startsWith(QStringLiteral("Kérem ellenőrizze az adatokat!")));
    // Zero rows before the save and one row after it shows that the save, not the import, stores
    // the record.
    EXPECT_EQ(stored("Toldi"), 0);
    press("saveRecordButton");
    EXPECT_EQ(stored("Toldi"), 1);
}

TEST_F(MarcImportWindowTest, SeveralRecordsAreChosenFrom) {
    press("newRecordButton");
    // Two records are written into one file with CRLF between them, so the reader must cope with a
    // line break between records.
    dialogs.files = {
        file(record("Toldi", "Arany János") + "\r\n" + record("Egri csillagok", "Gárdonyi Géza"))};
    // The choice is an index counted from zero: 1 picks the second record, "Egri csillagok".
    dialogs.choices = {1};
    press("importRecordButton");
    // The chooser text is the "HUNMARC import: " prefix followed by the items from chooserItems,
    // joined with ", ".
    EXPECT_EQ(dialogs.texts("choose"),
              QStringList{"HUNMARC import: 1. Toldi / Arany János (1817-1882), 2. Egri csillagok "
                          "/ Gárdonyi Géza (1817-1882)"});
    EXPECT_EQ(shown("fc"), QStringLiteral("Egri csillagok"));
}

// Each input must be rejected with the same message and must leave the new record empty. The third
// input replaces three bytes at offset 20 of a record that is otherwise valid, inside its 24-byte
// ISO 2709 leader.
TEST_F(MarcImportWindowTest, FilesThatAreNotHunmarcChangeNothing) {
    press("newRecordButton");
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"a letter", "Kedves Olvasó! Ez nem MARC rekord, csak egy levél.\n"},
        {"another format", QByteArray(record("Toldi", "Arany János")).replace(20, 3, "999")}};
    for (const auto &c : cases) {
        // Clearing the dialogs on each pass makes the message list hold only this case's message.
        dialogs.clear();
        dialogs.files = {file(c.bytes)};
        press("importRecordButton");
        EXPECT_EQ(dialogs.texts("message"), QStringList{"A megadott file nem HUNMARC formátumú!"})
            << c.name;
        EXPECT_EQ(shown("fc"), QString()) << c.name;
    }
}

} // namespace
