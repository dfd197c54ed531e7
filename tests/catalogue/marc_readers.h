/*
 * Runs two outside MARC readers as child processes and turns what they print into a `ReadFile`,
 * with each record's leader and fields plus a list of complaints. `readWithYaz` asks yaz-marcdump
 * for MARCXML and walks it with QXmlStreamReader. `readWithPerl` runs an inline Perl script that
 * prints one line per leader, field or warning, split by 0x1E and 0x1F, and then splits those
 * lines apart. Both wait at most 60 seconds for the process. Both also add a nonzero exit code and
 * any standard error text to the complaints.
 */
#pragma once

// Two MARC readers we did not write, from Debian: yaz-marcdump (yaz) and Perl's MARC::Record
// (libmarc-record-perl). Each reads an ISO 2709 file back into fields, and says what it did not
// like.
#include "marc_record.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString &s, std::ostream *os) {
    *os << '"' << s.toStdString() << '"';
}

namespace kodrix::test {

// The leader is kept as the text the outside reader printed, and fields are kept in the order they
// were printed.
struct ReadRecord {
    QString leader;
    QList<marc::Field> fields;
};

struct ReadFile {
    QList<ReadRecord> records;
    QStringList complaints; // warnings, errors, skipped bytes; empty when all was well
};

// yaz-marcdump's MARCXML, without conversion of the characters unless `options` ask for it
// ("-f", "MARC-8", "-t", "UTF-8").
inline ReadFile readWithYaz(const QString &path, const QStringList &options = {}) {
    ReadFile out;
    QProcess p;
    // The program is found through the search path. The reading options come first, then any
    // caller `options`, and the file path is always last.
    p.start(QStringLiteral("yaz-marcdump"),
            QStringList{QStringLiteral("-i"), QStringLiteral("marc"), QStringLiteral("-o"),
                        QStringLiteral("marcxml")} +
                options + QStringList{path});
    // After 60000 ms without an exit, the result holds no records and one complaint, and the
    // output is not parsed.
    if (!p.waitForFinished(60000)) {
        out.complaints.append(QStringLiteral("yaz-marcdump did not finish"));
        return out;
    }
    if (p.exitCode() != 0) out.complaints.append(QStringLiteral("exit code %1").arg(p.exitCode()));
    const QString err = QString::fromUtf8(p.readAllStandardError()).trimmed();
    if (!err.isEmpty()) out.complaints.append(err);
    QXmlStreamReader xml(p.readAllStandardOutput());
    // Each pointer is set right after the append it refers to. Subfields therefore attach to the
    // latest data field, and fields to the latest record.
    ReadRecord *record = nullptr;
    marc::Field *field = nullptr;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        // Any XML comment in yaz's output counts as a complaint.
        if (token == QXmlStreamReader::Comment) out.complaints.append(xml.text().toString());
        // Only start elements are handled here. `readElementText` reads the text through to the
        // matching end element.
        if (token != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        const auto attr = xml.attributes();
        if (name == QLatin1String("record")) {
            out.records.append(ReadRecord{});
            record = &out.records.last();
        } else if (name == QLatin1String("leader") && record) {
            record->leader = xml.readElementText();
        } else if (name == QLatin1String("controlfield") && record) {
            marc::Field f;
            f.tag = attr.value(QStringLiteral("tag")).toString();
            f.data = xml.readElementText();
            record->fields.append(f);
        } else if (name == QLatin1String("datafield") && record) {
            marc::Field f;
            f.tag = attr.value(QStringLiteral("tag")).toString();
            // Indicators are `ind1` followed by `ind2`. A missing attribute adds an empty string,
            // so the result can be shorter than two characters.
            f.indicators = attr.value(QStringLiteral("ind1")).toString() +
                           attr.value(QStringLiteral("ind2")).toString();
            record->fields.append(f);
            field = &record->fields.last();
        } else if (name == QLatin1String("subfield") && field) {
            const QString code = attr.value(QStringLiteral("code")).toString();
            // Only the first character of `code` is kept, and an empty code becomes a null QChar.
            field->subfields.append({code.isEmpty() ? QChar() : code.at(0), xml.readElementText()});
        }
    }
    // Malformed or cut-off XML adds the parser's message, and the records read up to that point
    // are kept.
    if (xml.hasError()) out.complaints.append(xml.errorString());
    return out;
}

// MARC::File::USMARC, which decodes the data as UTF-8 when the leader says so.
inline ReadFile readWithPerl(const QString &path) {
    // The raw string passes the backslashes through, so Perl reads `\x{1E}` and `\x{1F}` itself.
    // Each output line is a tag, 0x1E, and then either the control data or the indicators followed
    // by 0x1F, code and value for each subfield. Warnings come out as `WARN` lines.
    static const char *script = R"(
use strict; use warnings;
use MARC::File::USMARC;
binmode(STDOUT, ':utf8');
my $file = MARC::File::USMARC->in($ARGV[0]) or die "cannot open: $MARC::File::ERROR";
while (my $r = $file->next()) {
    print "LDR\x{1E}", $r->leader, "\n";
    for my $f ($r->fields) {
        if ($f->is_control_field) { print $f->tag, "\x{1E}", $f->data, "\n"; next; }
        print $f->tag, "\x{1E}", $f->indicator(1), $f->indicator(2);
        print "\x{1F}", $_->[0], $_->[1] for $f->subfields;
        print "\n";
    }
    print "WARN\x{1E}$_\n" for $r->warnings;
}
print "WARN\x{1E}$MARC::File::ERROR\n" if $MARC::File::ERROR;
$file->close;
)";
    ReadFile out;
    QProcess p;
    p.start(QStringLiteral("perl"), {QStringLiteral("-e"), QString::fromLatin1(script), path});
    if (!p.waitForFinished(60000)) {
        out.complaints.append(QStringLiteral("perl did not finish"));
        return out;
    }
    if (p.exitCode() != 0) out.complaints.append(QStringLiteral("exit code %1").arg(p.exitCode()));
    const QString err = QString::fromUtf8(p.readAllStandardError()).trimmed();
    if (!err.isEmpty()) out.complaints.append(err);
    for (const QString &line :
         QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.isEmpty()) continue;
        // `section(…, 1)` keeps everything after the first 0x1E, so a value that itself contains
        // 0x1E is not cut short.
        const QString tag = line.section(QChar(0x1E), 0, 0);
        const QString rest = line.section(QChar(0x1E), 1);
        if (tag == QLatin1String("LDR")) {
            // An `LDR` line starts a new record, and field lines that come before any `LDR` are
            // dropped.
            out.records.append(ReadRecord{rest, {}});
        } else if (tag == QLatin1String("WARN")) {
            out.complaints.append(rest);
        } else if (!out.records.isEmpty()) {
            marc::Field f;
            f.tag = tag;
            // Tags that start with "00" are taken as control fields.
            if (tag.startsWith(QLatin1String("00"))) {
                f.data = rest;
            } else {
                // For example, `00\x1Faabc\x1Fcdef` splits into `00`, `aabc` and `cdef`, which
                // gives indicators "00" and subfields (a, "abc") and (c, "def").
                const QStringList parts = rest.split(QChar(0x1F));
                f.indicators = parts.first();
                for (int i = 1; i < parts.size(); ++i)
                    f.subfields.append({parts.at(i).at(0), parts.at(i).mid(1)});
            }
            out.records.last().fields.append(f);
        }
    }
    return out;
}

} // namespace kodrix::test
