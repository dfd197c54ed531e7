/*
 * Fills a new card editor with the display lines, one paragraph each, in bold or plain, and hands
 * it to the shell as an unmodified window.
 */
#include "card_window.h"

#include "katced.h"

#include <QTextCursor>
#include <QTextEdit>

namespace kodrix {

Tkatced *openCardWindow(AppContext &context, const DisplayLines &lines, const QString &caption,
                        const QString &fontFamily) {
    auto *card = new Tkatced(context);
    QTextEdit *editor = card->editor();
    if (!fontFamily.isEmpty()) {
        QFont font = editor->document()->defaultFont();
        font.setFamily(fontFamily);
        editor->document()->setDefaultFont(font);
    }
    QTextCursor cursor(editor->document());
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    if (!fontFamily.isEmpty()) plain.setFontFamilies({fontFamily});
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    for (int i = 0; i < lines.size(); ++i) {
        // A new paragraph starts with the plain format, so a bold line does not carry over.
        if (i > 0) cursor.insertBlock(QTextBlockFormat(), plain);
        cursor.insertText(lines.at(i).text, lines.at(i).bold ? bold : plain);
    }
    editor->moveCursor(QTextCursor::Start);
    // After filling, typing at the start is plain, and the filled text does not count as an edit.
    editor->setCurrentCharFormat(plain);
    editor->document()->setModified(false);
    if (!caption.isEmpty()) card->setWindowTitle(caption);
    context.shell.openWindow(QStringLiteral("katced"), card);
    // The title is set both before and after the shell opens the window, so the caption is the
    // final title.
    if (!caption.isEmpty()) card->setWindowTitle(caption);
    return card;
}

} // namespace kodrix
