#pragma once

#include <QString>

namespace kodrix {

// Writes what the system holds of a file to the disk; false when it could not.
bool syncFile(const QString &path);
// Writes the folder entry of a file to the disk, so that a rename into it lasts; a folder
// that cannot be opened is passed over.
void syncFolderOf(const QString &path);

// Why a file could not be written, for the librarian: the system's error number `error`
// (errno) on `path` as a Hungarian sentence naming the path ("Betelt a lemez: …").
QString fileErrorText(int error, const QString &path);

} // namespace kodrix
