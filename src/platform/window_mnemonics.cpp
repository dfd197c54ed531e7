#include "window_mnemonics.h"

#include "module_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>

namespace kodrix {

namespace {

// What answers one Alt+letter inside a window: a button, a caption's field or a tab.
struct Claimant {
    QAbstractButton* button = nullptr;
    QWidget* field = nullptr;
    QTabBar* tabs = nullptr;
    int tab = -1;
};

bool usable(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

QList<Claimant> claimants(QWidget* window, const QKeySequence& keys) {
    QList<Claimant> out;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (usable(b) && QKeySequence::mnemonic(b->text()) == keys) out.append({b, nullptr, nullptr, -1});
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisible() && usable(l->buddy()) && QKeySequence::mnemonic(l->text()) == keys)
            out.append({qobject_cast<QAbstractButton*>(l->buddy()), l->buddy(), nullptr, -1});
    for (QTabBar* t : window->findChildren<QTabBar*>()) {
        if (!usable(t)) continue;
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabEnabled(i) && t->isTabVisible(i) && QKeySequence::mnemonic(t->tabText(i)) == keys)
                out.append({nullptr, nullptr, t, i});
    }
    return out;
}

void activate(const Claimant& c) {
    if (c.tabs) {
        c.tabs->setCurrentIndex(c.tab);
        return;
    }
    if (c.button) {
        if (c.button->focusPolicy() != Qt::NoFocus) c.button->setFocus(Qt::ShortcutFocusReason);
        c.button->animateClick();
        return;
    }
    c.field->setFocus(Qt::ShortcutFocusReason);
}

// The module window holding the focus, when the key is an Alt+letter.
ModuleWindow* focusedWindow(const QKeyEvent* key) {
    if (key->modifiers() != Qt::AltModifier) return nullptr;
    const QString text = QKeySequence(key->key()).toString();
    if (text.size() != 1 || !text.at(0).isLetterOrNumber()) return nullptr;
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* module = qobject_cast<ModuleWindow*>(w)) return module;
    return nullptr;
}

} // namespace

WindowMnemonics::WindowMnemonics(QObject* parent) : QObject(parent) {}

bool WindowMnemonics::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    ModuleWindow* window = focusedWindow(key);
    if (!window) return QObject::eventFilter(watched, event);
    const QList<Claimant> found = claimants(window, QKeySequence(key->keyCombination()));
    if (event->type() == QEvent::ShortcutOverride) {
        // Taking the key from the shortcuts brings it back as a key press.
        if (found.size() != 1) return QObject::eventFilter(watched, event);
        key->accept();
        return true;
    }
    if (found.size() == 1) activate(found.front());
    return true;
}

} // namespace kodrix
