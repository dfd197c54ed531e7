// "Letöltés katalógusból" on the description page of the cataloguing window, from the
// keyboard, against yaz-ztest: search, choose a hit with the arrows, Enter takes it over into
// the fields; nothing stored until "&Mentés". Esc abandons a search that gets no answer.
#include "catalogue_messages.h"
#include "copy_catalogue_dialog.h"
#include "kat_kv.h"
#include "katkv_widgets.h"
#include "shell_fixture.h"
#include "ztest_server.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

using namespace kodrix;

namespace {

// This fixture opens the book cataloguing window as a named librarian. Each test adds its own
// catalogue server rows before pressing the copy-cataloguing command.
class CopyCatalogueWindowTest : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        window->session().librarianName = QStringLiteral("Kiss Anna");
        window->showGroupsForRights(QStringLiteral("10000"));
        w = open<Tkatkv>(cmd::CatBook);
        ASSERT_TRUE(w);
    }
    // The id doubles as the server's place in the list, since rows come back sorted by it. The
    // test with ids 5 and 3 lists id 3 first. The stored format and charset codes are lower-case
    // forms that the list turns into "USMARC" and "MARC-8".
    void addServer(int order, int port, const QString &protocol = QStringLiteral("Z39.50")) {
        db.exec(QStringLiteral("insert into katszerver (id, host, port, adatbazis, formatum, "
                               "karakter, protokoll) values (:id, :h, :p, :d, :f, :k, :pr)"),
                {{"id", order},
                 {"h", QStringLiteral("127.0.0.1")},
                 {"p", port},
                 {"d", QStringLiteral("Default")},
                 {"f", QStringLiteral("usmarc")},
                 {"k", QStringLiteral("marc8")},
                 {"pr", protocol}});
    }
    void press(const QString &name) {
        QPushButton *b = test::command(w, name);
        // The button must exist and be enabled. A disabled command fails the test here instead of
        // being clicked for nothing.
        ASSERT_TRUE(b && b->isEnabled()) << name.toStdString();
        b->click();
        // This lets the queued events run, so that any dialog or field the click opens is in place
        // before the next check.
        settle();
    }
    // This returns null once the dialog is destroyed, which is why the closing checks test for
    // both null and hidden.
    CopyCatalogueDialog *dialog() const { return w->findChild<CopyCatalogueDialog *>(); }
    // Types into the focused widget of the dialog and presses Enter.
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // One key, with modifiers, goes to whichever widget holds application focus, as a user's
        // keystroke would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m);
        settle();
    }
    // Types the text and presses Enter; waits for the search to end.
    void search(const QString &text) {
        CopyCatalogueDialog *d = dialog();
        // The spy exists before Enter is pressed, so an end signal emitted during the key press is
        // counted. Otherwise the search gets up to 20 seconds.
        QSignalSpy ended(d, &CopyCatalogueDialog::searchEnded);
        QTest::keyClicks(QApplication::focusWidget(), text);
        key(Qt::Key_Return);
        ASSERT_TRUE(ended.count() > 0 || ended.wait(20000));
        settle();
    }
    QString shown(const QString &column) const {
        QWidget *f = test::recordField(w, column);
        // Only line and plain-text edits are read. Any other field type reads as empty.
        if (auto *l = qobject_cast<QLineEdit *>(f)) return l->text();
        if (auto *p = qobject_cast<QPlainTextEdit *>(f)) return p->toPlainText();
        return {};
    }
    QString status() const { return test::namedChild<QLabel>(dialog(), "status")->text(); }

    Tkatkv *w = nullptr;
};

TEST_F(CopyCatalogueWindowTest, SearchChooseWithArrowsAndTakeOver) {
    addServer(1, test::ztest().port());
    press("newRecordButton");
    press("copyCatalogueButton");
    ASSERT_TRUE(dialog());
    dialog()->activateWindow();
    // Opening the dialog puts the cursor in the search text field.
    EXPECT_EQ(QApplication::focusWidget(), test::namedChild<QLineEdit>(dialog(), "text"));
    // ISBN (the first criterion): yaz-ztest finds as many records as the term's number.
    search(QStringLiteral("3"));
    // The two arguments are the total found and the number listed, both 3 for the term "3".
    EXPECT_EQ(status(), msg::kCopyFound.arg(3).arg(3));
    // When the hits arrive, focus moves to the hit list.
    ASSERT_EQ(QApplication::focusWidget(), test::namedChild<QWidget>(dialog(), "hits"));
    // The list starts on the first hit, so two Downs reach the third, the same record the client
    // test reads as hits[2].
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_FALSE(dialog() && dialog()->isVisible());
    EXPECT_TRUE(shown("fc").startsWith(QStringLiteral("Computer processing of dynamic images")))
        << shown("fc").toStdString();
    EXPECT_TRUE(shown("kiadas").contains(QStringLiteral("Society of Nuclear Medicine")))
        << shown("kiadas").toStdString();
    // Besides copying the fields, the takeover fills in the shelf mark and leaves an import
    // message whose text begins with the check notice.
    EXPECT_FALSE(shown("raktj").isEmpty()); // the shelf mark was computed
    EXPECT_TRUE(dialogs.texts().last().startsWith(msg::kImportCheck));
    const QString title = shown("fc");
    // This counts stored books with the taken-over title: none after the takeover, one only after
    // the save command.
    const auto stored = [&] {
        return db.scalar(QStringLiteral("select count(*) from konyv where fc=:t"), {{"t", title}})
            .toInt();
    };
    EXPECT_EQ(stored(), 0);
    press("saveRecordButton");
    EXPECT_EQ(stored(), 1);
}

