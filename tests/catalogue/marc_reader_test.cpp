// Reading ISO 2709 exchange files: MARC-8 and UTF-8 texts, and files as real systems write
// them, damaged ones included.
#include "marc_reader.h"
#include "marc_readers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace kodrix::marc;

namespace {

// Builds a control field: only tag and data are set, with no indicators and no subfields.
Field control(const QString &tag, const QString &data) {
    Field f;
    f.tag = tag;
    f.data = data;
    return f;
}

// Builds a data field, where `ind` holds both indicator characters as one string and the subfields
// are moved in rather than copied.
Field data(const QString &tag, const QString &ind, QList<Subfield> subfields) {
    Field f;
    f.tag = tag;
    f.indicators = ind;
    f.subfields = std::move(subfields);
    return f;
}

// A record as our writer writes it (UTF-8, leader/09 "a").
QByteArray utf8Record() {
    // The record holds one control field and two data fields. Their texts include letters beyond
    // Latin-1, so reading it back checks the UTF-8 path as well as the layout.
    Record r;
    r.fields = {control("001", "BA1000007"), data("100", "10", {{'a', "Őry "}, {'j', "Ödön"}}),
                data("245", "00", {{'a', "Árvíztűrő tükörfúrógép"}, {'c', "ș ł č ß"}})};
    return iso2709::write(r).bytes;
}

// A MARC-8 record written by hand: leader/09 blank, the accents as ANSEL marks before the
// letters.
QByteArray marc8Record(const QByteArray &title = "\xEEo\xEEu \xE2"
                                                 "a") {
    // Both fields end with 0x1E, the ISO 2709 field terminator. `f2` opens with the two indicators
    // `00`, then the 0x1F subfield delimiter and the code `a`. The default title is 7 bytes long,
    // so `f1` is 10 bytes and `f2` is 12.
    const QByteArray f1 = "BA1000008\x1E";
    const QByteArray f2 = "00\x1F"
                          "a" +
                          title + "\x1E";
    // Each directory entry is a 3-character tag, a 4-digit length and a 5-digit start counted from
    // the base address. Field 001 starts at 0 and 245 starts right after it. With the default
    // title the entries are `001001000000` and `245001200010`, so the directory is 2·12+1 = 25
    // bytes.
    const QByteArray directory = "001" + QByteArray::number(f1.size()).rightJustified(4, '0') +
                                 "00000" + "245" +
                                 QByteArray::number(f2.size()).rightJustified(4, '0') +
                                 QByteArray::number(f1.size()).rightJustified(5, '0') + "\x1E";
    // The base address follows the 24-byte leader and the directory, which gives 24+25 = 49 for
    // the default title.
    const int base = 24 + int(directory.size());
    // The length counts the leader, the directory, both fields and the closing 0x1D record
    // terminator: 49+10+12+1 = 72 for the default title.
    const int length = base + int(f1.size() + f2.size()) + 1;
    // The leader is 5+7+5+7 = 24 bytes. The two `2`s in `nam  22` are the indicator count and the
    // subfield code length, and `4500` is the entry map that matches the 4- and 5-digit directory
    // entries.
    return QByteArray::number(length).rightJustified(5, '0') + "nam  22" +
           QByteArray::number(base).rightJustified(5, '0') + "   4500" + directory + f1 + f2 +
           "\x1D";
}

// Each case gives MARC-8 bytes, the text expected from them, and how many bytes the decoder should
// report as dropped. Marks come before their letter, so a mark followed by nothing, or by a blank,
// has no letter to sit on and is dropped. Escape sequences switch the character set until the next
// switch.
TEST(Marc8Test, AccentedLettersOfHungarianAndItsNeighbours) {
    const struct {
        QByteArray bytes;
        const char *text;
        int dropped;
    } cases[] = {
        {"\xE2"
         "a\xE2"
         "e\xE2"
         "i\xE2"
         "o\xE2"
         "u",
         "áéíóú", 0},
        {"\xE8o\xE8u\xEEo\xEEu\xEEO\xEEU", "öüőűŐŰ", 0},
        {"\xE9"
         "c\xE9s\xE9z\xE9r\xE9"
         "C",
         "čšžřČ", 0},
        {"\xF7s\xF7t\xF0s\xF0"
         "c",
         "șțşç", 0},
        {"\xB1\xA1\xF1"
         "a\xF1"
         "e\xE7z",
         "łŁąęż", 0},
        {"Stra\xC7"
         "e \xB2 \xB5",
         "Straße ø æ", 0},
        {"\xE3"
         "a\xE4n\xEA"
         "a\xE6"
         "a",
         "âñåă", 0},
        {"\xE8\xE2u", "ǘ", 0},           // two marks on one letter
        {"abc\xE2", "abc", 1},           // a mark at the end
        {"a\xE2 b", "a b", 1},           // a mark before a blank
        {"\x1B(NAB\x1B(B!", "аб!", 0},   // basic Cyrillic and back
        {"\x1Bg\x61\x62\x1Bs", "αβ", 0}, // Greek symbols
        {"H\x1B"
         "b2\x1BsO",
         "H₂O", 0},         // subscript
        {"x\x1B(", "x", 1}, // an unfinished escape sequence
        {"\x88"
         "A \x89"
         "cim",
         "A cim", 0},        // non-sort marks
        {"a\xFFz", "az", 1}, // not MARC-8
    };
    for (const auto &c : cases) {
        // `dropped` starts at -1, so a decoder that never writes the count fails every case
        // instead of passing the ones that expect 0.
        int dropped = -1;
        EXPECT_EQ(fromMarc8(c.bytes, &dropped), QString::fromUtf8(c.text)) << c.text;
        EXPECT_EQ(dropped, c.dropped) << c.text;
    }
}

TEST(MarcReaderTest, FilesAsRealSystemsWriteThem) {
    // The UTF-8 record always comes first in these files and the MARC-8 one second, which the
    // checks below on `read.first()` and `read.at(1)` rely on.
    const QByteArray one = utf8Record();
    const QByteArray two = marc8Record();
    const struct {
        const char *name;
        QByteArray file;
        int records;
    } cases[] = {
        {"one record", one, 1},
        {"two records back to back", one + two, 2},
        {"line breaks between records", one + "\r\n" + two + "\r\n", 2},
        {"byte-order mark", "\xEF\xBB\xBF" + one, 1},
        {"trailing garbage", one + "\x1A\x1A garbage at the end", 1},
        {"empty file", QByteArray(), 0},
        {"not MARC at all", "Kedves Olvasó! Ez egy levél, 2024. március 15.\n", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The reader must split the bytes into records on its own. It has to pass over a CR LF
        // between records, a leading byte-order mark and trailing bytes. Text that is not MARC
        // must give no record at all, not a damaged one.
        const QList<ReadRecord> read = readIso2709(c.file);
        // An assert rather than an expect, so `read.first()` and `read.at(1)` below are never
        // reached with too few records.
        ASSERT_EQ(read.size(), c.records);
        for (const ReadRecord &r : read)
            EXPECT_TRUE(r.skipped.isEmpty()) << r.skipped.join(", ").toStdString();
        if (c.records == 0) continue;
        EXPECT_TRUE(read.first().unicode);
        ASSERT_TRUE(read.first().field("245"));
        EXPECT_EQ(read.first().field("245")->subfields.first().value,
                  QStringLiteral("Árvíztűrő tükörfúrógép"));
        EXPECT_EQ(read.first().field("100")->subfields.at(1).value, QStringLiteral("Ödön"));
        EXPECT_EQ(read.first().field("245")->subfields.at(1).value, QStringLiteral("ș ł č ß"));
        if (c.records == 2) {
            // The MARC-8 record is read as not `unicode`, yet its marks come out joined to the
            // following letters, as in "őű á".
            EXPECT_FALSE(read.at(1).unicode);
            EXPECT_EQ(read.at(1).field("245")->subfields.first().value, QStringLiteral("őű á"));
            EXPECT_EQ(read.at(1).field("001")->data, QStringLiteral("BA1000008"));
        }
    }
}

TEST(MarcReaderTest, DamagedRecordsKeepWhatCanBeReadAndSaySo) {
    // Each variant changes one part of the sound MARC-8 record. The test then expects the tags
    // still read, in order, and the reader's exact messages, in order.
    const QByteArray good = marc8Record();
    QByteArray outside = good; // 245 starts beyond the data
    // `indexOf("245")` finds the directory entry, because the directory comes before the data and
    // the 001 text holds no "245". Adding 7 skips the tag and the 4-digit length, and `09999`
    // moves the start past the data.
    outside.replace(good.indexOf("245") + 7, 5, "09999");
    QByteArray notANumber = good; // 245's length is not a number
    // Adding 3 reaches the 4-digit length of the second directory entry, so the whole entry is
    // refused and only 001 is read.
    notANumber.replace(good.indexOf("245") + 3, 4, "00x2");
    QByteArray longer = good; // the leader says less than there is
    // The leader now claims 10 bytes fewer than the record holds. The reader still reads both
    // fields, and its message quotes both sizes.
    longer.replace(0, 5, QByteArray::number(good.size() - 10).rightJustified(5, '0'));
    QByteArray badUtf8 = utf8Record();
    // This replaces the two UTF-8 bytes of "Ö" with 0xC3 0x28. 0x28 is not a continuation byte, so
    // field 100 holds invalid UTF-8 but is still kept.
    badUtf8.replace(badUtf8.indexOf("Ödön"), 2, "\xC3\x28");
    const struct {
        const char *name;
        QByteArray file;
        QStringList fields; // the tags read
        QStringList skipped;
    } cases[] = {
        {"directory entry outside the record",
         outside,
         {"001"},
         {"a(z) 245 mező a rekordon kívülre mutat"}},
        {"length that is not a number",
         notANumber,
         {"001"},
         {"a(z) 2. mezőjegyzék-bejegyzés hibás"}},
        {"no record terminator", good.chopped(1), {"001", "245"}, {"a rekord végjele hiányzik"}},
        {"cut short",
         good.left(good.size() - 6),
         {"001", "245"},
         {"a rekord végjele hiányzik", "a(z) 245 mező a rekordon kívülre mutat",
          "a(z) 245 mezőben 1 át nem alakítható MARC-8 jel"}},
        {"longer than its leader says",
         longer,
         {"001", "245"},
         {QStringLiteral("a rekord hossza (%1 bájt) eltér a fejrészben megadottól (%2)")
              .arg(good.size())
              .arg(good.size() - 10)}},
        {"invalid UTF-8",
         badUtf8,
         {"001", "100", "245"},
         {"a(z) 100 mező hibás UTF-8 betűket tartalmaz"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<ReadRecord> read = readIso2709(c.file);
        // Each damaged input must still give exactly one record, never zero records or a split
        // into two.
        ASSERT_EQ(read.size(), 1);
        QStringList tags;
        for (const Field &f : read.first().fields)
            tags.append(f.tag);
        EXPECT_EQ(tags, c.fields);
        EXPECT_EQ(read.first().skipped, c.skipped);
    }
}

// The broken and unusual records of three public MARC test suites: each file is read without a
// crash into its records; the damaged records keep what can be read and say what was skipped,
// the sound ones say nothing.
TEST(MarcReaderTest, SharedTestFilesAreReadOrRefused) {
    // `KODRIX_MARC_DATA` names the folder of shared files, and the test is skipped, not failed,
    // when the folder is not there.
    const QDir folder(QStringLiteral(KODRIX_MARC_DATA));
    if (!folder.exists()) GTEST_SKIP() << "no shared MARC test files beside the checkout";
    const struct {
        const char *file;
        int records;
        // `records` is the exact number of records the reader must return for the file, and
        // `damaged` is how many of them must report something skipped.
        int damaged; // records with something skipped
    } cases[] = {
        {"marc4j-bad_oversize_field_bad_directory.mrc", 5, 1},
        {"marc4j-brkrtest.mrc", 8, 0},
        {"marc4j-chabon.mrc", 2, 0},
        {"marc4j-summerland.mrc", 1, 0},
        {"pymarc-bad_indicator.dat", 1, 0},
        {"pymarc-bad_records.mrc", 8, 2},
        {"pymarc-diacritic.dat", 1, 0},
        {"pymarc-marc8.dat", 1, 0},
        {"pymarc-test.dat", 10, 0},
        {"yaz-marc0.marc", 1, 0},
        {"yaz-marc1.marc", 1, 1},
        {"yaz-marc2.marc", 1, 0},
        {"yaz-marc3.marc", 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        QFile f(folder.filePath(QLatin1String(c.file)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QList<ReadRecord> read = readIso2709(f.readAll());
        EXPECT_EQ(read.size(), c.records);
        int damaged = 0;
        for (const ReadRecord &r : read) {
            if (!r.skipped.isEmpty()) ++damaged;
            // No subfield may hold U+FFFD. Bytes the reader cannot decode must be dropped and
            // reported, not replaced. Control field data is not checked here.
            for (const Field &field : r.fields)
                for (const Subfield &s : field.subfields)
                    EXPECT_FALSE(s.value.contains(QChar::ReplacementCharacter));
        }
        EXPECT_EQ(damaged, c.damaged);
    }
}

} // namespace

namespace {

// The MARC 21 records in MARC-8 of the shared folder: every text as yaz-marcdump converts it
// to UTF-8, the test record of every ANSEL mark included.
TEST(MarcReaderTest, Marc8TextsAsYazConvertsThem) {
    const QDir folder(QStringLiteral(KODRIX_MARC_DATA));
    if (!folder.exists()) GTEST_SKIP() << "no shared MARC test files beside the checkout";
    // All three files are MARC-8, so yaz is asked to convert from MARC-8 to UTF-8 and its text
    // serves as the expected result.
    for (const char *name : {"pymarc-marc8.dat", "pymarc-test.dat", "marc4j-brkrtest.mrc"}) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(QLatin1String(name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QList<ReadRecord> ours = readIso2709(f.readAll());
        const kodrix::test::ReadFile yaz =
            kodrix::test::readWithYaz(path, {QStringLiteral("-f"), QStringLiteral("MARC-8"),
                                             QStringLiteral("-t"), QStringLiteral("UTF-8")});
        // Records, fields and subfields are matched by position, so the reader must keep the
        // file's order and drop no field.
        ASSERT_EQ(ours.size(), yaz.records.size());
        for (int r = 0; r < ours.size(); ++r) {
            EXPECT_TRUE(ours.at(r).skipped.isEmpty());
            ASSERT_EQ(ours.at(r).fields.size(), yaz.records.at(r).fields.size());
            for (int i = 0; i < ours.at(r).fields.size(); ++i) {
                const Field &a = ours.at(r).fields.at(i);
                const Field &b = yaz.records.at(r).fields.at(i);
                // Only yaz's text is normalized to NFC, not ours. The reader must therefore
                // already give composed letters, and control field data is held to the same rule.
                EXPECT_EQ(a.data.toStdString(),
                          b.data.normalized(QString::NormalizationForm_C).toStdString());
                ASSERT_EQ(a.subfields.size(), b.subfields.size()) << a.tag.toStdString();
                for (int s = 0; s < a.subfields.size(); ++s)
                    EXPECT_EQ(a.subfields.at(s).value.toStdString(),
                              b.subfields.at(s)
                                  .value.normalized(QString::NormalizationForm_C)
                                  .toStdString())
                        << "record " << r + 1 << " field " << a.tag.toStdString();
            }
        }
    }
}

} // namespace
