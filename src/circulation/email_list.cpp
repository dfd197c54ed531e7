/*
 * Builds the list of reader e-mail addresses registered after a start date and writes it to a file
 * the librarian picks. startDate feeds the query in addresses, and generate writes those lines,
 * then moves the stored date forward only after the file is committed.
 */
#include "email_list.h"

#include "dialogs.h"
#include "library_settings.h"
#include "platform_messages.h"

#include <QDir>
#include <QSaveFile>
#include <QStringEncoder>

namespace kodrix::circulation {

QDate EmailList::startDate() {
    const QDate previous = LibrarySettings(ctx_.db).readerMailDate();
    // A stored date counts only when valid and later than 1 January 2000; a missing or older one
    // gives a list of the last 30 days before today.
    if (previous.isValid() && previous > QDate(2000, 1, 1)) return previous;
    return ctx_.today.addDays(-30);
}

QStringList EmailList::addresses() {
    QStringList out;
    for (const db::Row &r : ctx_.db.select(
             QStringLiteral(
                 "Select email from olvaso where regdatum>:start and email is not null;"),
             {{QStringLiteral("start"), startDate()}})) {
        // Trimmed before the '@' test; values without '@' are skipped.
        const QString email = r.text(QStringLiteral("email")).trimmed();
        // Whole: a cut address is another mailbox.
        if (email.contains(QLatin1Char('@'))) out.append(email);
    }
    return out;
}

bool EmailList::generate() {
    const QStringList lines = addresses();
    const QString path =
        ctx_.dialogs.saveFileName(QStringLiteral("Új email címlista mentése"),
                                  QDir(ctx_.workDir).filePath(QStringLiteral("olvemail")),
                                  QStringLiteral("Szövegfájl (*.txt);;Minden fájl (*)"));
    if (path.isEmpty()) return false;
    QSaveFile file(path);
    // Each address becomes a windows-1250 line ended by CRLF.
    QStringEncoder encoder("windows-1250");
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += encoder.encode(line + QStringLiteral("\r\n"));
    // QSaveFile replaces the target only at commit, so a failed or short write leaves any earlier
    // file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        ctx_.dialogs.error(msg::kFileNotWritable.arg(path, file.errorString()));
        return false;
    }
    LibrarySettings(ctx_.db).setReaderMailDate(ctx_.today);
    return true;
}

} // namespace kodrix::circulation
