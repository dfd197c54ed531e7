#pragma once

#include <QObject>

namespace kodrix {

// The module windows live inside the main window, so their Alt+letter captions share the
// keyboard with the main menu's groups. While the focus is inside a module window, the
// window's own caption wins: a button is pressed, a tab is opened, a field captioned with the
// letter gets the focus, a group of the window's own menu opens, as they would in a window of
// their own. A button or field of the shown page goes before a page tab with the same letter.
// A letter claimed twice inside the window moves the focus between its claimants;
// an Alt+letter that nothing in the window claims goes to the main menu, and is never typed
// into the field. Dialogs and lists opened over a window keep their keys.
class WindowMnemonics : public QObject {
    Q_OBJECT
public:
    explicit WindowMnemonics(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace kodrix
