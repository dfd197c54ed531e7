#pragma once

#include "marc_mapping.h"
#include "text_export_file.h"

#include <optional>

namespace kodrix {

namespace db {
class Database;
class Row;
} // namespace db

// The four MARC exports of the catalogue: "Export Aleph Könyv" (kodrix.mrc), "Export Aleph AV"
// (kodrix_av.mrc), "Export hangzó" (kodrix.mrc) in the sequential layout, and "Export HUNMARC"
// (kodrix.mrc) as ISO 2709 exchange records. The records are read through one cursor, so a
// library of any size is written without holding it in memory (of their copies only what
// each record takes from them).
class MarcExport {
public:
    MarcExport(db::Database &db, marc::Variant variant, QString workDir);

    QString fileName() const;
    QString path() const;
    // How many records (for HUNMARC: copies) the export is going to go through.
    qint64 count();
    // Writes the file; `progress` may stop it. The file is replaced only when all is written.
    // `known` is count() when the caller has it already.
    ExportOutcome run(const ExportProgress &progress, std::optional<qint64> known = {});

private:
    // The export's records as one select: counted by count(), and read as they are by the
    // video and audio exports.
    QString selection() const;
    marc::Lookups loadLookups();

    db::Database &db_;
    marc::Variant variant_;
    QString workDir_;
};

} // namespace kodrix
