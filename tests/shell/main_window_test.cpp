// The main window: its menu, the groups shown by login state, and windows opened fresh.
#include "shell_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

using namespace kodrix;

namespace {

using MainWindowTest = test::ShellTest;

// Expected captions are listed in menu-bar order, with "-" standing for a separator; "A&blakok"
// starts empty.
TEST_F(MainWindowTest, MenuHasEveryGroupAndCommandInOrder) {
    const QList<QPair<QString, QStringList>> expected = {
        {"&Kodrix", {"&Bejelentkezés", "&Kijelentkezés", "K&ilépés"}},
        {"K&eresés", {"&Könyv,AV,Mmédia,Hangzó,Szakd. ", "&Régi könyv", "&Folyóirat, cikk"}},
        {"K&atalogizálás",
         {"&Könyv", "&AV (video film)", "&Multimédia", "&Hangzó (zene, hangoskönyv)",
          "&Szakdolgozat", "&E-könyv", "&Periodika", "-", "&Régi könyv", "-",
          "É&vfordulók és helyi rendeletek", "-", "K&iadások nyilvántartása", "-",
          "Katalógus e&xportálása"}},
        {"&Folyóirat", {"&Folyóirat, cikk"}},
        {"&Olvasószolgálat", {"&Beiratkozás, kölcsönzés", "&Könyvtárközi kölcsönzés"}},
        {"&Leltárkönyv",
         {"&Leltárkönyv", "&Csoportos leltárkönyvek", "-", "&Selejtjegyzék", "&Állományellenőrzés",
          "-", "S&tatisztika"}},
        {"Ka&rbantartás", {"&Könyvtár adatai", "Könyvtár&osok", "O&lvasói státuszok"}},
        {"E&gyéb",
         {"&Látogatók, programok", "&Desideráta katalógus", "&Funkcióbillentyűk",
          "&Jelszó módosítás"}},
        {"A&blakok", {}}, // filled as it opens
        {"&Névjegy", {"&Súgó", "&Névjegy"}},
    };
    const QList<QAction *> groups = window->menuBar()->actions();
    // Checked with ASSERT, so the index loop below never reads past either list.
    ASSERT_EQ(groups.size(), expected.size());
    for (int g = 0; g < groups.size(); ++g) {
        EXPECT_EQ(groups.at(g)->text(), expected.at(g).first);
        QStringList entries;
        for (QAction *a : groups.at(g)->menu()->actions())
            entries.append(a->isSeparator() ? QStringLiteral("-") : a->text());
        EXPECT_EQ(entries, expected.at(g).second) << expected.at(g).first.toStdString();
    }
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Kodrix egyfelhasználós integrált könyvtári program"));
}

TEST_F(MainWindowTest, AcceleratorsAreUniqueWithinEachMenu) {
    // Returns the lowercased character after the first '&', or a null QChar when the caption has
    // none: "K&eresés" gives 'e'.
    const auto letterOf = [](const QString &caption) {
        const int i = caption.indexOf(QLatin1Char('&'));
        return i < 0 ? QChar() : caption.at(i + 1).toLower();
    };
    QSet<QChar> top;
    for (QAction *g : window->menuBar()->actions()) {
        // With the expected captions the top letters k, e, a, f, o, l, r, g, b, n are all
        // distinct. A top caption without '&' is not failed by itself, but only one such caption
        // could pass, since every null letter is equal.
        EXPECT_FALSE(top.contains(letterOf(g->text()))) << g->text().toStdString();
        top.insert(letterOf(g->text()));
        QSet<QChar> inside;
        for (QAction *a : g->menu()->actions()) {
            if (a->isSeparator()) continue;
            const QChar c = letterOf(a->text());
            // Inside a menu, every non-separator entry must carry a letter, and that letter must
            // be unused in the same menu.
            EXPECT_FALSE(c.isNull() || inside.contains(c)) << a->text().toStdString();
            inside.insert(c);
        }
    }
}

// Before any login only the three groups open to readers are shown, and the session is empty.
TEST_F(MainWindowTest, StartShowsOnlyTheMenusOpenToReaders) {
    EXPECT_EQ(visibleGroups(), QStringList({"Kodrix", "Keresés", "Névjegy"}));
    EXPECT_FALSE(window->session().loggedIn);
    EXPECT_TRUE(window->session().librarianName.isEmpty());
}

TEST_F(MainWindowTest, RightsStringDecidesTheGroupsAndLogoutHidesThemKeepingTheLibrarian) {
    // In "0x2y1" only the last character is '1', so only Karbantartás (fifth) shows: only '1'
    // switches a group on, any other character counts as off. The empty string still shows Egyéb.
    const struct {
        const char *rights;
        QStringList visible;
    } cases[] = {
        {"10100", {"Kodrix", "Keresés", "Katalogizálás", "Olvasószolgálat", "Egyéb", "Névjegy"}},
        {"11111",
         {"Kodrix", "Keresés", "Katalogizálás", "Folyóirat", "Olvasószolgálat", "Leltárkönyv",
          "Karbantartás", "Egyéb", "Névjegy"}},
        {"1", {"Kodrix", "Keresés", "Katalogizálás", "Egyéb", "Névjegy"}},
        {"0x2y1", {"Kodrix", "Keresés", "Karbantartás", "Egyéb", "Névjegy"}},
        {"", {"Kodrix", "Keresés", "Egyéb", "Névjegy"}},
    };
    for (const auto &c : cases) {
        window->showGroupsForRights(QString::fromUtf8(c.rights));
        EXPECT_EQ(visibleGroups(), c.visible) << c.rights;
    }
    // Fills the session by hand, so the test needs no librarian row in the database.
    window->session().librarianName = QStringLiteral("Kiss Anna");
    window->session().librarianId = QStringLiteral("kissa");
    // Logout is triggered through its action; it hides the groups and clears loggedIn but keeps
    // the librarian's name and id.
    window->action(cmd::Logout)->trigger();
    EXPECT_EQ(visibleGroups(), QStringList({"Kodrix", "Keresés", "Névjegy"}));
    EXPECT_FALSE(window->session().loggedIn);
    EXPECT_EQ(window->session().librarianName, QStringLiteral("Kiss Anna"));
    EXPECT_EQ(window->session().librarianId, QStringLiteral("kissa"));

    // Maintenance-only mode is the reader set plus Karbantartás, the same set shown when no
    // accounts exist.
    window->showMaintenanceOnly();
    EXPECT_EQ(visibleGroups(), QStringList({"Kodrix", "Keresés", "Karbantartás", "Névjegy"}));
}

TEST_F(MainWindowTest, AboutOpensAFreshInstanceEachTimeThatFreesItselfWhenClosed) {
    QAction *about = window->action(cmd::About);
    ASSERT_TRUE(about->isEnabled());
    // Triggering twice must open two separate instances, not raise the first one.
    about->trigger();
    about->trigger();
    settle();
    const QList<QMdiSubWindow *> open = workArea()->subWindowList();
    ASSERT_EQ(open.size(), 2);
    QWidget *first = open.at(0)->widget();
    QWidget *second = open.at(1)->widget();
    EXPECT_NE(first, second);
    // session().windows records the newest instance for the command, not the first.
    EXPECT_EQ(window->session().windows.value(cmd::About), second);
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Névjegy"));
    const QLabel *database = namedChild<QLabel>(second, "database");
    ASSERT_TRUE(database);
    // The About window names the database file in use, taken from the fixture's dbFile.
    EXPECT_TRUE(database->text().contains(dbFile));
    EXPECT_TRUE(
        namedChild<QLabel>(second, "version")->text().contains(QStringLiteral(KODRIX_VERSION)));

    QPointer<QWidget> gone = first;
    // Closing the inner widget destroys it (the QPointer turns null) and removes its frame from
    // the MDI area.
    first->close();
    settle();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(workArea()->subWindowList().size(), 1);
    // Closing the frame frees the window as well.
    QPointer<QWidget> alsoGone = second;
    // Closes the frame rather than the widget, so destruction is covered from both directions.
    workArea()->subWindowList().first()->close();
    settle();
    EXPECT_TRUE(alsoGone.isNull());
    EXPECT_TRUE(workArea()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, SmallDialogsOpenAtTheirOwnSizeInTheMiddleAndNeverMaximised) {
    // A fixed window size makes the viewport centre a known point for the placement check.
    window->resize(1366, 768);
    settle();
    // Triggers a command, then finds the MDI frame whose widget is the object recorded for that
    // command; it returns nullptr when the command opened no frame.
    const auto frameOf = [&](const QString &command) -> QMdiSubWindow * {
        window->trigger(command);
        settle();
        QObject *opened = window->session().windows.value(command).data();
        for (QMdiSubWindow *frame : workArea()->subWindowList())
            if (frame->widget() == opened) return frame;
        return nullptr;
    };
    QMdiSubWindow *module = frameOf(cmd::LibraryData);
    ASSERT_TRUE(module);
    // A maximised module window comes first, so each dialog below opens over a maximised window
    // and must still not be maximised.
    module->showMaximized();
    settle();
    const QPoint middle = workArea()->viewport()->rect().center();
    for (const QString &command :
         {cmd::Login, cmd::PasswordChange, cmd::FunctionKeys, cmd::Librarians, cmd::About}) {
        QMdiSubWindow *dialog = frameOf(command);
        ASSERT_TRUE(dialog) << command.toStdString();
        EXPECT_FALSE(dialog->isMaximized()) << command.toStdString();
        EXPECT_EQ(dialog->size(), dialog->sizeHint()) << command.toStdString();
        // Allows up to 2 pixels of Manhattan distance from the viewport centre, so integer halving
        // of odd sizes does not fail the check.
        EXPECT_LE((dialog->geometry().center() - middle).manhattanLength(), 2)
            << command.toStdString();
        dialog->close();
        settle();
    }
    // Opening and closing the dialogs leaves the module window maximised.
    EXPECT_TRUE(module->isMaximized());
    // A module window opened over a maximised one is maximised too, as before.
    QMdiSubWindow *another = frameOf(cmd::ReaderStatuses);
    ASSERT_TRUE(another);
    EXPECT_TRUE(another->isMaximized());
}

TEST_F(MainWindowTest, CommandsWithoutTheirModuleAreDisabled) {
    // Desiderata and Help start disabled; the enabled list covers the other commands tested in
    // this file.
    for (const QString &id : {cmd::Desiderata, cmd::Help})
        EXPECT_FALSE(window->action(id)->isEnabled()) << id.toStdString();
    for (const QString &id :
         {cmd::Logout, cmd::Quit, cmd::About, cmd::Login, cmd::Librarians, cmd::PasswordChange,
          cmd::Circulation, cmd::InventoryBook, cmd::Periodicals})
        EXPECT_TRUE(window->action(id)->isEnabled()) << id.toStdString();
}

TEST_F(MainWindowTest, CataloguingCommandsSetTheDocumentTypeBeforeTheWindowOpens) {
    QStringList seen;
    // The replacement factory records session.documentType when it runs, so the list shows the
    // value set before each window was built.
    const auto factory = [&seen](AppContext &ctx) -> QWidget * {
        seen.append(ctx.session.documentType);
        return new QWidget;
    };
    window->setWindowFactory(cmd::CatThesis, factory);
    window->setWindowFactory(cmd::CatBook, factory);
    window->action(cmd::CatThesis)->trigger();
    window->action(cmd::CatBook)->trigger();
    // CatBook is triggered twice and opens a second window, giving three frames in total.
    window->action(cmd::CatBook)->trigger();
    EXPECT_EQ(seen, QStringList({"Szakdolgozat", "Könyv", "Könyv"}));
    EXPECT_EQ(window->session().documentType, QStringLiteral("Könyv"));
    EXPECT_EQ(workArea()->subWindowList().size(), 3);
}

TEST_F(MainWindowTest, FailingWindowShowsTheErrorAndOpensNothing) {
    // The factory runs a query on a table that does not exist before it returns its widget.
    window->setWindowFactory(cmd::Visitors, [](AppContext &ctx) -> QWidget * {
        ctx.db.select(QStringLiteral("select * from nincs_ilyen_tabla"));
        return new QWidget;
    });
    window->trigger(cmd::Visitors);
    // Exactly one error dialog is expected, and no frame is added for the failed window.
    EXPECT_EQ(dialogs.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(workArea()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, StatusBarAndQuit) {
    window->setStatusText(QStringLiteral("A jelszavát sikeresen megváltoztatta."));
    EXPECT_EQ(window->statusText(), QStringLiteral("A jelszavát sikeresen megváltoztatta."));
    // Quit leaves the main window hidden.
    window->action(cmd::Quit)->trigger();
    EXPECT_FALSE(window->isVisible());
}

} // namespace

namespace {

TEST(ApplicationIcon, IsKodrixsOwnInEverySize) {
    const QIcon icon = kodrix::applicationIcon();
    for (int size : {16, 32, 48, 256}) {
        // Each requested size must come back as an exact square pixmap, not a scaled neighbour.
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size)) << size;
        // Not the toolkit's default: the blue of the cover fills the corner area.
        EXPECT_GT(image.pixelColor(size / 2, size / 8).blue(),
                  image.pixelColor(size / 2, size / 8).red())
            << size;
    }
}

} // namespace

namespace {

// With every window maximised only the menu shows which are open: "Ablakok" lists them with
// their numbers, and choosing one brings it to the front.
TEST_F(MainWindowTest, WindowsMenuListsTheOpenWindowsAndBringsTheChosenOneForward) {
    auto *menu = namedChild<QMenu>(window.get(), "windowsMenu");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->menuAction()->isVisible());
    const auto captions = [&] {
        // The menu is filled when it is about to show, so the signal is emitted before its actions
        // are read.
        Q_EMIT menu->aboutToShow();
        QStringList out;
        // In the captions, "*" marks the checked entry and " (-)" a disabled one.
        for (QAction *a : menu->actions())
            out.append(a->isSeparator() ? QStringLiteral("-")
                                        : a->text() + (a->isChecked() ? "*" : "") +
                                              (a->isEnabled() ? "" : " (-)"));
        return out;
    };
    // With no windows open there are no numbered entries and no separator, and both navigation
    // entries are disabled.
    EXPECT_EQ(captions(),
              QStringList({"&Következő ablak\tCtrl+Tab (-)", "&Előző ablak\tCtrl+Shift+Tab (-)"}));

