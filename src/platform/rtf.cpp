/*
 * Converts between a QTextDocument and RTF bytes. writeRtf walks the blocks and fragments once,
 * building the body while collecting font families in first-seen order. The header and font table
 * are prefixed afterwards, since the table is complete only then. readRtf runs a single-pass
 * Reader over the bytes with a stack of group states: '{' copies the top state, '}' pops it, and
 * control words change the top state or the paragraph settings. Plain bytes gather in a buffer
 * that is decoded and inserted when a group opens or closes or most control words arrive, so
 * formatting applies to the text after it.
 */
#include "rtf.h"

#include "text_file.h"

#include <QFont>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cctype>
#include <vector>

namespace kodrix {

namespace {

// Pixels times this give twips: a 20 px first-line indent writes \fi300.
constexpr double kTwipsPerPixel = 15.0; // at 96 dpi: 1440 twips per inch

QByteArray escaped(const QString &text) {
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u == QChar::LineSeparator || u == u'\n') {
            out += "\\line ";
        } else if (u >= 0x20 && u < 0x80) {
            out += char(u);
        } else {
            // A "?" back means the code page lacks the character; a real "?" is ASCII and never
            // reaches this branch.
            const QByteArray b = toWin1250(QString(c));
            if (b.size() == 1 && b.at(0) != '?') {
                // A one-digit byte is padded: 0x07 is written as \'07.
                out += "\\'" + QByteArray::number(uchar(b.at(0)), 16).rightJustified(2, '0');
            } else {
                out += "\\u" + QByteArray::number(qint16(u)) + '?';
            }
        }
    }
    return out;
}

} // namespace

QByteArray writeRtf(const QTextDocument &document) {
    QStringList fonts;
    // Returns the family's place in fonts, appending it when new. The default font is registered
    // first so it gets index 0, matching \deff0 in the header.
    const auto fontIndex = [&](const QString &family) {
        int i = int(fonts.indexOf(family));
        if (i < 0) {
            fonts.append(family);
            i = int(fonts.size()) - 1;
        }
        return i;
    };
    fontIndex(document.defaultFont().family());
    QByteArray body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat bf = block.blockFormat();
        body += "\\pard";
        const Qt::Alignment a = bf.alignment();
        // Center is tested before right, and a justified block matches neither, so it is written
        // as \ql.
        body += (a & Qt::AlignHCenter) ? "\\qc" : (a & Qt::AlignRight) ? "\\qr" : "\\ql";
        if (bf.textIndent() != 0)
            body += "\\fi" + QByteArray::number(qRound(bf.textIndent() * kTwipsPerPixel));
        // Any block in a list gets the same fixed marker group, whatever the list's style. The
        // reader turns \pntext and \pnlvlblt back into a bullet.
        if (block.textList()) body += "{\\pntext\\'95\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'95}}";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat cf = fragment.charFormat();
            const QFont font = cf.font();
            // Each fragment is its own group, so its font, size and styles end at its closing
            // brace and need no reset words.
            body += "{\\f" + QByteArray::number(fontIndex(font.family()));
            // RTF sizes are in half points: 10.5 pt writes \fs21. A font without a point size
            // falls back to 10 pt.
            const double size = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
            body += "\\fs" + QByteArray::number(qRound(size * 2));
            if (font.bold()) body += "\\b";
            if (font.italic()) body += "\\i";
            if (font.underline()) body += "\\ul";
            body += ' ' + escaped(fragment.text()) + '}';
        }
        body += "\\par\n";
    }
    // \ansicpg1250 tells readers how to decode the \'hh bytes written by escaped().
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fcharset238 " + escaped(fonts.at(i)) + ";}";
    out += "}\n\\uc1\n" + body + "}\n";
    return out;
}

namespace {

// Holds one group's character formatting. It is copied on every '{', so the matching '}' restores
// the outer formatting.
struct State {
    bool bold = false, italic = false, underline = false;
    double size = 10;
    int font = 0;
    int skipAfterUnicode = 1;
    bool skip = false; // inside a destination we do not keep
};

class Reader {
public:
    Reader(const QByteArray &data, QTextDocument &doc) : data_(data), doc_(doc), cursor_(&doc) {}

