// The ISO 2709 writer and the sequential layout: fields in, bytes out.
#include "marc_record.h"

#include <gtest/gtest.h>

using namespace kodrix::marc;

namespace {

// Builds a control field: only tag and data are set, so indicators and subfields stay empty.
Field control(const QString &tag, const QString &data) {
    Field f;
    f.tag = tag;
    f.data = data;
    return f;
}

// Builds a data field: tag, the two-character indicator string and the subfields, which are moved
// in.
Field data(const QString &tag, const QString &ind, QList<Subfield> subfields) {
    Field f;
    f.tag = tag;
    f.indicators = ind;
    f.subfields = std::move(subfields);
    return f;
}

// The directory entries of a written record: tag, length, start.
struct Entry {
    QByteArray tag;
    // Byte count of the field as written, including its closing 0x1E, as the check against
    // expected + '\x1E' shows.
    int length;
    // Offset of the field from the base address in leader positions 12-16, not from the start of
    // the record.
    int start;
};

// Walks the directory after the 24-byte leader in 12-byte steps until the 0x1E that ends it; each
// entry is 3 tag characters, 4 length digits and 5 start digits, so "245003400012" reads as tag
// 245, length 34, start 12.
QList<Entry> directoryOf(const QByteArray &rec) {
    QList<Entry> out;
    for (int at = 24; rec.at(at) != '\x1E'; at += 12)
        out.append({rec.mid(at, 3), rec.mid(at + 3, 4).toInt(), rec.mid(at + 7, 5).toInt()});
    return out;
}

// Every length and address must count UTF-8 bytes, not characters; for the last case the field is
// 2 indicators + 0x1F + 'a' + 9 bytes of text (the clef takes 4) + 0x1E = 14.
TEST(Iso2709Test, LengthsAndAddressesCountTheUtf8BytesWritten) {
    const struct {
        const char *name;
        QList<Field> fields;
    } cases[] = {
        {"plain letters", {control("001", "BA1000007"), data("245", "00", {{'a', "Toldi"}})}},
        {"accented letters",
         {control("001", "BA1000007"), data("100", "10", {{'a', "Gárdonyi "}, {'j', "Géza"}}),
          data("245", "00", {{'a', "Őszi ünnepek űrhajón"}, {'c', "írta Ödön"}})}},
        {"letters of four bytes", {data("500", "  ", {{'a', "𝄞 zene"}})}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Record r;
        r.fields = c.fields;
        const QByteArray rec = iso2709::write(r).bytes;
        // Leader positions 0-4 hold the total record length in bytes.
        EXPECT_EQ(rec.left(5).toInt(), rec.size());
        // The rest of the leader is fixed apart from the base address, which is taken from the
        // record itself and checked separately below.
        EXPECT_EQ(rec.mid(5, 19), QByteArray("nam a22") + rec.mid(12, 5) + "   4500");
        EXPECT_EQ(rec.at(9), 'a'); // the data is UTF-8
        // The last field's terminator is followed by the record terminator 0x1D.
        EXPECT_TRUE(rec.endsWith("\x1E\x1D"));
        const int base = rec.mid(12, 5).toInt();
        const QList<Entry> dir = directoryOf(rec);
        ASSERT_EQ(dir.size(), c.fields.size());
        // The data begins after the leader, 12 bytes per directory entry and the directory's own
        // 0x1E; two fields give 24 + 24 + 1 = 49.
        EXPECT_EQ(base, 24 + 12 * dir.size() + 1);
        // The first field starts at 0 and each later one where the previous ended, so fields are
        // contiguous and in directory order.
        int expectedStart = 0;
        for (int i = 0; i < dir.size(); ++i) {
            const Field &f = c.fields.at(i);
            EXPECT_EQ(dir.at(i).tag, f.tag.toLatin1());
            EXPECT_EQ(dir.at(i).start, expectedStart);
            const QByteArray field = rec.mid(base + dir.at(i).start, dir.at(i).length);
            EXPECT_TRUE(field.endsWith('\x1E'));
            QByteArray expected;
            // Expected bytes: a control field is its data alone, and a data field is its
            // indicators followed by 0x1F, the code and the value for each subfield.
            if (f.isControl()) {
                expected = f.data.toUtf8();
            } else {
                expected = f.indicators.toUtf8();
                for (const Subfield &s : f.subfields)
                    expected += '\x1F' + QString(s.code).toUtf8() + s.value.toUtf8();
            }
            EXPECT_EQ(field, expected + '\x1E');
            expectedStart += dir.at(i).length;
        }
    }
}

// Status and type replace leader positions 5 and 6; the "m a22" after them stays as in the default
// leader.
TEST(Iso2709Test, StatusAndTypeGoToTheLeader) {
    Record r;
    r.leader.status = QLatin1Char('c');
    r.leader.type = QLatin1Char('g');
    r.fields = {control("001", "BA1000001")};
    EXPECT_EQ(iso2709::write(r).bytes.mid(5, 7), QByteArray("cgm a22"));
}

TEST(Iso2709Test, TooLongFieldsAndRecordsAreCutAtACharacterBoundary) {
    // Each é is two UTF-8 bytes, so the field is well past the 9999 a four-digit length can hold.
    const QString accented = QString(QStringLiteral("é")).repeated(6000); // 12 000 bytes
    const struct {
        const char *name;
        QList<Field> fields;
        // Tags of the fields the writer shortened, one entry per field cut.
        QStringList cut;
    } cases[] = {
        {"a field of 12 000 bytes", {data("500", "  ", {{'a', accented}})}, {"500"}},
        {"fields beyond 99 999 bytes",
         QList<Field>(13, data("505", "02", {{'a', QString(QLatin1Char('x')).repeated(9000)}})),
         {"505", "505"}},
        {"a field just fitting",
         {data("500", "  ", {{'a', QString(QLatin1Char('x')).repeated(9994)}})},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Record r;
        r.fields = c.fields;
        const iso2709::Written w = iso2709::write(r);
        EXPECT_EQ(w.cut, c.cut);
        EXPECT_LE(w.bytes.size(), 99999);
        EXPECT_EQ(w.bytes.left(5).toInt(), w.bytes.size());
        const int base = w.bytes.mid(12, 5).toInt();
        for (const Entry &e : directoryOf(w.bytes)) {
            EXPECT_LE(e.length, 9999);
            const QByteArray field = w.bytes.mid(base + e.start, e.length);
            EXPECT_TRUE(field.endsWith('\x1E'));
            // Whole characters only: the bytes read back as UTF-8 without a replacement.
            EXPECT_FALSE(QString::fromUtf8(field).contains(QChar::ReplacementCharacter));
        }
    }
}

// A line is the six-character record number, a space, the tag, both indicators (blanks for control
// fields and blank indicators), a space, "L", a space, then the data or each subfield as $$ code
// value; "130" with indicators "0 " gives "1300 ".
TEST(SequentialTest, LinesOpenAsTheAlephLayoutWantsThem) {
    const struct {
        Field field;
        const char *line;
    } cases[] = {
        {control("001", "BA1000007"), "000007 001   L BA1000007"},
        {control("008", "0203"), "000007 008   L 0203"},
        {data("040", "  ", {{'a', "QRTK"}}), "000007 040   L $$aQRTK"},
        {data("130", "0 ", {{'a', "Cím"}}), "000007 1300  L $$aCím"},
        {data("245", "00", {{'a', "Egri"}, {'b', "regény"}}), "000007 24500 L $$aEgri$$bregény"},
        {data("440", "0 ", {{'a', "Sor"}}), "000007 4400  L $$aSor"},
        {data("651", " 4", {{'a', "Eger"}}), "000007 651 4 L $$aEger"},
        {data("830", " 0", {{'a', "Sor"}}), "000007 830 0 L $$aSor"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sequential::line(QStringLiteral("000007"), c.field), QString::fromUtf8(c.line));
}

// Each field line ends in CR, the record adds CR LF after the last line's CR, and the text is
// UTF-8, so Ő takes two bytes.
TEST(SequentialTest, LinesEndInCrAndTheRecordInCrLfAsUtf8) {
    Record r;
    r.fields = {control("001", "BA1000123"), data("245", "00", {{'a', "Ősz"}})};
    EXPECT_EQ(sequential::write(QStringLiteral("000123"), r),
              QByteArray("000123 001   L BA1000123\r000123 24500 L $$a\xC5\x90sz\r\r\n"));
}

} // namespace
