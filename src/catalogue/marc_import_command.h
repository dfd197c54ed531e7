#pragma once

#include "marc_reader.h"

#include <QString>

namespace kodrix {

class CatalogueDesk;
class Dialogs;

// "&Import" on the description page: a record of a HUNMARC exchange file (chosen from the
// file's records when it holds several) fills the description fields of the shown record as
// if typed, the shelf mark is computed and the closing message shown; nothing is stored until
// "&Mentés". `file` is asked for when empty.
void importHunmarc(CatalogueDesk &desk, Dialogs &dialogs, QString file = QString());

// Whether a record is shown (or a new one started) to take a record over into; says so when
// not.
bool canImportInto(CatalogueDesk &desk, Dialogs &dialogs);
// Fills the shown record's description from a record read from a file or fetched from a
// catalogue, computes the shelf mark and shows the closing message.
void takeOverRecord(CatalogueDesk &desk, Dialogs &dialogs, const marc::ReadRecord &record);

} // namespace kodrix
