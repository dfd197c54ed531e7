/*
 * Binds a form's child widgets to column names by object name and converts between widget text and
 * row values for line edits, plain text areas and combo boxes. Filling through show sets loading_,
 * so the widgets' change signals do not turn into edited(). setText does not set it, so its
 * changes are reported as edits. An unknown column has no widget, reads as empty and ignores
 * writes.
 */
#include "record_form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kodrix {

RecordForm::RecordForm(QWidget *form, const QStringList &columns, QObject *parent)
    : QObject(parent), columns_(columns) {
    for (const QString &column : columns) {
        QWidget *w = form->findChild<QWidget *>(column);
        // A missing widget asserts in debug builds and is skipped otherwise. The column stays in
        // columns_ but not in fields_.
        Q_ASSERT_X(w, "RecordForm", qPrintable(column));
        if (!w) continue;
        fields_.insert(column, w);
        // The column is captured by value, so each widget reports its own column.
        const auto changed = [this, column] {
            if (!loading_) Q_EMIT edited(column);
        };
        // A widget of any other type is stored but never emits edited(), and it reads as empty.
        if (auto *l = qobject_cast<QLineEdit *>(w))
            connect(l, &QLineEdit::textChanged, this, changed);
        else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
            connect(p, &QPlainTextEdit::textChanged, this, changed);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            connect(c, &QComboBox::currentTextChanged, this, changed);
    }
}

QString RecordForm::textOf(QWidget *w) {
    if (auto *l = qobject_cast<QLineEdit *>(w)) return l->text();
    if (auto *p = qobject_cast<QPlainTextEdit *>(w)) return p->toPlainText();
    if (auto *c = qobject_cast<QComboBox *>(w)) return c->currentText();
    return QString();
}

void RecordForm::setTextOf(QWidget *w, const QString &text) {
    if (auto *l = qobject_cast<QLineEdit *>(w)) {
        l->setText(text);
        // Moving the cursor to the start shows the beginning of a long text.
        l->setCursorPosition(0);
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
        p->setPlainText(text);
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        // An editable combo takes any text as typed, with no list lookup.
        if (c->isEditable()) {
            c->setEditText(text);
            return;
        }
        // A value that is not on a fixed list is shown all the same (added to the list).
        int i = c->findText(text);
        // Text "X" that is not listed is appended and selected. Empty text that is not listed
        // leaves index -1, which clears the selection.
        if (i < 0 && !text.isEmpty()) {
            c->addItem(text);
            i = c->count() - 1;
        }
        c->setCurrentIndex(i);
    }
}

QString RecordForm::text(const QString &column) const {
    return textOf(fields_.value(column));
}

void RecordForm::setText(const QString &column, const QString &text) {
    setTextOf(fields_.value(column), text);
}

void RecordForm::show(const QVariantMap &row) {
    loading_ = true;
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
        setTextOf(it.value(), row.value(it.key()).toString());
    loading_ = false;
}

void RecordForm::clear() {
    show({});
}

QVariantMap RecordForm::texts() const {
    QVariantMap out;
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
        out.insert(it.key(), textOf(it.value()));
    return out;
}

} // namespace kodrix
