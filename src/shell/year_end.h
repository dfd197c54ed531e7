#pragma once

#include "database.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kodrix {

class Dialogs;

// The yearly work on the reader file at the start of a school year: raising the class of the
// pupils, and the new year's renumbering of the registrations with the deletion of the readers
// whose last registration lies five years back.
//
// Registration numbers (`nyilvszam`): positive for this year's registrations, 0 for last
// year's, -1 to -4 for two to five years ago.
class YearEnd {
public:
    YearEnd(db::Database &db, Dialogs &dialogs, QDate today)
        : db_(db), dialogs_(dialogs), today_(today) {}

    // "Osztályok növelése", after the question naming how many pupils it raises (and, in the
    // year the classes were raised already, when that was): every pupil (class number above 0)
    // one class higher, all together or none, the day kept; then "Kész". Gives the number of
    // pupils raised; nothing when the librarian answers "Nem".
    std::optional<int> raiseClasses();

    struct NewYear {
        int deleted = 0;
        int keptWithLoans = 0;     // five years lapsed, still holding a loan
        int keptWithReminders = 0; // five years lapsed, with an unsettled overdue notice
    };
    // "Az 5 évnél régebbi olvasók törlése", after the warning naming how many readers go (and,
    // in the year a new year was started already, the question naming when): in one
    // transaction the readers
    // five years lapsed (-4) without a loan and without an overdue level are deleted with their
    // reservations (loan history and visits stay), this year's registrations become 0 and every
    // number at or below 0 one lower; the readers kept stay at -4. Nothing when the librarian
    // does not answer "OK". The day is kept.
    std::optional<NewYear> startNewYear();

private:
    db::Database &db_;
    Dialogs &dialogs_;
    QDate today_;
};

} // namespace kodrix
