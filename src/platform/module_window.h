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
    static inline const QString kUnsavedQuestion =
        QStringLiteral("Az ablakban mentetlen módosítások vannak.\nMenti őket bezárás előtt?");

    explicit ModuleWindow(QWidget* parent = nullptr);

    // Closing asks first while the window holds unsaved changes ("Igen" saves them, "Nem"
    // leaves them, "Mégsem" stays). Typed rows of the window's list grids always count;
    // `unsaved` and `save` add the window's own forms. `save` gives false when it could not
    // save (a check failed and said so): the window then stays open.
    void guardClose(Dialogs& dialogs, std::function<bool()> unsaved = {}, std::function<bool()> save = {});
    bool hasUnsavedChanges() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Dialogs* dialogs_ = nullptr;
    std::function<bool()> unsaved_;
    std::function<bool()> save_;
};

} // namespace kodrix
