#pragma once

#include "database.h"

#include <QStringList>

namespace kodrix {

class Dialogs;

// The lines of the audiobook list: a heading, then one line per copy of an audiobook that is
// not discarded (a record with two copies is listed twice), in author and title order.
QStringList audiobookListLines(db::Database &db);
// Writes hangoskonyv.txt in the working folder (Windows-1250, whole) and says where it is.
void writeAudiobookList(db::Database &db, Dialogs &dialogs, const QString &workDir);

} // namespace kodrix
