/*
 * Base for the small login windows. A subclass creates its line edits and calls layOut once. That
 * call builds a form of captioned lines, puts any extra layout below them, and adds and wires the
 * OK and cancel buttons. OK runs the subclass's accept(); the context is kept for subclasses.
 */
#include "login_window.h"

#include "dialog_buttons.h"
#include "librarian_login.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

namespace kodrix {

LoginWindow::LoginWindow(AppContext &context, QWidget *parent)
    : ModuleWindow(parent), ctx_(context) {}

void LoginWindow::layOut(std::initializer_list<Line> lines, QLayout *below, const QString &ok,
                         const QString &cancel) {
    auto *form = new QFormLayout;
    for (const Line &line : lines) {
        // The object name comes from the line's name, so each edit can be found by that name.
        line.edit->setObjectName(QString::fromLatin1(line.name));
        line.edit->setMaxLength(LibrarianLogin::kFieldLength);
        if (line.hidden) line.edit->setEchoMode(QLineEdit::Password);
        auto *label = new QLabel(line.caption, this);
        // The buddy lets the label's mnemonic move the focus to its line.
        label->setBuddy(line.edit);
        form->addRow(label, line.edit);
    }
    const DialogButtons buttons = dialogButtons(this, ok, cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    if (below) layout->addLayout(below);
    layout->addLayout(buttons.row);

    connect(buttons.accept, &QPushButton::clicked, this, &LoginWindow::accept);
    connect(buttons.reject, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // Each edit is chained after the one before it, in the order the lines were given.
    QWidget *previous = nullptr;
    for (const Line &line : lines) {
        if (previous) setTabOrder(previous, line.edit);
        previous = line.edit;
    }
    setTabOrder(previous, buttons.accept);
    setTabOrder(buttons.accept, buttons.reject);
    setFocusProxy(lines.begin()->edit);
}

} // namespace kodrix
