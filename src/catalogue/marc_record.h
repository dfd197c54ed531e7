#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace kodrix::marc {

struct Subfield {
    QChar code;
    QString value;
};

// One field of a bibliographic record: a control field (001-009) holds `data`, a data field
// two indicators and its subfields.
struct Field {
    QString tag;
    QString indicators; // two characters; empty for a control field
    QString data;       // the control field's text
    QList<Subfield> subfields;

    bool isControl() const { return tag.size() == 3 && tag.startsWith(QLatin1String("00")); }
    bool operator==(const Field &o) const;
};

// The leader positions a record states itself; lengths and addresses are the writer's.
struct LeaderValues {
    QChar status = QLatin1Char('n'); // 05: n new, c corrected
    QChar type = QLatin1Char('a');   // 06: a text, g video, i spoken, j music, m computer file
};

struct Record {
    LeaderValues leader;
    QList<Field> fields;
};

inline bool operator==(const Subfield &a, const Subfield &b) {
    return a.code == b.code && a.value == b.value;
}

// ISO 2709 exchange records in UTF-8.
namespace iso2709 {
inline constexpr char kFieldTerminator = '\x1E';
inline constexpr char kRecordTerminator = '\x1D';
inline constexpr char kDelimiter = '\x1F';
inline constexpr int kMaxFieldBytes = 9999;
inline constexpr int kMaxRecordBytes = 99999;

struct Written {
    QByteArray bytes; // the record, from its leader to its record terminator
    QStringList cut;  // tags of the fields cut or left out to fit the format's limits
};

// Leader, directory, fields and terminators. Every length and address counts the UTF-8
// bytes written, and leader/09 says "a" (UCS/Unicode). A field longer than 9 999 bytes is cut
// at a character boundary; fields that would take the record beyond 99 999 bytes are cut or
// left out; `cut` names them.
Written write(const Record &record);
} // namespace iso2709

// The line-oriented sequential layout of the Aleph library system: one line per field,
// "<system number> <tag><indicators> L <data>", subfields written "$$<code><value>", each line
// ended by CR; the record, in UTF-8, is followed by CR LF.
namespace sequential {
QString line(const QString &systemNumber, const Field &field);
QByteArray write(const QString &systemNumber, const Record &record);
} // namespace sequential

} // namespace kodrix::marc
