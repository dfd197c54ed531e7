#pragma once

#include "database.h"

#include <QDate>
#include <QString>

namespace kodrix {
class Dialogs;
}

namespace kodrix::circulation {

// What every page of the circulation window shares, fixed when the window opens: today's date
// (every command of the window uses it until the window closes), the librarian whose name goes
// into the rows, and the values of the settings row the pages need.
struct CirculationContext {
    db::Database &db;
    Dialogs &dialogs;
    QDate today;
    QString librarian;
    QString workDir;        // where save dialogs start
    QString libraryName;    // kvtnev of the settings row, empty when not set
    double lateFeeUnit = 0; // kesdij of the settings row, 0 when empty

    QString todayText() const;
    // Reads the library name and the late-fee unit from the settings row.
    void readSettings();
};

} // namespace kodrix::circulation