    window->trigger(cmd::Librarians);
    window->trigger(cmd::FunctionKeys);
    settle();
    // Entries are numbered in opening order and the last opened, active window is checked; the
    // separator puts "Következő ablak" at index 3.
    EXPECT_EQ(captions(),
              QStringList({"&1 Könyvtárosok adatai", "&2 Funkcióbillentyűk*", "-",
                           "&Következő ablak\tCtrl+Tab", "&Előző ablak\tCtrl+Shift+Tab"}));
    // Choosing entry 1 must activate the window opened first, not merely tick it in the menu.
    menu->actions().at(0)->trigger();
    settle();
    EXPECT_EQ(workArea()->activeSubWindow()->widget()->windowTitle(),
              QStringLiteral("Könyvtárosok adatai"));
    // From window 1, "next" moves to window 2.
    menu->actions().at(3)->trigger(); // the next one
    settle();
    EXPECT_EQ(workArea()->activeSubWindow()->widget()->windowTitle(),
              QStringLiteral("Funkcióbillentyűk"));
}

} // namespace

// An Alt+letter claimed twice on the same page only moves the focus between its claimants, so
// the command the caption promises never runs at once. Every window, page by page.
TEST_F(MainWindowTest, NoTwoButtonsOfAPageShareTheirLetter) {
    // Full rights plus the enabled Desiderata command let every window entry in the menu open.
    window->showGroupsForRights(QStringLiteral("11111"));
    window->setCommandEnabled(cmd::Desiderata, true);
    // These commands are skipped because they do not open a window with a page to check.
    const QSet<QString> notWindows = {cmd::Login,          cmd::Logout, cmd::Quit,
                                      cmd::PasswordChange, cmd::Help,   cmd::About};
    QStringList clashes;
    for (const MenuGroup &group : mainMenu())
        for (const MenuEntry &entry : group.entries) {
            if (entry.id.isEmpty() || notWindows.contains(entry.id)) continue;
            QWidget *w = open<QWidget>(entry.id);
            ASSERT_TRUE(w) << entry.id.toStdString();
            const auto check = [&](const QString &where) {
                // Maps each Alt key to the captions that claim it on the page being checked; a key
                // with two or more captions is a clash.
                QMap<QKeySequence, QStringList> claims;
                const auto claim = [&](const QString &caption, bool usable) {
                    const QKeySequence key = QKeySequence::mnemonic(caption);
                    // Only captions that carry a mnemonic and can be used right now may claim a
                    // key.
                    if (!key.isEmpty() && usable)
                        claims[key].append(plainCaption(caption).trimmed());
                };
                for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
                    claim(b->text(), b->isVisible() && b->isEnabled());
                // A caption naming its field claims its letter too.
                for (QLabel *l : w->findChildren<QLabel *>())
                    claim(l->text(), l->isVisible() && l->buddy() && l->buddy()->isVisible() &&
                                         l->buddy()->isEnabled());
                // A page tab counts where the shown page leaves its letter free.
                for (QTabWidget *tabs : w->findChildren<QTabWidget *>())
                    for (int t = 0; t < tabs->count(); ++t)
                        if (!claims.contains(QKeySequence::mnemonic(tabs->tabText(t))))
                            claim(tabs->tabText(t), tabs->isVisible() && tabs->isTabEnabled(t) &&
                                                        tabs->isTabVisible(t));
                for (auto it = claims.cbegin(); it != claims.cend(); ++it)
                    if (it.value().size() > 1)
                        clashes.append(QStringLiteral("%1: %2").arg(where, it.value().join(" / ")));
            };
            // The page shown at opening is checked first, then each enabled, visible tab in turn.
            check(w->windowTitle());
            for (QTabWidget *pages : w->findChildren<QTabWidget *>())
                for (int i = 0; i < pages->count(); ++i) {
                    if (!pages->isTabEnabled(i) || !pages->isTabVisible(i)) continue;
                    pages->setCurrentIndex(i);
                    settle();
                    // A tab widget inside a hidden page stays invisible after switching, so it is
                    // not checked.
                    if (pages->isVisible())
                        check(w->windowTitle() + " / " + plainCaption(pages->tabText(i)));
                }
            // The same clash text, e.g. one found on two pages with the same caption, is kept
            // once.
            clashes.removeDuplicates();
            // Each window is closed before the next opens, so one window's buttons never mix with
            // another's.
            w->close();
            settle();
        }
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join(QLatin1Char('\n')).toStdString();
}
