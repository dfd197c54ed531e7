/*
 * Builds the rows of the statistics page's daily count. The constructor starts on today's year and
 * month, and typeYear and chooseMonth only store the chosen values. list turns them into one row
 * per day from dailyCataloguing for the logged-in librarian, followed by a closing total row.
 * Nothing is read before list is called, so the rows stay as the last list left them.
 */
#include "daily_count_desk.h"

#include "analytic_store.h"
#include "catalogue_messages.h"
#include "dialogs.h"
#include "session.h"

namespace kodrix {

DailyCountDesk::DailyCountDesk(db::Database &db, const db::Clock &clock, Dialogs &dialogs,
                               const Session &session)
    : db_(db), dialogs_(dialogs), session_(session), year_(QString::number(clock.today().year())),
      month_(clock.today().month()) {}

const QStringList &DailyCountDesk::monthNames() {
    static const QStringList names = {
        QStringLiteral("Január"),  QStringLiteral("Február"),   QStringLiteral("Március"),
        QStringLiteral("Április"), QStringLiteral("Május"),     QStringLiteral("Június"),
        QStringLiteral("Július"),  QStringLiteral("Augusztus"), QStringLiteral("Szeptember"),
        QStringLiteral("Október"), QStringLiteral("November"),  QStringLiteral("December")};
    return names;
}

void DailyCountDesk::typeYear(const QString &text) {
    year_ = text;
}

void DailyCountDesk::chooseMonth(int month) {
    month_ = month;
}

void DailyCountDesk::list() {
    rows_.clear();
    // With no month chosen (0) the list holds only a zero total, and the year is not checked at
    // all.
    if (month_ < 1 || month_ > 12) {
        rows_.push_back({QStringLiteral("Össz"), QStringLiteral("0")});
        return;
    }
    bool ok = false;
    const int year = year_.trimmed().toInt(&ok);
    // A failed check leaves the rows empty, because they were cleared above.
    if (!ok || year < 1 || year > 9999) {
        dialogs_.message(msg::kBadCountYear);
        return;
    }
    // Element 0 of counts is day 1, and there is one row for each element the vector holds.
    const std::vector<int> counts = dailyCataloguing(db_, year, month_, session_.librarianName);
    int total = 0;
    for (int day = 1; day <= int(counts.size()); ++day) {
        // Days are padded to two digits, so day 7 becomes "07".
        rows_.push_back({QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')),
                         QString::number(counts.at(day - 1))});
        total += counts.at(day - 1);
    }
    rows_.push_back({QStringLiteral("Össz"), QString::number(total)});
}

} // namespace kodrix
