#include "db_error_text.h"

#include <QStringList>

namespace kodrix {

namespace {

struct Failure {
    QStringList markers; // any of these in the engine's text, case-insensitive
    QString sentence;
};

// Checked in order: the first failure whose marker is in the text names it.
const QList<Failure> &failures() {
    static const QList<Failure> list = {
        {{QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint"),
          QStringLiteral("attempt to store duplicate value")},
         QStringLiteral(
             "Ilyen azonosító már van! A sor nem menthető: a kulcsa egy már tárolt soré.")},
        {{QStringLiteral("violation of FOREIGN KEY constraint")},
         QStringLiteral("A sor nem törölhető és a kulcsa nem módosítható, mert egy másik tábla "
                        "sorai hivatkoznak "
                        "rá.")},
        {{QStringLiteral("string right truncation")},
         QStringLiteral(
             "A beírt szöveg hosszabb, mint amennyit a mező tárolni tud. Rövidítse le!")},
        {{QStringLiteral("conversion error from string")},
         QStringLiteral("A beírt érték nem szám vagy nem dátum, pedig a mezőbe az való.")},
        {{QStringLiteral("numeric value is out of range"), QStringLiteral("numeric overflow")},
         QStringLiteral("A beírt érték túl hosszú vagy túl nagy a mezőhöz.")},
    };
    return list;
}

} // namespace

QString errorBoxText(const QString &error) {
    for (const Failure &f : failures())
        for (const QString &marker : f.markers)
            if (error.contains(marker, Qt::CaseInsensitive))
                return f.sentence + QStringLiteral("\n\n") + error;
    return error;
}

} // namespace kodrix
