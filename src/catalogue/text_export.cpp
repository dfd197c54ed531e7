/*
 * Writes the catalogue's text exports. catalogue() streams the konyv records of an id range into
 * konyv.txt, kszerzo.txt and kcim.txt, then streams the kpld copies of the same range into
 * kpld.txt, while oneLine() writes konyv.txt alone. Each run goes through runExport, which turns
 * cancellation and failures into the returned outcome. Every file is opened before any row is read
 * and committed only after all rows are written. Progress is reported as done out of total, and a
 * false answer cancels the run.
 */
#include "text_export.h"

#include "database.h"
#include "library_settings.h"
#include "value_text.h"

#include <QDir>
#include <memory>
#include <vector>

namespace kodrix {

namespace {

// The columns the lines of "Export" read.
const QString kRecordColumns = QStringLiteral(
    "id, doktipus, szakj, raktj, szerzo, kiegadat, fc, ac, pc, pac, szerad, kiadjel, kiadas, "
    "kiadev, nyomda, ter, sc1, issn, sorszam, megj, isbn, kotes, ar, pnem, tmt, kotet, eto, tft, "
    "tszo, mt, utalo, nyelv");

} // namespace

TextExport::TextExport(db::Database &db, QString workDir, QDate today)
    : db_(db), workDir_(std::move(workDir)), today_(today) {}

// The order matters: catalogue() takes files[0] to files[3] by position as records, copies,
// authors and titles.
const QStringList &TextExport::catalogueFiles() {
    static const QStringList files = {QStringLiteral("konyv.txt"), QStringLiteral("kpld.txt"),
                                      QStringLiteral("kszerzo.txt"), QStringLiteral("kcim.txt")};
    return files;
}

QString TextExport::oneLineFile() {
    return QStringLiteral("konyv.txt");
}

QString TextExport::path(const QString &name) const {
    return QDir(workDir_).absoluteFilePath(name);
}

qint64 TextExport::highestId() {
    return db_.scalar(QStringLiteral("select max(id) from konyv")).toLongLong();
}

ExportOutcome TextExport::catalogue(qint64 first, std::optional<qint64> last,
                                    const ExportProgress &progress) {
    return runExport([&](ExportOutcome &out) {
        const qint64 end = last ? *last : highestId();
        // Clamped so that a range ending before it starts gives 0. For example, first 10 and last
        // 5 give a span of 0 and a total of 0. First 5 and end 14 give a span of 10 and a total of
        // 20.
        const qint64 span = std::max<qint64>(0, end - first + 1);
        // Twice through the range: the records, then their copies.
        const qint64 total = 2 * span;
        const auto step = [&](qint64 done) {
            // Throwing unwinds to runExport, and the ExportFile destructors then cancel writing,
            // so the old files stay in place.
            if (progress && !progress(std::min(done, total), total)) throw ExportCancelled();
        };
        std::vector<std::unique_ptr<ExportFile>> files;
        for (const QString &name : catalogueFiles()) {
            files.push_back(std::make_unique<ExportFile>(path(name)));
            files.back()->open();
            // Every path is listed as soon as it is opened, before anything is committed.
            out.files.append(path(name));
        }
        ExportFile &records = *files[0];
        ExportFile &copies = *files[1];
        ExportFile &authors = *files[2];
        ExportFile &titles = *files[3];
        // When the settings cannot be loaded, the code of default-constructed settings values is
        // used.
        const QString code = LibrarySettings(db_).load().value_or(LibrarySettingsValues{}).kvtkod;
        records.writeWin1250Line(text_export::catalogueHeader(code, today_));
        records.writeWin1250Line(text_export::kColumnHeader);
        const db::Params range = {{"first", first}, {"last", end}};
        step(0);
        CatalogueRowReader reader(Blanks::Kept);
        db_.forEachRow(
            QStringLiteral("select ") + kRecordColumns +
                QStringLiteral(" from konyv where id between :first and :last order by id"),
            range, [&](const db::Row &row) {
                const text_export::Record r = reader.read(row);
                records.writeWin1250Line(text_export::catalogueLine(r));
                authors.writeWin1250Line(text_export::authorLine(r));
                titles.writeWin1250Line(text_export::titleLine(r));
                ++out.written;
                // Progress follows the record id rather than a row count, so gaps in the ids make
                // it jump ahead.
                step(r.id - first + 1);
            });
        // Marks the record pass as done even when the last ids of the range have no row.
        step(span);
        db_.forEachRow(
            QStringLiteral("select id, vonalkod, lbetu, lszam, lszam2, kotszam, lhely, statusz "
                           "from kpld where id between :first and :last order by id"),
            range, [&](const db::Row &row) {
                text_export::Copy c;
                c.id = db::numberText(row.value(0));
                c.vonalkod = row.value(1).toString();
                c.lbetu = row.value(2).toString();
                c.lszam = db::numberText(row.value(3));
                c.lszam2 = db::numberText(row.value(4));
                c.kotszam = row.value(5).toString();
                c.lhely = row.value(6).toString();
                c.statusz = row.value(7).toString();
                copies.writeWin1250Line(text_export::copyLine(c));
                // Copies report after the span of the first pass. With first 5 and a span of 10,
                // copy id 7 reports 13 out of 20.
                step(span + row.value(0).toLongLong() - first + 1);
            });
        // Files are committed in the order of catalogueFiles(), so if a later commit fails, the
        // earlier files have already been replaced.
        for (auto &f : files)
            f->commit();
    });
}

ExportOutcome TextExport::oneLine(const ExportProgress &progress) {
    return runExport([&](ExportOutcome &out) {
        // The one-line export always covers ids from 1 up to the highest id.
        const qint64 end = highestId();
        ExportFile file(path(oneLineFile()));
        file.open();
        out.files = {path(oneLineFile())};
        if (progress && !progress(0, end)) throw ExportCancelled();
        CatalogueRowReader reader(Blanks::Kept);
        db_.forEachRow(QStringLiteral("select id, szerzo, fc, kiadev, tszo from konyv "
                                      "where id between 1 and :last order by id"),
                       {{"last", end}}, [&](const db::Row &row) {
                           const text_export::Record r = reader.read(row);
                           file.writeWin1250Line(text_export::oneLine(r));
                           ++out.written;
                           if (progress && !progress(r.id, end)) throw ExportCancelled();
                       });
        file.commit();
    });
}

} // namespace kodrix
