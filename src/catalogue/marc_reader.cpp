#include "marc_reader.h"

#include "catalogue_messages.h"

#include <QHash>
#include <QStringDecoder>

namespace kodrix::marc {

namespace {

constexpr char kFieldEnd = '\x1E';
constexpr char kRecordEnd = '\x1D';
constexpr char kDelimiter = '\x1F';
constexpr char kEscape = '\x1B';

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number written in digits only; -1 for anything else.
qsizetype number(const QByteArray &digits) {
    if (digits.isEmpty()) return -1;
    qsizetype n = 0;
    for (const char c : digits) {
        if (!isDigit(c)) return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The ANSEL extended Latin set: spacing characters.
const QHash<uchar, char16_t> &anselLetters() {
    static const QHash<uchar, char16_t> table = {
        {0xA1, u'Ł'}, {0xA2, u'Ø'}, {0xA3, u'Đ'}, {0xA4, u'Þ'}, {0xA5, u'Æ'}, {0xA6, u'Œ'},
        {0xA7, u'ʹ'}, {0xA8, u'·'}, {0xA9, u'♭'}, {0xAA, u'®'}, {0xAB, u'±'}, {0xAC, u'Ơ'},
        {0xAD, u'Ư'}, {0xAE, u'ʼ'}, {0xB0, u'ʻ'}, {0xB1, u'ł'}, {0xB2, u'ø'}, {0xB3, u'đ'},
        {0xB4, u'þ'}, {0xB5, u'æ'}, {0xB6, u'œ'}, {0xB7, u'ʺ'}, {0xB8, u'ı'}, {0xB9, u'£'},
        {0xBA, u'ð'}, {0xBC, u'ơ'}, {0xBD, u'ư'}, {0xC0, u'°'}, {0xC1, u'ℓ'}, {0xC2, u'℗'},
        {0xC3, u'©'}, {0xC4, u'♯'}, {0xC5, u'¿'}, {0xC6, u'¡'}, {0xC7, u'ß'}, {0xC8, u'€'}};
    return table;
}

// The ANSEL combining marks, written before the letter they belong to. The two halves of the
// ligature and of the double tilde become one mark spanning two letters, after the first; the
// second half (0 here) has nothing more to say.
const QHash<uchar, char16_t> &anselMarks() {
    static const QHash<uchar, char16_t> table = {
        {0xE0, 0x0309}, {0xE1, 0x0300}, {0xE2, 0x0301}, {0xE3, 0x0302}, {0xE4, 0x0303},
        {0xE5, 0x0304}, {0xE6, 0x0306}, {0xE7, 0x0307}, {0xE8, 0x0308}, {0xE9, 0x030C},
        {0xEA, 0x030A}, {0xEB, 0x0361}, {0xEC, 0},      {0xED, 0x0315}, {0xEE, 0x030B},
        {0xEF, 0x0310}, {0xF0, 0x0327}, {0xF1, 0x0328}, {0xF2, 0x0323}, {0xF3, 0x0324},
        {0xF4, 0x0325}, {0xF5, 0x0333}, {0xF6, 0x0332}, {0xF7, 0x0326}, {0xF8, 0x031C},
        {0xF9, 0x032E}, {0xFA, 0x0360}, {0xFB, 0},      {0xFE, 0x0313}};
    return table;
}

// Basic Cyrillic (ESC ( N) from 0x40 on; below it the set is ASCII.
const char16_t kCyrillic[] = u"юабцдефгхийклмнопярстужвьызшэщчъЮАБЦДЕФГХИЙКЛМНОПЯРСТУЖВЬЫЗШЭЩЧ";

enum class Set { Ascii, Ansel, Greek, Subscript, Superscript, Cyrillic, Unknown };

Set setOf(char final) {
    switch (final) {
    case 'B':
    case 's':
        return Set::Ascii;
    case 'E':
        return Set::Ansel;
    case 'g':
    case 'S':
        return Set::Greek;
    case 'b':
        return Set::Subscript;
    case 'p':
        return Set::Superscript;
    case 'N':
        return Set::Cyrillic;
    default:
        return Set::Unknown;
    }
}

QChar fromG0(Set set, uchar b) {
    switch (set) {
    case Set::Ascii:
    case Set::Ansel:
        return QChar(b);
    case Set::Cyrillic:
        return b >= 0x40 && b < 0x40 + 63 ? QChar(kCyrillic[b - 0x40]) : QChar(b);
    case Set::Greek:
        if (b == 0x61) return QChar(u'α');
        if (b == 0x62) return QChar(u'β');
        if (b == 0x63) return QChar(u'γ');
        return QChar(b);
    case Set::Subscript:
        if (b >= '0' && b <= '9') return QChar(char16_t(0x2080 + (b - '0')));
        return QChar(b);
    case Set::Superscript: {
        static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
        if (b >= '0' && b <= '9') return QChar(digits[b - '0']);
        return QChar(b);
    }
    case Set::Unknown:
        return QChar();
    }
    return QChar();
}

} // namespace

const Field *ReadRecord::field(const QString &tag) const {
    for (const Field &f : fields)
        if (f.tag == tag) return &f;
    return nullptr;
}

QString fromMarc8(const QByteArray &bytes, int *dropped) {
    int lost = 0;
    QString out;
    out.reserve(bytes.size());
    QString marks;
    Set g0 = Set::Ascii;
    const auto emit = [&](QChar c) {
        if (!marks.isEmpty()) {
            // Marks belong to a letter or digit; before anything else they are dropped.
            if (c.isLetterOrNumber()) {
                out += c;
                out += marks;
            } else {
                lost += int(marks.size());
                out += c;
            }
            marks.clear();
            return;
        }
        out += c;
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes.at(i));
        if (b == uchar(kEscape)) {
            // ESC ( F, ESC , F: the set F as G0; ESC ) F, ESC - F: as G1 (ANSEL here); ESC $ …
            // multibyte sets; ESC s, g, b, p: one-byte shortcuts for G0.
            qsizetype j = i + 1;
            if (j >= bytes.size()) {
                ++lost;
                break;
            }
            char c = bytes.at(j);
            if (c == '$') {
                ++j;
                if (j < bytes.size() && (bytes.at(j) == '(' || bytes.at(j) == ',' ||
                                         bytes.at(j) == ')' || bytes.at(j) == '-'))
                    ++j;
                if (j >= bytes.size()) {
                    ++lost;
                    break;
                }
                g0 = Set::Unknown; // the East Asian sets are not read
                i = j;
                continue;
            }
            if (c == '(' || c == ',' || c == ')' || c == '-') {
                if (j + 1 >= bytes.size()) {
                    ++lost;
                    break;
                }
                const Set set = setOf(bytes.at(j + 1));
                if (c == '(' || c == ',') g0 = set;
                i = j + 1;
                continue;
            }
            g0 = setOf(c);
            i = j;
            continue;
        }
        if (b < 0x80) {
            const QChar c = fromG0(g0, b);
            if (c.isNull()) {
                ++lost;
                continue;
            }
            emit(c);
            continue;
        }
        const auto mark = anselMarks().constFind(b);
        if (mark != anselMarks().constEnd()) {
            if (*mark != 0) marks += QChar(*mark);
            continue;
        }
        const auto letter = anselLetters().constFind(b);
        if (letter != anselLetters().constEnd()) {
            emit(QChar(*letter));
            continue;
        }
        // Non-sort marks and joiners carry no letter; other bytes are not MARC-8.
        if (b != 0x88 && b != 0x89 && b != 0x8D && b != 0x8E) ++lost;
    }
    lost += int(marks.size());
    if (dropped) *dropped = lost;
    return out.normalized(QString::NormalizationForm_C);
}

namespace {

QString decoded(const QByteArray &bytes, bool unicode, const QString &tag, QStringList &skipped) {
    if (unicode) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8(bytes);
        if (utf8.hasError()) {
            const QString note = msg::kMarcBadUtf8.arg(tag);
            if (!skipped.contains(note)) skipped.append(note);
            text.remove(QChar::ReplacementCharacter);
        }
        return text;
    }
    int dropped = 0;
    const QString text = fromMarc8(bytes, &dropped);
    if (dropped > 0) skipped.append(msg::kMarcUnconverted.arg(tag).arg(dropped));
    return text;
}

Field fieldOf(const QString &tag, QByteArray bytes, int indicators, bool unicode,
              QStringList &skipped) {
    while (bytes.endsWith(kFieldEnd) || bytes.endsWith(kRecordEnd))
        bytes.chop(1);
    Field f;
    f.tag = tag;
    // A field tagged 00X is a control field unless it carries indicators and subfields.
    const bool subfields = bytes.size() > indicators && bytes.at(indicators) == kDelimiter;
    if (tag.size() == 3 && tag.startsWith(QLatin1String("00")) && !subfields) {
        f.data = decoded(bytes, unicode, tag, skipped);
        return f;
    }
    const qsizetype first = bytes.indexOf(kDelimiter);
    const QByteArray head = first < 0 ? bytes : bytes.left(first);
    f.indicators =
        QString::fromLatin1(head.left(indicators)).leftJustified(indicators, QLatin1Char(' '));
    if (first < 0) return f;
    const QList<QByteArray> parts = bytes.mid(first + 1).split(kDelimiter);
    for (const QByteArray &part : parts) {
        if (part.isEmpty()) continue;
        f.subfields.append({QChar(uchar(part.at(0))), decoded(part.mid(1), unicode, tag, skipped)});
    }
    return f;
}

// One record from its leader to its terminator (or to where it is cut off).
ReadRecord recordOf(const QByteArray &rec) {
    ReadRecord r;
    r.leader = rec.left(24);
    r.unicode = r.leader.size() > 9 && r.leader.at(9) == 'a';
    const qsizetype directoryEnd = rec.indexOf(kFieldEnd, 24);
    if (directoryEnd < 0) {
        r.skipped.append(msg::kMarcNoDirectoryEnd);
        return r;
    }
    qsizetype base = number(r.leader.mid(12, 5));
    if (base <= directoryEnd || base > rec.size() || rec.at(base - 1) != kFieldEnd)
        base = directoryEnd + 1;
    const QByteArray data = rec.mid(base);
    // The leader gives the number of indicators (UNIMARC records may have other than two).
    const int indicators =
        r.leader.size() > 10 && isDigit(r.leader.at(10)) ? r.leader.at(10) - '0' : 2;
    int entry = 0;
    for (qsizetype at = 24; at < directoryEnd; at += 12) {
        ++entry;
        const QByteArray e = rec.mid(at, std::min<qsizetype>(12, directoryEnd - at));
        const qsizetype length = number(e.mid(3, 4));
        const qsizetype start = number(e.mid(7, 5));
        if (e.size() < 12 || length < 0 || start < 0) {
            r.skipped.append(msg::kMarcBadEntry.arg(entry));
            continue;
        }
        const QString tag = QString::fromLatin1(e.left(3));
        if (start >= data.size()) {
            r.skipped.append(msg::kMarcFieldOutside.arg(tag));
            continue;
        }
        QByteArray bytes = data.mid(start, length);
        // A field runs to its terminator at the latest; one longer than the record is cut.
        const qsizetype end = bytes.indexOf(kFieldEnd);
        if (end >= 0)
            bytes.truncate(end);
        else if (start + length > data.size())
            r.skipped.append(msg::kMarcFieldOutside.arg(tag));
        r.fields.append(fieldOf(tag, bytes, indicators, r.unicode, r.skipped));
    }
    return r;
}

} // namespace

QList<ReadRecord> readIso2709(const QByteArray &bytes) {
    QList<ReadRecord> out;
    qsizetype pos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype size = bytes.size();
    while (pos < size) {
        // A record begins with its length: five digits. Anything before them is passed over.
        while (pos < size && !isDigit(bytes.at(pos)))
            ++pos;
        if (size - pos < 25) break;
        const qsizetype declared = number(bytes.mid(pos, 5));
        const qsizetype terminator = bytes.indexOf(kRecordEnd, pos);
        const qsizetype directoryEnd = bytes.indexOf(kFieldEnd, pos + 24);
        if (declared < 0 || directoryEnd < 0 || (terminator >= 0 && directoryEnd > terminator)) {
            ++pos; // not the start of a record
            continue;
        }
        qsizetype end = 0; // after the record's last byte
        QStringList notes;
        if (declared > 24 && pos + declared <= size && bytes.at(pos + declared - 1) == kRecordEnd) {
            end = pos + declared;
        } else if (terminator >= 0) {
            end = terminator + 1;
            notes.append(msg::kMarcLengthMismatch.arg(end - pos).arg(declared));
        } else {
            end = size;
            notes.append(msg::kMarcNoRecordEnd);
        }
        ReadRecord r = recordOf(bytes.mid(pos, end - pos));
        r.skipped = notes + r.skipped;
        out.append(r);
        pos = end;
    }
    return out;
}

} // namespace kodrix::marc
