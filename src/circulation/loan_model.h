#pragma once

#include "loan_record.h"

#include <QAbstractTableModel>
#include <vector>

namespace kodrix::circulation {

// The loans of the shown reader for the grid of the lending page; overdue loans in red.
class LoanModel : public QAbstractTableModel {
    Q_OBJECT
public:
    LoanModel(const std::vector<Loan> &loans, const QDate &today, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The loans changed as a whole.
    void reload();

private:
    const std::vector<Loan> &loans_;
    QDate today_;
};

} // namespace kodrix::circulation
