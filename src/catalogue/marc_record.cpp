#include "marc_record.h"

#include <QStringList>

#include <charconv>

namespace kodrix::marc {

bool Field::operator==(const Field &o) const {
    return tag == o.tag && indicators == o.indicators && data == o.data && subfields == o.subfields;
}

namespace {

// Appends the text in UTF-8, the bytes toUtf8() gives, without a buffer of its own.
void appendUtf8(QByteArray &out, QStringView text) {
    for (const QChar c : text)
        if (c.isSurrogate()) {
            // Pairs and strays as the library encodes them.
            out.append(text.toUtf8());
            return;
        }
    const qsizetype at = out.size();
    out.resize(at + 3 * text.size());
    char *p = out.data() + at;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c < 0x80) {
            *p++ = char(c);
        } else if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
        } else {
            *p++ = char(0xE0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        }
    }
    out.truncate(p - out.constData());
}

// The indicators as two characters: cut to two, or filled up with blanks.
QStringView indicatorsOf(const Field &f, QChar (&filled)[2]) {
    const QStringView given = f.indicators;
    if (given.size() >= 2) return given.first(2);
    filled[0] = given.isEmpty() ? QLatin1Char(' ') : given.at(0);
    filled[1] = QLatin1Char(' ');
    return QStringView(filled, 2);
}

} // namespace

namespace iso2709 {

namespace {

bool isContinuation(char byte) {
    return (uchar(byte) & 0xC0) == 0x80;
}

// Appends the field's bytes without its terminator.
void appendField(QByteArray &out, const Field &f) {
    if (f.isControl()) {
        appendUtf8(out, f.data);
        return;
    }
    QChar filled[2];
    appendUtf8(out, indicatorsOf(f, filled));
    for (const Subfield &s : f.subfields) {
        out.append(kDelimiter);
        appendUtf8(out, QStringView(&s.code, 1));
        appendUtf8(out, s.value);
    }
}

// How many of a field's `size` bytes are kept when it is cut to at most `limit` bytes: never
// inside a character and never leaving a delimiter without its code and value at the end.
qsizetype cutLength(const char *bytes, qsizetype size, qsizetype limit) {
    if (size <= limit) return size;
    qsizetype n = limit;
    while (n > 0 && isContinuation(bytes[n]))
        --n;
    if (n > 0 && bytes[n - 1] == kDelimiter) --n;
    if (n >= 2 && bytes[n - 2] == kDelimiter) n -= 2;
    return n;
}

void appendDigits(QByteArray &out, qint64 value, int width) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    for (qsizetype n = end - buffer; n < width; ++n)
        out.append('0');
    out.append(buffer, end - buffer);
}

void appendTag(QByteArray &out, const QString &tag) {
    if (tag.size() == 3 && tag.at(0).unicode() < 0x100 && tag.at(1).unicode() < 0x100 &&
        tag.at(2).unicode() < 0x100) {
        for (const QChar c : tag)
            out.append(char(c.unicode()));
        return;
    }
    out.append(tag.toLatin1().left(3).leftJustified(3, '0'));
}

} // namespace

Written write(const Record &record) {
    constexpr int kLeader = 24;
    constexpr int kEntry = 12;
    Written out;
    QByteArray directory;
    QByteArray data;
    directory.reserve(kEntry * record.fields.size() + 1);
    data.reserve(2048);
    bool full = false; // a field was cut to what the record could still take
    for (const Field &f : record.fields) {
        if (full) {
            out.cut.append(f.tag);
            continue;
        }
        // The field goes straight to the data; a cut shortens it there.
        const qsizetype start = data.size();
        appendField(data, f);
        qsizetype size = data.size() - start;
        bool cut = false;
        if (size + 1 > kMaxFieldBytes) {
            size = cutLength(data.constData() + start, size, kMaxFieldBytes - 1);
            cut = true;
        }
        // What the record can still take: the field's directory entry, the field and the
        // terminators of the field, of the directory and of the record.
        const qsizetype room = kMaxRecordBytes - kLeader - directory.size() - kEntry - start - 3;
        if (size > room) {
            full = true;
            if (room < 3) {
                out.cut.append(f.tag);
                data.truncate(start);
                continue;
            }
            size = cutLength(data.constData() + start, size, room);
            cut = true;
        }
        if (cut) out.cut.append(f.tag);
        data.truncate(start + size);
        data.append(kFieldTerminator);
        appendTag(directory, f.tag);
        appendDigits(directory, size + 1, 4);
        appendDigits(directory, start, 5);
    }
    directory.append(kFieldTerminator);
    const qsizetype base = kLeader + directory.size();
    const qsizetype length = base + data.size() + 1;
    out.bytes.reserve(length);
    appendDigits(out.bytes, length, 5);
    out.bytes.append(char(record.leader.status.toLatin1()));
    out.bytes.append(char(record.leader.type.toLatin1()));
    out.bytes.append("m a22");
    appendDigits(out.bytes, base, 5);
    out.bytes.append("   4500");
    out.bytes.append(directory);
    out.bytes.append(data);
    out.bytes.append(kRecordTerminator);
    return out;
}

} // namespace iso2709

namespace sequential {

namespace {

void appendLine(QString &out, const QString &systemNumber, const Field &field) {
    out += systemNumber;
    out += QLatin1Char(' ');
    out += field.tag;
    if (field.isControl()) {
        out += QLatin1String("   L ");
        out += field.data;
        return;
    }
    QChar filled[2];
    out += indicatorsOf(field, filled);
    out += QLatin1String(" L ");
    for (const Subfield &s : field.subfields) {
        out += QLatin1String("$$");
        out += s.code;
        out += s.value;
    }
}

} // namespace

QString line(const QString &systemNumber, const Field &field) {
    QString out;
    appendLine(out, systemNumber, field);
    return out;
}

QByteArray write(const QString &systemNumber, const Record &record) {
    // The record's text is encoded at once, as one text.
    QString text;
    text.reserve(2048);
    for (const Field &f : record.fields) {
        appendLine(text, systemNumber, f);
        text += QLatin1Char('\r');
    }
    QByteArray out;
    out.reserve(text.size() + text.size() / 4 + 2);
    appendUtf8(out, text);
    out.append("\r\n");
    return out;
}

} // namespace sequential

} // namespace kodrix::marc
