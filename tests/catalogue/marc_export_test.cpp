// The four MARC exports on a database: which records each writes, the record with every field
// line by line, the ISO 2709 file read back by two outside readers, a stop and a failure.
#include "library_builder.h"
#include "marc_export.h"
#include "marc_export_desk.h"
#include "marc_readers.h"
#include "test_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kodrix;
using marc::Variant;

namespace {

// A record with every column the exports read.
QVariantMap everyField() {
    // Book 7's description, used by the book, video and audio exports. Several columns hold
    // repeated values split at '#', e.g. "894.511-13#820" becomes two 080 fields, while only the
    // first ISBN in "isbn" reaches 020.
    return {{"szakj", "894"},
            {"raktj", "A 76"},
            {"kiegadat", "1817-1882"},
            {"ac", "elbeszélő költemény"},
            {"pc", "Toldi (angol)"},
            {"pac", "a poem"},
            {"szerad", "Arany János ; ill. Zichy Mihály"},
            {"kiadjel", "3. kiad."},
            {"kiadas", "Bp. : Móra ; Szeged : Tiszatáj"},
            {"kiadev", "2001"},
            {"nyomda", "Gyoma : Kner"},
            {"ter", "120 p. : ill. ; 20 cm + 1 CD"},
            {"sc1", "Kötelező olvasmányok"},
            {"issn", "1215-1234"},
            {"sc2", "Alsó tagozat"},
            {"sorszam", "12."},
            {"megj", "Bibliogr.: 118. p. - Egys. cím: Toldi estéje. - Tart.: Első ének. - "
                     "Utószó#Mutató"},
            {"tartmeg", "Toldi estéje#Buda halála"},
            {"isbn", "963-11-1234-5#963-11-9999-9"},
            {"kotes", "kötött"},
            {"ar", 1500.5},
            {"pnem", "Ft"},
            {"tmt", "Toldi Miklós#Nagy Lajos"},
            {"kotet", "<Első kötet>"},
            {"eto", "894.511-13#820"},
            {"tft", "Zichy Mihály#Kiss Anna"},
            {"tszo", "elbeszélő költemény#magyar irodalom - 19. század"},
            {"nyelv", "magyar"},
            {"mt", "ford. Kovács Ödön"},
            {"utalo", "Arany J.-->Arany János"},
            {"kvtaros1", "Minta Mária"},
            {"rdatum", QDate(2024, 3, 15)},
            {"kvtaros2", "Kiss Éva"},
            {"mdatum", QDate(2025, 1, 2)}};
}

// Each test writes into its own temporary directory and fills the database through lib.
class MarcExportTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Exports are written into dir, so without it no file could be read back.
        ASSERT_TRUE(dir.isValid());
    }

    // Starts from everyField() and lets overrides replace single columns, e.g. a different "ter"
    // for video.
    void addEveryField(qint64 id, const QString &type, QVariantMap overrides = {}) {
        QVariantMap more = everyField();
        for (auto it = overrides.cbegin(); it != overrides.cend(); ++it)
            more.insert(it.key(), it.value());
        lib.book({.id = id,
                  .type = type,
                  .author = QStringLiteral("Arany János"),
                  .title = QStringLiteral("Toldi"),
                  .more = more});
    }

    // Builds a new MarcExport for each call, on the fixture's database and directory.
    ExportOutcome run(Variant v, const ExportProgress &progress = {}) {
        return MarcExport(db, v, dir.path()).run(progress);
    }

    QByteArray file(const QString &name) const {
        QFile f(QDir(dir.path()).filePath(name));
        // A missing file reads as empty bytes, so the comparison fails instead of the test
        // throwing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The lines of a sequential file, one text line each; records end in an empty line
    // (CR CR LF).
    std::string sequentialLines(const QString &name) const {
        // Every CR becomes a line break, so a field's closing CR and the record's closing CR LF
        // turn into one and then two more breaks, e.g. "MOKKA\r\r\n" ends as "MOKKA\n\n\n".
        return QString::fromUtf8(file(name))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'))
            .toStdString();
    }

    QTemporaryDir dir;
    test::LibraryBuilder lib{db};
};

