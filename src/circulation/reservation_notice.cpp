/*
 * Builds the e-mail a reader gets when a document he reserved is set aside, and the status texts
 * around sending it. compose looks the reader up, gives up when there is no usable address, names
 * the document from his matching reservation or else from the loan, and pairs the message with the
 * library's mail settings. body and the three status helpers are static and need no database.
 */
#include "reservation_notice.h"

#include "circulation_messages.h"
#include "database.h"
#include "library_settings.h"
#include "loan_reservations.h"
#include "reservation_store.h"
#include "text_cut.h"

namespace kodrix::circulation {

std::optional<ReservationNotice::Notice>
ReservationNotice::compose(qint64 reader, const QString &loanAuthor, const QString &loanTitle) {
    const auto who = db_.selectFirst(QStringLiteral("select nev, email from olvaso where id=:id"),
                                     {{QStringLiteral("id"), reader}});
    // An unknown reader id ends here with std::nullopt, and so does an address of blanks below;
    // the caller then sends nothing.
    if (!who) return std::nullopt;
    // An address is used whole: a cut one is another mailbox.
    const QString address = who->text(QStringLiteral("email")).trimmed();
    if (address.isEmpty()) return std::nullopt;

    // The reader's reservation of the title, compared as the lending page compares titles.
    QString text = reservationText(loanAuthor, loanTitle, QString());
    // Both sides go through titleKey, so a match needs equal keys, not equal raw titles.
    const QString key = LoanReservations::titleKey(loanTitle);
    // ofReader lists by datum, then id, so when several reservations share the key the earliest
    // names the document; with no match the loan's author and title, with no note, stay in text.
    for (const db::Row &r : ReservationStore(db_).ofReader(reader)) {
        if (LoanReservations::titleKey(r.text(QStringLiteral("cim"))) != key) continue;
        text = reservationText(r.text(QStringLiteral("szerzo")), r.text(QStringLiteral("cim")),
                               r.text(QStringLiteral("megj")));
        break;
    }
    Notice n;
    n.message.to = address;
    n.message.toName = who->text(QStringLiteral("nev")).trimmed();
    n.message.subject = kSubject;
    n.message.body = body(text);
    n.settings = LibrarySettings(db_).mail();
    return n;
}

// The reservation text stands on its own line between the fixed greeting and request lines; the
// empty strings become blank lines once everything is joined with single newlines.
QString ReservationNotice::body(const QString &reservation) {
    return QStringList{QStringLiteral("Tisztelt Olvasónk!"),
                       QString(),
                       QStringLiteral("Értesítjük, hogy az Ön által előjegyzett"),
                       reservation,
                       QStringLiteral("című dokumentumot visszahozták. Kérjük 3 napon belül "
                                      "fáradjon be érte."),
                       QString(),
                       QStringLiteral("Üdvözlettel: könyvtárosok")}
        .join(QLatin1Char('\n'));
}

QString ReservationNotice::sendingText(const QString &address) {
    return msg::kNoticeSending.arg(address);
}

QString ReservationNotice::sentText(const QString &address) {
    return msg::kNoticeSent.arg(address);
}

QString ReservationNotice::failureText(const QString &address, const QString &reason) {
    return msg::kNoticeFailed.arg(address, reason);
}

} // namespace kodrix::circulation
