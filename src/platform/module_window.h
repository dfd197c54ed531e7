#pragma once

#include <QWidget>
#include <functional>

namespace kodrix {

class Dialogs;

// The base of every module window: a child of the main window's work area that frees
// itself when it is closed. Each menu command creates a fresh instance.
class ModuleWindow : public QWidget {
    Q_OBJECT
public:
    explicit ModuleWindow(QWidget *parent = nullptr);

    // The module window holding a widget (the widget itself included); nothing for a widget in
    // a window of its own, such as a dialog opened over a module window.
    static ModuleWindow *enclosing(QWidget *widget);

    // Closing asks first while the window holds unsaved changes ("Igen" saves them, "Nem"
    // leaves them, "Mégsem" stays). Typed rows of the window's list grids always count;
    // `unsaved` and `save` add the window's own forms. `save` gives false when it could not
    // save (a check failed and said so): the window then stays open.
    void guardClose(Dialogs &dialogs, std::function<bool()> unsaved = {},
                    std::function<bool()> save = {});
    bool hasUnsavedChanges() const;

    // A window asked to close while its work runs may finish that work first and close
    // itself then; the main window waits for it when the program is ending. A close refused
    // later (the unsaved changes question answered "Mégsem") ends the waiting.
    void setClosingAfterWork(bool closing) { closingAfterWork_ = closing; }
    bool isClosingAfterWork() const { return closingAfterWork_; }

Q_SIGNALS:
    void closeRefused();

protected:
    void closeEvent(QCloseEvent *event) override;
    // As in a dialog, Enter presses the button that has the cursor (Space already does).
    void showEvent(QShowEvent *event) override;

private:
    void refuseClose(QCloseEvent *event);

    Dialogs *dialogs_ = nullptr;
    std::function<bool()> unsaved_;
    std::function<bool()> save_;
    bool closingAfterWork_ = false;
};

} // namespace kodrix
