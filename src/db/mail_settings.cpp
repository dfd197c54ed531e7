#include "mail_settings.h"

#include "database.h"
#include "db_messages.h"

namespace kodrix::db {

QString MailSettings::missing() const {
    if (host.trimmed().isEmpty() || port <= 0) return msg::kNoMailServer;
    if (sender.trimmed().isEmpty()) return msg::kNoLibraryAddress;
    return QString();
}

MailSettings readMailSettings(Database &db) {
    MailSettings s;
    const auto row = db.selectFirst(QStringLiteral("select * from konyvtar where id=1"));
    if (!row) return s;
    s.host = row->text(QStringLiteral("smtphost")).trimmed();
    s.port = row->toInt(QStringLiteral("smtpport"));
    s.user = row->text(QStringLiteral("felhaszn")).trimmed();
    s.password = row->text(QStringLiteral("jelszo"));
    s.sender = row->text(QStringLiteral("email")).trimmed();
    s.senderName = row->text(QStringLiteral("kvtnev")).trimmed();
    s.requireTls = row->toBool(QStringLiteral("smtptls"));
    return s;
}

} // namespace kodrix::db
