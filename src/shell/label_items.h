#pragma once

#include "label_sheet.h"

#include <QSettings>
#include <QVariant>
#include <optional>
#include <vector>

namespace kodrix {
class Dialogs;
namespace db {
class Database;
}

namespace labels {

// The label texts of copies (kpld keys), in the order given: barcode, the record's shelf
// mark and the inventory number. Keys of no copy are left out.
std::vector<LabelItem> copyItems(db::Database &db, const std::vector<QVariant> &copyKeys);
// A reader's card texts (olvaso key); empty when there is no such reader.
std::vector<LabelItem> readerItems(db::Database &db, const QVariant &readerId);

// The job as it can be printed: says which items are left out and why (a reader without a
// barcode with the way to give one); nothing when no label is left.
std::optional<LabelJob> checkedJob(const LabelJob &job, Dialogs &dialogs);

// The choices of the label dialog, kept per machine in the data folder (labels.ini): the last
// sheet, kind, first free position and code, and the margins of each sheet.
struct Choices {
    SheetKind sheet = SheetKind::Sheet3x8;
    bool spine = false;
    int firstFree = 1;
    int firstFreeCard = 1;
    report::Symbology symbology = report::Symbology::Code128;
    std::vector<Margins> margins; // one per kSheetKinds entry
};
Choices loadChoices(const QString &dataDir);
void saveChoices(const QString &dataDir, const Choices &choices);

} // namespace labels
} // namespace kodrix
