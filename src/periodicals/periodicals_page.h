#pragma once

#include "app_context.h"
#include "command_guard.h"
#include "periodicals_context.h"

#include <QWidget>
#include <functional>

namespace kodrix::periodicals {

// A page of the periodicals window: what every page is given (the program, the window's
// context with the periodical shown) and what every page does (runs a command inside the
// guard, then shows what its desk says). A page with a form keeps its own `ui`.
class PeriodicalsPage : public QWidget {
    Q_OBJECT
public:
    // The page became the current one.
    virtual void enter() {}

protected:
    PeriodicalsPage(AppContext &app, PeriodicalsContext &ctx, QWidget *parent);

    template <typename F> void run(F &&command) {
        guarded(ctx_.dialogs, [&] {
            take();
            command();
        });
        render();
    }
    virtual void take() {}
    virtual void render() {}
    // A save is followed by a pause of four seconds before "Mentés" can be used again; each
    // new count of saves starts one, which ends in `over`.
    void pauseAfterSave(int saves, std::function<void()> over);
    void closeWindow();

    AppContext &app_;
    PeriodicalsContext &ctx_;

private:
    int pausedSaves_ = 0;
};

} // namespace kodrix::periodicals
