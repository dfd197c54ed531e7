#pragma once

#include <QString>

namespace kodrix::circulation {

// The texts of the "K&ölcsönzés" page: its help, the legend of its loan list and what it says
// to the librarian.

// "Súgó".
const QString &lendingHelpText();
// A double click on the loan list.
const QString &loanLegendText();

inline const QString kNoReader = QStringLiteral("Az olvasó nem található az adatbázisban!");
inline const QString kBorrowerMissing = QStringLiteral("Nincs meg az olvasó!");
inline const QString kMayNotBorrow = QStringLiteral("Az olvasó nem kölcsönözhet!");
inline const QString kChooseReaderFirst = QStringLiteral("Először válassza ki az olvasót!");
inline const QString kChooseReader = QStringLiteral("Válassza ki az olvasót!");
inline const QString kNoSuchReader = QStringLiteral("Nincs ilyen olvasó!");
inline const QString kNoAv = QStringLiteral("Az olvasó nem kölcsönözhet AV-t!");
inline const QString kAvExpired = QStringLiteral("Az olvasónak lejárt az AV beiratkozási ideje!");
inline const QString kNotLendable = QStringLiteral("A dokumentum nem kölcsönözhető!");
inline const QString kNoDocument = QStringLiteral("Nincs kiválasztva a dokumentum!");
inline const QString kDocumentNotFound =
    QStringLiteral("A dokumentum nem található az adatbázisban!");
inline const QString kNoBarcode = QStringLiteral("A dokumentumnak nincs vonalkódja!");
inline const QString kIssueWithoutBarcode =
    QStringLiteral("Ez a szám nem kölcsönözhető, mert nincs vonalkódja!");
inline const QString kAlreadyLent = QStringLiteral("Már ki van kölcsönözve!");
inline const QString kNoMoreRenewals = QStringLiteral("Többször nem lehet hosszabbítani!");
inline const QString kNoLoans = QStringLiteral("Az olvasónál nincsenek dokumentumok!");
inline const QString kReturnAllQuestion =
    QStringLiteral("Az olvasónál lévő összes dokumentum visszavétele. Folytatja?");

// The status line.
inline const QString kLendingOk = QStringLiteral("Kölcsönzés OK.");
inline const QString kReservationCleared =
    QStringLiteral(" A dokumentum az előjegyzés listából törölve lett.");
inline const QString kNoNoticeAddress =
    QStringLiteral("Az olvasónak nincs e-mail címe, az értesítés nem ment el.");

} // namespace kodrix::circulation