// Expected Aleph lines for book 7: six-digit record number, the tag with its indicators in five
// columns, "L", then subfields marked "$$". Values are derived: 008 starts with rdatum 2024-03-15
// as 240315 and then kiadev 2001; the price 1500.5 is written 1500,5; "Bp." becomes Budapest; the
// extent "120 p. : ill. ; 20 cm + 1 CD" splits into $a, $b, $c and $e; the "Egys. cím:" and
// "Tart.:" parts of megj go to 240 and 740, its other parts to 500.
const QStringList kBookLines = {
    "000007 001   L BA1000007",
    "000007 005   L 20250102120000.0",
    "000007 008   L 240315s2001    hu a   f        0 gbhunx1",
    "000007 020   L $$a963-11-1234-5$$c1500,5$$jkötött",
    "000007 040   L $$aQRTK",
    "000007 0411  L $$ahun",
    "000007 080   L $$a894.511-13",
    "000007 080   L $$a820",
    "000007 10010 L $$aArany $$jJános$$d1817-1882",
    "000007 24010 L $$aToldi estéje.",
    "000007 24500 L $$aToldi$$AToldi (angol)$$belbeszélő költemény$$Ba poem$$cArany János ; "
    "ill. Zichy Mihály",
    "000007 250   L $$a3. kiad.",
    "000007 260   L $$aBudapest$$bMóra$$aSzeged$$bTiszatáj$$c2001$$eGyoma$$fKner",
    "000007 300   L $$a120 p.$$bill.$$c20 cm$$e1 CD",
    "000007 4400  L $$aKötelező olvasmányok$$pAlsó tagozat$$v12.$$x1215-1234",
    "000007 500   L $$aBibliogr.: 118. p",
    "000007 500   L $$aUtószó",
    "000007 500   L $$aMutató",
    "000007 74010 L $$aElső ének.",
    "000007 60014 L $$aToldi$$jMiklós",
    "000007 60014 L $$aNagy$$jLajos",
    "000007 65014 L $$aelbeszélő költemény",
    "000007 65014 L $$amagyar irodalom",
    "000007 65014 L $$a19. század",
    "000007 70010 L $$aZichy$$jMihály",
    "000007 70010 L $$aKiss$$jAnna",
    "000007 74002 L $$aToldi estéje",
    "000007 74010 L $$aBuda halála",
    "000007 850   L $$aBA1$$bFelnőtt",
    "000007 852   L $$h894 A 76",
    "000007 925   L $$aMOKKA"};

