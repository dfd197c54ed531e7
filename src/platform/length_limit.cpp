#include "length_limit.h"

#include "text_cut.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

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

// A line edit counts its maximum length in UTF-16 units, where a character beyond U+FFFF
// takes two: the limit grows by one for each such character the field holds, so that it
// takes `maxChars` characters of any kind. Half a character, which the field's own cut may
// leave, is taken out again.
void followCharacters(QLineEdit *line, int maxChars) {
    QString text = line->text();
    int caret = line->cursorPosition();
    bool changed = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pairStart =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (pairStart) {
            ++i;
            continue;
        }
        if (text.at(i).isSurrogate()) {
            text.remove(i, 1);
            if (caret > i) --caret;
            --i;
            changed = true;
        }
    }
    if (db::charCount(text) > maxChars) {
        const QString before = text.left(caret);
        const QString after = text.mid(caret);
        const int room = maxChars - db::charCount(after);
        const QString kept = room > 0 ? db::cutText(before, room) : QString();
        text = db::cutText(kept + after, maxChars);
        caret = int(std::min(kept.size(), text.size()));
        changed = true;
    }
    const int pairs = int(text.size()) - db::charCount(text);
    if (line->maxLength() != maxChars + pairs) line->setMaxLength(maxChars + pairs);
    if (changed) {
        line->setText(text);
        line->setCursorPosition(caret);
    }
}

void limitLine(QLineEdit *line, int maxChars) {
    line->setMaxLength(maxChars);
    QObject::connect(line, &QLineEdit::textChanged, line,
                     [line, maxChars] { followCharacters(line, maxChars); });
}

} // namespace

void limitLength(QWidget *field, int maxChars) {
    if (maxChars <= 0 || !field) return;
    if (auto *line = qobject_cast<QLineEdit *>(field)) {
        limitLine(line, maxChars);
    } else if (auto *combo = qobject_cast<QComboBox *>(field)) {
        if (combo->lineEdit()) limitLine(combo->lineEdit(), maxChars);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(field)) {
        QObject::connect(memo, &QPlainTextEdit::textChanged, memo,
                         [memo, maxChars] { cutInserted(memo, maxChars); });
    }
}

} // namespace kodrix
