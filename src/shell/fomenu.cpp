/*
 * Builds the program's main window: a menu bar made from mainMenu(), whose actions start disabled
 * until a window factory is registered, an MDI work area that holds every module window, and a
 * status label. Choosing a command runs its factory through trigger, which records the document
 * type in the session and passes the new widget to openWindow for framing, sizing and placement.
 * Menu groups are shown by a rights string at login and hidden again at logout, each change
 * raising loginChanged on the session's events. Closing the main window first closes every
 * sub-window and, when only windows finishing their work remain, waits for them and then tries
 * again.
 */
#include "fomenu.h"

#include "command_guard.h"
#include "module_window.h"
#include "nevjegy.h"
#include "shell_messages.h"
#include "window_mnemonics.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace kodrix {

namespace {

// The five groups a rights string governs, by its positions 1 to 5.
const QStringList &rightsGroups() {
    // Order matters: entry i is matched against character i of the rights string in
    // showGroupsForRights.
    static const QStringList groups = {QStringLiteral("Katalogizálás"), QStringLiteral("Folyóirat"),
                                       QStringLiteral("Olvasószolgálat"),
                                       QStringLiteral("Leltárkönyv"),
                                       QStringLiteral("Karbantartás")};
    return groups;
}

// Shown at every login whatever the rights, and hidden again by hideAllGroups.
const QString kOther = QStringLiteral("Egyéb");

// The small dialogs among the windows: they open at their own size in the middle of the work
// area and are never maximised.
const QStringList &dialogCommands() {
    // openWindow looks up the kind it is given, which is the command id, in this list; membership
    // decides both centring and the frame with title and close button.
    static const QStringList commands = {cmd::Login,        cmd::PasswordChange,
                                         cmd::FunctionKeys, cmd::Librarians,
                                         cmd::About,        cmd::InterLibraryLoans};
    return commands;
}

} // namespace

// context_ holds session_ by reference, and members are initialised in declaration order, so
// session_ must stay declared before context_ in the class.
Tfomenu::Tfomenu(db::Database &db, Dialogs &dialogs, const db::Clock &clock, const QString &dataDir,
                 const QString &workDir, QWidget *parent)
    : QMainWindow(parent), context_{db, dialogs, clock, session_, *this, dataDir, workDir},
      workArea_(new QMdiArea(this)), status_(new QLabel(this)) {
    setWindowTitle(kCaption);
    setObjectName(QStringLiteral("Tfomenu"));
    workArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    workArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    workArea_->setObjectName(QStringLiteral("workArea"));
    workArea_->setAccessibleName(QStringLiteral("Munkaterület"));
    // Whether a window is maximised is decided when it opens (see openWindow).
    workArea_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(workArea_);
    // A screen reader reads the status text itself as the label's name: no fixed accessible
    // name may stand in its place.
    status_->setObjectName(QStringLiteral("allapotsor"));
    status_->setAccessibleDescription(QStringLiteral("Állapotsor"));
    statusBar()->addWidget(status_, 1);
    // buildWindowsMenu looks up an existing group to place itself, so buildMenu must fill groups_
    // first.
    buildMenu();
    buildWindowsMenu();

    // Only About gets a factory here; every other command stays disabled until setWindowFactory is
    // called for it.
    setWindowFactory(cmd::About, [](AppContext &ctx) -> QWidget * { return new Tnevjegy(ctx); });
    connect(action(cmd::Logout), &QAction::triggered, this, &Tfomenu::logout);
    connect(action(cmd::Quit), &QAction::triggered, this, &QWidget::close);
    // Logout and Quit work through their own connections and have no factory, so they are enabled
    // by hand; setCommandEnabled would keep them disabled.
    action(cmd::Logout)->setEnabled(true);
    action(cmd::Quit)->setEnabled(true);

    // Starts logged out; only groups outside the five rights groups and kOther stay visible.
    hideAllGroups();
    session_.librarianName.clear();
    // The filter is given this window as parent, so it is deleted with it; installed on qApp it
    // sees the events of every widget.
    qApp->installEventFilter(new WindowMnemonics(this));
}

