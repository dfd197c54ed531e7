#include "mail_settings.h"

#include "db_messages.h"

namespace kodrix::db {

QString MailSettings::missing() const {
    if (host.trimmed().isEmpty() || port <= 0) return msg::kNoMailServer;
    if (sender.trimmed().isEmpty()) return msg::kNoLibraryAddress;
    return QString();
}

} // namespace kodrix::db