    bool run() {
        // Leading whitespace is allowed before "{\rtf". Anything else is rejected before the
        // document is cleared, so a false return leaves the document as it was.
        if (!data_.trimmed().startsWith("{\\rtf")) return false;
        doc_.clear();
        cursor_ = QTextCursor(&doc_);
        // The '}' handling never pops this base state, so a surplus closing brace cannot empty the
        // stack.
        stack_.push_back(State{});
        while (pos_ < data_.size()) {
            const char c = data_.at(pos_);
            if (c == '{') {
                flush();
                // Pending text is flushed first so it keeps the formatting of the outer group.
                stack_.push_back(stack_.back());
                ++pos_;
            } else if (c == '}') {
                flush();
                // Each font entry ends at a closing brace, so the collected name is stored here.
                // fontTableDepth_ is the stack size when \fonttbl was read, which equals the size
                // before popping that group, so the table ends exactly at its own brace.
                if (inFontTable_) {
                    storeFont();
                    if (int(stack_.size()) == fontTableDepth_) inFontTable_ = false;
                }
                if (stack_.size() > 1) stack_.pop_back();
                ++pos_;
            } else if (c == '\\') {
                controlWord();
            } else if (c == '\r' || c == '\n') {
                ++pos_;
            } else {
                pendingBytes_ += c;
                ++pos_;
            }
        }
        flush();
        // The text ends with a paragraph mark: drop the empty block after it.
        if (doc_.blockCount() > 1 && doc_.lastBlock().text().isEmpty()) {
            // Selecting one character back from the start of the last block takes in the block
            // separator, so removing it merges the empty block away.
            QTextCursor last(doc_.lastBlock());
            last.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
            last.removeSelectedText();
        }
        return true;
    }

private:
    State &state() { return stack_.back(); }

    void flush() {
        if (!pendingBytes_.isEmpty()) {
            // Bytes inside a skipped destination are discarded but still cleared.
            if (!state().skip) append(decoder_.decode(pendingBytes_));
            pendingBytes_.clear();
        }
    }

    void append(const QString &text) {
        if (text.isEmpty()) return;
        if (inFontTable_) {
            fontName_ += text;
            return;
        }
        QTextCharFormat cf;
        // A font number with no table entry falls back to the document's default family.
        QFont font(fonts_.value(state().font, doc_.defaultFont().family()));
        font.setPointSizeF(state().size);
        font.setBold(state().bold);
        font.setItalic(state().italic);
        font.setUnderline(state().underline);
        cf.setFont(font);
        cursor_.insertText(text, cf);
    }

    // The current paragraph settings go onto the block being ended, then a new block starts with a
    // plain format. alignment_ and indent_ carry on until \pard, but a bullet marks only the ended
    // paragraph.
    void newParagraph() {
        flush();
        QTextBlockFormat bf;
        bf.setAlignment(alignment_);
        bf.setTextIndent(indent_);
        cursor_.setBlockFormat(bf);
        if (bullet_) cursor_.createList(QTextListFormat::ListDisc);
        cursor_.insertBlock(QTextBlockFormat());
        // If the new block still belongs to the list, it is taken out, so the bullet stays on the
        // ended paragraph only.
        if (QTextList *list = cursor_.currentList()) list->remove(cursor_.block());
        bullet_ = false;
    }

    // Reads one control symbol or control word, starting at the backslash. Escaped braces and
    // backslash become text bytes, \'hh becomes one byte, \* marks the group skipped, \~ adds byte
    // 0xA0, and other symbols are dropped. A word is letters, an optional signed number, and one
    // delimiting space that is consumed. For example, "\fs24 Text" gives word fs with param 24,
    // and the text starts at T.
    void controlWord() {
        ++pos_;
        if (pos_ >= data_.size()) return;
        const char c = data_.at(pos_);
        if (c == '\\' || c == '{' || c == '}') {
            pendingBytes_ += c;
            ++pos_;
            return;
        }
        if (c == '\'') {
            // The two hex digits are a raw byte, decoded later with the other pending bytes by
            // decoder_. Digits that do not parse give byte 0.
            pendingBytes_ += char(data_.mid(pos_ + 1, 2).toInt(nullptr, 16));
            pos_ += 3;
            return;
        }
        if (c == '*') {
            state().skip = true;
            ++pos_;
            return;
        }
        if (c == '~') {
            pendingBytes_ += char(0xA0);
            ++pos_;
            return;
        }
        if (!std::isalpha(uchar(c))) {
            ++pos_;
            return;
        }
        int start = pos_;
        while (pos_ < data_.size() && std::isalpha(uchar(data_.at(pos_))))
            ++pos_;
        const QByteArray word = data_.mid(start, pos_ - start);
        bool hasParam = false;
        int param = 0;
        start = pos_;
        if (pos_ < data_.size() && (data_.at(pos_) == '-' || std::isdigit(uchar(data_.at(pos_))))) {
            ++pos_;
            while (pos_ < data_.size() && std::isdigit(uchar(data_.at(pos_))))
                ++pos_;
            param = data_.mid(start, pos_ - start).toInt();
            hasParam = true;
        }
        if (pos_ < data_.size() && data_.at(pos_) == ' ') ++pos_;
        handle(word, hasParam, param);
    }

