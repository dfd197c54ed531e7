#pragma once

#include "app_context.h"
#include "module_window.h"

#include <initializer_list>

class QLayout;
class QLineEdit;

namespace kodrix {

// A small window of login lines over the buttons "OK" and "Mégsem": OK runs accept(), Mégsem
// and Esc close the window. The lines take as much as a login field holds.
class LoginWindow : public ModuleWindow {
    Q_OBJECT
public Q_SLOTS:
    virtual void accept() = 0;

protected:
    struct Line {
        QLineEdit *edit;
        const char *name;
        QString caption; // the line's buddy
        bool hidden;     // a password
    };

    LoginWindow(AppContext &context, QWidget *parent);

    // Lays the window out: the lines, what comes below them (may be null), the buttons with
    // their captions as given. Tab order: the lines, OK, Mégsem; the first line takes the focus.
    void layOut(std::initializer_list<Line> lines, QLayout *below, const QString &ok,
                const QString &cancel);

    AppContext &ctx_;
};

} // namespace kodrix
