#pragma once

#include <QString>

namespace kodrix {

class CatalogueDesk;
class Dialogs;

// "&Import" on the description page: a record of a HUNMARC exchange file (chosen from the
// file's records when it holds several) fills the description fields of the shown record as
// if typed, the shelf mark is computed and the closing message shown; nothing is stored until
// "&Mentés". `file` is asked for when empty.
void importHunmarc(CatalogueDesk &desk, Dialogs &dialogs, QString file = QString());

} // namespace kodrix
