#pragma once

#include "database.h"

#include <QDate>
#include <QString>

namespace kodrix {
class Dialogs;
}

namespace kodrix::periodicals {

// The periodical the record page shows; every other page works on it. Id 0: none.
struct ShownPeriodical {
    qint64 id = 0;
    QString title;      // fc
    QString registerNo; // nyilvkod and nyilvszam
};

// What every page of the periodicals window shares: the database, the dialogs, today (fixed
// when the window opens), the librarian who stamps the rows, the library's currency and
// where save dialogs start, and the periodical shown.
struct PeriodicalsContext {
    db::Database &db;
    Dialogs &dialogs;
    QDate today;
    QString librarian;
    QString currency;
    QString workDir;
    ShownPeriodical shown;
};

} // namespace kodrix::periodicals
