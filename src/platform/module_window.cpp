/*
 * Implements the close guard of a module window. Closing asks through Dialogs only after
 * guardClose has been called and while the window's own unsaved callback or any child list grid's
 * editor holds pending rows. "Yes" saves the form first and the grid rows after it, and the window
 * closes only if nothing is left unsaved. Any refusal clears the closing-after-work flag and emits
 * closeRefused so that a waiter stops waiting.
 */
#include "module_window.h"

#include "dialogs.h"
#include "list_grid.h"
#include "list_panel.h"
#include "platform_messages.h"

#include <QCloseEvent>
#include <QPushButton>

namespace kodrix {

ModuleWindow::ModuleWindow(QWidget *parent) : QWidget(parent) {
    // Accepting the close event frees the window; refuseClose ignores the event, which keeps it
    // alive.
    setAttribute(Qt::WA_DeleteOnClose);
}

void ModuleWindow::showEvent(QShowEvent *event) {
    // This reaches only the buttons that are children at the moment of showing.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(true);
    QWidget::showEvent(event);
}

ModuleWindow *ModuleWindow::enclosing(QWidget *widget) {
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *module = qobject_cast<ModuleWindow *>(w)) return module;
        // The walk stops at the first top-level window, so a dialog's widgets never resolve to the
        // module window beneath it.
        if (w->isWindow()) return nullptr;
    }
    return nullptr;
}

void ModuleWindow::guardClose(Dialogs &dialogs, std::function<bool()> unsaved,
                              std::function<bool()> save) {
    dialogs_ = &dialogs;
    unsaved_ = std::move(unsaved);
    save_ = std::move(save);
}

bool ModuleWindow::hasUnsavedChanges() const {
    if (unsaved_ && unsaved_()) return true;
    for (const ListPanel *panel : findChildren<ListPanel *>())
        if (panel->grid()->editor().hasPendingRows()) return true;
    return false;
}

void ModuleWindow::closeEvent(QCloseEvent *event) {
    if (!dialogs_ || !hasUnsavedChanges()) {
        QWidget::closeEvent(event);
        return;
    }
    switch (dialogs_->ask(msg::kUnsavedQuestion, true)) {
    case Dialogs::Answer::No:
        QWidget::closeEvent(event);
        return;
    case Dialogs::Answer::Cancel:
        refuseClose(event);
        return;
    case Dialogs::Answer::Yes:
        break;
    }
    // A missing save callback counts as saved. Grid rows are saved only after the form saved, and
    // the recheck keeps the window open if anything is still pending.
    bool saved = !save_ || save_();
    for (ListPanel *panel : findChildren<ListPanel *>())
        if (saved && panel->grid()->editor().hasPendingRows()) panel->saveRows();
    if (saved && !hasUnsavedChanges())
        QWidget::closeEvent(event);
    else
        refuseClose(event);
}

void ModuleWindow::refuseClose(QCloseEvent *event) {
    event->ignore();
    closingAfterWork_ = false;
    Q_EMIT closeRefused();
}

} // namespace kodrix
