/*
 * Runs one copy-cataloguing search against a Z39.50 or SRU server through the YAZ ZOOM API and
 * turns the fetched records into hits. searchCatalogue sets the connection options from the
 * CatalogueServer, connects, sends the PQF query from copySearchQuery and fetches at most
 * kMaxCopyHits records. After each blocking step it checks the connection and returns the first
 * error as a Hungarian message. Each fetched record is read by readFetchedRecord, with MARCXML
 * ones first turned into ISO 2709 by iso2709FromXml, and summarised by hitOf; records that cannot
 * be read are counted, not listed.
 */
#include "copy_catalogue_client.h"

#include "catalogue_messages.h"
#include "marc_import.h"

#include <climits>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <memory>
#include <type_traits>
#include <vector>
#include <yaz/marcdisp.h>
#include <yaz/wrbuf.h>
#include <yaz/zoom.h>

namespace kodrix {

namespace {

// Lets unique_ptr release each ZOOM handle with its own destroy call; in searchCatalogue they are
// declared options, connection, result set, so they are destroyed in the reverse order.
struct ZoomDeleter {
    void operator()(ZOOM_options o) const { ZOOM_options_destroy(o); }
    void operator()(ZOOM_connection c) const { ZOOM_connection_destroy(c); }
    void operator()(ZOOM_resultset r) const { ZOOM_resultset_destroy(r); }
};

QString serverName(const CatalogueServer &s) {
    return QStringLiteral("%1:%2/%3").arg(s.host).arg(s.port).arg(s.database);
}

// What went wrong on the connection, in Hungarian; empty when nothing did.
QString connectionError(ZOOM_connection c, const CatalogueServer &server, int timeoutSeconds) {
    const char *message = nullptr, *addinfo = nullptr, *set = nullptr;
    // The code picks the message: a failed connect or init, or a lost connection, reads as
    // unreachable; a time-out names the seconds; any other code shows the code, the server's text
    // and any additional info.
    const int code = ZOOM_connection_error_x(c, &message, &addinfo, &set);
    if (code == ZOOM_ERROR_NONE) return {};
    const QString name = serverName(server);
    if (code == ZOOM_ERROR_CONNECT || code == ZOOM_ERROR_CONNECTION_LOST || code == ZOOM_ERROR_INIT)
        return msg::kCopyUnreachable.arg(name);
    if (code == ZOOM_ERROR_TIMEOUT) return msg::kCopyTimeout.arg(name).arg(timeoutSeconds);
    QString said = QStringLiteral("[%1] %2").arg(code).arg(QString::fromUtf8(message));
    if (addinfo && *addinfo) said += QStringLiteral(" — ") + QString::fromUtf8(addinfo);
    return msg::kCopyServerError.arg(name, said);
}

// A MARCXML record as ISO 2709 (UTF-8, leader/09 "a"); empty when it cannot be read.
QByteArray iso2709FromXml(const char *xml, int length) {
    // xmlFreeDoc frees the document on every return path; NONET keeps the parser off the network,
    // and the other two flags keep libxml2 from printing parse problems.
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
        xmlReadMemory(xml, length, nullptr, "UTF-8",
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (!doc) return {};
    xmlNode *node = xmlDocGetRootElement(doc.get());
    // An SRU answer may wrap the record in a collection element; the first element child is taken,
    // skipping text and comment nodes before it.
    if (node && xmlStrcmp(node->name, BAD_CAST "collection") == 0) {
        node = node->children;
        while (node && node->type != XML_ELEMENT_NODE)
            node = node->next;
    }
    if (!node) return {};
    yaz_marc_t mt = yaz_marc_create();
    WRBUF out = wrbuf_alloc();
    QByteArray bytes;
    if (yaz_marc_read_xml(mt, node) == 0 && yaz_marc_write_iso2709(mt, out) == 0)
        bytes = QByteArray(wrbuf_buf(out), int(wrbuf_len(out)));
    wrbuf_destroy(out);
    yaz_marc_destroy(mt);
    // Leader/09 "a" tells the ISO 2709 reader the bytes are UTF-8, matching the encoding the XML
    // was parsed with.
    if (bytes.size() > 9) bytes[9] = 'a';
    return bytes;
}

// Trims, then repeatedly drops a trailing character from the set and trims again: "Title / :" with
// "/:" becomes "Title / ", then "Title", once the slash is chopped too.
QString trimmed(QString v, const QString &trailing) {
    v = v.trimmed();
    while (!v.isEmpty() && trailing.contains(v.back()))
        v = v.chopped(1).trimmed();
    return v;
}

// Field 260 is searched before 264, so when 260 has the subfield its value wins; otherwise 264's
// first such subfield is used, and empty when neither has it.
QString firstSubfield(const marc::ReadRecord &record, char code) {
    for (const char *tag : {"260", "264"})
        if (const marc::Field *f = record.field(QLatin1String(tag)))
            for (const marc::Subfield &s : f->subfields)
                if (s.code == QLatin1Char(code)) return s.value;
    return {};
}

CopyHit hitOf(marc::ReadRecord record) {
    CopyHit hit;
    const QString punctuation = QStringLiteral("/:;=,.");
    hit.title = trimmed(marc::recordTitle(record), punctuation);
    hit.author = trimmed(marc::recordAuthor(record), QStringLiteral(",:;"));
    hit.year = trimmed(firstSubfield(record, 'c'), punctuation);
    hit.publisher = trimmed(firstSubfield(record, 'b'), punctuation);
    hit.record = std::move(record);
    return hit;
}

} // namespace

QByteArray copySearchQuery(CopySearchBy by, const QString &text) {
    // Any criterion other than ISBN or title is searched with the author attribute.
    const int use = by == CopySearchBy::Isbn ? 7 : by == CopySearchBy::Title ? 4 : 1003;
    QString term = text.simplified();
    // Hyphens and spaces are dropped from an ISBN: "978-963 1" becomes "9789631".
    if (by == CopySearchBy::Isbn) term.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    // Backslashes are doubled before quotes are escaped, so the backslash put in front of a quote
    // is not doubled again.
    term.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QStringLiteral("@attr 1=%1 \"%2\"").arg(use).arg(term).toUtf8();
}

marc::ReadRecord readFetchedRecord(QByteArray bytes, const QString &charset) {
    // Leader/09 is overwritten from the server's charset whatever the server sent: "UTF-8" gives
    // "a", anything else a blank, which MARC 21 reads as MARC-8.
    if (bytes.size() > 24) bytes[9] = charset == QLatin1String("UTF-8") ? 'a' : ' ';
    const QList<marc::ReadRecord> records = marc::readIso2709(bytes);
    return records.isEmpty() ? marc::ReadRecord() : records.first();
}

CopySearchResult searchCatalogue(const CatalogueServer &server, CopySearchBy by,
                                 const QString &text, int timeoutSeconds) {
    CopySearchResult result;
    // A blank text is refused before any connection is made.
    if (text.trimmed().isEmpty()) {
        result.error = msg::kCopyNoText;
        return result;
    }
    std::unique_ptr<std::remove_pointer_t<ZOOM_options>, ZoomDeleter> options(
        ZOOM_options_create());
    ZOOM_options_set(options.get(), "timeout", QByteArray::number(timeoutSeconds).constData());
    ZOOM_options_set(options.get(), "databaseName", server.database.toUtf8().constData());
    ZOOM_options_set(options.get(), "preferredRecordSyntax",
                     server.syntax == QLatin1String("UNIMARC") ? "unimarc" : "usmarc");
    ZOOM_options_set(options.get(), "elementSetName", "F");
    // SRU servers are asked by HTTP GET for MARCXML packed as XML; the record loop recognises
    // those by their syntax "XML".
    if (server.protocol == QLatin1String("SRU")) {
        ZOOM_options_set(options.get(), "sru", "get");
        ZOOM_options_set(options.get(), "recordPacking", "xml");
        ZOOM_options_set(options.get(), "schema", "marcxml");
    }
    std::unique_ptr<std::remove_pointer_t<ZOOM_connection>, ZoomDeleter> connection(
        ZOOM_connection_create(options.get()));
    ZOOM_connection_connect(connection.get(), server.host.toUtf8().constData(), server.port);
    // Without the async option ZOOM works synchronously, so the connect has finished or failed
    // when the error is read; a non-empty message ends the search.
    if ((result.error = connectionError(connection.get(), server, timeoutSeconds)).size())
        return result;

    std::unique_ptr<std::remove_pointer_t<ZOOM_resultset>, ZoomDeleter> set(
        ZOOM_connection_search_pqf(connection.get(), copySearchQuery(by, text).constData()));
    if ((result.error = connectionError(connection.get(), server, timeoutSeconds)).size())
        return result;
    // The server's count is capped at INT_MAX so it cannot wrap when stored as int.
    result.total = int(std::min<size_t>(ZOOM_resultset_size(set.get()), INT_MAX));
    if (result.total == 0) {
        result.error = msg::kCopyNoHits;
        return result;
    }
    // Only the first kMaxCopyHits records are asked for, in one request: with 120 hits, 50 are
    // fetched and total stays 120.
    const size_t count = std::min<size_t>(size_t(result.total), kMaxCopyHits);
    std::vector<ZOOM_record> records(count, nullptr);
    ZOOM_resultset_records(set.get(), records.data(), 0, count);
    if ((result.error = connectionError(connection.get(), server, timeoutSeconds)).size())
        return result;

    int unreadable = 0;
    for (ZOOM_record record : records) {
        const char *message = nullptr, *addinfo = nullptr, *diagset = nullptr;
        int length = 0;
        // A slot still null, a record without raw bytes, or one carrying a diagnostic counts as
        // unreadable.
        const char *raw = record ? ZOOM_record_get(record, "raw", &length) : nullptr;
        if (!raw || length <= 0 || ZOOM_record_error(record, &message, &addinfo, &diagset)) {
            ++unreadable;
            continue;
        }
        int syntaxLength = 0;
        const char *syntax = ZOOM_record_get(record, "syntax", &syntaxLength);
        // The record's own syntax, not the server's protocol setting, decides whether the bytes
        // are MARCXML; XML records are always read as UTF-8, whatever charset the server list
        // gives.
        const bool xml = syntax && qstricmp(syntax, "XML") == 0;
        const QByteArray bytes = xml ? iso2709FromXml(raw, length) : QByteArray(raw, length);
        marc::ReadRecord read =
            readFetchedRecord(bytes, xml ? QStringLiteral("UTF-8") : server.charset);
        if (read.fields.isEmpty()) {
            ++unreadable;
            continue;
        }
        result.hits.append(hitOf(std::move(read)));
    }
    // With no usable hit the search fails and names the unreadable count; with some hits, that
    // count only becomes a notice.
    if (result.hits.isEmpty())
        result.error = msg::kCopyUndecodable.arg(serverName(server)).arg(unreadable);
    else if (unreadable > 0)
        result.notice = msg::kCopySomeUndecodable.arg(unreadable);
    return result;
}

} // namespace kodrix
