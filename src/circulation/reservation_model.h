#pragma once

#include "database.h"
#include "text_grid_model.h"

namespace kodrix::circulation {

// The reservation list of the "&Előjegyzés" page over the rows the desk listed; reload() after
// the rows were listed again.
class ReservationModel : public TextGridModel {
public:
    explicit ReservationModel(const db::Rows &rows, QObject *parent = nullptr);
};

} // namespace kodrix::circulation