// Lines end in CR, the record in a further CR LF: read with every CR as a line break.
std::string asRead(const QStringList &lines) {
    // Joins with line breaks and adds three more: the last line's CR and the record's CR LF, as
    // sequentialLines turns them.
    return (lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n\n")).toStdString();
}

TEST_F(MarcExportTest, BookExportWritesTheRecordWithEveryFieldLineByLine) {
    addEveryField(7, QStringLiteral("Könyv"));
    // Two copies: key 1 at "Felnőtt" and key 2 at "Gyerek". The 850 takes the location of the
    // smaller key, and the copy numbered 5, below 200000, does not keep the book out.
    lib.copy({.key = 1, .number = 200001, .status = "3 hét", .location = "Felnőtt"});
    lib.copy({.key = 2, .number = 5, .status = "3 hét", .location = "Gyerek"});
    const ExportOutcome out = run(Variant::AlephBook);
    EXPECT_EQ(out.end, ExportOutcome::End::Done);
    EXPECT_EQ(out.written, 1);
    // The whole record is compared as one string, so field order is part of the check.
    EXPECT_EQ(sequentialLines("kodrix.mrc"), asRead(kBookLines));
    // The raw bytes are checked too, since sequentialLines hides which of CR and LF ended the
    // record.
    EXPECT_TRUE(file("kodrix.mrc").endsWith("MOKKA\r\r\n"));
}

TEST_F(MarcExportTest, VideoAndAudioExportsWriteTheirOwnFields) {
    // For video and audio, the first '#' part of megj goes to 500 and the remaining parts to 546
    // lines.
    const QString notes = QStringLiteral("Eredeti cím: Toldi#magyarul beszélő#feliratozott");
    addEveryField(8, QStringLiteral("AV"), {{"ter", "1 DVD (90 min) ; 12 cm"}, {"megj", notes}});
    lib.copy({.location = "Felnőtt"});
    addEveryField(9, QStringLiteral("Hangzó"),
                  {{"ter", "1 CD ; 60 min + 1 füzet"}, {"megj", notes}});
    lib.copy({.location = "Felnőtt"});

    // Lines both variants share, without the record number; "%1" stands for the record id. Their
    // 008 lacks the "a" that the book's 008 has after "hu".
    const QStringList common = {
        " 001   L BA100000%1",
        " 005   L 20250102120000.0",
        " 008   L 240315s2001    hu     f        0 gbhunx1",
        " 020   L $$a963-11-1234-5$$c1500,5$$jkötött",
        " 040   L $$aQRTK",
        " 0411  L $$ahun",
        " 080   L $$a894.511-13",
        " 080   L $$a820",
        " 10010 L $$aArany $$jJános$$d1817-1882",
        " 24500 L $$aToldi$$AToldi (angol)$$belbeszélő költemény$$Ba poem$$cArany János ; "
        "ill. Zichy Mihály",
        " 250   L $$a3. kiad.",
        " 260   L $$aBudapest$$bMóra$$aSzeged$$bTiszatáj$$c2001$$eGyoma$$fKner"};
    // Video: the whole extent stays in one 300 $a, the series comes as a 440 without $p plus an
    // 830 with $p, and megj yields no 240 or 74010.
    const QStringList video = {" 300   L $$a1 1 DVD (90 min) , 12 cm",
                               " 500   L $$aEredeti cím: Toldi",
                               " 546   L $$amagyarul beszélő",
                               " 546   L $$afeliratozott",
                               " 60014 L $$aToldi$$jMiklós",
                               " 60014 L $$aNagy$$jLajos",
                               " 65014 L $$aelbeszélő költemény",
                               " 65014 L $$amagyar irodalom",
                               " 65014 L $$a19. század",
                               " 70010 L $$aZichy$$jMihály",
                               " 70010 L $$aKiss$$jAnna",
                               " 4400  L $$aKötelező olvasmányok$$v12.$$x1215-1234",
                               " 74002 L $$aToldi estéje",
                               " 74010 L $$aBuda halála",
                               " 830 0 L $$aKötelező olvasmányok$$pAlsó tagozat$$v12.",
                               " 850   L $$aBA1$$bFelnőtt",
                               " 852   L $$h894 A 76",
                               " 925   L $$aMOKKA"};
    // Audio: the extent splits into 300 $a and $e with the playing time in 306, tartmeg goes to
    // 505 instead of 740, subjects to 695 instead of 650, and there is no 830.
    const QStringList audio = {" 300   L $$a1 CD$$e1 füzet",
                               " 306   L $$a60 min",
                               " 4400  L $$aKötelező olvasmányok$$pAlsó tagozat$$v12.$$x1215-1234",
                               " 500   L $$aEredeti cím: Toldi",
                               " 546   L $$amagyarul beszélő",
                               " 546   L $$afeliratozott",
                               " 50502 L $$aToldi estéje",
                               " 50510 L $$aBuda halála",
                               " 60014 L $$aToldi$$jMiklós",
                               " 60014 L $$aNagy$$jLajos",
                               " 69514 L $$aelbeszélő költemény",
                               " 69514 L $$amagyar irodalom",
                               " 69514 L $$a19. század",
                               " 70010 L $$aZichy$$jMihály",
                               " 70010 L $$aKiss$$jAnna",
                               " 850   L $$aBA1$$bFelnőtt",
                               " 852   L $$h894 A 76",
                               " 925   L $$aMOKKA"};
    // The audio export writes kodrix.mrc, the same file name as the book export, while video
    // writes kodrix_av.mrc.
    const struct {
        Variant variant;
        const char *file;
        int id;
        QStringList own;
    } cases[] = {{Variant::AlephAv, "kodrix_av.mrc", 8, video},
                 {Variant::AlephAudio, "kodrix.mrc", 9, audio}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(run(c.variant).written, 1);
        QStringList expected;
        // The record number is made by prefixing five zeros, e.g. id 8 gives "000008", which
        // yields six digits only for one-digit ids.
        const QString n = QStringLiteral("00000%1").arg(c.id);
        for (const QString &line : common + c.own)
            expected.append(n + QString(line).replace(QStringLiteral("%1"), QString::number(c.id)));
        EXPECT_EQ(sequentialLines(QString::fromLatin1(c.file)), asRead(expected));
    }
}

// Twelve records, each built to fall just inside or just outside one export's rules.
TEST_F(MarcExportTest, EachExportChoosesItsRecords) {
    // 1: book, ISBN and binding; 2: no binding; 3: only a discarded copy; 4: no copy.
    lib.book({.id = 1, .title = "Egy", .more = {{"isbn", "1"}, {"kotes", "fűzött"}}}).copy();
    lib.book({.id = 2, .title = "Kettő", .more = {{"isbn", "2"}}}).copy();
    lib.book({.id = 3, .title = "Három", .more = {{"isbn", "3"}, {"kotes", "k"}}})
        .copy({.status = "Selejtezve"});
    lib.book({.id = 4, .title = "Négy", .more = {{"isbn", "4"}, {"kotes", "k"}}});
    // 5, 6: video on DVD and on tape; 7, 8, 9: audio CD with and without ISBN, a cassette.
    lib.book({.id = 5, .type = "AV", .title = "DVD", .more = {{"ter", "1 DVD"}}});
    lib.book({.id = 6, .type = "AV", .title = "VHS", .more = {{"ter", "1 videokazetta"}}});
    lib.book({.id = 7, .type = "Hangzó", .title = "CD", .more = {{"ter", "1 CD"}, {"isbn", "7"}}});
    lib.book({.id = 8, .type = "Hangzó", .title = "CD2", .more = {{"ter", "1 CD"}}});
    lib.book(
        {.id = 9, .type = "Hangzó", .title = "K", .more = {{"ter", "1 kazetta"}, {"isbn", "9"}}});
    // 10: two copies numbered from 200000; 11: one below; 12: nothing for 020.
    lib.book({.id = 10, .title = "Tíz", .more = {{"ar", 990}}})
        .copy({.number = 200000})
        .copy({.number = 200005});
    lib.book({.id = 11, .title = "Tizenegy", .more = {{"isbn", "11"}}}).copy({.number = 199999});
    lib.book({.id = 12, .title = "Tizenkettő"}).copy({.number = 200010});

    // Collects the six-character record number of each 001 line, giving one entry per written
    // record.
    const auto ids = [&](const char *name) {
        QStringList out;
        for (const QString &line :
             QString::fromStdString(sequentialLines(QString::fromLatin1(name))).split('\n'))
            if (line.contains(QLatin1String(" 001   L "))) out.append(line.left(6));
        return out;
    };
    // count() is read before the run and can exceed what run() writes: the book export counts 5
    // but writes only record 1, video writes only the DVD, and audio only the CD with an ISBN.
    const struct {
        Variant variant;
        const char *file;
        qint64 count;
        QStringList written;
    } cases[] = {{Variant::AlephBook, "kodrix.mrc", 5, {"000001"}},
                 {Variant::AlephAv, "kodrix_av.mrc", 1, {"000005"}},
                 {Variant::AlephAudio, "kodrix.mrc", 1, {"000007"}}};
    for (const auto &c : cases) {
        EXPECT_EQ(MarcExport(db, c.variant, dir.path()).count(), c.count) << c.file;
        EXPECT_EQ(run(c.variant).written, c.written.size()) << c.file;
        EXPECT_EQ(ids(c.file), c.written) << c.file;
    }
    // HunMARC counts 3 and writes 2, and both written records carry 001 BA1000010, so record 10
    // comes out once for each of its two copies numbered from 200000, while 11 (copy 199999) and
    // 12 (nothing for 020) are left out.
    EXPECT_EQ(MarcExport(db, Variant::Hunmarc, dir.path()).count(), 3);
    EXPECT_EQ(run(Variant::Hunmarc).written, 2);
    const test::ReadFile read = test::readWithYaz(QDir(dir.path()).filePath("kodrix.mrc"));
    EXPECT_EQ(read.complaints, QStringList{});
    ASSERT_EQ(read.records.size(), 2);
    for (const test::ReadRecord &r : read.records)
        EXPECT_EQ(r.fields.first().data, QStringLiteral("BA1000010"));
}

// The copies are gathered in one pass beside the records: each record gets the location of
// its copy with the smallest key, whatever order the copies were written in, and one live book
// copy is enough beside discarded ones.
TEST_F(MarcExportTest, BookExportTakesEachRecordsOwnCopies) {
    // All three books carry an ISBN and a binding, so only their copies decide what is written.
    const QVariantMap sold = {{"isbn", "1"}, {"kotes", "k"}};
    lib.book({.id = 1, .title = "Egy", .more = sold});
    lib.book({.id = 2, .title = "Kettő", .more = sold});
    lib.book({.id = 3, .title = "Három", .more = sold});
    // Copies are added out of key order and interleaved across books.
    lib.copy({.key = 9, .book = 2, .location = "Zene"});
    // Book 1's smallest key is a discarded copy with a padded location. That location is still the
    // one written, trimmed to "Raktár", while the live copy with key 7 keeps the book in.
    lib.copy({.key = 4, .book = 1, .status = "Selejtezve", .location = " Raktár "});
    lib.copy({.key = 7, .book = 1, .location = "Gyerek"});
    lib.copy({.key = 5, .book = 2, .location = "Felnőtt"});
    // Book 3 has only a discarded copy, so count() and written are both 2, not 3.
    lib.copy({.key = 8, .book = 3, .status = "Selejtezve", .location = "Felnőtt"});
    EXPECT_EQ(MarcExport(db, Variant::AlephBook, dir.path()).count(), 2);
    EXPECT_EQ(run(Variant::AlephBook).written, 2);
    QStringList locations;
    for (const QString &line : QString::fromStdString(sequentialLines("kodrix.mrc")).split('\n'))
        if (line.contains(QLatin1String(" 850   L "))) locations.append(line);
    EXPECT_EQ(locations,
              QStringList({"000001 850   L $$aBA1$$bRaktár", "000002 850   L $$aBA1$$bFelnőtt"}));
}

// The record with every field as ISO 2709, read back by both readers.
TEST_F(MarcExportTest, HunmarcRecordReadsBackFieldByField) {
    addEveryField(7, QStringLiteral("Könyv"));
    lib.copy({.number = 200001, .location = "Felnőtt"});
    EXPECT_EQ(run(Variant::Hunmarc).written, 1);
    // Unlike the Aleph book lines, 040 carries BA1, 440 has indicators " 0", the "Tart.:" part
    // stays inside the first 500, both tartmeg titles are 740 with indicators 02, and no 850, 852
    // or 925 appear.
    const QStringList expected = {
        "001 BA1000007",
        "005 20250102120000.0",
        "008 240315s2001    hu a   f        0 gbhunx1",
        "020 [  ] $a963-11-1234-5 $c1500,5 $jkötött",
        "040 [  ] $aBA1",
        "041 [1 ] $ahun",
        "080 [  ] $a894.511-13",
        "080 [  ] $a820",
        "100 [10] $aArany  $jJános $d1817-1882",
        "240 [10] $aToldi estéje.",
        "245 [00] $aToldi $AToldi (angol) $belbeszélő költemény $Ba poem $cArany János ; ill. "
        "Zichy Mihály",
        "250 [  ] $a3. kiad.",
        "260 [  ] $aBudapest $bMóra $aSzeged $bTiszatáj $c2001 $eGyoma $fKner",
        "300 [  ] $a120 p. $bill. $c20 cm $e1 CD",
        "440 [ 0] $aKötelező olvasmányok $pAlsó tagozat $v12. $x1215-1234",
        "500 [  ] $aBibliogr.: 118. p. - Tart.: Első ének. - Utószó",
        "500 [  ] $aMutató",
        "600 [14] $aToldi $jMiklós",
        "600 [14] $aNagy $jLajos",
        "650 [14] $aelbeszélő költemény",
        "650 [14] $amagyar irodalom",
        "650 [14] $a19. század",
        "700 [10] $aZichy $jMihály",
        "700 [10] $aKiss $jAnna",
        "740 [02] $aToldi estéje",
        "740 [02] $aBuda halála"};
    const QString path = QDir(dir.path()).filePath("kodrix.mrc");
    // Both outside readers must read the same file without complaint and return the same fields.
    for (const test::ReadFile &read : {test::readWithYaz(path), test::readWithPerl(path)}) {
        EXPECT_EQ(read.complaints, QStringList{});
        ASSERT_EQ(read.records.size(), 1);
        // Compares the seven leader characters starting at position 5.
        EXPECT_EQ(read.records.first().leader.mid(5, 7), QStringLiteral("cam a22"));
        QStringList got;
        for (const marc::Field &f : read.records.first().fields) {
            // Renders each field as text: a control field as tag and data, a data field as tag,
            // bracketed indicators and "$"-code-value pairs joined by spaces, so a value ending in
            // a space shows as two spaces, as in "$aArany  $jJános".
            QString line = f.tag + QLatin1Char(' ');
            if (f.isControl()) {
                line += f.data;
            } else {
                line += QLatin1Char('[') + f.indicators + QLatin1Char(']');
                QStringList subfields;
                for (const marc::Subfield &s : f.subfields)
                    subfields.append(QLatin1Char('$') + s.code + s.value);
                line += QLatin1Char(' ') + subfields.join(QLatin1Char(' '));
            }
            got.append(line);
        }
        EXPECT_EQ(got, expected);
    }
}

// Fifty records with accented letters everywhere: both readers take every field back as the
// mapping meant it, letter by letter.
TEST_F(MarcExportTest, FiftyAccentedRecordsReadBackByTwoReaders) {
    db::Transaction tx(db);
    // A bulk builder inside one transaction for all fifty books.
    test::LibraryBuilder lib(db, test::LibraryBuilder::Bulk);
    const QStringList names = {"Őry Ödön", "Ürögi Ágnes",    "Széchenyi István",
                               "Kiss Éva", "Dvořák Antonín", "Wałęsa Łucja"};
    for (int i = 1; i <= 50; ++i) {
        // i % 6 cycles through the names, e.g. record 1 gets the second name and record 6 the
        // first; kiadev takes i % 10 as its last digit.
        lib.book({.id = i,
                  .author = names.at(i % names.size()),
                  .title = QStringLiteral("Árvíztűrő tükörfúrógép %1").arg(i),
                  .more = {{"isbn", QStringLiteral("963-%1").arg(i)},
                           {"kiadas", "Bp. : Műszaki"},
                           {"kiadev", "199" + QString::number(i % 10)},
                           {"ter", "%1 p. : ill. ; 24 cm"},
                           {"megj", QStringLiteral("Jegyzet ő#Második ű %1").arg(i)},
                           {"tszo", "szépirodalom#útleírás - Őrség"},
                           {"tft", "Ősz Ilona#Bárány Ödön"},
                           {"rdatum", QDate(2020, 1, 1).addDays(i)}}})
            .copy({.number = 200000 + i});
    }
    tx.commit();
    EXPECT_EQ(run(Variant::Hunmarc).written, 50);
    const QString path = QDir(dir.path()).filePath("kodrix.mrc");
    QList<marc::Record> meant;
    // The expected records come from the mapping itself. Each row is joined with its copy number,
    // ordered by lszam, and passed through catalogueRow and marcRecord with a lookup that returns
    // empty strings, so the readers are checked against what the mapping produces rather than
    // against hand-written lines.
    db.forEachRow(QStringLiteral("select k.*, p.lszam from kpld p join konyv k on k.id=p.id "
                                 "order by p.lszam"),
                  {}, [&](const db::Row &row) {
                      meant.append(
                          marc::marcRecord(catalogueRow(row, Blanks::Trimmed), Variant::Hunmarc,
                                           {[](const QString &) { return QString(); }, {}}));
                  });
    for (const auto &[reader, read] : {std::pair{"yaz-marcdump", test::readWithYaz(path)},
                                       std::pair{"MARC::Record", test::readWithPerl(path)}}) {
        SCOPED_TRACE(reader);
        EXPECT_EQ(read.complaints, QStringList{});
        ASSERT_EQ(read.records.size(), meant.size());
        for (int i = 0; i < meant.size(); ++i) {
            // value(f) gives a default field when a reader returned fewer fields, so a short
            // record is reported field by field rather than read out of range.
            EXPECT_EQ(read.records.at(i).fields.size(), meant.at(i).fields.size());
            for (int f = 0; f < meant.at(i).fields.size(); ++f)
                EXPECT_EQ(read.records.at(i).fields.value(f), meant.at(i).fields.at(f))
                    << "record " << i + 1 << " field "
                    << meant.at(i).fields.at(f).tag.toStdString();
        }
    }
}

TEST_F(MarcExportTest, StoppedOrFailedExportLeavesThePreviousFile) {
    for (int i = 1; i <= 5; ++i)
        lib.book({.id = i, .title = "Cím", .more = {{"isbn", "1"}, {"kotes", "k"}}}).copy();
    const QString path = QDir(dir.path()).filePath("kodrix.mrc");
    // A previous kodrix.mrc that both cases must leave unchanged, byte for byte.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("előző fájl");
    old.close();

    // The first progress returns false once two records are done and must end as Cancelled; the
    // second throws DbError at three and must end as Failed rather than escape run().
    const struct {
        const char *name;
        ExportProgress progress;
        ExportOutcome::End end;
    } cases[] = {
        {"stopped after two records", [](qint64 done, qint64) { return done < 2; },
         ExportOutcome::End::Cancelled},
        {"failing after three records",
         [](qint64 done, qint64) -> bool {
             if (done == 3) throw db::DbError(QStringLiteral("connection lost"));
             return true;
         },
         ExportOutcome::End::Failed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ExportOutcome out = run(Variant::AlephBook, c.progress);
        EXPECT_EQ(out.end, c.end);
        EXPECT_EQ(file("kodrix.mrc"), QByteArray("előző fájl"));
        // Only kodrix.mrc remains in the directory, so no partly written file is left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kodrix.mrc"});
    }
    // Run afterwards with no progress callback, the same export writes all five records.
    EXPECT_EQ(run(Variant::AlephBook).written, 5);
}

TEST_F(MarcExportTest, DeskSaysWhatComesAndHowItEnded) {
    lib.book({.id = 1, .title = "Egy", .more = {{"isbn", "1"}, {"kotes", "k"}}}).copy();
    lib.book({.id = 2, .title = "Kettő", .more = {{"isbn", "2"}}}).copy();
    lib.book({.id = 3, .type = "AV", .title = "DVD", .more = {{"ter", "1 DVD"}}});
    // The desk reports through the dialog stub and the clock and writes into dir.
    ExportDesk desk(db, dialogs, clock, dir.path());
    const QString book = QDir::toNativeSeparators(QDir(dir.path()).filePath("kodrix.mrc"));
    const QString video = QDir::toNativeSeparators(QDir(dir.path()).filePath("kodrix_av.mrc"));
    // The book's end message gives the written count, 1 of the 2 counted because book 2 has no
    // binding, then the file location; the video message names kodrix_av.mrc.
    const struct {
        ExportCommand command;
        QStringList said;
    } cases[] = {
        {ExportCommand::AlephBook,
         {"Feldolgozandó rekordok száma: 2", "1 db\n\nA rekordok helye: " + book}},
        {ExportCommand::AlephAv,
         {"Feldolgozandó rekordok száma: 1", "Kész, a rekord a " + video + " fájlban található!"}},
    };
    for (const auto &c : cases) {
        dialogs.clear();
        const auto work = desk.start(c.command);
        ASSERT_TRUE(work);
        // While the started work is pending, the exports are off, cancel is on, and a second start
        // returns nothing.
        EXPECT_FALSE(desk.view().commands.exports);
        EXPECT_TRUE(desk.view().commands.cancel);
        EXPECT_FALSE(desk.start(c.command)); // one export at a time
        // The work runs through runOnOwnConnection with the test database's connection spec, and
        // its outcome goes back to finished(), which writes the end message and turns the exports
        // back on.
        desk.finished(ExportDesk::runOnOwnConnection(db.connectionSpec(), *work, {}));
        EXPECT_EQ(dialogs.texts(), c.said);
        EXPECT_TRUE(desk.view().commands.exports);
    }
    dialogs.clear();
    const auto work = desk.start(ExportCommand::Hunmarc);
    ASSERT_TRUE(work);
    // A progress callback that always returns false stops the HunMARC run, whose count here is 0,
    // and the cancel message names kodrix.mrc as the file left unchanged.
    desk.finished(ExportDesk::runOnOwnConnection(db.connectionSpec(), *work,
                                                 [](qint64, qint64) { return false; }));
    EXPECT_EQ(
        dialogs.texts(),
        (QStringList{"Feldolgozandó rekordok száma: 0",
                     "Az exportálás megszakítva. A korábbi fájl változatlan maradt:\n" + book}));
}

} // namespace

namespace {

// A note too long for one field is cut to whole letters, and the closing message names the
// record and the field; both readers take the shortened record without a word.
TEST_F(MarcExportTest, TooLongFieldIsCutAndNamed) {
    // One note of 6000 "ő" letters, more than a single field can hold.
    lib.book({.id = 7,
              .title = "Hosszú",
              .more = {{"isbn", "963-1"}, {"megj", QString(QStringLiteral("ő")).repeated(6000)}}})
        .copy({.number = 200001});
    ExportDesk desk(db, dialogs, clock, dir.path());
    const auto work = desk.start(ExportCommand::Hunmarc);
    ASSERT_TRUE(work);
    // Here the work runs directly on the test's db instead of through runOnOwnConnection.
    desk.finished((*work)(db, {}));
    ASSERT_EQ(dialogs.texts().size(), 2);
    // The closing message lists record 7 with the shortened field 500 in brackets.
    EXPECT_TRUE(dialogs.texts().last().endsWith(
        QStringLiteral("A formátumba nem fért rekordok, rövidítve (sorszám és mezők): 7 (500)")));
    const QString path = QDir(dir.path()).filePath("kodrix.mrc");
    for (const test::ReadFile &read : {test::readWithYaz(path), test::readWithPerl(path)}) {
        EXPECT_EQ(read.complaints, QStringList{});
        ASSERT_EQ(read.records.size(), 1);
        const marc::Field note = read.records.first().fields.last();
        EXPECT_EQ(note.tag, QStringLiteral("500"));
        // The cut keeps 4997 whole letters. As two-byte UTF-8 that is 9994 bytes, and with two
        // indicators, the subfield mark and code, and the field terminator, the field comes to
        // 9999 bytes, the largest a four-digit ISO 2709 field length can state.
        EXPECT_EQ(note.subfields.first().value, QString(QStringLiteral("ő")).repeated(4997));
    }
}

} // namespace
