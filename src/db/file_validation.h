#pragma once

#include <QString>

namespace kodrix::db {

// The engine's full validation of a database file no connection has open, through its
// service manager (what "gfix -v -full" asks for): every page, record, index and BLOB is
// checked. Gives the engine's account of what is wrong, empty when the file is whole.
QString validateDatabaseFile(const QString &path, const QString &user = QStringLiteral("SYSDBA"));

} // namespace kodrix::db
