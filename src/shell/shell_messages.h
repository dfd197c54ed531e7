#pragma once

#include <QString>

// What the main window, the login, the librarian accounts, the library data window and the
// year-end work say in message boxes and on the status line; also the sentences the windows
// above the shell share. A %1 is filled in with arg().
namespace kodrix::msg {

// Said by windows of several subsystems: the typed text.
inline const QString kDone = QStringLiteral("Kész");
inline const QString kBadDate = QStringLiteral("Hibás dátum: %1\nA dátum formája: éééé.hh.nn");
inline const QString kBadAmount = QStringLiteral("Hibás összeg: %1");

// The status line of the main window while the program waits for work to end.
inline const QString kQuitAfterWork =
    QStringLiteral("A program a folyamatban lévő munka befejezése után bezárul.");

// Login ("Bejelentkezés"); the weak-password warning goes to the status line.
inline const QString kNoAccounts = QStringLiteral(
    "Még nincs egyetlen könyvtárosi fiók sem, ezért most csak a Karbantartás menü érhető el.\n"
    "Az első fiókot a Karbantartás → Könyvtárosok menüpontban, a „Könyvtárosok adatai” "
    "ablakban hozhatja létre, "
    "azután jelentkezzen be vele.");
inline const QString kInvalidLogin = QStringLiteral("Érvénytelen felhasználói név vagy jelszó!");
inline const QString kWeakPassword = QStringLiteral(
    "A jelszava nem felel meg a biztonsági előírásoknak! Kérem változtassa meg! Az Egyéb "
    "menüpontban teheti meg.");

// Password change ("Jelszó megváltoztatása"); the success goes to the status line. The
// refusal of foreign characters is also said by the librarian accounts.
inline const QString kNewPasswordsDiffer =
    QStringLiteral("Érvénytelen jelszó!\nA két jelszó nem egyezik");
inline const QString kPasswordTooShort =
    QStringLiteral("Érvénytelen jelszó!\nA jelszónak legalább 5 karakter hosszúnak kell lennie!");
inline const QString kPasswordIsLoginId =
    QStringLiteral("Érvénytelen jelszó!\nA jelszó nem egyezhet meg az azonosítójával!");
inline const QString kPasswordCharacters = QStringLiteral(
    "Érvénytelen jelszó!\nA jelszóban csak ezek használhatók: az angol ábécé kis- és nagybetűi, "
    "a magyar ékezetes betűk (á, é, í, ó, ö, ő, ú, ü, ű és nagybetűik), más közép-európai ékezetes "
    "betűk (például ä, č, ł, ř, š, ž), számjegyek, szóköz és írásjelek. Cirill és görög betű, "
    "emodzsi vagy más jel nem használható.");
inline const QString kChangeFailed = QStringLiteral("A művelet végrehajtása nem sikerült.");
inline const QString kWrongOldPassword = QStringLiteral("Hibásan adta meg a régi jelszavát!");
inline const QString kPasswordChanged = QStringLiteral("A jelszavát sikeresen megváltoztatta.");

// The librarian accounts ("Könyvtárosok adatai").
inline const QString kDuplicateLibrarianId =
    QStringLiteral("Ilyen azonosító kódú könyvtáros már szerepel az adatbázisban!");
inline const QString kLibrarianNotFound =
    QStringLiteral("Ilyen nevű könyvtáros nem szerepel az adatbázisban!");
inline const QString kLibrarianNameRequired = QStringLiteral("A könyvtáros nevét meg kell adni!");
inline const QString kLoginIdRequired = QStringLiteral("A felhasználónevet meg kell adni!");
inline const QString kPasswordRequired = QStringLiteral("Kötelező jelszót adni!");
inline const QString kPasswordsDiffer = QStringLiteral("A két jelszó nem egyezik!");
// Deleting an account that would lock the library out is refused.
inline const QString kCannotDeleteSelf =
    QStringLiteral("A bejelentkezett könyvtáros a saját fiókját nem törölheti!");
inline const QString kCannotDeleteLastLibrarian =
    QStringLiteral("Az utolsó könyvtárosi fiók nem törölhető!");
inline const QString kCannotDeleteLastMaintainer = QStringLiteral(
    "Ez az egyetlen fiók Karbantartás joggal: nélküle senki sem kezelhetné a fiókokat, "
    "ezért nem törölhető!");

// Year-end work: the warning before a new year starts.
inline const QString kNewYearWarning = QStringLiteral(
    "Figyelem\nCsak ha új évet kezd, akkor nyomja meg az OK gombot!\n"
    "Az idén beiratkozottak sorszáma lenullázódik,\nakik tavaly óta nem voltak, azoké -1 lesz,\n"
    "a tavaly előttieké -2, a két éve beiratkozottaké -3,\n"
    "a három éve beiratkozottaké -4, és a 4 éve nem voltaké törlődik.");

// Year-end work: what each command will change, and the question before running it again in
// the year it ran.
inline const QString kRaiseClassesQuestion =
    QStringLiteral("Osztályok növelése: %1 tanuló osztálya eggyel nő.\n"
                   "Tanévenként egyszer kell elvégezni. Elvégzi?");
inline const QString kClassesRaisedAlready =
    QStringLiteral("Az osztályokat idén már növelte: %1.\n"
                   "Ha most újra növeli, %2 tanuló még egy osztállyal feljebb kerül.\n"
                   "Mégis növeli?");
inline const QString kNewYearChanges =
    QStringLiteral("Most %1 olvasó törlődik; %2 öt éve nem járt olvasó marad, mert kölcsönzése "
                   "vagy tartozása van.");
inline const QString kNewYearStartedAlready =
    QStringLiteral("Az új évet idén már elkezdte: %1.\n"
                   "Ha most újra elkezdi, minden sorszám még egyszer csökken, és a csak négy éve "
                   "nem járt olvasók is törlődnek.\nMégis elkezdi?");

// The mail settings of the library data window and its test message.
inline const QString kBadPort =
    QStringLiteral("Hibás portszám: %1\nA port 1 és 65535 közötti egész szám.");
inline const QString kTestMailSubject = QStringLiteral("Kodrix próbalevél");
inline const QString kTestMailBody =
    QStringLiteral("Ez a levél a Kodrix könyvtári program levelezési beállításait próbálja ki.\n"
                   "Ha megérkezett, a beállítások jók.");
inline const QString kTestMailSending = QStringLiteral("Próbalevél küldése: %1:%2 …");
inline const QString kTestMailSent =
    QStringLiteral("A kiszolgáló (%1:%2) átvette a próbalevelet a(z) %3 címre.");
inline const QString kTestMailFailed = QStringLiteral("A próbalevél nem ment el.\n%1");

// The reader lists of the year-end work: the file's name and the working folder.
inline const QString kListSaved =
    QStringLiteral("A lista az \"%1\" file-ba elmentve a %2 könyvtárba!");

// The backup page of the library data window. Its state line says what runs: the file.
inline const QString kBackingUp = QStringLiteral("Az adatbázis mentése: %1");
inline const QString kCopyingBackup = QStringLiteral("A mentés másolása: %1");
inline const QString kCheckingBackup = QStringLiteral("A mentés ellenőrzése: %1");
inline const QString kBackupDone = QStringLiteral("A mentés elkészült: %1, %2 MB");
inline const QString kBackupCopyCancelled =
    QStringLiteral("A mentés másolása elmaradt (a mentés helyét nem adta meg).\n"
                   "A mentés elkészült: %1, %2 MB");
inline const QString kCloseOthersBeforeRestore =
    QStringLiteral("A visszatöltés előtt zárja be a többi ablakot!");
inline const QString kRestoreQuestion =
    QStringLiteral("A visszatöltés a jelenlegi adatbázist a mentésben lévőre cseréli.\n"
                   "A jelenlegi adatbázis dátummal ellátott néven megmarad a mappájában.\n\n"
                   "Visszatölti a mentést?");
inline const QString kRestored =
    QStringLiteral("A mentés visszatöltve.\nA korábbi adatbázis megmaradt ezen a néven:\n%1");

// Why a backup or a restore failed: the database, the file or the archive, then the reason.
inline const QString kBackupRunning = QStringLiteral("Már folyamatban van egy mentés.");
inline const QString kUnknownFileFormat =
    QStringLiteral("Az adatbázisfájl formája ismeretlen, a mentés nem készíthető el.");
inline const QString kBackupNotLocked =
    QStringLiteral("Az adatbázis nem került mentési zárolás alá, a mentés nem készíthető el.");
inline const QString kBackupOnServer =
    QStringLiteral("A kiszolgálón lévő adatbázist a kiszolgálón kell menteni:\n%1");
inline const QString kFileMissing = QStringLiteral("Nincs meg a fájl!\n%1");
inline const QString kBackupNotWritten = QStringLiteral("A mentés nem készíthető el:\n%1");
inline const QString kBackupNeedsSettings =
    QStringLiteral("A mentés előtt adja meg és mentse el a könyvtár adatait (\"A könyvtár "
                   "adatai\" lap, \"Mentés\"): egy könyvtár adatai nélküli mentés nem "
                   "tölthető vissza.");
inline const QString kBackupLockFailed =
    QStringLiteral("Az adatbázis nem zárolható a mentéshez:\n%1");
inline const QString kBackupCheckFailed = QStringLiteral("A mentés ellenőrzése nem sikerült:\n%1");
inline const QString kBackupNotCopied = QStringLiteral("A mentés nem másolható ide: %1\n%2");
inline const QString kBackupReadCut = QStringLiteral("a mentés olvasása félbeszakadt");
inline const QString kCopyDiffers = QStringLiteral("a másolat eltér a mentéstől");
inline const QString kRestoreOnServer =
    QStringLiteral("A kiszolgálón lévő adatbázist a kiszolgálón kell visszatölteni:\n%1");
inline const QString kNotABackup =
    QStringLiteral("A kiválasztott fájl nem Kodrix-mentés (nem ZIP-fájl, vagy sérült):\n%1");
inline const QString kBackupWithoutDatabase =
    QStringLiteral("A kiválasztott fájl nem Kodrix-mentés, nincs benne %1:\n%2");
inline const QString kBackupDamaged =
    QStringLiteral("A mentés sérült, nem tölthető vissza:\n%1\n\n%2");
inline const QString kBackupNotUnpacked = QStringLiteral("A mentés nem bontható ki:\n%1");
inline const QString kBackupTooNew =
    QStringLiteral("Ezt a mentést a Kodrix újabb változata készítette, ez a program nem "
                   "tölti vissza:\n%1\n\n%2");
inline const QString kBackedUpDatabaseDamaged =
    QStringLiteral("A mentésben lévő adatbázis sérült, vagy nem Kodrix-adatbázis:\n%1\n\n%2");
inline const QString kBackedUpDatabaseNotOpened =
    QStringLiteral("A mentésben lévő adatbázis nem nyitható meg:\n%1\n\n%2");
inline const QString kRestoreFailed = QStringLiteral("A mentés nem tölthető vissza:\n%1");
inline const QString kDeltaLeft =
    QStringLiteral("az adatbázis mentési zárolása nem szűnt meg, a változásai még a(z) %1 "
                   "fájlban vannak");

// Printing barcode labels and reader cards: the inventory numbers or names; the count.
inline const QString kLabelsWithoutBarcode =
    QStringLiteral("Ezeknek a példányoknak nincs vonalkódja, címke nem készül róluk:\n%1");
inline const QString kLabelsNotEncodable = QStringLiteral(
    "Ezeknek a példányoknak a vonalkódja a választott kóddal nem írható le, címke nem készül "
    "róluk:\n%1");
inline const QString kSpinesWithoutShelfMark = QStringLiteral(
    "Ezeknek a példányoknak nincs raktári jelzete, gerinccímke nem készül róluk:\n%1");
inline const QString kNoLabelToPrint = QStringLiteral("Nincs nyomtatható címke.");
inline const QString kNoCopyForLabels =
    QStringLiteral("Nincs példány, amelyről címke készülhetne.");
inline const QString kReaderCardWithoutBarcode =
    QStringLiteral("Az olvasónak nincs vonalkódja, így olvasójegy nem nyomtatható.");
inline const QString kReaderCardNoBarcode =
    kReaderCardWithoutBarcode +
    QStringLiteral("\nA következő szabad R-vonalkód: %1. Írja be a Vonalkód mezőbe, mentse az "
                   "olvasót, majd nyomtassa újra!");
// The label dialog's margins: the label size they would leave.
inline const QString kNegativeMargins =
    QStringLiteral("A margók és a közök nem lehetnek negatívak.");
inline const QString kLabelsTooSmall = QStringLiteral(
    "Ekkora margók és közök mellett a címkék túl kicsik (%1 × %2 mm). Csökkentse őket!");
inline const QString kReaderBarcodeNotEncodable =
    QStringLiteral("Az olvasó vonalkódja a választott kóddal nem írható le: %1");
// Under the catalogues of copy cataloguing.
inline const QString kCatalogueServersNote = QStringLiteral(
    "A „Letöltés katalógusból” ezekben a katalógusokban keres, a legkisebb sorrendű az "
    "első. Rekordformátum: USMARC vagy UNIMARC; karakterkészlet: MARC-8 vagy UTF-8; "
    "protokoll: Z39.50 vagy SRU.");

} // namespace kodrix::msg
