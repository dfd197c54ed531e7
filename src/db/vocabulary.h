#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The lists of fixed values the library works with. Forms fill their choices from here and the
// rules look values up here, so a value is spelt in one place.
namespace kodrix::vocab {

// Document types, in the order the stock lists, closings and choices give them.
inline const QString kBook = QStringLiteral("Könyv");
inline const QString kAv = QStringLiteral("AV");
inline const QString kMultimedia = QStringLiteral("Multimédia");
inline const QString kAudio = QStringLiteral("Hangzó");
inline const QString kThesis = QStringLiteral("Szakdolgozat");
inline const QString kEbook = QStringLiteral("E-könyv");
inline const QString kPeriodical = QStringLiteral("Periodika");
inline const QString kOldBook = QStringLiteral("Régi könyv");

// The eight types of the stock.
const QStringList &documentTypes();
// The types the catalogue window describes and the catalogue search offers.
const QStringList &catalogueTypes();
// The types a publisher of the publisher list can be given.
const QStringList &publisherTypes();
// The types a reservation can be made for.
const QStringList &reservationTypes();

// The lending statuses of a copy, in the order the copy form offers them (after an empty one).
inline const QString kOnOrder = QStringLiteral("Megrendelés alatt");
inline const QString kNotForLoan = QStringLiteral("Nem kölcsönözhető");
inline const QString kSchoolYear = QStringLiteral("Tanév végéig");
inline const QString kDiscarded = QStringLiteral("Selejtezve");
const QStringList &copyStatuses();
// The statuses the audio window offers: no "Feldolgozás alatt", no "2 hét".
const QStringList &audioCopyStatuses();
// How many days a copy of this status is lent for; nothing for a status that is not a loan
// period ("Tanév végéig" runs to a date of the settings row, the others cannot be lent).
std::optional<int> loanDays(const QString &status);

// Acquisition modes of a copy.
const QStringList &acquisitionModes();

// Collection categories of a copy, and the literature categories of a periodical with the
// one-letter codes the loans and registers keep.
inline const QString kYouth = QStringLiteral("Ifjúsági");
inline const QString kLocalHistory = QStringLiteral("Helyismeret");
const QStringList &copyCategories();
// The code of a literature category ("Szépirodalom" z, "Szakirodalom" s, "Helyismeret" h,
// "Ifjúsági" i, "Nemzetiségi" n, "Muzeális" m); empty for anything else.
QString literatureCode(const QString &category);

// Languages of the description.
const QStringList &languages();
// The language chooser of an old book, and the loan statuses of its copies.
const QStringList &oldBookLanguages();
const QStringList &oldCopyStatuses();

// The choices of a periodical record: how often it comes, how it is acquired, its language,
// country and format; a subscription's lending status and what becomes of its issues.
const QStringList &periodicities();
const QStringList &periodicalAcquisitions();
const QStringList &periodicalLanguages();
const QStringList &periodicalCountries();
const QStringList &periodicalFormats();
const QStringList &subscriptionStatuses();
const QStringList &keepingModes();

} // namespace kodrix::vocab
