// Saving a card over an existing file on a full disk: the old file stays, the failure is
// reported and the card stays unsaved.
#include "kat_kv.h"
#include "katced.h"
#include "katkv_widgets.h"
#include "shell_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QTextEdit>
#include <csignal>
#include <sys/resource.h>

using namespace kodrix;

namespace {

using CardSaveTest = test::ShellTest;

TEST_F(CardSaveTest, SaveAsOverAnExistingFileOnAFullDiskKeepsTheOldFile) {
    for (const char *name : {"/kartya.rtf", "/kartya.txt"}) {
        const QString path = test::scratchDir() + QString::fromLatin1(name);
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("{\\rtf1 régi cédula}");
        }
        // A card from the cataloguing window, as the librarian prints one.
        window->session().librarianName = QStringLiteral("Kiss Anna");
        window->showGroupsForRights(QStringLiteral("10000"));
        Tkatkv *w = open<Tkatkv>(cmd::CatBook);
        test::command(w, "newRecordButton")->click();
        static_cast<QLineEdit *>(test::recordField(w, "fc"))->setText(QStringLiteral("A kert"));
        test::command(w, "printCardButton")->click();
        settle();
        auto *card = qobject_cast<Tkatced *>(
            window->session().windows.value(QStringLiteral("katced")).data());
        ASSERT_TRUE(card);
        card->editor()->insertPlainText(QString(200000, QLatin1Char('c')));
        ASSERT_TRUE(card->isModified());
        dialogs.clear();
        dialogs.files = {path};
        {
            // Writes beyond 4 KB fail while the card is saved, as on a full disk.
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit old{};
            ::getrlimit(RLIMIT_FSIZE, &old);
            rlimit full = old;
            full.rlim_cur = 4096;
            ::setrlimit(RLIMIT_FSIZE, &full);
            card->saveAs();
            ::setrlimit(RLIMIT_FSIZE, &old);
        }
        ASSERT_EQ(dialogs.texts(QStringLiteral("error")).size(), 1) << name;
        EXPECT_TRUE(dialogs.texts(QStringLiteral("error"))
                        .first()
                        .startsWith(QStringLiteral("A fájl nem írható: ") + path));
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("{\\rtf1 régi cédula}")) << name;
        EXPECT_TRUE(card->isModified()) << name;
        card->editor()->document()->setModified(false);
        card->close();
        w->close();
        settle();
    }
}

} // namespace
