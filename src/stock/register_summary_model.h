#pragma once

#include "group_registers.h"

#include <QAbstractTableModel>

namespace kodrix {

// A register summary as a read-only table: the type label, the counts, the value in general
// number format.
class RegisterSummaryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RegisterSummaryModel(QStringList captions, QObject *parent = nullptr);

    void setLines(Summary lines);
    const Summary &lines() const { return lines_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QStringList captions_;
    Summary lines_;
};

} // namespace kodrix
