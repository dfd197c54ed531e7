#include "reservation_model.h"

#include "dates.h"

namespace kodrix::circulation {

namespace {

const QStringList kCaptions = {"Név", "Szerző", "Cím", "Dok. típus", "Kötet", "Dátum", "Vissza"};
const QStringList kColumns = {"nev", "szerzo", "cim", "doktipus", "kotet", "datum", "vissza"};

QString cellOf(const db::Row &row, int column) {
    const QVariant v = row.value(kColumns.at(column));
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().isValid() ? db::dateText(v.toDate()) : QString();
    return v.toString().trimmed();
}

} // namespace

ReservationModel::ReservationModel(const db::Rows &rows, QObject *parent)
    : TextGridModel(
          kCaptions, [&rows] { return int(rows.size()); },
          [&rows](int row, int column) { return cellOf(rows[size_t(row)], column); }, parent) {}

} // namespace kodrix::circulation
