#pragma once

#include "app_context.h"
#include "circulation_context.h"
#include "command_guard.h"

#include <QWidget>

class QPushButton;

namespace kodrix {
class ModuleWindow;
}

namespace kodrix::circulation {

class ShownReader;

// A page of the circulation window: what every page is given (the program, the window's
// context, the reader the pages share) and what every page offers (its fields by object name,
// its buttons by caption, closing the window it sits in). A page with a form keeps its own
// `ui`.
class CirculationPage : public QWidget {
    Q_OBJECT
public:
    // The page became the current one.
    virtual void enter() {}

    virtual QWidget *field(const QString &name) const;
    // The button whose caption is this one, accelerator marks aside.
    QPushButton *command(const QString &caption) const;

protected:
    CirculationPage(AppContext &app, CirculationContext &ctx, ShownReader &reader, QWidget *parent);

    // Runs a command inside the guard, the desk given what is typed first, then shows the
    // page again.
    template <typename F> void run(F &&command) {
        guarded(ctx_.dialogs, [&] {
            take();
            command();
        });
        render();
    }
    // Hands the desk what is typed on the page.
    virtual void take() {}
    // Shows what the desk says.
    virtual void render() {}
    void closeWindow();
    // The module window the page sits in.
    ModuleWindow *moduleWindow() const;

    AppContext &app_;
    CirculationContext &ctx_;
    ShownReader &reader_;
};

} // namespace kodrix::circulation
