#pragma once

#include <QString>

// What the cataloguing window and the card editor say in message boxes. A %1 is filled in
// with arg().
namespace kodrix::msg {

// The description page ("Leírás"): leaving a record with typed changes, saving it.
inline const QString kLeaveQuestion = QStringLiteral(
    "Az adatlapon mentetlen módosítások vannak.\nMenti őket, mielőtt másik dokumentumra lép?");
inline const QString kTitleRequired = QStringLiteral("Főcím megadása kötelező!");
// The audio window: "Tart. még:" keeps its titles on one line; the audiobook list's file.
inline const QString kNoEnter = QStringLiteral("Ne nyomjon Entert!\nKérem töröljön vissza!");
inline const QString kAudiobookListWritten =
    QStringLiteral("Az adatok a \"%1\" file-ban találhatók!");

// The analytic entries page: no host record; the deletion question is the shared one.
inline const QString kNoHostRecord = QStringLiteral("Nincs könyv kiválasztva!");
inline const QString kBadCountYear = QStringLiteral("Az év 1 és 9999 közötti szám lehet!");
inline const QString kBadStatisticsYear =
    QStringLiteral("A statisztika éve 2000 és 9999 közötti szám lehet!");

// Finding a record by its author, inventory number, barcode or serial number (the two
// numbers' sentences are shared with the discard list).
inline const QString kNoSuchAuthor = QStringLiteral("Nincs ilyen szerző");
inline const QString kNoSuchRecordId = QStringLiteral("Nincs ilyen sorszámú dokumentum");

// The copies page ("Példányadatok"): the inventory number of the copy with the barcode; the
// serial number of the other copy.
inline const QString kBarcodeInUse = QStringLiteral("Ilyen vonalkód már van! Leltári szám: %1");
inline const QString kNoInventoryNumberQuestion =
    QStringLiteral("Nincs megadva a leltári szám! Menti?");
inline const QString kInventoryNumberInUseQuestion =
    QStringLiteral("Ilyen leltári számú dokumentum már létezik. Folytatja a mentést?");
inline const QString kBarcodeInUseQuestion =
    QStringLiteral("Ilyen vonalkódú dokumentum már létezik!\nSorszám: %1. Folytatja a mentést?");
inline const QString kNeedsPrice = QStringLiteral("A leltárkönyvbe mentéshez árat meg kell adni!");
// The audio window's copies: every copy needs its number and the record's price.
inline const QString kInventoryNumberRequired =
    QStringLiteral("A mentéshez adja meg a leltári számot!");
inline const QString kPriceRequired = QStringLiteral("A mentéshez árat meg kell adni!");
inline const QString kBarcodeExistsQuestion =
    QStringLiteral("Ilyen vonalkódú dokumentum már létezik. Folytatja a mentést?");
inline const QString kDiscardThroughList =
    QStringLiteral("Figyelem! Selejtezéshez tegye selejtjegyzékre, majd úgy selejtezze!!!");

// The card editor ("Katalógus cédula szerkesztése, nyomtatása"): the file; the count.
inline const QString kCardChangedQuestion =
    QStringLiteral("A %1 fájl tartalma megváltozott.\n\nKívánja menteni a változásokat?\n"
                   "(helyi lemezre, szövegfájlként!)");
inline const QString kCharacterCount = QStringLiteral("A szöveg %1 karaktert tartalmaz.");

} // namespace kodrix::msg

// The catalogue exports (MARC and text): what comes, how they ended. %1 is a count, a file or a
// folder, %2 the reason or the files kept.
namespace kodrix::msg {
inline const QString kExportRecordCount = QStringLiteral("Feldolgozandó rekordok száma: %1");
inline const QString kBookExportDone = QStringLiteral("%1 db\n\nA rekordok helye: %2");
inline const QString kMarcExportDone = QStringLiteral("Kész, a rekord a %1 fájlban található!");
inline const QString kExportShortened =
    QStringLiteral("\n\nA formátumba nem fért rekordok, rövidítve (sorszám és mezők): %1");
inline const QString kTextExportStart = QStringLiteral(
    "Az exportálás indul, nyomja meg az OK gombot, majd várja meg a következő üzenetet!");
inline const QString kTextExportDone =
    QStringLiteral("Az exportálás a \"konyv.txt\",\"kpld.txt\",\"kszerzo.txt\",\"kcim.txt\" "
                   "fájlokba befejeződött!\n\nA fájlok helye: %1");
inline const QString kOneLineExportDone =
    QStringLiteral("Az exportálás a \"%1\" file-ba befejeződött!");
inline const QString kPleaseWait = QStringLiteral("Kérem várjon!");
inline const QString kExportCancelled =
    QStringLiteral("Az exportálás megszakítva. A korábbi fájl változatlan maradt:\n%1");
inline const QString kExportFailed =
    QStringLiteral("Az exportálás nem sikerült:\n%1\n\nA korábbi fájl változatlan maradt:\n%2");
inline const QString kExportFileFailed = QStringLiteral("A(z) %1 fájl nem írható: %2");
inline const QString kBadRecordNumber = QStringLiteral("A sorszám csak pozitív egész szám lehet!");
inline const QString kReversedRange =
    QStringLiteral("A „- ig:” sorszám nem lehet kisebb a „tól:” sorszámnál!");
} // namespace kodrix::msg

