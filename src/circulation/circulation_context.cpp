#include "circulation_context.h"

#include "dates.h"

namespace kodrix::circulation {

QString CirculationContext::todayText() const {
    return db::dateText(today);
}

void CirculationContext::readSettings() {
    libraryName.clear();
    lateFeeUnit = 0;
    if (const auto row =
            db.selectFirst(QStringLiteral("select kvtnev, kesdij from konyvtar where id=1"))) {
        libraryName = row->text(QStringLiteral("kvtnev")).left(90);
        lateFeeUnit = row->toDouble(QStringLiteral("kesdij"));
    }
}

} // namespace kodrix::circulation
