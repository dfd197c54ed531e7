/*
 * Builds the column set of the reservation grid. Each column reads one named field of a db::Row,
 * passes it through db::dateText and trims it, and carries a fixed caption and width; the last
 * column, vissza, gets width 0.
 */
#include "reservation_model.h"

#include "value_text.h"

namespace kodrix::circulation {

namespace {

ReservationModel::Column shown(const char *caption, const char *column, int width) {
    return {QString::fromUtf8(caption),
            [name = QString::fromLatin1(column)](const db::Row &row) {
                return db::dateText(row.value(name)).trimmed();
            },
            {},
            width};
}

} // namespace

std::vector<ReservationModel::Column> reservationColumns() {
    return {shown("Név", "nev", 200),    shown("Szerző", "szerzo", 220),
            shown("Cím", "cim", 360),    shown("Dok. típus", "doktipus", 90),
            shown("Kötet", "kotet", 90), shown("Dátum", "datum", 90),
            shown("Vissza", "vissza", 0)};
}

} // namespace kodrix::circulation
