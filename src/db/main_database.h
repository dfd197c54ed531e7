#pragma once

#include "database.h"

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

} // namespace kodrix::db