// groups_ is keyed by plainCaption(caption), so group and setGroupVisible must be called with that
// form, not the raw menu caption.
void Tfomenu::buildMenu() {
    QFont menuFont = menuBar()->font();
    menuFont.setFamily(QStringLiteral("Arial"));
    menuBar()->setFont(menuFont);
    for (const MenuGroup &g : mainMenu()) {
        QMenu *menu = menuBar()->addMenu(g.caption);
        menu->setFont(menuFont);
        groups_.insert(plainCaption(g.caption), menu);
        for (const MenuEntry &e : g.entries) {
            // An entry with an empty id marks a separator.
            if (e.id.isEmpty()) {
                menu->addSeparator();
                continue;
            }
            QAction *a = menu->addAction(e.caption);
            a->setObjectName(e.id);
            a->setEnabled(false);
            actions_.insert(e.id, a);
            // Only entries with a document type are recorded; trigger copies it into the session
            // before the factory runs.
            if (!e.documentType.isEmpty()) documentTypes_.insert(e.id, e.documentType);
            // Copied so the lambda holds its own id rather than a reference to the loop's entry.
            const QString id = e.id;
            connect(a, &QAction::triggered, this, [this, id] {
                // The check matters: trigger without a factory fires the action again, which would
                // loop back here; Logout and Quit are served by their own connections instead.
                if (factories_.contains(id)) trigger(id);
            });
        }
    }
}

void Tfomenu::buildWindowsMenu() {
    windowsMenu_ = new QMenu(QStringLiteral("A&blakok"), this);
    windowsMenu_->setObjectName(QStringLiteral("windowsMenu"));
    windowsMenu_->setFont(menuBar()->font());
    // Before "Névjegy", as the window list stands in programs with several documents.
    QMenu *about = group(QStringLiteral("Névjegy"));
    // With no such group, a null "before" action appends the menu at the end of the bar.
    menuBar()->insertMenu(about ? about->menuAction() : nullptr, windowsMenu_);
    // The list is rebuilt each time the menu opens, so it never has to follow windows opening and
    // closing.
    connect(windowsMenu_, &QMenu::aboutToShow, this, &Tfomenu::fillWindowsMenu);
}

void Tfomenu::fillWindowsMenu() {
    windowsMenu_->clear();
    // Creation order keeps each window's number the same while activation changes.
    const QList<QMdiSubWindow *> frames = workArea_->subWindowList(QMdiArea::CreationOrder);
    for (int i = 0; i < frames.size(); ++i) {
        QString title = frames.at(i)->widget() ? frames.at(i)->widget()->windowTitle()
                                               : frames.at(i)->windowTitle();
        // A single & would be read as an accelerator marker; doubling it shows the character as
        // written.
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *a =
            windowsMenu_->addAction(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(title) : title);
        a->setCheckable(true);
        a->setChecked(frames.at(i) == workArea_->activeSubWindow());
        connect(a, &QAction::triggered, this,
                [this, frame = QPointer<QMdiSubWindow>(frames.at(i))] {
                    if (!frame) return;
                    workArea_->setActiveSubWindow(frame);
                    if (frame->widget()) frame->widget()->setFocus();
                });
    }
    if (!frames.isEmpty()) windowsMenu_->addSeparator();
    // The work area itself answers these keys; the menu names them.
    QAction *next = windowsMenu_->addAction(QStringLiteral("&Következő ablak\tCtrl+Tab"));
    QAction *previous = windowsMenu_->addAction(QStringLiteral("&Előző ablak\tCtrl+Shift+Tab"));
    // With one window or none there is nothing to step to.
    next->setEnabled(frames.size() > 1);
    previous->setEnabled(frames.size() > 1);
    connect(next, &QAction::triggered, workArea_, &QMdiArea::activateNextSubWindow);
    connect(previous, &QAction::triggered, workArea_, &QMdiArea::activatePreviousSubWindow);
}

