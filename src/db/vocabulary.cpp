#include "vocabulary.h"

#include <QHash>

namespace kodrix::vocab {

const QStringList &documentTypes() {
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
    static const QStringList s = [] {
        QStringList l = copyStatuses();
        l.removeAll(QStringLiteral("Feldolgozás alatt"));
        l.removeAll(QStringLiteral("2 hét"));
        return l;
    }();
    return s;
}

std::optional<int> loanDays(const QString &status) {
    static const QHash<QString, int> days = {{kNotForLoan, 0},
                                             {QStringLiteral("3 nap"), 3},
                                             {QStringLiteral("1 hét"), 7},
                                             {QStringLiteral("2 hét"), 14},
                                             {QStringLiteral("3 hét"), 21},
                                             {QStringLiteral("4 hét"), 28},
                                             {QStringLiteral("3 hónap"), 90}};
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
    static const QStringList c = {kYouth, kLocalHistory, QStringLiteral("Nemzetiségi"),
                                  QStringLiteral("Muzeális")};
    return c;
}

QString literatureCode(const QString &category) {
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
    static const QStringList l = {"angol",   "cseh",      "eszperantó", "francia", "görög",
                                  "horvát",  "latin",     "lengyel",    "magyar",  "német",
                                  "olasz",   "orosz",     "román",      "spanyol", "szerb",
                                  "szlovák", "többnyelvű"};
    return l;
}

} // namespace kodrix::vocab
