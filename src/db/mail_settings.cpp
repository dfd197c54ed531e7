/*
 * Reports the first thing that keeps mail from being sent, checking the server before the sender,
 * as a sentence for the librarian. An empty string means sending can go ahead.
 */
#include "mail_settings.h"

namespace kodrix::db {

QString MailSettings::missing() const {
    // A port of zero or below counts as unset, the same as a blank or whitespace-only host name.
    if (host.trimmed().isEmpty() || port <= 0)
        return QStringLiteral(
            "Nincs beállítva levelezőszerver: a könyvtár beállításai között meg kell adni a "
            "kimenő levelek kiszolgálóját és portját (smtphost, smtpport), addig a program nem "
            "tud levelet küldeni.");
    if (sender.trimmed().isEmpty())
        return QStringLiteral(
            "Nincs beállítva a könyvtár e-mail címe: a \"Könyvtár adatai\" ablak \"Email cím:\" "
            "mezőjében kell megadni, ez lesz a levelek feladója.");
    return QString();
}

} // namespace kodrix::db
