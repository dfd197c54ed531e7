/*
 * Finds the data folder and the main database file, opens it or builds it, and manages the files
 * kept beside it for backups and restores. openMainDatabase builds a missing embedded file through
 * createComplete, which creates it under a ".new" name and renames it into place. It then passes
 * the file through openChecked, which refuses damaged, foreign or newer-schema files, before
 * upgradeSchema runs. The path helpers derive sibling names by adding suffixes to the main path.
 * The backup-lock and restore helpers work through the engine's monitoring table and through file
 * renames.
 */
#include "main_database.h"

#include "db_messages.h"
#include "schema.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace kodrix::db {

// The command-line folder wins over the environment. Both are made absolute against the current
// directory, so a relative name depends on where the program was started.
QString resolveDataDir(const QString &fromCommandLine) {
    if (!fromCommandLine.isEmpty()) return QDir(fromCommandLine).absolutePath();
    const QString env = qEnvironmentVariable("KODRIX_DATA");
    if (!env.isEmpty()) return QDir(env).absolutePath();
    return QDir::homePath() + QStringLiteral("/.local/share/kodrix");
}

QString mainDatabasePath(const QString &dataDir) {
    return QDir(dataDir).filePath(QStringLiteral("KODRIXFB3.FDB"));
}

void prepareEmbeddedEngine(const QString &dataDir) {
    const QString lock = QDir(dataDir).filePath(QStringLiteral("firebird-lock"));
    QDir().mkpath(lock);
    // An FIREBIRD_LOCK already set in the environment is kept as it is. The folder under the data
    // folder is created either way.
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        qputenv("FIREBIRD_LOCK", QFile::encodeName(lock));
}

