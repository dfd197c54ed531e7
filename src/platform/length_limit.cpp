#include "length_limit.h"

#include "text_cut.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace kodrix {

namespace {

// Cuts what was just put in before the caret, so the old text stays and the field fits.
void cutInserted(QPlainTextEdit *edit, int maxChars) {
    const QString text = edit->toPlainText();
    if (db::charCount(text) <= maxChars) return;
    QTextCursor cursor = edit->textCursor();
    const int caret = cursor.position();
    const QString before = text.left(caret);
    const int room = maxChars - db::charCount(text.mid(caret));
    const int keep = room > 0 ? int(db::cutText(before, room).size()) : 0;
    cursor.setPosition(keep);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // Text after the caret alone longer than the limit (set by the program, not typed).
    const QString rest = edit->toPlainText();
    if (db::charCount(rest) > maxChars) {
        cursor.setPosition(int(db::cutText(rest, maxChars).size()));
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

} // namespace

void limitLength(QWidget *field, int maxChars) {
    if (maxChars <= 0 || !field) return;
    if (auto *line = qobject_cast<QLineEdit *>(field)) {
        line->setMaxLength(maxChars);
    } else if (auto *combo = qobject_cast<QComboBox *>(field)) {
        if (combo->lineEdit()) combo->lineEdit()->setMaxLength(maxChars);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(field)) {
        QObject::connect(memo, &QPlainTextEdit::textChanged, memo,
                         [memo, maxChars] { cutInserted(memo, maxChars); });
    }
}

} // namespace kodrix
