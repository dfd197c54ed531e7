#pragma once

#include "database.h"

#include <QAbstractTableModel>

namespace kodrix::circulation {

// The reservation list of the "&Előjegyzés" page over the rows the desk listed.
class ReservationModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ReservationModel(const db::Rows &rows, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The rows were listed again.
    void reload();

private:
    const db::Rows &rows_;
};

} // namespace kodrix::circulation
