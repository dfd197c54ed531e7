#pragma once

#include "database.h"
#include "list_editor.h"

#include <QStringList>
#include <memory>

namespace kodrix {

// The library's own lists as the windows offer them: in Hungarian order, empty names left out.
QStringList locationNames(db::Database &db);
QStringList ownerCodes(db::Database &db);

// The editable lists of the library data window, in Hungarian order; their keys are typed
// into the grid's "ID" column.
std::unique_ptr<db::ListEditor> ownerCodeList(db::Database &db);
std::unique_ptr<db::ListEditor> locationList(db::Database &db);
// The catalogues copy cataloguing searches, by their order ("Sorrend", typed): host, port,
// database, record syntax (USMARC / UNIMARC), character set (MARC-8 / UTF-8) and protocol
// (Z39.50 / SRU). A new row starts with port 210, USMARC, UTF-8 and Z39.50.
std::unique_ptr<db::ListEditor> catalogueServerList(db::Database &db);

// The non-empty values of one column of a statement's rows, in their order.
QStringList namesOf(db::Database &db, const QString &sql, const QString &column,
                    const db::Params &params = {});

} // namespace kodrix
