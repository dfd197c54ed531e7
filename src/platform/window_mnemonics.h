#pragma once

#include <QObject>

namespace kodrix {

// The module windows live inside the main window, so their Alt+letter captions share the
// keyboard with the main menu's groups. When both claim a letter, the window's own caption
// wins while the focus is inside that window: a button is pressed, a tab is opened, a field
// captioned with the letter gets the focus, as they would in a window of their own. A letter
// claimed twice inside the window still only moves the focus between its claimants; an
// Alt+letter that nothing claims is not typed into the field.
class WindowMnemonics : public QObject {
    Q_OBJECT
public:
    explicit WindowMnemonics(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kodrix
