#pragma once

#include "database.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

namespace kodrix::db {

// The data folder: the one named on the command line, else $KODRIX_DATA, else
// ~/.local/share/kodrix.
QString resolveDataDir(const QString &fromCommandLine);
QString mainDatabasePath(const QString &dataDir);

// Points the embedded engine's lock files at a folder of the data folder; must run before
// the first Firebird call of the process.
void prepareEmbeddedEngine(const QString &dataDir);

// A database the program does not work on. text() is the engine's own text where there is
// one (a damaged file), else what was found.
class RefusedDatabase : public DbError {
public:
    enum class Reason {
        Damaged,      // damaged, or not a database of this program
        NewerVersion, // made by a newer version of the program, whose schema this one does not know
    };
    RefusedDatabase(Reason reason, const QString &text, int version = 0)
        : DbError(text), reason_(reason), version_(version) {}
    Reason reason() const { return reason_; }
    // The schema version of the file (NewerVersion).
    int version() const { return version_; }

private:
    Reason reason_;
    int version_;
};

// Opens the main database, bringing its schema up to date. A missing embedded file is
// created only when createIfMissing is set (the main database in the data folder); a server
// database is never created. A new file is built whole under a temporary name (schema,
// reference data and whatever fillNew adds) and moved into place only when complete, so a
// start killed half-way leaves no half-built database behind. Returns true when the file was
// created now. Throws RefusedDatabase for a damaged or foreign file and for one made by a
// newer version of the program, leaving it as it was.
bool openMainDatabase(Database &db, const ConnectionSpec &connection, bool createIfMissing,
                      const std::function<void(Database &)> &fillNew = {});

// The engine's answer when another process holds the embedded file open.
bool isDatabaseInUse(const DbError &error);

// Files beside an embedded database `path`:
// the engine's delta file, which holds the changes made while a backup lock was set;
QString deltaPath(const QString &path);
// a restored database unpacked and checked, waiting to take the main file's place;
QString restoredPath(const QString &path);
// the same while it is still being unpacked or checked;
QString unpackingPath(const QString &path);
// an earlier database kept by a restore under its date ("KODRIXFB3-2024.03.15-10.20.30.FDB"),
// a name not yet taken;
QString keptDatabasePath(const QString &path, const QDateTime &when);
// the databases kept so far, newest first.
QStringList keptDatabases(const QString &path);

// True while the engine's backup lock (ALTER DATABASE BEGIN BACKUP) is set on the database.
bool isUnderBackupLock(Database &db);
// Ends a backup lock that a stopped backup left set: the changes written to the delta file
// since are merged into the database. True when there was one to end.
bool endStalledBackup(Database &db);

// A restore stopped after its database was checked but before the main file was in place:
// moves the restored file to the main file's name. True when it did.
bool finishInterruptedRestore(const QString &path);

// Checks that an open database is a library of this program: its schema and its settings
// row. Throws RefusedDatabase (Damaged) otherwise.
void checkLibraryDatabase(Database &db);

// Reads every row of every table of the program once; a damaged record throws DbError.
void readEveryTable(Database &db);

} // namespace kodrix::db
