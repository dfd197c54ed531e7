#pragma once

#include <QString>

// What the old-book windows (the cataloguing of old books and their search) say in message
// boxes and labels. A %1 is filled in with arg().
namespace kodrix::msg {

// Cataloguing ("Régi könyvek katalogizálása").
inline const QString kNoOldCopyNumber = QStringLiteral("Nincs ilyen leltári számú dokumentum");
inline const QString kOldBookLeaveQuestion = QStringLiteral(
    "Az adatlapon mentetlen módosítások vannak.\nMenti őket, mielőtt másik dokumentumra lép?");
inline const QString kOldBookNumberNeeded =
    QStringLiteral("A(z) „%1” mezőbe egész számot kell írni: %2");
inline const QString kSaveBookFirst =
    QStringLiteral("Új könyvhöz előbb mentse el a könyv adatait, utána vegye fel a példányokat!");
inline const QString kCopyOfUnsaved =
    QStringLiteral("Előbb mentse el az új könyvet, csak mentett könyv másolható!");
inline const QString kCountText = QStringLiteral("%1 db");
inline const QString kTotalText = QStringLiteral("Összesen: %1 db");
inline const QString kTotalLabel = QStringLiteral("Összesen:");

// Search ("Keresés: Régi könyvek").
inline const QString kMorePrecise = QStringLiteral("Kérem adjon meg pontosabb adatot!");
inline const QString kChooseCriterion = QStringLiteral("Válassza ki a keresés módját!");
inline const QString kOldBookDescriptionCaption =
    QStringLiteral("Régi könyvek bibliográfiai leírása");

} // namespace kodrix::msg
