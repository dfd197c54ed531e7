/*
 * Runs the description page's HUNMARC import: pick a file, read its ISO 2709 records, let the user
 * choose one, check its leader, then take it over. takeOverRecord copies the shown columns into a
 * marc::Description through the kColumns member pointers and lets importDescription fill it. It
 * then writes back through desk.edit only the columns that changed, so the desk sees the import as
 * ordinary edits that still need saving.
 */
#include "marc_import_command.h"

#include "catalogue_desk.h"
#include "catalogue_messages.h"
#include "dialogs.h"
#include "marc_import.h"

#include <QDir>
#include <QFile>

namespace kodrix {

namespace {

using Column = QString marc::Description::*;

// The description fields by their columns.
const std::pair<const char *, Column> kColumns[] = {{"isbn", &marc::Description::isbn},
                                                    {"kotes", &marc::Description::kotes},
                                                    {"ar", &marc::Description::ar},
                                                    {"issn", &marc::Description::issn},
                                                    {"nyelv", &marc::Description::nyelv},
                                                    {"tszo", &marc::Description::tszo},
                                                    {"eto", &marc::Description::eto},
                                                    {"szerzo", &marc::Description::szerzo},
                                                    {"fc", &marc::Description::fc},
                                                    {"pc", &marc::Description::pc},
                                                    {"ac", &marc::Description::ac},
                                                    {"pac", &marc::Description::pac},
                                                    {"szerad", &marc::Description::szerad},
                                                    {"tartmeg", &marc::Description::tartmeg},
                                                    {"kiegadat", &marc::Description::kiegadat},
                                                    {"kiadjel", &marc::Description::kiadjel},
                                                    {"kiadas", &marc::Description::kiadas},
                                                    {"kiadev", &marc::Description::kiadev},
                                                    {"nyomda", &marc::Description::nyomda},
                                                    {"ter", &marc::Description::ter},
                                                    {"sc1", &marc::Description::sc1},
                                                    {"sorszam", &marc::Description::sorszam},
                                                    {"megj", &marc::Description::megj},
                                                    {"tmt", &marc::Description::tmt},
                                                    {"tft", &marc::Description::tft},
                                                    {"mt", &marc::Description::mt},
                                                    {"kotet", &marc::Description::kotet}};

} // namespace

bool canImportInto(CatalogueDesk &desk, Dialogs &dialogs) {
    const CatalogueView shown = desk.view();
    // A record without an id that is not being newly entered means nothing is shown to fill.
    if (shown.id.isEmpty() && !shown.newRecord) {
        dialogs.message(msg::kImportNeedsRecord);
        return false;
    }
    return true;
}

void takeOverRecord(CatalogueDesk &desk, Dialogs &dialogs, const marc::ReadRecord &record) {
    // A record without fields has nothing to take over, and the message lists what the reader
    // skipped.
    if (record.fields.isEmpty()) {
        dialogs.message(msg::kImportNothingRead.arg(record.skipped.join(QStringLiteral("; "))));
        return;
    }
    const CatalogueView shown = desk.view();
    marc::Description before;
    // The starting description holds the shown values as strings, so importDescription appends
    // onto them and keeps them wherever the record has nothing.
    for (const auto &[column, member] : kColumns)
        before.*member = shown.fields.value(QLatin1String(column)).toString();
    const marc::Description after = marc::importDescription(record, before);
    // Only columns whose value differs are passed to desk.edit; unchanged columns are not touched.
    for (const auto &[column, member] : kColumns)
        if (after.*member != before.*member) desk.edit(QLatin1String(column), after.*member);
    // The shelf mark is computed after every edit, so it sees the imported values.
    desk.computeShelfMark();
    QString text = msg::kImportCheck;
    if (!record.skipped.isEmpty())
        text += msg::kImportSkipped.arg(record.skipped.join(QStringLiteral("; ")));
    dialogs.message(text);
}

void importHunmarc(CatalogueDesk &desk, Dialogs &dialogs, QString file) {
    if (!canImportInto(desk, dialogs)) return;
    // The file dialog opens only when no file was passed in; an empty name after it ends the
    // import.
    if (file.isEmpty())
        file = dialogs.openFileName(QStringLiteral("Hunmarc import MOKKA-ból"), QDir::homePath(),
                                    QStringLiteral("HUNMARC BIN (*.mrc *.marc);;Minden fájl (*)"));
    if (file.isEmpty()) return;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        dialogs.message(
            msg::kImportUnreadable.arg(QDir::toNativeSeparators(file), f.errorString()));
        return;
    }
    // The whole file is read at once, and an empty list of records is reported as not HUNMARC.
    const QList<marc::ReadRecord> records = marc::readIso2709(f.readAll());
    if (records.isEmpty()) {
        dialogs.message(msg::kNotHunmarc);
        return;
    }
    int chosen = 0;
    // The chooser appears only when there are several records; a single record is taken directly.
    // An index outside the list ends the import without a message.
    if (records.size() > 1) {
        chosen = dialogs.choose(msg::kImportChooseCaption, msg::kImportChoosePrompt,
                                marc::chooserItems(records));
        if (chosen < 0 || chosen >= records.size()) return;
    }
    const marc::ReadRecord &record = records.at(chosen);
    // Only the chosen record's leader is checked: characters 20 to 22 must be "450", otherwise the
    // record is refused with the same message as a file without records.
    if (record.leader.mid(20, 3) != "450") {
        dialogs.message(msg::kNotHunmarc);
        return;
    }
    takeOverRecord(desk, dialogs, record);
}

} // namespace kodrix
