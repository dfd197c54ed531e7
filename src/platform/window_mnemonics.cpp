#include "window_mnemonics.h"

#include "module_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <algorithm>

namespace kodrix {

namespace {

// What answers one Alt+letter inside a window: a button, a caption's field, a tab or a group
// of the window's own menu bar.
struct Claimant {
    QWidget *widget = nullptr; // what takes the focus
    QAbstractButton *button = nullptr;
    QTabBar *tabs = nullptr;
    int tab = -1;
    QMenuBar *menus = nullptr;
    QAction *menu = nullptr;
};

bool usable(const QWidget *w) {
    return w && w->isVisible() && w->isEnabled();
}

QList<Claimant> claimants(QWidget *window, const QKeySequence &keys) {
    QList<Claimant> out;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (usable(b) && QKeySequence::mnemonic(b->text()) == keys) out.append(Claimant{b, b});
    for (QLabel *l : window->findChildren<QLabel *>()) {
        QWidget *buddy = l->buddy();
        if (!l->isVisible() || !usable(buddy) || QKeySequence::mnemonic(l->text()) != keys)
            continue;
        // A button that is also a caption's field is one claimant.
        if (std::any_of(out.cbegin(), out.cend(),
                        [buddy](const Claimant &c) { return c.widget == buddy; }))
            continue;
        out.append(Claimant{buddy, qobject_cast<QAbstractButton *>(buddy)});
    }
    // The shown page's own commands and fields come first: a page tab with the same letter is
    // reached from the other pages, or with Ctrl+Tab.
    const bool pageClaims = !out.isEmpty();
    for (QTabBar *t : window->findChildren<QTabBar *>()) {
        if (pageClaims || !usable(t)) continue;
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabEnabled(i) && t->isTabVisible(i) &&
                QKeySequence::mnemonic(t->tabText(i)) == keys)
                out.append(Claimant{t, nullptr, t, i});
    }
    for (QMenuBar *m : window->findChildren<QMenuBar *>()) {
        if (!usable(m)) continue;
        for (QAction *a : m->actions())
            if (a->isVisible() && a->isEnabled() && QKeySequence::mnemonic(a->text()) == keys)
                out.append(Claimant{m, nullptr, nullptr, -1, m, a});
    }
    return out;
}

void activate(const Claimant &c) {
    if (c.tabs) {
        c.tabs->setCurrentIndex(c.tab);
    } else if (c.menus) {
        c.menus->setActiveAction(c.menu);
    } else if (c.button) {
        if (c.button->focusPolicy() != Qt::NoFocus) c.button->setFocus(Qt::ShortcutFocusReason);
        c.button->animateClick();
    } else {
        c.widget->setFocus(Qt::ShortcutFocusReason);
    }
}

bool holdsFocus(const Claimant &c, const QWidget *focus) {
    if (c.tabs) return c.tabs == focus && c.tabs->currentIndex() == c.tab;
    return c.widget == focus || c.widget->isAncestorOf(focus);
}

// A letter claimed more than once goes to the next claimant after the focused one: a button or
// field gets the focus, a tab is opened, a menu of the window's own menu bar is opened.
void focusNext(const QList<Claimant> &found) {
    const QWidget *focus = QApplication::focusWidget();
    int current = -1;
    for (int i = 0; i < found.size(); ++i)
        if (holdsFocus(found[i], focus)) current = i;
    const Claimant &next = found[(current + 1) % found.size()];
    if (next.tabs) {
        next.tabs->setCurrentIndex(next.tab);
        next.tabs->setFocus(Qt::ShortcutFocusReason);
    } else if (next.menus) {
        next.menus->setActiveAction(next.menu);
    } else {
        next.widget->setFocus(Qt::ShortcutFocusReason);
    }
}

// Whether the key is an Alt+letter arriving at the focused widget. The key travels up from the
// focused field; it is looked at once, where it starts.
bool altLetterAtFocus(const QObject *watched, const QKeyEvent *key) {
    if (key->modifiers() != Qt::AltModifier) return false;
    const QWidget *focus = QApplication::focusWidget();
    if (!focus || watched != focus) return false;
    const QString text = QKeySequence(key->key()).toString();
    return text.size() == 1 && text.at(0).isLetterOrNumber();
}

// The module window holding the focus. A dialog or popup opened over the window (a print
// preview, a list) keeps its keys to itself.
ModuleWindow *focusedWindow() {
    if (QApplication::activePopupWidget()) return nullptr;
    return ModuleWindow::enclosing(QApplication::focusWidget());
}

} // namespace

WindowMnemonics::WindowMnemonics(QObject *parent) : QObject(parent) {}

bool WindowMnemonics::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (!altLetterAtFocus(watched, key)) return QObject::eventFilter(watched, event);
    ModuleWindow *window = focusedWindow();
    if (!window) {
        // In a dialog, too, an Alt+letter nothing claimed is not typed into a text field.
        const bool typed =
            event->type() == QEvent::KeyPress &&
            (qobject_cast<QLineEdit *>(watched) || qobject_cast<QTextEdit *>(watched) ||
             qobject_cast<QPlainTextEdit *>(watched));
        return typed || QObject::eventFilter(watched, event);
    }
    const QList<Claimant> found = claimants(window, QKeySequence(key->keyCombination()));
    if (event->type() == QEvent::ShortcutOverride) {
        // Taking the key from the shortcuts brings it back as a key press.
        if (found.isEmpty()) return QObject::eventFilter(watched, event);
        key->accept();
        return true;
    }
    if (found.size() == 1)
        activate(found.front());
    else if (!found.isEmpty())
        focusNext(found);
    return true;
}

} // namespace kodrix
