// Searching a Z39.50 / SRU catalogue for copy cataloguing, against YAZ's own test server
// started on a loopback port, a closed port and a port that never answers.
#include "catalogue_messages.h"
#include "copy_catalogue_client.h"
#include "ztest_server.h"

#include <gtest/gtest.h>

using namespace kodrix;

namespace {

// Every search in this file goes to the loopback yaz-ztest instance. Only the protocol and
// database change between cases, and the character set stays MARC-8.
CatalogueServer server(const QString &protocol = QStringLiteral("Z39.50"),
                       const QString &database = QStringLiteral("Default")) {
    CatalogueServer s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = test::ztest().port();
    s.database = database;
    s.protocol = protocol;
    s.charset = QStringLiteral("MARC-8");
    return s;
}

// Each case searches the same test server, so the listed records are the same every time. Only the
// reported total and the number of hits fetched depend on the term.
TEST(CopyCatalogueClient, SearchesListHitsAsTheImportReadsThem) {
    struct Case {
        const char *name;
        QString protocol;
        CopySearchBy by;
        QString text;
        int total, listed;
    };
    // yaz-ztest reports as many hits as the number in the term. "1-2-0" therefore gives a total of
    // 120, which shows the hyphens were dropped. Only 50 of those 120 are listed, while totals of
    // 3, 4 and 7 are listed whole.
    const Case cases[] = {
        {"ISBN, hyphens dropped, first 50 listed", "Z39.50", CopySearchBy::Isbn, "1-2-0", 120, 50},
        {"title", "Z39.50", CopySearchBy::Title, "3", 3, 3},
        {"author with quotes and a backslash", "Z39.50", CopySearchBy::Author, "7 \"Jack\" \\", 7,
         7},
        {"SRU title, MARCXML records", "SRU", CopySearchBy::Title, "4 computer", 4, 4},
        {"SRU ISBN", "SRU", CopySearchBy::Isbn, "3", 3, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument is the number the timeout message quotes in the next test, where it is
        // 1.
        const CopySearchResult r = searchCatalogue(server(c.protocol), c.by, c.text, 5);
        // This is an ASSERT so that a failed search stops the case before the hits are indexed.
        ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        EXPECT_EQ(r.total, c.total);
        ASSERT_EQ(r.hits.size(), c.listed);
        EXPECT_TRUE(r.notice.isEmpty());
        // yaz-ztest's first record, then its third.
        EXPECT_EQ(r.hits[0].title, "How to program a computer");
        // Every case lists at least three hits, so hits[2] exists. The server returns the same
        // records whatever the term, so these fields hold for both Z39.50 and SRU.
        EXPECT_EQ(r.hits[0].author, "Jack Collins");
        // This checks that the parsed MARC record carries the same title as the summary line. It
        // also checks, on the next line, that no field of it was skipped.
        EXPECT_EQ(r.hits[0].record.field("245")->subfields.value(0).value,
                  "How to program a computer");
        EXPECT_TRUE(r.hits[0].record.skipped.isEmpty());
        EXPECT_EQ(r.hits[2].title, "Computer processing of dynamic images from an Anger "
                                   "scintillation camera");
        EXPECT_EQ(r.hits[2].publisher, "Society of Nuclear Medicine");
        EXPECT_EQ(r.hits[2].year, "[c1974]");
    }
}

TEST(CopyCatalogueClient, SaysWhatWentWrongInHungarian) {
    // The socket lives for the whole test, so the "mute" server keeps accepting connections until
    // the test ends.
    const test::LoopbackSocket silent(true); // takes connections but never answers
    CatalogueServer closed = server();
    // A free port has nothing listening on it, so the connection is refused instead of timing out.
    closed.port = test::freePort();
    CatalogueServer mute = server();
    mute.port = silent.port();
    struct Case {
        const char *name;
        CatalogueServer server;
        QString text;
        QString expected;
    };
    // This is the "host:port/database" form that the error messages name the server by.
    const auto name = [](const CatalogueServer &s) {
        return QStringLiteral("%1:%2/%3").arg(s.host).arg(s.port).arg(s.database);
    };
    // "x" carries no number, so the server finds nothing. Blanks alone count as no text at all. A
    // missing database comes back as the server's own diagnostic, quoted inside the message.
    const Case cases[] = {
        {"closed port", closed, "3", msg::kCopyUnreachable.arg(name(closed))},
        {"never answers", mute, "3", msg::kCopyTimeout.arg(name(mute)).arg(1)},
        {"no hits", server(), "x", msg::kCopyNoHits},
        {"nothing typed", server(), "  ", msg::kCopyNoText},
        {"unknown database", server("Z39.50", "Nincs"), "3",
         msg::kCopyServerError.arg(name(server("Z39.50", "Nincs")),
                                   "[109] Database unavailable — Nincs")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CopySearchResult r = searchCatalogue(c.server, CopySearchBy::Title, c.text, 1);
        EXPECT_EQ(r.error, c.expected);
        EXPECT_TRUE(r.hits.isEmpty());
    }
    const CopySearchResult sru =
        searchCatalogue(server("SRU", "Nincs"), CopySearchBy::Title, "3", 5);
    // For SRU only the start of the message is compared. An empty second argument leaves just the
    // prefix naming the server, whatever diagnostic follows it.
    EXPECT_TRUE(sru.error.startsWith(msg::kCopyServerError.arg(name(server("SRU", "Nincs")), "")))
        << sru.error.toStdString();
}

TEST(CopyCatalogueClient, ReadsRecordsInTheServersCharacterSet) {
    // The same bytes with a blank leader/09: "é" in UTF-8 when the server is set to UTF-8;
    // nothing readable from bytes that are no record.
    const QByteArray record = [] {
        // This is one 245 data field: subfield mark, code "a", "K", a two-byte UTF-8 "é", "z",
        // then the field terminator, 7 bytes in all.
        const QByteArray field = "\x1F"
                                 "aK\xC3\xA9z\x1E";
        // The directory entry gives tag 245 and length 7 + 2 = 9 for the two indicators, written
        // "0009". It starts at offset 00000 and ends in a terminator, 13 bytes in all.
        const QByteArray directory =
            "245" + QByteArray::number(field.size() + 2).rightJustified(4, '0') + "00000\x1E";
        // The base address of data is the 24-byte leader plus the 13-byte directory, 37 here.
        const int base = 24 + directory.size();
        const QByteArray body = directory + "10" + field + "\x1D";
        // The record length is 24 + 23 = 47, so the leader begins "00047". Position 9 is left
        // blank, so the record itself does not declare UTF-8.
        return QByteArray::number(24 + body.size()).rightJustified(5, '0') + "nam  22" +
               QByteArray::number(base).rightJustified(5, '0') + " a 4500" + body;
    }();
    // Because the leader is blank, the charset passed in here decides how the bytes are read.
    const marc::ReadRecord utf8 = readFetchedRecord(record, "UTF-8");
    ASSERT_NE(utf8.field("245"), nullptr);
    EXPECT_EQ(utf8.field("245")->subfields.value(0).value, "Kéz");
    // Bytes without a valid leader and directory yield a record with no fields instead of an
    // error.
    EXPECT_TRUE(readFetchedRecord("nem rekord", "UTF-8").fields.isEmpty());
}

} // namespace
