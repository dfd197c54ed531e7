/*
 * Holds the library's fixed choice lists and lookups as function-local statics, built on the first
 * call and returned by reference, so every caller shares the same list. The type lists are nested:
 * each shorter one keeps the order of documentTypes and drops some types. Statuses with a header
 * constant use it, but several other statuses are written as literals in more than one list and in
 * loanDays. A change in spelling has to be made in each of those places, or lookups and removals
 * will stop matching.
 */
#include "vocabulary.h"

#include <QHash>

namespace kodrix::vocab {

const QStringList &documentTypes() {
    // The catalogue list drops Periodika and Régi könyv, the publisher list also drops
    // Szakdolgozat, and the reservation list also drops E-könyv.
    static const QStringList t = {kBook,   kAv,    kMultimedia, kAudio,
                                  kThesis, kEbook, kPeriodical, kOldBook};
    return t;
}

const QStringList &catalogueTypes() {
    static const QStringList t = {kBook, kAv, kMultimedia, kAudio, kThesis, kEbook};
    return t;
}

const QStringList &publisherTypes() {
    static const QStringList t = {kBook, kAv, kMultimedia, kAudio, kEbook};
    return t;
}

const QStringList &reservationTypes() {
    static const QStringList t = {kBook, kAv, kMultimedia, kAudio};
    return t;
}

const QStringList &copyStatuses() {
    // Feldolgozás alatt and the period literals here are repeated in audioCopyStatuses, loanDays,
    // subscriptionStatuses and oldCopyStatuses, so any spelling change must be made in each of
    // them.
    static const QStringList s = {kOnOrder,
                                  QStringLiteral("Feldolgozás alatt"),
                                  kNotForLoan,
                                  QStringLiteral("3 nap"),
                                  QStringLiteral("1 hét"),
                                  QStringLiteral("2 hét"),
                                  QStringLiteral("3 hét"),
                                  QStringLiteral("4 hét"),
                                  QStringLiteral("3 hónap"),
                                  kSchoolYear,
                                  QStringLiteral("Selejtezésre jelölve"),
                                  kDiscarded};
    return s;
}

const QStringList &audioCopyStatuses() {
    // The list is a copy of copyStatuses with two entries removed, so it keeps that order and
    // picks up any status added there. removeAll needs the exact spelling, or nothing is removed.
    static const QStringList s = [] {
        QStringList l = copyStatuses();
        l.removeAll(QStringLiteral("Feldolgozás alatt"));
        l.removeAll(QStringLiteral("2 hét"));
        return l;
    }();
    return s;
}

std::optional<int> loanDays(const QString &status) {
    // Nem kölcsönözhető maps to 0 rather than to nothing, so a caller can tell a copy that cannot
    // be lent (0) from a status without a period (nullopt). Megrendelés alatt, Feldolgozás alatt,
    // Tanév végéig and the two discard statuses are not keys.
    static const QHash<QString, int> days = {{kNotForLoan, 0},
                                             {QStringLiteral("3 nap"), 3},
                                             {QStringLiteral("1 hét"), 7},
                                             {QStringLiteral("2 hét"), 14},
                                             {QStringLiteral("3 hét"), 21},
                                             {QStringLiteral("4 hét"), 28},
                                             {QStringLiteral("3 hónap"), 90}};
    // The status is trimmed before the lookup, so " 1 hét " gives 7, but letter case still has to
    // match.
    if (const auto it = days.constFind(status.trimmed()); it != days.constEnd()) return *it;
    return std::nullopt;
}

const QStringList &acquisitionModes() {
    static const QStringList m = {
        QStringLiteral("Vétel"),      QStringLiteral("Ajándék"), QStringLiteral("Saját kiadás"),
        QStringLiteral("Törzsanyag"), QStringLiteral("Letét"),   QStringLiteral("Köteles példány")};
    return m;
}

const QStringList &copyCategories() {
    // These are the categories a copy can be filed under. literatureCode also knows Szépirodalom
    // and Szakirodalom, which are not in this list.
    static const QStringList c = {kYouth, kLocalHistory, QStringLiteral("Nemzetiségi"),
                                  QStringLiteral("Muzeális")};
    return c;
}

QString literatureCode(const QString &category) {
    // Keys are matched after trimming, as in loanDays. An unknown category gets the default of
    // QHash::value, an empty string.
    static const QHash<QString, QString> codes = {
        {QStringLiteral("Szépirodalom"), QStringLiteral("z")},
        {QStringLiteral("Szakirodalom"), QStringLiteral("s")},
        {kLocalHistory, QStringLiteral("h")},
        {kYouth, QStringLiteral("i")},
        {QStringLiteral("Nemzetiségi"), QStringLiteral("n")},
        {QStringLiteral("Muzeális"), QStringLiteral("m")}};
    return codes.value(category.trimmed());
}

const QStringList &languages() {
    // The list is alphabetical with többnyelvű last. periodicalLanguages is this list without
    // eszperantó and latin, kept as a separate literal.
    static const QStringList l = {"angol",   "cseh",      "eszperantó", "francia", "görög",
                                  "horvát",  "latin",     "lengyel",    "magyar",  "német",
                                  "olasz",   "orosz",     "román",      "spanyol", "szerb",
                                  "szlovák", "többnyelvű"};
    return l;
}

const QStringList &periodicities() {
    // The list runs from the most frequent (daily) to the least (yearly), with the variable period
    // last.
    static const QStringList l = {"Napi",         "Hetente 2", "Hetenként", "Havonta 2",
                                  "Havonta",      "2 havonta", "Évente 10", "Évente 5",
                                  "Negyedévente", "Évente 2",  "Évente 1",  "Változó per."};
    return l;
}

const QStringList &periodicalAcquisitions() {
    static const QStringList l = {"Szabad keret", "Könyvtárellátó", "Ajándék",
                                  "Csere",        "Saját",          "Köteles példány"};
    return l;
}

const QStringList &periodicalLanguages() {
    static const QStringList l = {"angol",   "cseh",    "francia", "görög",   "horvát",
                                  "lengyel", "magyar",  "német",   "olasz",   "orosz",
                                  "román",   "spanyol", "szerb",   "szlovák", "többnyelvű"};
    return l;
}

const QStringList &periodicalCountries() {
    static const QStringList l = {"Anglia",       "Ausztria",    "Csehország",    "Franciaország",
                                  "Horvátország", "Jugoszlávia", "Lengyelország", "Magyarország",
                                  "Németország",  "Oroszország", "Románia",       "Szlovákia",
                                  "Szlovénia",    "Ukrajna"};
    return l;
}

const QStringList &periodicalFormats() {
    static const QStringList l = {"papír", "CD lemez", "diafilm", "elektronikus fájl"};
    return l;
}

const QStringList &subscriptionStatuses() {
    // Compared with copyStatuses, this list has no Feldolgozás alatt, 2 hét or 3 hónap. Its
    // periods are spelt the same way, so loanDays still finds 3 nap, 1 hét, 3 hét and 4 hét.
    static const QStringList l = {kOnOrder,  kNotForLoan, "3 nap",     "1 hét",
                                  "3 hét",   "4 hét",     kSchoolYear, "Selejtezésre jelölve",
                                  kDiscarded};
    return l;
}

const QStringList &keepingModes() {
    static const QStringList l = {"Bekötni", "Tékázni", "Selejtezni", "Nem selejtezhető"};
    return l;
}

const QStringList &oldBookLanguages() {
    // Magyar comes first, and the rest are in alphabetical order.
    static const QStringList l = {"magyar", "angol", "francia", "görög",
                                  "latin",  "német", "ógörög"};
    return l;
}

const QStringList &oldCopyStatuses() {
    // This list has 1 nap, which the other status lists lack, and it has no ordering, school-year
    // or discard status.
    static const QStringList s = {kNotForLoan,
                                  QStringLiteral("1 nap"),
                                  QStringLiteral("3 nap"),
                                  QStringLiteral("1 hét"),
                                  QStringLiteral("3 hét"),
                                  QStringLiteral("4 hét")};
    return s;
}

} // namespace kodrix::vocab
