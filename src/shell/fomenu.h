#pragma once

#include "app_context.h"
#include "commands.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;

class QCloseEvent;

namespace kodrix {

class ModuleWindow;

// Creates the window of a menu command. The cataloguing commands have already set the
// current document type when it runs.
using WindowFactory = std::function<QWidget *(AppContext &)>;

// The main window: the menu from which every module window opens, the work area the
// windows live in, and the status bar the windows write through the shell.
class Tfomenu : public QMainWindow, public Shell {
    Q_OBJECT
public:
    static inline const QString kCaption =
        QStringLiteral("Kodrix egyfelhasználós integrált könyvtári program");
    static inline const QString kApplicationTitle =
        QStringLiteral("Kodrix egyfelhasználós integrált könyvtári rendszer");

    Tfomenu(db::Database &db, Dialogs &dialogs, const db::Clock &clock, const QString &dataDir,
            const QString &workDir, QWidget *parent = nullptr);

    // Gives a command its window and enables it; a command without one stays disabled.
    void setWindowFactory(const QString &commandId, WindowFactory factory);
    // Runs a menu command as if chosen from the menu.
    void trigger(const QString &commandId);
    // Opens a window as a child of the work area; the window frees itself when closed.
    void openWindow(const QString &kind, QWidget *window) override;
    void setCommandEnabled(const QString &commandId, bool enabled) override;

    QAction *action(const QString &commandId) const { return actions_.value(commandId); }
    QMenu *group(const QString &plainCaption) const;
    AppContext &context() { return context_; }
    Session &session() { return session_; }

    void setStatusText(const QString &text) override;
    QString statusText() const override;
    void showGroupsForRights(const QString &rights) override;
    void hideAllGroups() override;
    void showMaintenanceOnly() override;

    // Logout: hides the six groups and keeps the current librarian.
    void logout();

protected:
    // Closing the program closes the module windows first; one that is told to stay keeps it open.
    // When the windows left only finish their work before closing, the program ends after them.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu();
    // "Ablakok": the open module windows, each with its number as accelerator, and the steps
    // to the next and previous one (Ctrl+Tab and Ctrl+Shift+Tab in the work area).
    void buildWindowsMenu();
    void fillWindowsMenu();
    void setGroupVisible(const QString &plainCaption, bool visible);
    void cancelQuitAfterWork();

    Session session_;
    AppContext context_;
    QMdiArea *workArea_;
    QLabel *status_;
    QMenu *windowsMenu_ = nullptr;
    bool quitAfterWork_ = false;
    QList<QPointer<ModuleWindow>> awaited_; // windows the program waits for before it ends
    QHash<QString, QAction *> actions_;
    QHash<QString, QMenu *> groups_;
    QHash<QString, WindowFactory> factories_;
    QHash<QString, QString> documentTypes_;
};

} // namespace kodrix
