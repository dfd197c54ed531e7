/*
 * Builds a plain-text list of audiobook copies by joining konyv with kpld, sorted with the
 * Hungarian ICU collation. writeAudiobookList saves it as hangoskonyv.txt in Windows-1250 with
 * CRLF line ends, then reports either the path or the write error through Dialogs.
 */
#include "audiobook_list.h"

#include "catalogue_messages.h"
#include "dialogs.h"
#include "platform_messages.h"
#include "text_file.h"

#include <QDir>

namespace kodrix {

QStringList audiobookListLines(db::Database &db) {
    // The list starts with two empty lines, then the indented heading.
    QStringList lines = {QString(), QString(), QStringLiteral("          Hangoskönyv lista")};
    // A copy without a status is not discarded: it is listed.
    const db::Rows rows = db.select(
        QStringLiteral("select szerzo,fc,ter,statusz from konyv,kpld where tszo='Hangoskönyv' and "
                       "coalesce(statusz,'')<>'Selejtezve' and konyv.id=kpld.id "
                       "order by szerzo collate HU_HU_ICU, fc collate HU_HU_ICU, kpld.sorszam;"));
    // Each line is the author, then " :  " and the title when present, then three spaces and the
    // extent (ter) when present. For example: "A :  B   2 CD".
    for (const db::Row &r : rows) {
        QString line = r.text(QStringLiteral("szerzo"));
        if (!r.text(QStringLiteral("fc")).isEmpty())
            line += QStringLiteral(" :  ") + r.text(QStringLiteral("fc"));
        if (!r.text(QStringLiteral("ter")).isEmpty())
            line += QStringLiteral("   ") + r.text(QStringLiteral("ter"));
        lines.append(line);
    }
    return lines;
}

void writeAudiobookList(db::Database &db, Dialogs &dialogs, const QString &workDir) {
    const QString path = QDir(workDir).absoluteFilePath(QStringLiteral("hangoskonyv.txt"));
    QString error;
    // When writing fails, only the error is shown and the success message is skipped.
    if (!writeWin1250File(path, audiobookListLines(db), LineEnd::CrLf, &error)) {
        dialogs.error(msg::kFileNotWritable.arg(QDir::toNativeSeparators(path), error));
        return;
    }
    dialogs.message(msg::kAudiobookListWritten.arg(QDir::toNativeSeparators(path)));
}

} // namespace kodrix
