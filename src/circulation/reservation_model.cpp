#include "reservation_model.h"

#include "dates.h"

namespace kodrix::circulation {

namespace {

const struct {
    const char *caption;
    const char *column;
} kColumns[] = {
    {"Név", "nev"},     {"Szerző", "szerzo"}, {"Cím", "cim"},      {"Dok. típus", "doktipus"},
    {"Kötet", "kotet"}, {"Dátum", "datum"},   {"Vissza", "vissza"}};
constexpr int kColumnCount = int(std::size(kColumns));

} // namespace

ReservationModel::ReservationModel(const db::Rows &rows, QObject *parent)
    : QAbstractTableModel(parent), rows_(rows) {}

int ReservationModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int ReservationModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ReservationModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size()) || index.column() >= kColumnCount)
        return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    const db::Row &row = rows_[size_t(index.row())];
    const QString column = QString::fromLatin1(kColumns[index.column()].column);
    const QVariant v = row.value(column);
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().isValid() ? db::dateText(v.toDate()) : QString();
    return v.toString().trimmed();
}

QVariant ReservationModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || section >= kColumnCount) return {};
    return QString::fromUtf8(kColumns[section].caption);
}

void ReservationModel::reload() {
    beginResetModel();
    endResetModel();
}

} // namespace kodrix::circulation