namespace {

// Engine texts of a file that is not a readable database.
bool looksDamaged(const QString &text) {
    // Matching is a case-insensitive substring search, and any single sign is enough to call the
    // file damaged.
    static const char *const signs[] = {"not a valid database",
                                        "corrupt",
                                        "wrong page type",
                                        "unsupported on-disk structure",
                                        "checksum",
                                        "consistency check",
                                        "page type",
                                        "damaged",
                                        "size is less than expected",
                                        "appears encrypted"};
    for (const char *sign : signs)
        if (text.contains(QLatin1String(sign), Qt::CaseInsensitive)) return true;
    return false;
}

// Moves a finished file to its name and makes the move itself durable.
void moveIntoPlace(const QString &from, const QString &to) {
    // rename replaces an existing target in one step, so the target name shows either the old file
    // or the complete new one, never a mix.
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw DbError(msg::kNewDatabaseNotRenamed.arg(from, to));
    // Syncing the directory makes the rename itself durable. A directory that cannot be opened is
    // skipped, and the rename still stands.
    const int dir =
        ::open(QFile::encodeName(QFileInfo(to).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Builds a new main database under a temporary name and moves it into place when complete.
void createComplete(Database &db, const ConnectionSpec &connection,
                    const std::function<void(Database &)> &fillNew) {
    QDir().mkpath(QFileInfo(connection.database).absolutePath());
    // A file of this name is what an earlier first start left when it was stopped.
    const QString building = connection.database + QStringLiteral(".new");
    // Removing a leftover first means createFile always starts from an empty name.
    QFile::remove(building);
    Database::createFile(building, connection.user);
    ConnectionSpec fresh = connection;
    fresh.database = building;
    // Any failure once the file exists closes the connection and deletes the partial file before
    // rethrowing. This way the final name never points at a half-built database.
    try {
        db.open(fresh);
        upgradeSchema(db);
        if (fillNew) fillNew(db);
        // The connection is closed before the rename so the engine has let go of the file.
        // openMainDatabase opens it again under its final name.
        db.close();
        moveIntoPlace(building, connection.database);
    } catch (...) {
        db.close();
        QFile::remove(building);
        throw;
    }
}

// Opens the file and checks that it is a database of this program that this version knows.
void openChecked(Database &db, const ConnectionSpec &connection) {
    try {
        db.open(connection);
    } catch (const DbError &e) {
        // An error that reads like damage becomes RefusedDatabase. A file merely held by another
        // process stays a plain DbError, even if its text also matches.
        if (!isDatabaseInUse(e) && looksDamaged(e.text()))
            throw RefusedDatabase(RefusedDatabase::Reason::Damaged, e.text());
        throw;
    }
    int version = 0;
    try {
        version = schemaVersion(db);
        // A database without the version table is taken only when it is empty; another
        // program's tables are left alone.
        if (version == 0 &&
            db.scalar(
                  QStringLiteral("select count(*) from rdb$relations where rdb$system_flag = 0 and "
                                 "rdb$relation_name <> 'SCHEMA_VERSION'"))
                    .toInt() > 0) {
            db.close();
            throw RefusedDatabase(RefusedDatabase::Reason::Damaged, msg::kForeignTables);
        }
    } catch (const RefusedDatabase &) {
        throw;
    } catch (const DbError &e) {
        db.close();
        throw RefusedDatabase(RefusedDatabase::Reason::Damaged, e.text());
    }
    // For example, a file at version 7 opened by a program whose latest is 5 is refused as
    // NewerVersion and carries 7. An equal or lower version passes on to the upgrade.
    if (version > latestSchemaVersion()) {
        db.close();
        throw RefusedDatabase(RefusedDatabase::Reason::NewerVersion,
                              msg::kSchemaTooNew.arg(version).arg(latestSchemaVersion()), version);
    }
}

} // namespace

bool openMainDatabase(Database &db, const ConnectionSpec &connection, bool createIfMissing,
                      const std::function<void(Database &)> &fillNew) {
    bool created = false;
    // Server databases skip the existence check, because their path names a file on the server,
    // not on this machine.
    if (!connection.isServer() && !QFileInfo::exists(connection.database)) {
        if (!createIfMissing) throw DbError(msg::kDatabaseFileMissing.arg(connection.database));
        createComplete(db, connection, fillNew);
        created = true;
    }
    openChecked(db, connection);
    // A failed upgrade closes the connection, so the caller is never left holding a half-upgraded
    // open database.
    try {
        upgradeSchema(db);
    } catch (...) {
        db.close();
        throw;
    }
    return created;
}

QString deltaPath(const QString &path) {
    return path + QStringLiteral(".delta");
}

QString restoredPath(const QString &path) {
    return path + QStringLiteral(".restore");
}

QString unpackingPath(const QString &path) {
    return path + QStringLiteral(".restore.part");
}

// Names the file base-stamp.suffix in the same folder. If that name is taken, -2, -3 and so on are
// added after the stamp until a free name turns up, and only then does the loop end.
QString keptDatabasePath(const QString &path, const QDateTime &when) {
    const QFileInfo info(path);
    const QString stamp = when.toString(QStringLiteral("yyyy.MM.dd-HH.mm.ss"));
    for (int n = 1;; ++n) {
        const QString kept = info.dir().filePath(
            QStringLiteral("%1-%2%3.%4")
                .arg(info.completeBaseName(), stamp,
                     n > 1 ? QStringLiteral("-%1").arg(n) : QString(), info.suffix()));
        if (!QFileInfo::exists(kept)) return kept;
    }
}

QStringList keptDatabases(const QString &path) {
    const QFileInfo info(path);
    QStringList out;
    // The pattern needs the base name, a dash, four digits, a dot and the suffix. Because the
    // stamp's fields are fixed-width, name order is time order, and prepending the ascending list
    // puts the newest first.
    const QString pattern = QStringLiteral("%1-[0-9][0-9][0-9][0-9].[0-9]*.%2")
                                .arg(info.completeBaseName(), info.suffix());
    for (const QFileInfo &f : info.dir().entryInfoList({pattern}, QDir::Files, QDir::Name))
        out.prepend(f.absoluteFilePath());
    return out;
}

bool isUnderBackupLock(Database &db) {
    // Any backup state other than zero counts as locked.
    return db.scalar(QStringLiteral("select mon$backup_state from mon$database")).toInt() != 0;
}

bool endStalledBackup(Database &db) {
    // Returns false and changes nothing on a database that has no backup lock.
    if (!isUnderBackupLock(db)) return false;
    db.exec(QStringLiteral("alter database end backup"));
    return true;
}

bool finishInterruptedRestore(const QString &path) {
    // Acts only when the main file is gone and the restored one exists. If both exist, the main
    // file is left alone and false is returned.
    if (QFileInfo::exists(path) || !QFileInfo::exists(restoredPath(path))) return false;
    moveIntoPlace(restoredPath(path), path);
    return true;
}

void checkLibraryDatabase(Database &db) {
    const auto refuse = [](const QString &why) {
        return RefusedDatabase(RefusedDatabase::Reason::Damaged, why);
    };
    // The checks run in order and the first one to fail throws: a schema version, then the
    // KONYVTAR table, then its settings row with id 1.
    if (schemaVersion(db) <= 0) throw refuse(msg::kNoLibrarySchema);
    if (db.scalar(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = "
                                 "'KONYVTAR'"))
            .toInt() == 0)
        throw refuse(msg::kNoLibrarySchema);
    if (db.scalar(QStringLiteral("select count(*) from konyvtar where id = 1")).toInt() == 0)
        throw refuse(msg::kNoLibrarySettings);
}

void readEveryTable(Database &db) {
    QStringList tables;
    // Names are collected before any table is read, and views are left out because their
    // rdb$view_blr is set.
    for (const Row &r : db.select(QStringLiteral("select trim(rdb$relation_name) as n from "
                                                 "rdb$relations where rdb$system_flag = 0 and "
                                                 "rdb$view_blr is null order by 1")))
        tables.append(r.text(QStringLiteral("n")));
    for (const QString &table : tables) {
        // The names come from the engine's own catalogue, quoted as identifiers.
        QSqlQuery rows = db.cursor(QStringLiteral("select * from \"%1\"").arg(table));
        // Each row is fetched and thrown away, so the engine has to read every record.
        // throwIfFailed then turns an error that ended the loop into DbError.
        while (rows.next()) {
        }
        Database::throwIfFailed(rows);
    }
}

bool isDatabaseInUse(const DbError &error) {
    // Recognised only by substrings of the engine's message text, compared case-insensitively.
    return error.text().contains(QLatin1String("already opened"), Qt::CaseInsensitive) ||
           error.text().contains(QLatin1String("lock\" operation"), Qt::CaseInsensitive);
}

} // namespace kodrix::db
