#include "function_key_filter.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kodrix {

namespace {

// Appends the text at the end of a plain or rich text field, the cursor after it; a read-only
// field takes nothing.
template <typename Edit> bool appendAtEnd(Edit *edit, const QString &text) {
    if (edit->isReadOnly()) return false;
    edit->moveCursor(QTextCursor::End);
    edit->insertPlainText(text);
    edit->moveCursor(QTextCursor::End);
    return true;
}

} // namespace

FunctionKeyFilter::FunctionKeyFilter(QWidget *window, const QStringList &texts)
    : QObject(window), window_(window), texts_(texts) {}

void FunctionKeyFilter::install(QWidget *window, const QStringList &texts) {
    auto *filter = new FunctionKeyFilter(window, texts);
    // Watch the application so that keys reach us whichever child of the window has focus.
    qApp->installEventFilter(filter);
}

bool FunctionKeyFilter::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() < Qt::Key_F2 || key->key() > Qt::Key_F12 || key->modifiers() != Qt::NoModifier)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || (widget != window_ && !window_->isAncestorOf(widget))) return false;
    const QString text = texts_.value(key->key() - Qt::Key_F2);
    if (auto *combo = qobject_cast<QComboBox *>(widget); combo && combo->isEditable())
        widget = combo->lineEdit();
    if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        if (line->isReadOnly()) return false;
        line->setText(line->text() + text);
        line->setCursorPosition(int(line->text().size()));
        return true;
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) return appendAtEnd(plain, text);
    if (auto *rich = qobject_cast<QTextEdit *>(widget)) return appendAtEnd(rich, text);
    return false;
}

} // namespace kodrix
