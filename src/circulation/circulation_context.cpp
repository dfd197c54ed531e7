/*
 * Formats today's date and loads, from the settings row, the library name and late-fee unit.
 */
#include "circulation_context.h"

#include "dates.h"
#include "library_settings.h"

namespace kodrix::circulation {

QString CirculationContext::todayText() const {
    return db::dateText(today);
}

void CirculationContext::readSettings() {
    LibrarySettings settings(db);
    // The name is cut to 90 characters.
    libraryName = settings.address().kvtnev.left(90);
    lateFeeUnit = settings.loanTerms().kesdij;
}

} // namespace kodrix::circulation
