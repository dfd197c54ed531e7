#pragma once

#include "loan_record.h"

#include <vector>

namespace kodrix::circulation {

// The current loans (kolcson) and the loan history (kolcsdok).
class LoanStore {
public:
    explicit LoanStore(db::Database &db) : db_(db) {}

    enum class Order { ByLoanDate, ByDueDate };
    std::vector<Loan> loansOf(qint64 reader, Order order);
    // The loan of a copy or an issue by its barcode or inventory number.
    std::optional<Loan> find(DocumentBy by, const QString &text);

    // Stores a new loan under the next key, which it is given.
    void insert(Loan &loan);
    // The loan's renewal count and due date as the loan holds them.
    void storeRenewal(const Loan &loan);
    void setAside(qint64 loan);
    // Set aside no more: running again to the given due date.
    void backToRunning(qint64 loan, const QDate &due);
    void remove(qint64 loan);

    // One row of the history: a lending ("k") or a renewal ("h").
    struct HistoryRow {
        QDate day;
        bool child = false; // the reader counts among the children
        QString author;
        QString category; // the literature category code of an issue
        bool renewal = false;
    };
    // Writes the history row of the loan, unless its reader has one of this barcode that day.
    void addHistory(const Loan &loan, const HistoryRow &row);
    // The reader has borrowed the barcode before.
    bool lentBefore(qint64 reader, const QString &barcode);

private:
    db::Database &db_;
};

} // namespace kodrix::circulation
