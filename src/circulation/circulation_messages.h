#pragma once

#include <QStringList>

// What the circulation window's pages ("Beiratkozás, kölcsönzés") say in message boxes and on
// their status lines. A %1 is filled in with arg().
namespace kodrix::msg {

// The heading of the circulation window and the captions of its pages, in the order of the tabs.
inline const QString kCirculationDate = QStringLiteral("Dátum: %1");
inline const QString kCirculationLibrarian = QStringLiteral("Könyvtáros: %1");
inline const QStringList kCirculationPages = {
    QStringLiteral("&Beiratkozás"),      QStringLiteral("K&ölcsönzés"),
    QStringLiteral("&Olvasott dok."),    QStringLiteral("&Előjegyzés"),
    QStringLiteral("&Internet"),         QStringLiteral("&Postakönyv"),
    QStringLiteral("Lej&árt kölcsönzés")};

// Finding a reader or a document, said by several pages (registration, lending, reservations,
// the Internet log, the loan history).
inline const QString kReaderNotFound = QStringLiteral("Az olvasó nem található az adatbázisban!");
inline const QString kNoSuchReader = QStringLiteral("Nincs ilyen olvasó!");
inline const QString kDocumentNotFound =
    QStringLiteral("A dokumentum nem található az adatbázisban!");

// The lending page ("K&ölcsönzés"): finding the reader and the copy, the refusals of a loan,
// a renewal or a return; its status line after a loan.
inline const QString kBorrowerMissing = QStringLiteral("Nincs meg az olvasó!");
inline const QString kMayNotBorrow = QStringLiteral("Az olvasó nem kölcsönözhet!");
inline const QString kChooseReaderFirst = QStringLiteral("Először válassza ki az olvasót!");
inline const QString kChooseReader = QStringLiteral("Válassza ki az olvasót!");
inline const QString kNoAvLending = QStringLiteral("Az olvasó nem kölcsönözhet AV-t!");
inline const QString kAvLendingLapsed =
    QStringLiteral("Az olvasónak lejárt az AV beiratkozási ideje!");
inline const QString kNotLendable = QStringLiteral("A dokumentum nem kölcsönözhető!");
inline const QString kNoDocument = QStringLiteral("Nincs kiválasztva a dokumentum!");
inline const QString kCopyWithoutBarcode = QStringLiteral("A dokumentumnak nincs vonalkódja!");
inline const QString kIssueWithoutBarcode =
    QStringLiteral("Ez a szám nem kölcsönözhető, mert nincs vonalkódja!");
inline const QString kAlreadyLent = QStringLiteral("Már ki van kölcsönözve!");
inline const QString kNoMoreRenewals = QStringLiteral("Többször nem lehet hosszabbítani!");
inline const QString kNoLoans = QStringLiteral("Az olvasónál nincsenek dokumentumok!");
inline const QString kReturnAllQuestion =
    QStringLiteral("Az olvasónál lévő összes dokumentum visszavétele. Folytatja?");
inline const QString kLendingOk = QStringLiteral("Kölcsönzés OK.");
inline const QString kReservationCleared =
    QStringLiteral(" A dokumentum az előjegyzés listából törölve lett.");
inline const QString kNoNoticeAddress =
    QStringLiteral("Az olvasónak nincs e-mail címe, az értesítés nem ment el.");
// A returned copy whose title another reader reserved: the reserved document, his barcode.
inline const QString kReservedReturnQuestion =
    QStringLiteral("A(z) %1\ndokumentumot előjegyezte: \n vonalkód: %2\nEz az a dokumentum?");
inline const QString kRenewalChangesNothing =
    QStringLiteral("A határidő nem változna, a hosszabbítás nem szükséges.");
inline const QString kCopyCodeInReaderField =
    QStringLiteral("Ez egy dokumentum vonalkódja; előbb az olvasót keresse meg.");
// A return: the document taken back ("author: title"), and a reservation waiting for it.
inline const QString kReturned = QStringLiteral("Visszavéve: %1");
inline const QString kReturnedReserved = QStringLiteral(" Előjegyezték, tegye félre!");
// A late return: the days late and the fee of the documents; unpaid, it becomes a debt.
inline const QString kLateReturnQuestion =
    QStringLiteral("Késés: %1 nap, késedelmi díj: %2 Ft\nKifizette az olvasó?");
// "Fizet" with a debt: the late fee and the debt, then what was paid.
inline const QString kSettleQuestion =
    QStringLiteral("Késedelmi díj: %1 Ft, tartozás: %2 Ft.\nKifizette az olvasó?");
inline const QString kPaid = QStringLiteral("Befizetve: %1 Ft.");
// A loan the librarian may want to think over: beyond the category's limit, or a title the
// reader holds already.
inline const QString kOverLoanLimit = QStringLiteral(
    "Az olvasónál már %1 dokumentum van, a kategóriájában %2 kölcsönözhető.\nMégis kölcsönzi?");
inline const QString kTitleHeld =
    QStringLiteral("Az olvasónál már van egy példány ebből: %1.\nMégis kölcsönzi?");

// The registration page ("Beiratkozás"): a new reader like one stored (his name or barcode
// followed by the stored readers' lines), the form's checks, deleting a reader.
inline const QString kSameNameReaders =
    QStringLiteral("Ilyen nevű olvasó már van az adatbázisban!\nAz olvasó(k) adata(i): ");
inline const QString kSameBarcodeReaders =
    QStringLiteral("Ilyen vonalkódú olvasó már van az adatbázisban!\nAz olvasó(k) adata(i): ");
inline const QString kBadEmail = QStringLiteral("Érvénytelen email cím!");
inline const QString kNoAvRight = QStringLiteral("Az olvasónak nincs joga AV kölcsönzéshez!");
inline const QString kNameRequired = QStringLiteral("A nevet meg kell adni!");
inline const QString kBarcodeRequired = QStringLiteral("A vonalkódot meg kell adni!");
inline const QString kBirthDateRequired = QStringLiteral("A születési időt meg kell adni!");
inline const QString kChooseSex = QStringLiteral("Válassza ki az olvasó nemét!");
inline const QString kOnlyStoredReaders =
    QStringLiteral("Törölni csak azt az olvasót lehet, akinek a sorszáma>0!");
inline const QString kReaderHasLoans =
    QStringLiteral("Az olvasó nem törölhető, mert kikölcsönzött dokumentumok vannak nála!");

// A reader shown on the pages: the reserved titles that are in the library.
inline const QString kReaderWithoutBarcode =
    QStringLiteral("Az olvasónak nincs vonalkódja!\nÍgy nem kölcsönözhet!");
inline const QString kRegistrationLapsed =
    QStringLiteral("Az olvasónak lejárt a beiratkozási ideje");
inline const QString kAvRegistrationLapsed =
    QStringLiteral("Az olvasónak lejárt az AV beiratkozási ideje");
inline const QString kReservedTitlesIn =
    QStringLiteral("Az olvasó előjegyezte a(z) %1 című könyve(ke)t!");

// A field of the registration form refused: the field's caption, its width, the length
// typed; the typed text and the field's caption.
inline const QString kFieldTooLong =
    QStringLiteral("Túl hosszú szöveg: a(z) „%1” mezőbe legfeljebb %2 "
                   "karakter írható, most %3 van benne.");
inline const QString kClassBelowOne =
    QStringLiteral("Az osztály (Hányadik osztályos) legalább 1 legyen: %1");
inline const QString kBirthDateOutOfRange =
    QStringLiteral("A születési idő nem lehet 1900 előtti vagy jövőbeli dátum: %1");
inline const QString kBadNumberField =
    QStringLiteral("Hibás szám: %1\nA(z) „%2” mezőbe csak számot írjon!");

// The reservations page ("Előjegyzés"); the loan of the title and the save go to its status
// line.
inline const QString kSeveralReadersWithName =
    QStringLiteral("Több ilyen nevű olvasó van, keresse a vonalkódja szerint!");
inline const QString kSeveralReadersWithBarcode = QStringLiteral("Több olvasónak ez a vonalkódja!");
inline const QString kNeedTitleAndReader =
    QStringLiteral("A címet és az olvasó vonalkódját meg kell adni!");
inline const QString kDocumentLent = QStringLiteral("A dokumentum ki van kölcsönözve.");
inline const QString kDocumentNotLent = QStringLiteral("A dokumentum nincs kikölcsönözve.");
inline const QString kReservationSaved = QStringLiteral("Az előjegyzés mentve.");

// The reservation notice by e-mail, on the main window's status line and, when it fails, in a
// message box: the reader's address, the reason.
inline const QString kNoticeSending = QStringLiteral("Előjegyzés értesítés küldése: %1 …");
inline const QString kNoticeSent = QStringLiteral("Az előjegyzés értesítés elment: %1");
inline const QString kNoticeFailed =
    QStringLiteral("Az előjegyzés értesítést nem sikerült elküldeni (%1).\n%2\n"
                   "Az olvasót más módon értesítse!");

// The Internet page's register; a stored use goes to its status line.
inline const QString kSeveralReadersWithInternetBarcode = QStringLiteral(
    "Ezzel a vonalkóddal több olvasó is szerepel! Keresse meg az olvasót név szerint.");
inline const QString kInternetUseSaved = QStringLiteral("mentve");
inline const QString kBadInternetCategory =
    QStringLiteral("A „Kat.” oszlopba g (gyerek) vagy f (felnőtt) írható!");

// The overdue page ("Lejárt kölcsönzés"): preparing the reminders, sending them; its status
// line counts them (loans, queued, sent and left) or names the saved file.
inline const QString kNoOverdue = QStringLiteral("Nincs késedelmes olvasó.");
inline const QString kOverdueLoans = QStringLiteral("Késedelmes kölcsönzések: %1 db");
inline const QString kRemindersQueued = QStringLiteral("Felszólítók a küldési sorban: %1 db");
inline const QString kAnotherRun =
    QStringLiteral("A felszólítók küldése egy másik ablakban folyamatban van. Várja meg, amíg "
                   "véget ér, vagy állítsa le ott.");
inline const QString kSendingCloseQuestion = QStringLiteral(
    "A felszólítók küldése folyamatban van.\nLeállítja a küldést és bezárja az ablakot?");
inline const QString kStopping =
    QStringLiteral("Leállítás: a küldés alatt álló levél válaszára vár…");
inline const QString kSentAndLeft =
    QStringLiteral("Elküldve: %1 db, a küldési sorban maradt: %2 db");
inline const QString kSavedTo = QStringLiteral("Elmentve: %1");

// The end of a sending run, one sentence a line: the numbers, the server's last error.
// A queued reminder whose documents all came back before it was sent; the printed letters.
inline const QString kRemindersReturned = QStringLiteral("Visszahozva, nem ment el: %1 db");
inline const QString kLettersTitle = QStringLiteral("Felszólítók nyomtatása");
inline const QString kLetterDocument = QStringLiteral("%1 – határidő: %2");
inline const QString kNoLetters = QStringLiteral("Nincs levélben értesítendő olvasó.");
inline const QString kRemindersSent =
    QStringLiteral("A felszólítók elküldése sikeresen megtörtént! %1 db");
inline const QString kRunLimitReached =
    QStringLiteral("Elérte a 150 db-os határt, egy óra múlva a folytatáshoz nyomja "
                   "meg újra a Felszólító email küldés gombot!");
inline const QString kSendingStopped = QStringLiteral("A küldés leállt.");
inline const QString kServerRefusedInARow =
    QStringLiteral("A levelezőszerver egymás után %1 levelet sem fogadott el, "
                   "ezért a küldés leállt.");
inline const QString kRunCounts =
    QStringLiteral("Elküldve: %1 db, nem ment el: %2 db, a küldési sorban maradt: %3 db.");
inline const QString kLastError = QStringLiteral("Az utolsó hiba: %1");
inline const QString kFailedRequeued =
    QStringLiteral("A nem elküldött felszólítók a következő küldéskor a sor végén "
                   "újra sorra kerülnek.");

} // namespace kodrix::msg