// A later call for the same id replaces the earlier factory.
void Tfomenu::setWindowFactory(const QString &commandId, WindowFactory factory) {
    factories_.insert(commandId, std::move(factory));
    if (QAction *a = action(commandId)) a->setEnabled(true);
}

// enabled alone cannot switch on a command without a factory: setCommandEnabled(id, true) then
// leaves it disabled; an unknown id is ignored.
void Tfomenu::setCommandEnabled(const QString &commandId, bool enabled) {
    if (QAction *a = action(commandId)) a->setEnabled(enabled && factories_.contains(commandId));
}

void Tfomenu::trigger(const QString &commandId) {
    // An unknown id yields an empty std::function, which tests false.
    const auto factory = factories_.value(commandId);
    if (!factory) {
        // Without a factory the command falls back to its own action, if enabled, so Logout and
        // Quit can be run this way too.
        if (QAction *a = action(commandId); a && a->isEnabled()) a->trigger();
        return;
    }
    // Set before the factory runs, because the window reads it while it is built.
    if (documentTypes_.contains(commandId)) session_.documentType = documentTypes_.value(commandId);
    guarded(context_.dialogs, [&] {
        // A factory may return null, and then nothing opens.
        if (QWidget *w = factory(context_)) openWindow(commandId, w);
    });
}

