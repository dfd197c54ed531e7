#pragma once

#include "list_editor.h"

namespace kodrix {

// The invoices of the expenses register (table `kiadas`): the rows a grid edits and the
// numbers given within a year. A year runs from 1 January to 31 December, both included.
class ExpenseStore {
public:
    explicit ExpenseStore(db::Database &db);

    db::ListEditor &list() { return list_; }
    static const QStringList &amountColumns(); // konyv … ekonyv, ossz, akonyv … aekonyv

    // The invoices of a year, in the order they were entered.
    void loadYear(int year);
    // Every invoice from 1 January of a year on, later years included.
    void loadFrom(int year);
    // The numbers the invoices of a year carry (as stored: a number that is no whole number
    // counts as 0).
    QList<qint64> numbersOfYear(int year);
    qint64 nextId();

private:
    db::Database &db_;
    db::ListEditor list_;
};

} // namespace kodrix
