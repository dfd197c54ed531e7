/*
 * Gives every periodicals page its shared context, a save pause started once for each count of
 * saves, and a way to close the module window that holds the page.
 */
#include "periodicals_page.h"

#include "module_window.h"

#include <QTimer>

namespace kodrix::periodicals {

PeriodicalsPage::PeriodicalsPage(AppContext &app, PeriodicalsContext &ctx, QWidget *parent)
    : QWidget(parent), app_(app), ctx_(ctx) {}

void PeriodicalsPage::pauseAfterSave(int saves, std::function<void()> over) {
    // A count already paused, or 0 before any save, starts no timer.
    if (saves == pausedSaves_) return;
    pausedSaves_ = saves;
    QTimer::singleShot(4000, this, [this, over = std::move(over)] {
        over();
        render();
    });
}

void PeriodicalsPage::closeWindow() {
    if (QWidget *module = ModuleWindow::enclosing(parentWidget())) module->close();
}

} // namespace kodrix::periodicals
