// The text exports: the four files of "Export" for a range of record numbers and the one line
// per record, byte for byte in Windows-1250 with CR LF.
#include "library_builder.h"
#include "marc_export_desk.h"
#include "test_database.h"
#include "text_export.h"
#include "text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kodrix;

namespace {

// Fills a fresh database with books 1 and 3 and AV record 4 and gives the exports an empty
// temporary folder.
class TextExportTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        test::LibraryBuilder lib(db);
        // The library code appears in the header line of konyv.txt.
        lib.settings({{"kvtkod", "KÖNYVTÁR-01"}});
        lib.book({.id = 1,
                  .author = "Gárdonyi Géza",
                  .title = "Egri csillagok",
                  .more = {{"szakj", "894"},
                           {"raktj", "G 25"},
                           {"ac", "regény"},
                           {"kiadas", "Bp. : Móra"},
                           {"kiadev", "2001"},
                           {"ter", "420 p."},
                           {"sc1", "Kötelező"},
                           {"megj", "Első sor\nmásodik sor"},
                           {"isbn", "963-1"},
                           {"ar", 1500.5},
                           {"pnem", "Ft"},
                           {"tft", "Kiss Anna#Nagy Ödön"},
                           {"mt", "ford. Szabó Éva"},
                           {"tszo", "regény#történelem"},
                           {"utalo", "Ziegler Géza-->Gárdonyi Géza"},
                           {"nyelv", "magyar"}}})
            .copy({.key = 1,
                   .barcode = "K1",
                   .number = 100,
                   .status = "3 hét",
                   .location = "Felnőtt"})
            .copy({.key = 2,
                   .barcode = "K2",
                   .number = 101,
                   .location = "Gyerek",
                   .more = {{"lbetu", "Gy"}, {"lszam2", 2}, {"kotszam", "2"}}});
        // Record 2 was deleted; record 3 has a price of 0 and nothing else but its title.
        lib.book({.id = 3, .title = "Árvíztűrő", .more = {{"ar", 0}}});
        // An AV record with a copy, so the exports can be shown to take every document type.
        lib.book({.id = 4, .type = "AV", .title = "Film"}).copy({.key = 3, .barcode = "K3"});
    }

    // Returns "(missing)" when the file cannot be opened, so a file that was not written fails the
    // comparison instead of reading as empty.
    QByteArray file(const QString &name) const {
        QFile f(QDir(dir.path()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    // The text of a file as written: Windows-1250 with its CR LF line ends.
    QString text(const QString &name) const { return fromWin1250(file(name)); }

    // QTemporaryDir removes the folder and its files when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(TextExportTest, ExportWritesFourFilesForTheRange) {
    TextExport exporter(db, dir.path(), clock.today());
    // From record 1 with no upper limit and no progress callback; records 1, 3 and 4 are written,
    // with no row for the absent key 2.
    const ExportOutcome out = exporter.catalogue(1, std::nullopt, {});
    ASSERT_EQ(out.end, ExportOutcome::End::Done);
    EXPECT_EQ(out.written, 3);
    const struct {
        const char *file;
        QString text;
    } cases[] = {
        {"konyv.txt",
         "v3.0 KÖNYVTÁR-01 2024.03.15\r\n"
         "doktipus|szakj|raktj|szerzo|kiegadat|fc|ac|pc|pac|szerad|kiadjel|kiadas|kiadev|nyomda|"
         "ter|sc1|issn|sorszam|megj|isbn|kotes|ar|pnem|tmt|kotet|eto|tft|tszo|mt|utalo|nyelv|\r\n"
         "*Könyv|1|894|G 25|Gárdonyi Géza||Egri csillagok|regény|||||Bp. : Móra|2001||420 p.|"
         "Kötelező|||Első sor második sor|963-1||1500,5|Ft||||Kiss Anna. — Nagy Ödön|"
         "regény, történelem|ford. Szabó Éva|Ziegler Géza-->Gárdonyi Géza|magyar|\r\n"
         "*Könyv|3|||||Árvíztűrő||||||||||||||||||||||||||\r\n"
         "*AV|4|||||Film||||||||||||||||||||||||||\r\n"},
        {"kszerzo.txt",
         "1|Gárdonyi Géza|Kiss Anna|Nagy Ödön|ford. Szabó Éva|Ziegler Géza|\r\n3|\r\n4|\r\n"},
        {"kcim.txt", "1|Egri csillagok|regény|Kötelező|\r\n3|Árvíztűrő|\r\n4|Film|\r\n"},
        {"kpld.txt", "1;K1;;100;;;Felnőtt;3 hét;\r\n1;K2;Gy;101;2;2;Gyerek;;\r\n4;K3;;;;;;;\r\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text(QString::fromLatin1(c.file)).toStdString(), c.text.toStdString()) << c.file;
    // Windows-1250: ő is one byte.
    EXPECT_TRUE(file("konyv.txt").contains("\xF5"));
}

TEST_F(TextExportTest, RangeEndsAtItsUpperNumber) {
    TextExport exporter(db, dir.path(), clock.today());
    // The range includes both ends: from 2 to 3 only record 3 exists, and record 4 falls outside.
    ASSERT_EQ(exporter.catalogue(2, 3, {}).written, 1);
    EXPECT_EQ(text("kcim.txt").toStdString(), "3|Árvíztűrő|\r\n");
    // Record 3 has no copies, so kpld.txt is written empty.
    EXPECT_EQ(text("kpld.txt").toStdString(), "");
}

TEST_F(TextExportTest, OneLinePerRecordWithDollarSigns) {
    TextExport exporter(db, dir.path(), clock.today());
    ASSERT_EQ(exporter.oneLine({}).written, 3);
    // Each line is key, author, title, year and tszo separated by '$'; an empty author or year
    // becomes a single space, an empty tszo stays empty, and tszo keeps its '#'.
    EXPECT_EQ(text("konyv.txt").toStdString(),
              "1$Gárdonyi Géza$Egri csillagok$2001$regény#történelem\r\n"
              "3$ $Árvíztűrő$ $\r\n"
              "4$ $Film$ $\r\n");
}

TEST_F(TextExportTest, StoppedExportLeavesEveryFileAsItWas) {
    for (const QString &name : TextExport::catalogueFiles())
        ASSERT_TRUE(writeWholeFile(QDir(dir.path()).filePath(name), "régi"));
    TextExport exporter(db, dir.path(), clock.today());
    // The callback returns false once three rows are done, which stops the export.
    const ExportOutcome out =
        exporter.catalogue(1, std::nullopt, [](qint64 done, qint64) { return done < 3; });
    EXPECT_EQ(out.end, ExportOutcome::End::Cancelled);
    for (const QString &name : TextExport::catalogueFiles())
        EXPECT_EQ(file(name), QByteArray("régi")) << name.toStdString();
    // The old content of all four files remains, and the stop leaves no extra file in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);
}

TEST_F(TextExportTest, DeskChecksTheRangeAndSaysWhereTheFilesAre) {
    // The desk checks the range text, answers with dialog texts and a field to focus, and starts
    // the export only when the range is valid.
    ExportDesk desk(db, dialogs, clock, dir.path());
    const struct {
        const char *from, *to;
        QStringList said;
        ExportDesk::Focus focus;
        bool starts;
    } cases[] = {
        {"x", "", {"A sorszám csak pozitív egész szám lehet!"}, ExportDesk::Focus::From, false},
        {"1", "0", {"A sorszám csak pozitív egész szám lehet!"}, ExportDesk::Focus::To, false},
        {"5",
         "2",
         {"A „- ig:” sorszám nem lehet kisebb a „tól:” sorszámnál!"},
         ExportDesk::Focus::To,
         false},
        {"",
         "",
         {"Az exportálás indul, nyomja meg az OK gombot, majd várja meg a következő üzenetet!",
          "Az exportálás a \"konyv.txt\",\"kpld.txt\",\"kszerzo.txt\",\"kcim.txt\" fájlokba "
          "befejeződött!\n\nA fájlok helye: " +
              QDir::toNativeSeparators(dir.path())},
         ExportDesk::Focus::None,
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from);
        dialogs.clear();
        desk.take({QString::fromLatin1(c.from), QString::fromLatin1(c.to)});
        const auto work = desk.start(ExportCommand::Catalogue);
        EXPECT_EQ(work.has_value(), c.starts);
        // The work runs with no progress callback and its outcome goes back to the desk, which
        // then shows the closing message.
        if (work) desk.finished((*work)(db, {}));
        EXPECT_EQ(dialogs.texts(), c.said);
        EXPECT_EQ(desk.view().focus, c.focus);
    }
    dialogs.clear();
    // The one-line export starts without checking the range and names only konyv.txt in its
    // message.
    const auto work = desk.start(ExportCommand::OneLine);
    ASSERT_TRUE(work);
    // While the work runs, the desk shows a waiting status, which finished clears.
    EXPECT_EQ(desk.view().status, QStringLiteral("Kérem várjon!"));
    desk.finished((*work)(db, {}));
    EXPECT_EQ(desk.view().status, QString());
    EXPECT_EQ(dialogs.texts(),
              QStringList{"Az exportálás a \"" +
                          QDir::toNativeSeparators(QDir(dir.path()).filePath("konyv.txt")) +
                          "\" file-ba befejeződött!"});
}

} // namespace
