#pragma once

#include <QStringList>

class QComboBox;
class QLineEdit;
class QWidget;

namespace kodrix {

// Showing what a desk says in a page's fields without disturbing what is being typed: a field
// is touched only when its text differs from the desk's.

// A field the librarian types into (a line, text area or list field); a text put in by the
// desk leaves the cursor at its end.
void showText(QWidget *field, const QString &text);
// A line that shows a value: the cursor goes to its start, so the beginning shows.
void showValue(QLineEdit *field, const QString &text);
// A pick-list's text: its item of that text, else the text typed into it.
void showPick(QComboBox *picker, const QString &text);
// A list's items, replaced when they differ, without the list telling of the change.
void showItems(QComboBox *list, const QStringList &items);

} // namespace kodrix
