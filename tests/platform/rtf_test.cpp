// Rich text written by us reads back the same; files of word processors read as text with
// their formatting.
#include "rtf.h"
#include "test_database.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

using namespace kodrix;

namespace {

// Builds a character format from the four switches. The point size is set explicitly, so the size
// read back can be compared.
QTextCharFormat format(bool bold, bool italic, bool underline, double size) {
    QTextCharFormat f;
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italic);
    f.setFontUnderline(underline);
    f.setFontPointSize(size);
    return f;
}

TEST(Rtf, WhatWeWriteReadsBackWithItsFormatting) {
    QTextDocument doc;
    QTextCursor c(&doc);
    // The first block is centred with an indent of 30. Its text is a bold 14-point run followed by
    // an italic, underlined 10-point run holding braces, a backslash, a euro sign and omega, none
    // of which RTF can carry as plain characters.
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setTextIndent(30);
    c.setBlockFormat(centred);
    c.insertText(QStringLiteral("Árvíztűrő "), format(true, false, false, 14));
    c.insertText(QStringLiteral("tükörfúrógép {€} \\ Ω"), format(false, true, true, 10));
    c.insertBlock();
    c.setBlockFormat(QTextBlockFormat());
    // The second block is a disc list item, so reading back must restore the list and not only the
    // text.
    c.createList(QTextListFormat::ListDisc);
    c.insertText(QStringLiteral("Pont"), format(false, false, false, 10));

    const QByteArray rtf = writeRtf(doc);
    // The output is expected to declare the ANSI character set with code page 1250.
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    QTextDocument back;
    ASSERT_TRUE(readRtf(rtf, back));
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    const QTextBlock first = back.begin();
    EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The indent may differ by up to 1 after the round trip.
    EXPECT_NEAR(first.blockFormat().textIndent(), 30, 1);
    QTextCursor at(first);
    // QTextCursor::charFormat gives the format of the character before the cursor. So +2 reads the
    // second character, inside the 10-character bold run, and +14 reads the 14th, inside the
    // italic run that starts at 10.
    at.setPosition(first.position() + 2);
    EXPECT_TRUE(at.charFormat().font().bold());
    EXPECT_DOUBLE_EQ(at.charFormat().font().pointSizeF(), 14);
    at.setPosition(first.position() + 14);
    EXPECT_TRUE(at.charFormat().font().italic());
    EXPECT_TRUE(at.charFormat().font().underline());
    EXPECT_FALSE(at.charFormat().font().bold());
    EXPECT_TRUE(first.next().textList() != nullptr);
    EXPECT_EQ(first.next().text(), QStringLiteral("Pont"));
}

TEST(Rtf, WordProcessorFilesKeepTheirTextAndSkipWhatTheyDoNotNeed) {
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 "
                           "Arial;}{\\f1 Times New Roman;}}"
                           "{\\colortbl;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 "
                           "Normal;}}{\\*\\generator Some Writer 1.0;}"
                           "{\\info{\\title Nem sz\\'f6veg}}\\viewkind4\\uc1\\pard\\qr\\f1\\fs28 "
                           "Jobbra \\b F\\'e9lk\\'f6v\\'e9r\\b0  "
                           "\\u337?r\\par\n\\pard\\plain Sima {\\*\\unknown rejtett} sor\\par}";
    QTextDocument doc;
    ASSERT_TRUE(readRtf(rtf, doc));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Jobbra Félkövér őr\nSima  sor"));
    const QTextBlock first = doc.begin();
    EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QTextCursor at(first);
    // +9 reads a character inside the word after \b, so it must be bold, in the font chosen by
    // \f1, at 14 points.
    at.setPosition(first.position() + 9);
    EXPECT_TRUE(at.charFormat().font().bold());
    EXPECT_EQ(at.charFormat().font().family(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(at.charFormat().font().pointSizeF(), 14);
    // Text without an RTF header is refused.
    EXPECT_FALSE(readRtf("plain text", doc));
}

} // namespace

namespace {

// An outside reader of RTF takes our file as we meant it: text, Hungarian letters and the
// formatting.
TEST(Rtf, AnOutsideReaderUnderstandsOurFiles) {
    // The test fails rather than skips when unrtf is not found on the PATH.
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    ASSERT_FALSE(unrtf.isEmpty()) << "unrtf is installed by scripts/setup";
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Árvíztűrő "), bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    c.insertText(QStringLiteral("tükörfúrógép €"), italic);
    const QString path = test::scratchDir() + QStringLiteral("/outside.rtf");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(writeRtf(doc));
    f.close();
    QProcess reader;
    // unrtf writes the file as HTML to standard output; it is given up to 20 seconds.
    reader.start(unrtf, {QStringLiteral("--html"), path});
    ASSERT_TRUE(reader.waitForFinished(20000));
    const QString html = QString::fromUtf8(reader.readAllStandardOutput());
    // The accented letters come back as HTML character references inside the <b> and <i> tags, so
    // both the letters and the formatting must have survived the trip through the file.
    EXPECT_TRUE(html.contains(QStringLiteral("<b>&Aacute;rv&iacute;zt&#369;r&#337; </b>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<i>t&uuml;k&ouml;rf&uacute;r&oacute;g&eacute;p ")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("&euro;"))) << html.toStdString();
}

} // namespace
