/*
 * Reads and writes the eleven function-key texts as the lines of kodrix.ini in a work folder,
 * going through readWin1250File and writeWin1250File.
 */
#include "function_keys.h"

#include "text_file.h"

#include <QDir>

namespace kodrix {

namespace function_keys {

QString filePath(const QString &workDir) {
    return QDir(workDir).filePath(QStringLiteral("kodrix.ini"));
}

std::optional<QStringList> read(const QString &path) {
    auto lines = readWin1250File(path);
    if (!lines) return std::nullopt;
    // Lines after the eleventh are dropped, and the loop below pads a short file: a 3-line file
    // gives 3 texts and 8 empty ones.
    QStringList texts = lines->mid(0, kCount);
    while (texts.size() < kCount)
        texts.append(QString());
    return texts;
}

bool write(const QString &path, const QStringList &texts, QString *error) {
    QStringList lines;
    for (int i = 0; i < kCount; ++i) {
        // value gives an empty text past the list's end, so eleven lines are always written.
        // Removing CR and LF keeps each text on one line, so the next read still finds F3 on the
        // second line.
        QString t = texts.value(i);
        t.remove(QLatin1Char('\r'));
        t.remove(QLatin1Char('\n'));
        lines.append(t);
    }
    return writeWin1250File(path, lines, LineEnd::CrLf, error);
}

} // namespace function_keys

} // namespace kodrix
