/*
 * Backs the card editor: it tracks which file the QTextDocument belongs to, asks before a modified
 * card is replaced, and reads and writes RTF or Windows-1250 text. The document's modified flag is
 * the state every command checks and resets. save sends an untitled card to saveAs, and both end
 * in writeTo, which picks the format from the extension.
 */
#include "card_desk.h"

#include "catalogue_messages.h"
#include "dialogs.h"
#include "platform_messages.h"
#include "rtf.h"
#include "text_cut.h"
#include "text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>

namespace kodrix {

namespace {
const QString kFilter = QStringLiteral("Rich Text File (*.rtf);;Text File (*.txt)");
const QString kUntitled = QStringLiteral("[Untitled]");
const QString kCaption = QStringLiteral("Katalógus cédula szerkesztése, nyomtatása");
} // namespace

CardDesk::CardDesk(Dialogs &dialogs, QString workDir, QTextDocument &document)
    : dialogs_(dialogs), workDir_(std::move(workDir)), document_(document) {}

CardView CardDesk::view() const {
    // Shows the full path, or "[Untitled]" when no file is set.
    return {kCaption + QStringLiteral(" - ") + (file_.isEmpty() ? kUntitled : file_), file_};
}

bool CardDesk::isModified() const {
    return document_.isModified();
}

QString CardDesk::documentName() const {
    return file_.isEmpty() ? kCaption : QFileInfo(file_).fileName();
}

void CardDesk::appendLines(const QStringList &lines) {
    QTextCursor cursor(&document_);
    cursor.movePosition(QTextCursor::End);
    for (const QString &line : lines) {
        // A block break is inserted only when the document already holds text, so lines added to
        // an empty card do not leave an empty first paragraph.
        if (!document_.isEmpty()) cursor.insertBlock();
        cursor.insertText(line);
    }
    document_.setModified(false);
}

bool CardDesk::confirmReplace() {
    if (!isModified()) return true;
    const QString name = file_.isEmpty() ? kUntitled : file_;
    // Yes goes ahead only if the save succeeds, so a cancelled save-as dialog keeps the card. No
    // drops the changes, and Cancel stops the command.
    switch (dialogs_.ask(msg::kCardChangedQuestion.arg(name), true)) {
    case Dialogs::Answer::Yes:
        return save();
    case Dialogs::Answer::No:
        return true;
    case Dialogs::Answer::Cancel:
        return false;
    }
    // Reached only for an answer outside the three cases, which keeps the card.
    return false;
}

void CardDesk::newDocument() {
    if (!confirmReplace()) return;
    document_.clear();
    file_.clear();
    document_.setModified(false);
}

void CardDesk::openDocument() {
    if (!confirmReplace()) return;
    const QString path = dialogs_.openFileName(QStringLiteral("Megnyitás"), workDir_, kFilter);
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs_.error(msg::kFileNotReadable.arg(path, file.errorString()));
        return;
    }
    const QByteArray data = file.readAll();
    // RTF is tried first; when readRtf returns false, the bytes are read as plain text.
    if (!readRtf(data, document_)) {
        // Plain text: UTF-8 when it is valid, else Windows-1250.
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8.decode(data);
        // hasError is checked after the whole buffer has been decoded, and the text is then
        // decoded again as Windows-1250.
        if (utf8.hasError()) text = fromWin1250(data);
        document_.setPlainText(text);
    }
    // The path is recorded only after a successful read. A cancelled dialog or an unreadable file
    // keeps the previous file and text.
    file_ = path;
    document_.setModified(false);
}

bool CardDesk::writeTo(const QString &path) {
    QString error;
    // The .txt check ignores case. Any other name, including one with no extension, is written as
    // RTF.
    const bool ok = path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)
                        ? writeWin1250Text(path, document_.toPlainText(), LineEnd::CrLf, &error)
                        : writeWholeFile(path, writeRtf(document_), &error);
    if (!ok) {
        dialogs_.error(msg::kFileNotWritable.arg(path, error));
        return false;
    }
    document_.setModified(false);
    return true;
}

bool CardDesk::save() {
    // An untitled card (one just made by a cataloguing window) asks for its name, changed or not.
    if (file_.isEmpty()) return saveAs();
    if (!isModified()) return true;
    return writeTo(file_);
}

bool CardDesk::saveAs() {
    // The dialog starts in the working folder for an untitled card, otherwise at the current file.
    const QString path = dialogs_.saveFileName(QStringLiteral("Mentés másként"),
                                               file_.isEmpty() ? workDir_ : file_, kFilter);
    if (path.isEmpty()) return false;
    if (!writeTo(path)) return false;
    // The card takes the new name only once writeTo has succeeded.
    file_ = path;
    return true;
}

void CardDesk::countCharacters() {
    // The count is the QString length of the plain text, so each paragraph break counts as one
    // character.
    dialogs_.message(msg::kCharacterCount.arg(document_.toPlainText().size()));
}

void CardDesk::cutToCardWidth() {
    // The document is rebuilt with setPlainText, so any rich formatting is lost. Each line is cut
    // separately with db::cutText to kCardWidth (40).
    QStringList lines = document_.toPlainText().split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = db::cutText(line, kCardWidth);
    document_.setPlainText(lines.join(QLatin1Char('\n')));
}

} // namespace kodrix
