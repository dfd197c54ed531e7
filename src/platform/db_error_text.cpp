#include "db_error_text.h"

#include "platform_messages.h"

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
         msg::kKeyAlreadyStored},
        {{QStringLiteral("violation of FOREIGN KEY constraint")}, msg::kRowReferenced},
        {{QStringLiteral("string right truncation")}, msg::kTextTooLong},
        {{QStringLiteral("conversion error from string")}, msg::kNotNumberOrDate},
        {{QStringLiteral("numeric value is out of range"), QStringLiteral("numeric overflow")},
         msg::kValueTooLarge},
        {{QStringLiteral("No space left on device"), QStringLiteral("Disk quota exceeded")},
         msg::kDiskFullSaving},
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
