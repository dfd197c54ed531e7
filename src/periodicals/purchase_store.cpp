/*
 * Reads periodical purchases by year for the purchase desk. loadYear points the list editor at one
 * year's rows and loads them. nextNumber finds the year's next running number from the stored
 * rows, and nextId picks the key for a new row.
 */
#include "purchase_store.h"

#include <QDate>

namespace kodrix::periodicals {

namespace {

db::Params yearParams(int year) {
    // A half-open range: year Y runs from 1 January Y up to, but not including, 1 January Y+1.
    return {{QStringLiteral("from"), QDate(year, 1, 1)},
            {QStringLiteral("to"), QDate(year + 1, 1, 1)}};
}

} // namespace

PurchaseStore::PurchaseStore(db::Database &db)
    : db_(db), list_(db, QStringLiteral("perkiadas"),
                     {{QStringLiteral("datum"), QStringLiteral("Dátum")},
                      {QStringLiteral("sorszam"), QStringLiteral("Sorszám")},
                      {QStringLiteral("szallito"), QStringLiteral("Szállító")},
                      {QStringLiteral("szlaszam"), QStringLiteral("Számlaszám")},
                      {QStringLiteral("ar"), QStringLiteral("Ár")}},
                     QString()) {}

void PurchaseStore::loadYear(int year) {
    // Running numbers are texts: shorter ones first keeps 9 before 10.
    list_.setSelect(QStringLiteral("select * from perkiadas where datum>=:from and datum<:to "
                                   "order by char_length(trim(sorszam)), sorszam, id"),
                    yearParams(year));
    list_.load();
}

qint64 PurchaseStore::nextNumber(int year) {
    qint64 highest = 0;
    for (const db::Row &r : db_.select(QStringLiteral("select sorszam from perkiadas where "
                                                      "datum>=:from and datum<:to"),
                                       yearParams(year)))
        highest = std::max(highest, r.text(QStringLiteral("sorszam")).trimmed().toLongLong());
    return highest + 1;
}

qint64 PurchaseStore::nextId() {
    // Takes the larger of the two keys: a database key of 40 and a list key of 42 give 42.
    return std::max(db_.nextId(QStringLiteral("perkiadas")), list_.proposeKey());
}

} // namespace kodrix::periodicals