    // A listed destination is dropped whole: the skip flag sits on the group's state, so it ends
    // when that group closes. \pntext also marks the paragraph as a bullet.
    void handle(const QByteArray &w, bool hasParam, int param) {
        static const QList<QByteArray> skipped = {"stylesheet",
                                                  "colortbl",
                                                  "info",
                                                  "pict",
                                                  "header",
                                                  "footer",
                                                  "headerl",
                                                  "headerr",
                                                  "footerl",
                                                  "footerr",
                                                  "object",
                                                  "listtable",
                                                  "listoverridetable",
                                                  "rsidtbl",
                                                  "xmlnstbl",
                                                  "themedata",
                                                  "colorschememapping",
                                                  "latentstyles",
                                                  "datastore",
                                                  "generator",
                                                  "pntext",
                                                  "fldinst"};
        if (skipped.contains(w)) {
            flush();
            state().skip = true;
            if (w == "pntext") bullet_ = true;
            return;
        }
        if (w == "fonttbl") {
            flush();
            inFontTable_ = true;
            fontTableDepth_ = int(stack_.size());
            return;
        }
        // Inside the font table only font numbers and the charset matter. Each \fN first stores
        // the name gathered for the previous number.
        if (inFontTable_) {
            if (w == "f" && hasParam) {
                storeFont();
                fontNumber_ = param;
            }
            // This switches decoding to windows-1250 for all text read afterwards, not only for
            // that font.
            if (w == "fcharset" && hasParam && param == 238)
                decoder_ = QStringDecoder("windows-1250");
            return;
        }
        // For example, \ansicpg1250 selects "windows-1250", and a code page Qt does not know falls
        // back to windows-1252.
        if (w == "ansicpg" && hasParam) {
            decoder_ = QStringDecoder(QStringLiteral("windows-%1").arg(param).toLatin1());
            if (!decoder_.isValid()) decoder_ = QStringDecoder("windows-1252");
            return;
        }
        if (w == "par" || w == "sect") {
            newParagraph();
            return;
        }
        // Every other word ends the pending text first, so the formatting it sets applies only to
        // what follows.
        flush();
        if (w == "pard") {
            alignment_ = Qt::AlignLeft;
            indent_ = 0;
        } else if (w == "ql") {
            alignment_ = Qt::AlignLeft;
        } else if (w == "qc") {
            alignment_ = Qt::AlignHCenter;
        } else if (w == "qr") {
            alignment_ = Qt::AlignRight;
        } else if (w == "qj") {
            alignment_ = Qt::AlignJustify;
        } else if (w == "fi") {
            // Converts twips back to pixels: \fi300 gives 20 px.
            indent_ = param / kTwipsPerPixel;
        } else if (w == "b") {
            state().bold = !hasParam || param != 0;
        } else if (w == "i") {
            state().italic = !hasParam || param != 0;
        } else if (w == "ul") {
            state().underline = !hasParam || param != 0;
        } else if (w == "ulnone") {
            state().underline = false;
        } else if (w == "plain") {
            state().bold = state().italic = state().underline = false;
            state().size = 10;
        } else if (w == "fs" && hasParam) {
            // Half points: \fs21 gives 10.5 pt.
            state().size = param / 2.0;
        } else if (w == "f" && hasParam) {
            state().font = param;
        } else if (w == "uc" && hasParam) {
            state().skipAfterUnicode = param;
        } else if (w == "u" && hasParam) {
            // A negative parameter is the signed form, so -32768 reads back as U+8000.
            if (!state().skip) append(QString(QChar(char16_t(param < 0 ? param + 65536 : param))));
            skipFallback(state().skipAfterUnicode);
        } else if (w == "tab") {
            if (!state().skip) append(QStringLiteral("\t"));
        } else if (w == "line") {
            if (!state().skip) append(QString(QChar::LineSeparator));
        } else if (w == "pnlvlblt") {
            bullet_ = true;
        }
    }

    // Each fallback counts as one character: a \'hh escape is four bytes, any other byte is one. A
    // brace stops the skipping so group structure is never lost.
    void skipFallback(int count) {
        for (int i = 0; i < count && pos_ < data_.size(); ++i) {
            if (data_.at(pos_) == '\\' && pos_ + 1 < data_.size() && data_.at(pos_ + 1) == '\'')
                pos_ += 4;
            else if (data_.at(pos_) == '{' || data_.at(pos_) == '}')
                break;
            else
                ++pos_;
        }
    }

    // Font entries end with ";" after the name. A name gathered before any \fN (number -1), or an
    // empty one, is dropped.
    void storeFont() {
        QString name = fontName_.trimmed();
        if (name.endsWith(QLatin1Char(';'))) name.chop(1);
        if (fontNumber_ >= 0 && !name.isEmpty()) fonts_.insert(fontNumber_, name);
        fontName_.clear();
    }

    const QByteArray &data_;
    QTextDocument &doc_;
    QTextCursor cursor_;
    int pos_ = 0;
    std::vector<State> stack_;
    QByteArray pendingBytes_;
    // Stays windows-1252 until \ansicpg or a charset in the font table changes it.
    QStringDecoder decoder_{"windows-1252"};
    bool inFontTable_ = false;
    int fontTableDepth_ = 0;
    int fontNumber_ = -1;
    QString fontName_;
    QHash<int, QString> fonts_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    double indent_ = 0;
    // Set by \pnlvlblt or \pntext and cleared at each paragraph end.
    bool bullet_ = false;
};

} // namespace

bool readRtf(const QByteArray &data, QTextDocument &document) {
    return Reader(data, document).run();
}

} // namespace kodrix
