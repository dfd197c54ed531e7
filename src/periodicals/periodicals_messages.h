#pragma once

#include <QStringList>

// What the periodicals window ("Periodika (újság, folyóirat)") and the periodical search say in
// message boxes, hints and status lines. A %1 is filled in with arg().
namespace kodrix::msg {

// The pages of the periodicals window, in the order of the tabs.
inline const QStringList kPeriodicalPages = {
    QStringLiteral("&Bibliográfia"), QStringLiteral("Előfiz. &adatok"),
    QStringLiteral("Cardexla&p"),    QStringLiteral("Ca&rdex"),
    QStringLiteral("&Kiadás elsz."), QStringLiteral("L&ista"),
    QStringLiteral("&Cikkek")};

// The record page ("Bibliográfia").
inline const QString kRegisterAdvice =
    QStringLiteral("Az első mezőbe betűkódot, a másodikba csak számot írjon!");
inline const QString kNoPeriodicalBarcode = QStringLiteral("Nincs ilyen vonalkódú folyóirat!");
inline const QString kHits = QStringLiteral("%1 db");
inline const QString kBadPrice = QStringLiteral("Az előfizetési ár nem szám!");
inline const QString kNoPeriodical = QStringLiteral("Először válasszon ki egy folyóiratot!");

// Subscriptions ("Előfiz. adatok").
inline const QString kSubscriptionAdvice =
    QStringLiteral("Minden folyóiratnak annyi előfizetési adatot hozzon létre, ahány példány "
                   "jár a könyvtárba!");
inline const QString kSubscriptionHasIssues =
    QStringLiteral("Az előfizetés nem törölhető, mert lapadatokat tartalmaz!");

// The cardex ("Cardexlap", "Cardex").
inline const QString kNoSubscription = QStringLiteral("Először adjon meg előfizetési adatot");
inline const QString kChooseCopy = QStringLiteral("Több lap esetén válassza ki a példányt!");
inline const QString kBarcodeInUse = QStringLiteral("Ilyen vonalkód már van! Sorszám: %1");
inline const QString kCardexHelp = QStringLiteral(
    "Új lap: akkor nyomja meg, ha megjön a következő lap (autmatikusan adja az évet, évszámot "
    "és árat\nBeszúrás: az aktuális helyen beszúr egy üres rekordot (régiebbi évfolyam "
    "lapszámát pótolhatja így");
inline const QString kBadIssueNumber = QStringLiteral("A szám csak egész szám lehet!");
inline const QString kBadIssuePrice = QStringLiteral("Az ár nem szám!");
inline const QString kOverviewNote =
    QStringLiteral("A cardex táblázat csak az adatok áttekintésére szolgál!  Év:");
inline const QString kOverviewAdvice =
    QStringLiteral("Az oldal csak tájékozódásra szolgál! Az egyes számok adatait a Lapadatok "
                   "oldalon tudja felvinni!");
inline const QString kDeleteCode = QStringLiteral("Qorbelt");
inline const QString kChooseIssue = QStringLiteral("Először válassza ki a lapszámot a listában!");

// The lists ("Lista").
inline const QString kListFileName = QStringLiteral("periodika.txt");
inline const QString kListSaveCaption = QStringLiteral("Lista mentése");
inline const QString kListPrintTitle = QStringLiteral("Periodikák");

// The purchases ("Kiadás elsz."): the text list written (its path), or why it was not.
inline const QString kPurchasesWritten = QStringLiteral("Az adatok a \"%1 file-ban találhatók!");
inline const QString kPurchaseFileFailed = QStringLiteral("A fájl nem írható: %1\n%2");
inline const QString kPurchaseTotal = QStringLiteral("Ár összesen: ");

// The articles ("Cikkek").
inline const QString kBadArticleYear = QStringLiteral("Az év csak évszám lehet!");

} // namespace kodrix::msg
