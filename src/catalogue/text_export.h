#pragma once

#include "text_export_file.h"
#include "text_export_lines.h"

#include <QDate>
#include <optional>

namespace kodrix {

namespace db {
class Database;
class Row;
} // namespace db

// The catalogue's text exports into the working folder, in Windows-1250 with CR LF:
// "Export" (konyv.txt, kszerzo.txt, kcim.txt and kpld.txt for a range of record numbers) and
// "Export: szerző, cím, kiad. év, és tárgyszó 1 sorba" (konyv.txt, one line per record).
// Rows are read through one cursor each; the files replace the old ones only when complete.
class TextExport {
public:
    TextExport(db::Database &db, QString workDir, QDate today);

    static const QStringList &catalogueFiles();
    static QString oneLineFile();

    // The records numbered from `first` to `last`, or to the highest number when none.
    ExportOutcome catalogue(qint64 first, std::optional<qint64> last,
                            const ExportProgress &progress);
    ExportOutcome oneLine(const ExportProgress &progress);

private:
    QString path(const QString &name) const;
    qint64 highestId();

    db::Database &db_;
    QString workDir_;
    QDate today_;
};

} // namespace kodrix
