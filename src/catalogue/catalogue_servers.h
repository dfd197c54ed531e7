#pragma once

#include "copy_catalogue_client.h"
#include "database.h"

namespace kodrix {

// A catalogue of the server list as the search dialog offers it: what is wrong with its row
// (in Hungarian) when it cannot be searched as typed.
struct ListedServer {
    CatalogueServer server;
    QString label; // "host:port/database (protocol)"
    QString problem;
};

// The server list, the library's first choice (lowest order) first. Record syntax, character
// set and protocol are taken however they were written ("marc8", "utf8", "z3950", "sru" ...).
QList<ListedServer> catalogueServers(db::Database &db);

} // namespace kodrix