// Server 1 answers at once, while server 2 accepts connections but never replies. This lets one
// dialog show both "no hits" and an abandoned search.
TEST_F(CopyCatalogueWindowTest, NoHitsByTitleAndAnAbandonedSearch) {
    const test::LoopbackSocket silent(true); // takes connections but never answers
    addServer(1, test::ztest().port());
    addServer(2, silent.port());
    press("newRecordButton");
    press("copyCatalogueButton");
    ASSERT_TRUE(dialog());
    dialog()->activateWindow();
    // "Cím" from the keyboard, then a title yaz-ztest has nothing for.
    key(Qt::Key_M, Qt::AltModifier);
    // Alt+M reaches the criterion box. One Down moves from the first criterion, ISBN, to "Cím".
    key(Qt::Key_Down);
    EXPECT_EQ(test::namedChild<QComboBox>(dialog(), "criterion")->currentText(), "Cím");
    // The mnemonic sends the cursor back to the search text, which search() then types into.
    key(Qt::Key_S, Qt::AltModifier);
    search(QStringLiteral("x"));
    // A search with no hits reports this in a message dialog, not only in the status line.
    EXPECT_EQ(dialogs.texts("message").last(), msg::kCopyNoHits);

    // The second catalogue never answers: Esc abandons the search, the dialog stays.
    dialog()->setTimeoutSeconds(2);
    // The mnemonic picks the server box, and Down chooses the second row, the silent one.
    key(Qt::Key_L, Qt::AltModifier); // "Kata&lógus:"
    key(Qt::Key_Down);
    ASSERT_EQ(test::namedChild<QComboBox>(dialog(), "server")->currentIndex(), 1);
    key(Qt::Key_S, Qt::AltModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("valami"));
    key(Qt::Key_Return);
    // Right after Enter the dialog is still waiting and says so in the status line.
    EXPECT_TRUE(dialog()->searching());
    EXPECT_EQ(status(), msg::kCopySearching);
    // The first Esc only drops the search and keeps the dialog open. The second Esc below closes
    // it.
    key(Qt::Key_Escape);
    ASSERT_TRUE(dialog() && dialog()->isVisible());
    EXPECT_FALSE(dialog()->searching());
    EXPECT_EQ(status(), msg::kCopyCancelled);
    // The abandoned search ends on its own; its answer is not shown.
    QTRY_COMPARE_WITH_TIMEOUT(CopySearchJob::running(), 0, 20000);
    // The background job is still counted until it ends by itself. Once it ends, the status must
    // still read "cancelled", so its late result is thrown away.
    settle();
    EXPECT_EQ(status(), msg::kCopyCancelled);
    key(Qt::Key_Escape);
    EXPECT_FALSE(dialog() && dialog()->isVisible());
    // Nothing was taken over, so the record's title field stays empty.
    EXPECT_EQ(shown("fc"), QString());
}

// Row 5 gets a zero port and an unknown format, charset and protocol. Row 3 is valid but is never
// searched, so nothing needs to listen on port 7090.
TEST_F(CopyCatalogueWindowTest, ServerListIsReadInOrderAndWrongRowsAreNamed) {
    db.exec(QStringLiteral("insert into katszerver (id, host, port, adatbazis, formatum, karakter, "
                           "protokoll) values (:id, :h, :p, :d, :f, :k, :pr)"),
            {{"id", 5},
             {"h", "b.example"},
             {"p", 0},
             {"d", "x"},
             {"f", "mab"},
             {"k", "latin2"},
             {"pr", "gopher"}});
    addServer(3, 7090, QStringLiteral("sru"));
    const QList<ListedServer> servers = catalogueServers(db);
    // A broken row is still listed, with its problems attached, so the librarian can see it.
    ASSERT_EQ(servers.size(), 2);
    const CatalogueServer &first = servers[0].server;
    // Row 3 comes first although it was inserted last. Its label adds the protocol, with "sru"
    // upper-cased.
    EXPECT_EQ(servers[0].label, "127.0.0.1:7090/Default (SRU)");
    EXPECT_EQ(QStringList({first.syntax, first.charset, first.protocol}),
              QStringList({"USMARC", "MARC-8", "SRU"}));
    EXPECT_TRUE(servers[0].problem.isEmpty());
    // All four faults of row 5 appear in one message, joined by "; ". An unrecognised protocol is
    // shown as "(?)" in the label.
    EXPECT_EQ(servers[1].problem,
              msg::kServerSetting.arg("b.example:0/x (?)",
                                      QStringList({msg::kServerNeedsPort, msg::kServerSyntax,
                                                   msg::kServerCharset, msg::kServerProtocol})
                                          .join("; ")));
    // Searching such a row says what is wrong and asks nothing of the network.
    press("newRecordButton");
    press("copyCatalogueButton");
    ASSERT_TRUE(dialog());
    // The broken second row is picked directly. Its search must show its problem and start no
    // search.
    test::namedChild<QComboBox>(dialog(), "server")->setCurrentIndex(1);
    test::namedChild<QLineEdit>(dialog(), "text")->setText("3");
    test::namedChild<QPushButton>(dialog(), "searchButton")->click();
    EXPECT_FALSE(dialog()->searching());
    EXPECT_EQ(dialogs.texts("message").last(), servers[1].problem);
}

// With the katszerver table empty, no dialog opens. The command only says where servers are added.
TEST_F(CopyCatalogueWindowTest, WithoutServersTheCommandSaysWhereToAddThem) {
    press("newRecordButton");
    press("copyCatalogueButton");
    EXPECT_FALSE(dialog());
    EXPECT_EQ(dialogs.texts("message"), QStringList{msg::kNoCatalogueServer});
}

} // namespace
