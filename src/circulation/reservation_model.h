#pragma once

#include "database.h"
#include "row_model.h"

namespace kodrix::circulation {

// The reservation list of the "&Előjegyzés" page: the rows the desk listed.
using ReservationModel = RowModel<db::Row>;
std::vector<ReservationModel::Column> reservationColumns();

} // namespace kodrix::circulation
