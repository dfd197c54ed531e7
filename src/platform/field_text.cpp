/*
 * Puts a desk's text into widgets only when it differs from what they show, so refreshing a page
 * leaves the cursor and typing of unchanged fields alone. Each function compares first and touches
 * the widget only on a difference.
 */
#include "field_text.h"

#include "record_form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace kodrix {

void showText(QWidget *field, const QString &text) {
    if (RecordForm::textOf(field) == text) return;
    RecordForm::setTextOf(field, text);
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->end(false);
    else if (auto *area = qobject_cast<QPlainTextEdit *>(field))
        area->moveCursor(QTextCursor::End);
}

void showValue(QLineEdit *field, const QString &text) {
    if (field->text() == text) return;
    field->setText(text);
    field->setCursorPosition(0);
}

void showPick(QComboBox *picker, const QString &text) {
    if (picker->currentText() == text) return;
    const int item = picker->findText(text);
    // An unknown text goes in as edit text, which shows only on an editable picker.
    if (item >= 0)
        picker->setCurrentIndex(item);
    else
        picker->setEditText(text);
}

void showItems(QComboBox *list, const QStringList &items) {
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown.append(list->itemText(i));
    if (shown == items) return;
    // The list's signals stay silent while it is cleared and refilled, so handlers never see the
    // empty list between.
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(items);
}

} // namespace kodrix
