#pragma once

#include "mail.h"

#include <optional>

namespace kodrix::db {
class Database;
}

namespace kodrix::circulation {

// The e-mail that tells a reader that the document he reserved waits for him at the desk,
// sent when his loan of it is set aside.
class ReservationNotice {
public:
    static inline const QString kSubject = QStringLiteral("Előjegyzés értesítés");

    explicit ReservationNotice(db::Database &db) : db_(db) {}

    // What is to be sent when the loan of `loanTitle` by `reader` is set aside. The document
    // is named as the reader reserved it; when lending has already taken his reservation off
    // the list, as the loan names it. Nothing when the reader has no e-mail address.
    struct Notice {
        mail::Message message;
        db::MailSettings settings;
    };
    std::optional<Notice> compose(qint64 reader, const QString &loanAuthor,
                                  const QString &loanTitle);

    static QString body(const QString &reservation);
    // The status line while the notice is on its way, and once it has gone.
    static QString sendingText(const QString &address);
    static QString sentText(const QString &address);
    // The message to the librarian when it could not be sent.
    static QString failureText(const QString &address, const QString &reason);

private:
    db::Database &db_;
};

} // namespace kodrix::circulation