void Tfomenu::openWindow(const QString &kind, QWidget *window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    const bool dialog = dialogCommands().contains(kind);
    // A new window is shown maximised when the one in front is, as the work area does; a dialog
    // never is.
    const QMdiSubWindow *front = workArea_->activeSubWindow();
    // E.g. a module window opened while the front window is maximised opens maximised; About
    // opened in the same case does not.
    const bool maximised = !dialog && ((front && front->isMaximized()) ||
                                       (window->windowState() & Qt::WindowMaximized));
    QMdiSubWindow *frame = workArea_->addSubWindow(window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // Dialogs that must be answered by their own buttons get a frame without a close box.
    if (window->property("kodrixNoCloseBox").toBool())
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    else if (dialog)
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Closing the window from inside (its own close button) takes its frame with it.
    connect(window, &QObject::destroyed, frame, [frame] { frame->close(); });
    // One entry per kind: a second window of the same kind replaces the earlier one in the hash.
    session_.windows.insert(kind, window);
    // Every window opens at its natural size, as far as the work area allows; a dialog in the
    // middle of the work area, a module window where the work area places it, moved in where
    // it would stand out.
    const QRect area = workArea_->viewport()->rect();
    frame->adjustSize();
    // Each dimension is clipped separately: a 900x700 natural size in an 800x600 viewport becomes
    // 800x600, and 500x700 becomes 500x600.
    frame->resize(frame->size().boundedTo(area.size()));
    // E.g. a 400x300 frame in an 800x600 viewport: centres (399,299) and (199,149) give the
    // position (200,150).
    if (dialog) frame->move(area.center() - frame->rect().center());
    if (maximised)
        frame->showMaximized();
    else
        frame->showNormal();
    // Right and bottom edges are pulled in first, then the top-left is clamped to 0, so a frame as
    // large as the area ends up at the origin.
    if (!maximised && !area.contains(frame->geometry())) {
        QRect inside = frame->geometry();
        inside.moveRight(std::min(inside.right(), area.right()));
        inside.moveBottom(std::min(inside.bottom(), area.bottom()));
        inside.moveTopLeft(QPoint(std::max(inside.left(), 0), std::max(inside.top(), 0)));
        frame->move(inside.topLeft());
    }
    // Focus goes to the window itself, not to its frame.
    window->show();
    window->setFocus();
}

QMenu *Tfomenu::group(const QString &caption) const {
    return groups_.value(caption);
}

void Tfomenu::setStatusText(const QString &text) {
    // The label tells screen readers of a new text itself; the same warning written again is
    // announced again here.
    const bool again = status_->text() == text;
    status_->setText(text);
    if (again) {
        QAccessibleEvent repeated(status_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&repeated);
    }
}

QString Tfomenu::statusText() const {
    return status_->text();
}

void Tfomenu::setGroupVisible(const QString &caption, bool visible) {
    if (QMenu *m = group(caption)) m->menuAction()->setVisible(visible);
}

// A rights string shorter than five hides the groups it does not reach, and any character but '1'
// hides its group; e.g. "10100" shows only Katalogizálás and Olvasószolgálat of the five.
void Tfomenu::showGroupsForRights(const QString &rights) {
    const QStringList &groups = rightsGroups();
    for (int i = 0; i < groups.size(); ++i)
        setGroupVisible(groups.at(i), i < rights.size() && rights.at(i) == QLatin1Char('1'));
    setGroupVisible(kOther, true);
    // loggedIn is set before the signal, so listeners read the new state.
    session_.loggedIn = true;
    Q_EMIT session_.events->loginChanged();
}

void Tfomenu::hideAllGroups() {
    for (const QString &g : rightsGroups())
        setGroupVisible(g, false);
    setGroupVisible(kOther, false);
    session_.loggedIn = false;
    Q_EMIT session_.events->loginChanged();
}

void Tfomenu::showMaintenanceOnly() {
    // hideAllGroups has already set loggedIn to false and emitted, so the session stays logged out
    // and no signal follows this visibility change.
    hideAllGroups();
    setGroupVisible(QStringLiteral("Karbantartás"), true);
}

void Tfomenu::logout() {
    hideAllGroups();
}

void Tfomenu::cancelQuitAfterWork() {
    // Clears the status only while it still shows the waiting message, so a newer message written
    // in the meantime stays.
    if (!quitAfterWork_) return;
    quitAfterWork_ = false;
    if (status_->text() == msg::kQuitAfterWork) setStatusText(QString());
}

void Tfomenu::closeEvent(QCloseEvent *event) {
    // Each window may refuse to close; those still listed afterwards either refused or are
    // finishing their work.
    workArea_->closeAllSubWindows();
    const QList<QMdiSubWindow *> left = workArea_->subWindowList();
    if (left.isEmpty()) {
        QMainWindow::closeEvent(event);
        return;
    }
    event->ignore();
    // Any earlier wait is dropped first; it is set up again only if every window left is finishing
    // its work.
    cancelQuitAfterWork();
    QList<ModuleWindow *> finishing;
    for (QMdiSubWindow *sub : left) {
        auto *module = qobject_cast<ModuleWindow *>(sub->widget());
        // A single window that simply refused ends the attempt, with the waiting state already
        // cancelled.
        if (!module || !module->isClosingAfterWork()) return;
        finishing.append(module);
    }
    quitAfterWork_ = true;
    setStatusText(msg::kQuitAfterWork);
    // Windows deleted since an earlier attempt have left null pointers; removing them keeps the
    // list from growing.
    awaited_.removeAll(nullptr);
    for (ModuleWindow *module : finishing) {
        // A window already awaited from an earlier attempt is not connected a second time.
        if (awaited_.contains(module)) continue;
        awaited_.append(module);
        connect(module, &ModuleWindow::closeRefused, this, &Tfomenu::cancelQuitAfterWork);
        // Each finished window starts another close attempt, deferred by a zero timer so it runs
        // after the deletion is complete; the flag is checked again then in case a refusal
        // cancelled the wait meanwhile.
        connect(module, &QObject::destroyed, this, [this] {
            if (quitAfterWork_)
                QTimer::singleShot(0, this, [this] {
                    if (quitAfterWork_) close();
                });
        });
    }
}

} // namespace kodrix
