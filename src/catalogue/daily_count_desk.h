#pragma once

#include "database.h"
#include "dates.h"

#include <QStringList>
#include <vector>

namespace kodrix {

class Dialogs;
struct Session;

// The daily count of the statistics page: how many records the librarian logged in catalogued
// on each day of a chosen month.
class DailyCountDesk {
public:
    struct Row {
        QString day;   // "01" … "31", or "Össz"
        QString count; // the records of the day, or the month's total
    };

    DailyCountDesk(db::Database &db, const db::Clock &clock, Dialogs &dialogs,
                   const Session &session);

    static const QStringList &monthNames();

    void typeYear(const QString &text);
    // 0 for no month, else 1 to 12.
    void chooseMonth(int month);
    void list();

    QString year() const { return year_; }
    int month() const { return month_; }
    const std::vector<Row> &rows() const { return rows_; }

private:
    db::Database &db_;
    Dialogs &dialogs_;
    const Session &session_;
    QString year_;
    int month_ = 0;
    std::vector<Row> rows_;
};

} // namespace kodrix
