/*
 * Maps the inter-library register onto the kvkozi table. A ListEditor over the table's columns
 * feeds the grid, and loadYear points it at one year's rows. counts reads the seven count columns
 * of a date range straight from the database and turns their text into numbers for the summary.
 */
#include "interlibrary_store.h"

namespace kodrix {

namespace {

using Kind = db::ListColumn::Kind;

// The grid's columns in display order: datum and odr are Text, and the seven counts between them
// are Integer.
QList<db::ListColumn> interlibraryColumns() {
    return {{QStringLiteral("datum"), QStringLiteral("Dátum"), Kind::Text, 10},
            {QStringLiteral("beerk"), QStringLiteral("Kérés be"), Kind::Integer},
            {QStringLiteral("kulder"), QStringLiteral("Küld-er"), Kind::Integer},
            {QStringLiteral("kuldnyomt"), QStringLiteral("Küld-nyomt"), Kind::Integer},
            {QStringLiteral("kuldeforma"), QStringLiteral("Küld-el"), Kind::Integer},
            {QStringLiteral("kaper"), QStringLiteral("Kap-er"), Kind::Integer},
            {QStringLiteral("kapnyomt"), QStringLiteral("Kap nyomt"), Kind::Integer},
            {QStringLiteral("kapeforma"), QStringLiteral("Kap el."), Kind::Integer},
            {QStringLiteral("odr"), QStringLiteral("ODR"), Kind::Text, 1}};
}

} // namespace

InterlibraryStore::InterlibraryStore(db::Database &db)
    : db_(db), list_(db, QStringLiteral("kvkozi"), interlibraryColumns(), QString()) {}

const QStringList &InterlibraryStore::countColumns() {
    // This order matches InterlibraryCounts::counts and the sums indices in
    // InterlibraryDesk::summary. Reordering it would shift every summary column.
    static const QStringList names = {QStringLiteral("beerk"),     QStringLiteral("kulder"),
                                      QStringLiteral("kuldnyomt"), QStringLiteral("kuldeforma"),
                                      QStringLiteral("kaper"),     QStringLiteral("kapnyomt"),
                                      QStringLiteral("kapeforma")};
    return names;
}

void InterlibraryStore::loadYear(int year) {
    // Both 1 January and 31 December are included. Rows of the same day are ordered by id.
    list_.setSelect(QStringLiteral("select * from kvkozi where datum>=:first and datum<=:last "
                                   "order by datum, id"),
                    {{QStringLiteral("first"), QDate(year, 1, 1)},
                     {QStringLiteral("last"), QDate(year, 12, 31)}});
    list_.load();
}

std::vector<InterlibraryCounts> InterlibraryStore::counts(const QDate &first, const QDate &last) {
    std::vector<InterlibraryCounts> out;
    // The counts are stored as text: they are read as numbers here.
    for (const db::Row &r :
         db_.select(QStringLiteral("select * from kvkozi where datum>=:first and datum<=:last"),
                    {{QStringLiteral("first"), first}, {QStringLiteral("last"), last}})) {
        InterlibraryCounts c;
        c.datum = r.date(QStringLiteral("datum"));
        for (int i = 0; i < int(c.counts.size()); ++i)
            c.counts[size_t(i)] = r.text(countColumns().at(i)).trimmed().toLongLong();
        out.push_back(c);
    }
    return out;
}

} // namespace kodrix
