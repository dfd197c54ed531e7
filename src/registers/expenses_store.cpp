/*
 * Holds the kiadas table for the expenses register. A list editor over its 16 columns is what the
 * grid edits, and the store reloads it either for one year or from a year on. It also reads the
 * sequence numbers of a year straight from the database.
 */
#include "expenses_store.h"

#include <QDate>

namespace kodrix {

namespace {

using Kind = db::ListColumn::Kind;

// Column order fixes the grid's column order: datum, sorszam, szallito, szlaszam, then the amounts
// and gynyt.
QList<db::ListColumn> expenseColumns() {
    return {{QStringLiteral("datum"), QStringLiteral("Dátum"), Kind::Text, 10},
            {QStringLiteral("sorszam"), QStringLiteral("Sorszám"), Kind::Integer},
            {QStringLiteral("szallito"), QStringLiteral("Szállító")},
            {QStringLiteral("szlaszam"), QStringLiteral("Számlaszám")},
            {QStringLiteral("konyv"), QStringLiteral("Könyv"), Kind::Integer},
            {QStringLiteral("av"), QStringLiteral("AV"), Kind::Integer},
            {QStringLiteral("mmedia"), QStringLiteral("Mmédia"), Kind::Integer},
            {QStringLiteral("hangzo"), QStringLiteral("Hangzó"), Kind::Integer},
            {QStringLiteral("ekonyv"), QStringLiteral("E-könyv"), Kind::Integer},
            {QStringLiteral("ossz"), QStringLiteral("Szla össz"), Kind::Integer},
            {QStringLiteral("akonyv"), QStringLiteral("Aj. könyv"), Kind::Integer},
            {QStringLiteral("aav"), QStringLiteral("Aj. AV"), Kind::Integer},
            {QStringLiteral("ammedia"), QStringLiteral("Aj. mmédia"), Kind::Integer},
            {QStringLiteral("ahangzo"), QStringLiteral("Aj. Hg"), Kind::Integer},
            {QStringLiteral("aekonyv"), QStringLiteral("Aj.ekönyv"), Kind::Integer},
            {QStringLiteral("gynyt"), QStringLiteral("Gynyt")}};
}

// For year Y this gives first = 1 January Y and next = 1 January Y+1, so "datum>=:first and
// datum<:next" takes in 31 December of Y but nothing of Y+1.
db::Params yearRange(int year) {
    return {{QStringLiteral("first"), QDate(year, 1, 1)},
            {QStringLiteral("next"), QDate(year + 1, 1, 1)}};
}

} // namespace

// The list editor is bound to the table kiadas with the columns above.
ExpenseStore::ExpenseStore(db::Database &db)
    : db_(db), list_(db, QStringLiteral("kiadas"), expenseColumns(), QString()) {}

// 11 names: the five amounts, the invoice total and the five gift columns, in the order the
// printout uses for its columns 3 to 13.
const QStringList &ExpenseStore::amountColumns() {
    static const QStringList names = {
        QStringLiteral("konyv"),   QStringLiteral("av"),     QStringLiteral("mmedia"),
        QStringLiteral("hangzo"),  QStringLiteral("ekonyv"), QStringLiteral("ossz"),
        QStringLiteral("akonyv"),  QStringLiteral("aav"),    QStringLiteral("ammedia"),
        QStringLiteral("ahangzo"), QStringLiteral("aekonyv")};
    return names;
}

void ExpenseStore::loadYear(int year) {
    list_.setSelect(QStringLiteral("Select * from kiadas where datum>=:first and datum<:next "
                                   "order by id"),
                    yearRange(year));
    // load refills the editor, so rows not yet stored are dropped.
    list_.load();
}

void ExpenseStore::loadFrom(int year) {
    // With no upper bound, every later year's invoices are listed as well.
    list_.setSelect(QStringLiteral("select * from kiadas where datum>=:first order by id"),
                    {{QStringLiteral("first"), QDate(year, 1, 1)}});
    list_.load();
}

QList<qint64> ExpenseStore::numbersOfYear(int year) {
    // The number is stored as text: the greatest is found here, not by the text order.
    QList<qint64> numbers;
    for (const db::Row &r :
         db_.select(QStringLiteral("Select sorszam from kiadas where datum>=:first and "
                                   "datum<:next"),
                    yearRange(year)))
        numbers.append(r.text(QStringLiteral("sorszam")).trimmed().toLongLong());
    return numbers;
}

qint64 ExpenseStore::nextId() {
    // New keys come from the list editor itself.
    return list_.proposeKey();
}

} // namespace kodrix
