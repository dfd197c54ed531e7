#pragma once

#include <QString>
#include <QStringList>

class QTextDocument;

namespace kodrix {

class Dialogs;

// What the card editor shows besides the text.
struct CardView {
    QString caption;  // the window title, naming the file
    QString fileName; // empty for an untitled card
};

// The card editor's rules: the file the card belongs to, the question before a changed card
// is replaced, reading and writing RTF or Windows-1250 text, the character count and the card
// width. It works on the editor's document; the window shows view() after each command.
class CardDesk {
public:
    static constexpr int kCardWidth = 40;

    CardDesk(Dialogs &dialogs, QString workDir, QTextDocument &document);

    CardView view() const;
    bool isModified() const;

    // Fills the document with card lines; the fresh card counts as unmodified.
    void appendLines(const QStringList &lines);
    void newDocument();
    void openDocument();
    bool save();
    bool saveAs();
    void countCharacters();
    void cutToCardWidth();
    // The name the printer gives the document.
    QString documentName() const;

private:
    // Asks whether a changed card is saved first; false when the librarian cancels.
    bool confirmReplace();
    bool writeTo(const QString &path);

    Dialogs &dialogs_;
    QString workDir_;
    QTextDocument &document_;
    QString file_;
};

} // namespace kodrix
