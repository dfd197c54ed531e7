#pragma once

#include "marc_reader.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace kodrix {

// A catalogue that lends its records for copy cataloguing, as kept in the server list.
struct CatalogueServer {
    QString host;
    int port = 210;
    QString database;
    QString syntax = QStringLiteral("USMARC");   // USMARC or UNIMARC
    QString charset = QStringLiteral("UTF-8");   // the records' character set: MARC-8 or UTF-8
    QString protocol = QStringLiteral("Z39.50"); // Z39.50 or SRU
};

enum class CopySearchBy { Isbn, Title, Author };

// One hit: the record as the file import reads it, and what the hit list shows of it.
struct CopyHit {
    marc::ReadRecord record;
    QString title, author, year, publisher;
};

struct CopySearchResult {
    QString error;       // in Hungarian; empty when the search went through
    int total = 0;       // hits the server found
    QList<CopyHit> hits; // the first ones, at most kMaxCopyHits
    QString notice;      // records left out of `hits` because they could not be read
};

inline constexpr int kMaxCopyHits = 50;
inline constexpr int kCopySearchTimeout = 15; // seconds

// The PQF query for the typed text: Bib-1 use 7 (ISBN), 4 (title) or 1003 (author), the text
// one quoted term with its quotes and backslashes escaped.
QByteArray copySearchQuery(CopySearchBy by, const QString &text);

// Connects, searches and fetches the first hits; blocks for at most about `timeoutSeconds`
// per exchange with the server, so it belongs on a worker thread.
CopySearchResult searchCatalogue(const CatalogueServer &server, CopySearchBy by,
                                 const QString &text, int timeoutSeconds = kCopySearchTimeout);

// A record fetched from a server as ISO 2709, read with the server's character set.
marc::ReadRecord readFetchedRecord(QByteArray bytes, const QString &charset);

} // namespace kodrix
