#pragma once

#include <QString>

// What the stock windows (the inventory book, the group registers and their balance, the
// stock audit, the discard list) say in message boxes, on status lines and on the audit's
// scan line. A %1 is filled in with arg().
namespace kodrix::msg {

// The inventory book ("Leltárkönyv").
inline const QString kBadInventoryNumber = QStringLiteral("Hibás leltári szám!");

// The group registers ("Csoportos leltárkönyv"): the period typed above the grids, the rows
// typed into them (the typed text), importing a discard list again (year, quarter, number).
inline const QString kYearRange = QStringLiteral("Az év 2000 és 9999 közötti szám lehet!");
inline const QString kQuarterOrYearRange = QStringLiteral("A negyedév 0 és 4 közötti szám lehet!");
inline const QString kQuarterRange = QStringLiteral("A negyedév 1 és 4 közötti szám lehet!");
// Also said by the discard list's grid.
inline const QString kPriceColumnNeedsAmount =
    QStringLiteral("A(z) „Ár” oszlopba összeget kell írni: %1");
inline const QString kDateColumnNeedsDate =
    QStringLiteral("A(z) „Kelet” oszlopba dátumot kell írni (éééé.hh.nn): %1");
inline const QString kNeedsQuarter = QStringLiteral("Adja meg a negyedévet!");
inline const QString kNoSuchList = QStringLiteral("Nincs ilyen jegyzék!");
inline const QString kListAgainQuestion =
    QStringLiteral("Ez a jegyzék már szerepel a csoportos leltárkönyvben (%1. év %2. negyedév, "
                   "%3. sorszám).\nÚjra felveszi?");

// The stock balance of the group registers: the closings of a quarter and a year, the stock
// summary. The number of closed quarters and their list.
inline const QString kQuarterClosed = QStringLiteral(
    "A negyedév zárása már megtörtént!\nHa új zárást akar csinálni, előbb törölje az adatokat");
inline const QString kQuarterDone =
    QStringLiteral("A negyedévi zárás kész, az adatok mentése megtörtént!");
inline const QString kYearClosed = QStringLiteral("Az éves zárás már megtörtént!");
inline const QString kNoQuarterClosed = QStringLiteral(
    "Az évnek még egyetlen negyedéve sincs lezárva!\nElőbb zárja le a negyedéveket.");
inline const QString kFewQuartersClosedQuestion =
    QStringLiteral("Az évnek csak %1 negyedéve van lezárva (%2).\nÍgy is "
                   "elkészíti az éves zárást?");
inline const QString kQuarterList = QStringLiteral("%1. negyedév");
inline const QString kYearDone =
    QStringLiteral("Az éves zárás kész, az adatok mentése megtörtént!");
inline const QString kStockSummarized = QStringLiteral("Az összesítés már megtörént!");
inline const QString kNoYearClosing =
    QStringLiteral("Az évnek még nincs éves zárása.\nÍgy is elkészíti az állomány összesítést?");
inline const QString kStockSummaryDone =
    QStringLiteral("Az állomány összesítés kész, az adatok mentése megtörtént!");

// The stock audit ("Állomány és hiánylista"): starting over (the number of scans), the year
// and the lists, the discard list made of the missing list (its number, the typed items).
inline const QString kNewAuditQuestion =
    QStringLiteral("Új állományellenőrzés kezdődik: az eddig beolvasott %1 vonalkód "
                   "törlődik.\nBiztosan törölni kívánja?");
inline const QString kNeedsAuditYear =
    QStringLiteral("Az állományellenőrzés évét négy számjeggyel adja meg!");
inline const QString kNeedsOwner = QStringLiteral("Adja meg a tulajdonos könyvtár kódját!");
inline const QString kBadClosingDate = QStringLiteral("A lezáró dátum formája: éééé.hh.nn");
inline const QString kAuditRecorded = QStringLiteral("Kész!");
// Also said by the discard list when an item is added without a list number.
inline const QString kNeedsDiscardListNumber = QStringLiteral("Adja meg a Selejtjegyzék számát!");
inline const QString kNeedsMissingList =
    QStringLiteral("Selejtjegyzék csak a hiánylistából készíthető: készítse el előbb a "
                   "hiánylistát!");
inline const QString kDiscardListClosed =
    QStringLiteral("A(z) %1 selejtjegyzék le van zárva, nem készíthető el újra.");
inline const QString kDiscardListUsed = QStringLiteral(
    "A(z) %1 selejtjegyzék példányait már selejtezték, a jegyzék nem készíthető el újra.");
inline const QString kMissingListEmpty =
    QStringLiteral("A hiánylista üres: nincs mit selejtjegyzékre tenni.");
// An empty missing list over an earlier run's list: the list number, its items.
inline const QString kMissingListEmptyQuestion =
    QStringLiteral("A hiánylista üres: nincs mit selejtjegyzékre tenni.\nA(z) %1 "
                   "selejtjegyzéken még %2 tétel van egy korábbi futtatásból, ezek már nem "
                   "hiányoznak.\nTörli a jegyzék tételeit?");
inline const QString kDiscardListEmptied = QStringLiteral("A(z) %1 selejtjegyzék tételei törölve.");
inline const QString kTypedItemsQuestion =
    QStringLiteral("A(z) %1 selejtjegyzéken %2 kézzel felvett tétel van, ezek "
                   "is törlődnek.\nFolytatja?");
inline const QString kDiscardListMade = QStringLiteral("A selejtjegyzék elkészült!");

// The discard list ("Selejtjegyzék"): the list number of the earlier list; the items whose
// copy did not change, one a line; closing with items not yet discarded (how many, the items
// one a line, at most ten and how many more); its status line after the copies were
// discarded (how many).
inline const QString kNeedsListNumber = QStringLiteral("Adja meg a jegyzékszámot!");
inline const QString kChooseList = QStringLiteral("Válassza ki a jegyzéket!");
inline const QString kAlreadyDiscardedFound =
    QStringLiteral("Ilyen leltári számú dokumentum már selejtezésre került!\nJegyzékszám: %1");
inline const QString kAlreadyDiscardedAdded =
    QStringLiteral("Ilyen leltári számú dokumentum már selejtezésre került! Jegyzékszám: %1");
inline const QString kDeleteListQuestion =
    QStringLiteral("A teljes jegyzék törlésre kerül! Biztosan törölni kívánja?");
inline const QString kBadPieces =
    QStringLiteral("A darabszám csak 0-nál nagyobb egész szám lehet!");
inline const QString kOnlyNumber = QStringLiteral("Csak számot írjon!");
inline const QString kItemsNotChanged =
    QStringLiteral("A következő tételek példánya nem változott:\n%1");
inline const QString kCloseListQuestion =
    QStringLiteral("A jegyzék %1 tételének példánya még nincs selejtezve:\n%2"
                   "\nLezárás után a jegyzék nem módosítható. Biztosan lezárja?");
inline const QString kMoreItems = QStringLiteral("… és még %1 tétel");
inline const QString kCopiesDiscarded = QStringLiteral("Selejtezett példányok: %1 db");

// An item of a discard list in those lines: its number and inventory number; the item.
inline const QString kItemText = QStringLiteral("%1. tétel (leltári szám: %2)");
inline const QString kItemNoCopy = QStringLiteral("%1: nincs ilyen példány");
inline const QString kItemSeveralCopies = QStringLiteral("%1: több példány felel meg");
inline const QString kItemNotDiscarded = QStringLiteral("%1: a példány még nincs selejtezve");
inline const QString kItemOnLoan = QStringLiteral("%1: a példány ki van kölcsönözve");

// Adding a copy on loan to a discard list: the reader; a reader known only by his number.
inline const QString kCopyOnLoanQuestion =
    QStringLiteral("A példány ki van kölcsönözve: %1. Mégis felveszi?");
inline const QString kReaderNumber = QStringLiteral("%1. számú olvasó");

// The audit's scan line after each barcode: the barcode.
inline const QString kScanDuplicate = QStringLiteral("Már beolvasott vonalkód: %1");
inline const QString kScanTooLong = QStringLiteral("Túl hosszú vonalkód, nincs mentve: %1");
inline const QString kScanUnknown =
    QStringLiteral("Ismeretlen vonalkód, nincs ilyen példány: %1 (mentve)");
inline const QString kScanSeveral =
    QStringLiteral("Több példánynak is ez a vonalkódja: %1 (mentve)");
inline const QString kScanOnLoan =
    QStringLiteral("Mentve: %1 – kölcsönzöttként nyilvántartott példány");
inline const QString kScanDiscarded = QStringLiteral("Mentve: %1 – selejtezett példány");
inline const QString kScanStored = QStringLiteral("Mentve: %1");

// The count of scanned copies beside the scan field, with the barcodes of no copy apart.
inline const QString kScannedWithUnknown = QStringLiteral("%1 (ismeretlen: %2)");

// The audit's list of barcodes a recording could not use: the barcode, the number of copies.
inline const QString kScannedNoCopy = QStringLiteral("%1: nincs ilyen vonalkódú példány");
inline const QString kScannedSeveralCopies = QStringLiteral("%1: %2 példánynak is ez a vonalkódja");
inline const QString kLentNoCopy =
    QStringLiteral("%1: kölcsönzött, de nincs ilyen vonalkódú példány");
inline const QString kLentSeveralCopies =
    QStringLiteral("%1: kölcsönzött, %2 példánynak is ez a vonalkódja");

} // namespace kodrix::msg
