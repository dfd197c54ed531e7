#pragma once

#include "options.h"

#include <QIcon>
#include <memory>

namespace kodrix {

class CatalogueIndex;
class Dialogs;
class Tfomenu;
namespace db {
class Database;
}

// The folders a run works with.
struct Folders {
    QString data;
    QString work;
};

// The working folder when none is named: "Kodrix" in the user's documents folder (XDG).
QString defaultWorkDir();

// Resolves and creates the data and working folders and points the embedded engine at its
// lock folder. False (with the message shown) when a folder cannot be made.
bool prepareFolders(const Options &options, Dialogs &dialogs, Folders &folders);

// Opens the main database (creating it with its reference data on the first start) or the
// one named on the command line. On failure shows a Hungarian message with the driver's text
// and returns false. Before anything else it finishes a restore that was stopped before the
// main file was in place, asks before an empty library takes the place of a missing main
// file that has kept databases beside it, and ends a backup lock a stopped backup left on
// the file (a database on a server is left to its administrator, with a warning). What it
// mended goes to `note`, for the status line.
bool openDatabase(db::Database &db, const Options &options, const Folders &folders,
                  Dialogs &dialogs, QString *note = nullptr);

// Kodrix's own icon, for its windows and the desktop's task list.
QIcon applicationIcon();

// Gives every built module its menu command. The catalogue search windows search through
// `index` when one is given.
void registerModules(Tfomenu &mainWindow, std::shared_ptr<CatalogueIndex> index = {});

} // namespace kodrix
