#include "marc_record.h"

#include <QStringList>

namespace kodrix::marc {

bool Field::operator==(const Field &o) const {
    return tag == o.tag && indicators == o.indicators && data == o.data && subfields == o.subfields;
}

namespace iso2709 {

namespace {

bool isContinuation(char byte) {
    return (uchar(byte) & 0xC0) == 0x80;
}

// The field's bytes without its terminator.
QByteArray fieldBytes(const Field &f) {
    if (f.isControl()) return f.data.toUtf8();
    QByteArray out = (f.indicators + QStringLiteral("  ")).left(2).toUtf8();
    for (const Subfield &s : f.subfields) {
        out.append(kDelimiter);
        out.append(QString(s.code).toUtf8());
        out.append(s.value.toUtf8());
    }
    return out;
}

// Cuts a field's bytes to at most `limit` bytes, never inside a character and never leaving a
// delimiter without its code and value at the end.
QByteArray cutField(QByteArray bytes, int limit) {
    if (bytes.size() <= limit) return bytes;
    int n = limit;
    while (n > 0 && isContinuation(bytes.at(n)))
        --n;
    bytes.truncate(n);
    if (!bytes.isEmpty() && bytes.endsWith(kDelimiter)) bytes.chop(1);
    if (bytes.size() >= 2 && bytes.at(bytes.size() - 2) == kDelimiter) bytes.chop(2);
    return bytes;
}

QByteArray digits(qint64 value, int width) {
    return QByteArray::number(value).rightJustified(width, '0');
}

} // namespace

Written write(const Record &record) {
    constexpr int kLeader = 24;
    constexpr int kEntry = 12;
    Written out;
    QByteArray directory;
    QByteArray data;
    directory.reserve(12 * record.fields.size() + 1);
    data.reserve(1024);
    bool full = false; // a field was cut to what the record could still take
    for (const Field &f : record.fields) {
        if (full) {
            out.cut.append(f.tag);
            continue;
        }
        QByteArray bytes = fieldBytes(f);
        bool cut = false;
        if (bytes.size() + 1 > kMaxFieldBytes) {
            bytes = cutField(bytes, kMaxFieldBytes - 1);
            cut = true;
        }
        // What the record can still take: the field's directory entry, the field and the
        // terminators of the field, of the directory and of the record.
        const int room =
            kMaxRecordBytes - kLeader - int(directory.size()) - kEntry - int(data.size()) - 3;
        if (bytes.size() > room) {
            full = true;
            if (room < 3) {
                out.cut.append(f.tag);
                continue;
            }
            bytes = cutField(bytes, room);
            cut = true;
        }
        if (cut) out.cut.append(f.tag);
        bytes.append(kFieldTerminator);
        directory.append(f.tag.toLatin1().left(3).leftJustified(3, '0'));
        directory.append(digits(bytes.size(), 4));
        directory.append(digits(data.size(), 5));
        data.append(bytes);
    }
    directory.append(kFieldTerminator);
    const int base = kLeader + int(directory.size());
    const int length = base + int(data.size()) + 1;
    QByteArray leader = digits(length, 5);
    leader.append(char(record.leader.status.toLatin1()));
    leader.append(char(record.leader.type.toLatin1()));
    leader.append("m a22");
    leader.append(digits(base, 5));
    leader.append("   4500");
    out.bytes.reserve(length);
    out.bytes.append(leader);
    out.bytes.append(directory);
    out.bytes.append(data);
    out.bytes.append(kRecordTerminator);
    return out;
}

} // namespace iso2709

namespace sequential {

QString line(const QString &systemNumber, const Field &field) {
    QString out = systemNumber + QLatin1Char(' ') + field.tag;
    if (field.isControl()) return out + QStringLiteral("   L ") + field.data;
    out += (field.indicators + QStringLiteral("  ")).left(2) + QStringLiteral(" L ");
    for (const Subfield &s : field.subfields)
        out += QStringLiteral("$$") + s.code + s.value;
    return out;
}

QByteArray write(const QString &systemNumber, const Record &record) {
    QString text;
    for (const Field &f : record.fields)
        text += line(systemNumber, f) + QLatin1Char('\r');
    QByteArray out = text.toUtf8();
    out.append("\r\n");
    return out;
}

} // namespace sequential

} // namespace kodrix::marc
