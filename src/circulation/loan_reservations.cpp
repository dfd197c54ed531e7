/*
 * Settles reservations as copies are lent, returned or renewed. earliest compares titleKey against
 * the reservations of the loan type that ReservationStore returns, and takes the first match.
 * clearOnLending and clearExactTitle delete at once. For a return, checkOnReturn only reads and
 * asks the librarian, and apply then writes the Decision it returned.
 */
#include "loan_reservations.h"

#include "circulation_messages.h"
#include "dialogs.h"
#include "search_text.h"
#include "text_cut.h"

namespace kodrix::circulation {

// Author " Kiss Anna ", title "Tél" and an empty remark give "Kiss Anna: Tél"; a blank author
// leaves just "Tél".
QString reservationText(const QString &author, const QString &title, const QString &remark) {
    QString text;
    if (!author.trimmed().isEmpty()) text += author.trimmed() + QStringLiteral(": ");
    text += title.trimmed();
    if (!remark.trimmed().isEmpty()) text += QLatin1Char(' ') + remark.trimmed();
    return text;
}

QString LoanReservations::titleKey(const QString &title) {
    // "Rock'n'Roll" gives "rocknroll"; a title longer than 40 characters matches any other that
    // shares its first 40 once cleaned.
    return db::cutText(db::huLower(title).remove(QLatin1Char('\'')), 40);
}

std::optional<db::Row> LoanReservations::earliest(const QString &title, const QString &loanType) {
    const QString key = titleKey(title);
    // A blank title matches no reservation, so nothing is cleared or asked.
    if (key.isEmpty()) return std::nullopt;
    // The list of reservations is short; titles are compared here so that a long title and
    // one with apostrophes match their reservation as the key cuts and cleans both.
    for (const db::Row &r : store_.ofType(loanType))
        if (titleKey(r.text(QStringLiteral("cim"))) == key) return r;
    return std::nullopt;
}

bool LoanReservations::clearOnLending(const QString &title, const QString &loanType,
                                      qint64 borrower) {
    const auto first = earliest(title, loanType);
    // Only the earliest reservation is looked at; the borrower's own, queued behind another
    // reader's, stays.
    if (!first || first->toLongLong(QStringLiteral("olvid")) != borrower) return false;
    store_.remove(first->toLongLong(QStringLiteral("id")));
    return true;
}

bool LoanReservations::clearExactTitle(const QString &title, qint64 borrower) {
    const db::Rows rows = store_.idsOf(db::cutText(title, 50), borrower);
    // Zero matches, or more than one, leaves every reservation in place.
    if (rows.size() != 1) return false;
    store_.remove(rows.front().toLongLong(QStringLiteral("id")));
    return true;
}

LoanReservations::Decision LoanReservations::checkOnReturn(const QString &title,
                                                           const QString &loanType,
                                                           const QString &shownReaderBarcode) {
    Decision d;
    const auto first = earliest(title, loanType);
    if (!first) return d;
    d.reservation = first->toLongLong(QStringLiteral("id"));
    QString reserver;
    // The reserver's barcode is looked up only when the reservation names a reader; it is cut to
    // 15 characters before it is compared.
    if (first->toLongLong(QStringLiteral("olvid")) > 0) {
        if (const auto r =
                db_.selectFirst(QStringLiteral("select vonalkod from olvaso where id=:id"),
                                {{QStringLiteral("id"), first->value(QStringLiteral("olvid"))}}))
            reserver = db::cutText(r->text(QStringLiteral("vonalkod")).trimmed(), 15);
    }
    // An empty reserver barcode never counts as the shown reader, so a reservation with no reader
    // always leads to the question.
    if (!reserver.isEmpty() && reserver == shownReaderBarcode.trimmed()) {
        d.action = Decision::Action::Delete;
        return d;
    }
    const QString text =
        reservationText(first->text(QStringLiteral("szerzo")), first->text(QStringLiteral("cim")),
                        first->text(QStringLiteral("megj")));
    // On any answer but Yes the action stays None while reservation still holds the key; apply
    // then writes nothing.
    if (dialogs_.ask(msg::kReservedReturnQuestion.arg(text, reserver)) == Dialogs::Answer::Yes)
        d.action = Decision::Action::MarkBack;
    return d;
}

void LoanReservations::apply(const Decision &decision) {
    switch (decision.action) {
    case Decision::Action::None:
        break;
    case Decision::Action::Delete:
        store_.remove(decision.reservation);
        break;
    case Decision::Action::MarkBack:
        store_.markBack(decision.reservation);
        break;
    }
}

} // namespace kodrix::circulation
