/*
 * Carries out the inter-library register's commands on InterlibraryStore: listing a year, adding a
 * row dated today, saving and removing grid rows, and building the summary. summary asks the store
 * for each month's entries and folds their seven counts into nine-column rows, then adds a row for
 * the year's total.
 */
#include "interlibrary_desk.h"

#include "dated_rows.h"
#include "dates.h"
#include "dialogs.h"
#include "expenses_messages.h"
#include "interlibrary_store.h"

namespace kodrix {

InterlibraryDesk::InterlibraryDesk(InterlibraryStore &store, Dialogs &dialogs,
                                   const db::Clock &clock)
    : store_(store), dialogs_(dialogs), clock_(clock) {}

const QStringList &InterlibraryDesk::summaryCaptions() {
    static const QStringList captions = {
        QStringLiteral("Kérés"),     QStringLiteral("Küld er"),   QStringLiteral("Küld ny"),
        QStringLiteral("Küld el"),   QStringLiteral("Küld össz"), QStringLiteral("Kap er"),
        QStringLiteral("Kap nyomt"), QStringLiteral("Kap el"),    QStringLiteral("Kap össz")};
    return captions;
}

void InterlibraryDesk::list(int year) {
    store_.loadYear(year);
}

int InterlibraryDesk::add() {
    db::ListEditor &list = store_.list();
    const int row = list.append();
    list.setValue(row, QStringLiteral("datum"), clock_.today());
    return row;
}

bool InterlibraryDesk::save(int row) {
    return saveDatedRow(store_.list(), row, dialogs_);
}

void InterlibraryDesk::remove(int row) {
    db::ListEditor &list = store_.list();
    // A row outside the list, such as -1 when the grid has no current row, is ignored.
    if (row < 0 || row >= list.rowCount()) return;
    list.removeRow(row);
}

std::vector<InterlibrarySummaryRow> InterlibraryDesk::summary(int year) {
    static const QStringList months = {
        QStringLiteral("Január"),  QStringLiteral("Február"),   QStringLiteral("Március"),
        QStringLiteral("Április"), QStringLiteral("Május"),     QStringLiteral("Június"),
        QStringLiteral("Július"),  QStringLiteral("Augusztus"), QStringLiteral("Szeptember"),
        QStringLiteral("Október"), QStringLiteral("November"),  QStringLiteral("December")};
    std::vector<InterlibrarySummaryRow> rows;
    InterlibrarySummaryRow total{QStringLiteral("Év össz"), {}};
    for (int m = 1; m <= 12; ++m) {
        // The month runs from its first day to first.addMonths(1).addDays(-1). For February 2024
        // that is 1 to 29 February, both ends included.
        const QDate first(year, m, 1);
        InterlibrarySummaryRow row{months.at(m - 1), {}};
        std::array<qint64, 7> sums{};
        for (const InterlibraryCounts &c : store_.counts(first, first.addMonths(1).addDays(-1)))
            for (size_t i = 0; i < sums.size(); ++i)
                if (c.counts[i] > 0) sums[i] += c.counts[i];
        // The nine values follow summaryCaptions: requests, the three kinds sent, their sum, the
        // three kinds received, their sum. For example, sent counts of 2, 1 and 4 put 7 in the
        // fifth column.
        row.values = {sums[0],
                      sums[1],
                      sums[2],
                      sums[3],
                      sums[1] + sums[2] + sums[3],
                      sums[4],
                      sums[5],
                      sums[6],
                      sums[4] + sums[5] + sums[6]};
        // The year total adds each monthly value column by column, the two sum columns included.
        for (size_t i = 0; i < row.values.size(); ++i)
            total.values[i] += row.values[i];
        rows.push_back(row);
    }
    // The year total comes after the twelve months, as the thirteenth and last row.
    rows.push_back(total);
    return rows;
}

} // namespace kodrix
