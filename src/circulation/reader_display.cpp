/*
 * Makes a loaded reader row the shown reader and runs the checks shown with him: missing barcode,
 * lapsed registration, lapsed AV registration, reserved titles that are in, and the category's fee
 * and loan limit. The AV withdrawal writes to olvaso and to the shown reader before the pages are
 * told.
 */
#include "reader_display.h"

#include "circulation_messages.h"
#include "dates.h"
#include "dialogs.h"
#include "reader_dates.h"
#include "reservation_store.h"

namespace kodrix::circulation {

namespace {

QString nonNegative(const db::Row &row, const QString &column) {
    // NULL and negative values show as empty text; for example, a tagdij of -1 gives "" and 500
    // gives "500".
    if (row.isNull(column) || row.toInt(column) < 0) return QString();
    return QString::number(row.toInt(column));
}

} // namespace

void ReaderDisplay::show(const Record &loaded) {
    Record row = loaded;
    reader_.load(row);
    const QString yearAgo = oneYearAgo(ctx_.today);

    if (reader_.barcode().isEmpty()) ctx_.dialogs.message(msg::kReaderWithoutBarcode);

    // The registration date and one year ago are compared as date texts, not as dates, and the
    // row's text is trimmed first.
    if (db::dateText(row.value(QStringLiteral("beirdatum"))).trimmed() < yearAgo)
        ctx_.dialogs.message(msg::kRegistrationLapsed);

    const auto age = ageByYear(row.value(QStringLiteral("szulido")).toDate(), ctx_.today);
    // Only readers older than 14 by year lose the AV right, so one whose birth date gives no age
    // keeps it. The row copy is also set to false, so the shown reader gets av=false too.
    if (row.value(QStringLiteral("av")).toBool() &&
        db::dateText(row.value(QStringLiteral("avbeir"))).trimmed() < yearAgo && age && *age > 14) {
        ctx_.dialogs.message(msg::kAvRegistrationLapsed);
        ctx_.db.exec(QStringLiteral("update olvaso set av=false where id=:id"),
                     {{QStringLiteral("id"), row.value(QStringLiteral("id"))}});
        row.insert(QStringLiteral("av"), false);
        reader_.update(row);
    }

    // Titles he reserved that are in the library: the librarian can hand them over now. The
    // reservations stay; lending the title takes them off the list.
    const QStringList titles =
        ReservationStore(ctx_.db).titlesBackFor(row.value(QStringLiteral("id")).toLongLong());
    if (!titles.isEmpty()) {
        ctx_.dialogs.message(msg::kReservedTitlesIn.arg(titles.join(QStringLiteral("; "))));
    }

    const QString category = row.value(QStringLiteral("kat")).toString();
    if (!category.isEmpty()) {
        if (const auto kat =
                ctx_.db.selectFirst(QStringLiteral("Select * from olvkat where katnev=:k;"),
                                    {{QStringLiteral("k"), category}})) {
            reader_.feeText = nonNegative(*kat, QStringLiteral("tagdij"));
            reader_.loanLimitText = nonNegative(*kat, QStringLiteral("kolcsdok"));
        }
    }
    reader_.announceShown();
}

} // namespace kodrix::circulation