// Reading a MARC exchange file: what was skipped in a record. %1 is a tag or a number.
namespace kodrix::msg {
inline const QString kMarcNoDirectoryEnd = QStringLiteral("a rekord mezőjegyzéke nem ér véget");
inline const QString kMarcBadEntry = QStringLiteral("a(z) %1. mezőjegyzék-bejegyzés hibás");
inline const QString kMarcFieldOutside = QStringLiteral("a(z) %1 mező a rekordon kívülre mutat");
inline const QString kMarcNoRecordEnd = QStringLiteral("a rekord végjele hiányzik");
inline const QString kMarcLengthMismatch =
    QStringLiteral("a rekord hossza (%1 bájt) eltér a fejrészben megadottól (%2)");
inline const QString kMarcBadUtf8 = QStringLiteral("a(z) %1 mező hibás UTF-8 betűket tartalmaz");
inline const QString kMarcUnconverted =
    QStringLiteral("a(z) %1 mezőben %2 át nem alakítható MARC-8 jel");
} // namespace kodrix::msg

// The HUNMARC import of the description page. %1 is a file, a reason or what was skipped.
namespace kodrix::msg {
inline const QString kNotHunmarc = QStringLiteral("A megadott file nem HUNMARC formátumú!");
inline const QString kImportCheck =
    QStringLiteral("Kérem ellenőrizze az adatokat!\n\nJavítás előtt mentse el az adatokat!\n"
                   "1.Ha szóközzel kezdődik sor: törölje a szóközt!\n"
                   "2.Ha felesleges karaktereket lát: törölje!\n"
                   "Az idegen nevek konvertálása is hibás lehet.");
inline const QString kImportSkipped =
    QStringLiteral("\n\nA rekord sérült, ezek maradtak ki belőle: %1");
inline const QString kImportNothingRead =
    QStringLiteral("A rekordból semmi nem olvasható, az adatok nem változtak.\n%1");
inline const QString kImportUnreadable = QStringLiteral("A(z) %1 fájl nem olvasható: %2");
inline const QString kImportNeedsRecord =
    QStringLiteral("Az importálás előtt nyomja meg az „Új” gombot, vagy keressen egy "
                   "dokumentumot!");
inline const QString kImportChooseCaption = QStringLiteral("HUNMARC import");
inline const QString kImportChoosePrompt =
    QStringLiteral("A fájlban több rekord van. Melyiket tölti be?");
} // namespace kodrix::msg

// Copy cataloguing from a Z39.50 or SRU catalogue. %1 is the server ("host:port/database"),
// %2 a number or the server's own words.
namespace kodrix::msg {
inline const QString kCopyNoText = QStringLiteral("Adja meg, mit keres!");
inline const QString kCopyUnreachable =
    QStringLiteral("A(z) %1 katalógus nem érhető el: a kapcsolat nem jött létre, vagy a "
                   "kiszolgáló elutasította.\nEllenőrizze a címet és a portot!");
inline const QString kCopyTimeout =
    QStringLiteral("A(z) %1 katalógus %2 másodpercen belül nem válaszolt.");
inline const QString kCopyServerError = QStringLiteral("A(z) %1 katalógus hibát jelzett:\n%2");
inline const QString kCopyNoHits = QStringLiteral("A keresésnek nincs találata.");
inline const QString kCopyUndecodable =
    QStringLiteral("A(z) %1 katalógus rekordjai nem olvashatók (%2 rekord). Ellenőrizze a "
                   "katalógus rekordformátumát és karakterkészletét!");
inline const QString kCopySomeUndecodable =
    QStringLiteral("%1 rekord nem olvasható, kimaradt a listából.");
} // namespace kodrix::msg

// A catalogue of the server list that cannot be searched as written. %1 is the catalogue, %2
// what is wrong.
namespace kodrix::msg {
inline const QString kServerSetting =
    QStringLiteral("A(z) %1 katalógus adatai hibásak: %2.\nJavítsa őket a „Könyvtár adatai” ablak "
                   "„Katalógusok” lapján!");
inline const QString kServerNeedsHost = QStringLiteral("nincs megadva a kiszolgáló");
inline const QString kServerNeedsPort = QStringLiteral("a port 1 és 65535 közötti szám");
inline const QString kServerSyntax = QStringLiteral("a rekordformátum USMARC vagy UNIMARC");
inline const QString kServerCharset = QStringLiteral("a karakterkészlet MARC-8 vagy UTF-8");
inline const QString kServerProtocol = QStringLiteral("a protokoll Z39.50 vagy SRU");
inline const QString kNoCatalogueServer = QStringLiteral(
    "Nincs megadva katalógus. Vegye fel a „Könyvtár adatai” ablak „Katalógusok” lapján!");
} // namespace kodrix::msg

// The search dialog of copy cataloguing. %1 is the total found, %2 how many are listed.
namespace kodrix::msg {
inline const QString kCopySearching =
    QStringLiteral("Keresés folyamatban… (a „Mégsem” megszakítja)");
inline const QString kCopyCancelled = QStringLiteral("A keresés megszakítva.");
inline const QString kCopyFound = QStringLiteral("Találat: %1, a listán: %2.");
} // namespace kodrix::msg
