#pragma once

#include "database.h"
#include "reservation_store.h"

namespace kodrix {
class Dialogs;
}

namespace kodrix::circulation {

// How a reservation is named to the librarian and to the reader: the author and ": " (when
// there is one), the title, and one space and the remark (when there is one).
QString reservationText(const QString &author, const QString &title, const QString &remark);

// What the lending page does with the reservations of a title: a lending clears the
// borrower's own reservation, a return or a renewal settles the earliest reservation of the
// title. Reservations are kept by title and document type.
class LoanReservations {
public:
    LoanReservations(db::Database &db, Dialogs &dialogs) : db_(db), store_(db), dialogs_(dialogs) {}

    // The key a title is compared by: lower case, without apostrophes, cut to 40 characters.
    static QString titleKey(const QString &title);

    // After a lending: when the earliest reservation of the title belongs to the borrower, it
    // is deleted. True when it was.
    bool clearOnLending(const QString &title, const QString &loanType, qint64 borrower);
    // After a scanned copy is lent: the borrower's reservation of exactly this main title (cut
    // to 50 characters) is deleted when there is exactly one.
    bool clearExactTitle(const QString &title, qint64 borrower);

    // What a return or a renewal does with the earliest reservation of the title: the
    // reserver's own one is deleted; another reader's one is marked back in the library when
    // the librarian confirms that this is the reserved document.
    struct Decision {
        enum class Action { None, Delete, MarkBack };
        Action action = Action::None;
        qint64 reservation = 0;
    };
    // Decides, asking the librarian where needed. Writes nothing.
    Decision checkOnReturn(const QString &title, const QString &loanType,
                           const QString &shownReaderBarcode);
    void apply(const Decision &decision);

private:
    std::optional<db::Row> earliest(const QString &title, const QString &loanType);

    db::Database &db_;
    ReservationStore store_;
    Dialogs &dialogs_;
};

} // namespace kodrix::circulation
