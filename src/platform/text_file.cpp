#include "text_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <unistd.h>

namespace kodrix {

namespace {

// The code page byte by byte. The five bytes that Windows-1250 leaves unassigned (0x81, 0x83,
// 0x88, 0x90, 0x98) read as the control characters of the same number, as Windows itself
// reads them, so that every byte survives the way there and back.
struct CodePage {
    QChar toChar[256];
    uchar toByte[65536]; // by UTF-16 code unit; "?" for a character the page lacks

    CodePage() {
        std::fill(std::begin(toByte), std::end(toByte), uchar('?'));
        for (int b = 0; b < 256; ++b) {
            QStringDecoder decoder("windows-1250");
            const char byte = char(b);
            const QString s = decoder.decode(QByteArrayView(&byte, 1));
            QChar c =
                (s.size() == 1 && s.at(0) != QChar::ReplacementCharacter) ? s.at(0) : QChar(b);
            toChar[b] = c;
            toByte[c.unicode()] = uchar(b);
        }
    }
};

const CodePage &codePage() {
    static const CodePage page;
    return page;
}

} // namespace

QByteArray toWin1250(const QString &text) {
    QByteArray out;
    appendWin1250(out, text);
    return out;
}

void appendWin1250(QByteArray &out, QStringView text) {
    const CodePage &page = codePage();
    const qsizetype at = out.size();
    out.resize(at + text.size());
    char *p = out.data() + at;
    for (const QChar c : text)
        *p++ = char(page.toByte[c.unicode()]);
}

QString fromWin1250(const QByteArray &bytes) {
    const CodePage &page = codePage();
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes)
        out.append(page.toChar[uchar(b)]);
    return out;
}

bool writeWin1250Text(const QString &path, const QString &text, LineEnd lineEnd, QString *error) {
    QString body = text;
    if (lineEnd == LineEnd::CrLf) {
        body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        body.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    }
    return writeWholeFile(path, toWin1250(body), error);
}

bool writeWholeFile(const QString &path, const QByteArray &data, QString *error) {
    QSaveFile file(path);
    const auto fail = [&](const QString &reason) {
        file.cancelWriting();
        if (error) *error = reason;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    if (file.write(data) != data.size() || !file.flush()) return fail(file.errorString());
    // The data must be on the disk before the rename: a full disk may only show here.
    if (::fdatasync(file.handle()) != 0) return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

bool writeWin1250File(const QString &path, const QStringList &lines, LineEnd lineEnd,
                      QString *error) {
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    return writeWin1250Text(path, text, lineEnd, error);
}

std::optional<QStringList> readWin1250File(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QString text = fromWin1250(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

} // namespace kodrix
