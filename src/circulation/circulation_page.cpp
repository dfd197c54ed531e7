/*
 * Gives each circulation page lookups of its child widgets, by object name or by button caption,
 * and a way to close the window it sits in.
 */
#include "circulation_page.h"

#include "module_window.h"

#include <QPushButton>

namespace kodrix::circulation {

namespace {

// "&Mentés " and "Mentés" compare equal, because accelerator marks are removed and blanks trimmed
// on both sides.
QString plain(QString caption) {
    return caption.remove(QLatin1Char('&')).trimmed();
}

} // namespace

CirculationPage::CirculationPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                                 QWidget *parent)
    : QWidget(parent), app_(app), ctx_(ctx), reader_(reader) {}

QWidget *CirculationPage::field(const QString &name) const {
    return findChild<QWidget *>(name);
}

QPushButton *CirculationPage::command(const QString &caption) const {
    // The first button matching is returned; nullptr when none does.
    for (QPushButton *b : findChildren<QPushButton *>())
        if (plain(b->text()) == plain(caption)) return b;
    return nullptr;
}

void CirculationPage::closeWindow() {
    if (QWidget *module = moduleWindow()) module->close();
}

ModuleWindow *CirculationPage::moduleWindow() const {
    // The page sits in the tabs of its module window.
    return ModuleWindow::enclosing(parentWidget());
}

} // namespace kodrix::circulation
