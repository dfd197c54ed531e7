#pragma once

#include "list_editor.h"
#include "traffic_statistics.h"

#include <QStringList>
#include <QVariantMap>

namespace kodrix {

class Dialogs;

// The periods of the registers' lists: a month, the school year (1 September to 31 August)
// and the whole calendar year, each with its first and last day.
namespace register_period {
// "Január" … "December".
QStringList monthNames();
StatsPeriod schoolYear(int year);
// A choice of a period list: months 0-11, then the entries after them in `extra`.
enum class Extra { WholeYear, SchoolYear };
StatsPeriod chosen(int year, int choice, const QList<Extra> &extra);
} // namespace register_period

// One register table as a page edits it: the rows listed, the current one, and the new-row
// mode (on after a row was appended until it is saved). A form shows the current row and
// hands each edit to it; the grid lists the rows.
class RegisterBook {
public:
    RegisterBook(db::Database &db, const QString &table, const QList<db::ListColumn> &columns);

    db::ListEditor &rows() { return rows_; }
    const db::ListEditor &rows() const { return rows_; }
    db::Database &db() { return db_; }
    const QString &table() const { return table_; }

    // Lists the rows whose `datum` lies in the period (both ends included) and that match
    // `where` (a condition on bound values, or empty), by date.
    void list(const StatsPeriod &period, const QString &where = {}, db::Params params = {});
    bool isOpen() const { return open_; }

    int current() const { return current_; }
    // The current row, shown in the form; -1 for none.
    void choose(int row);
    bool hasCurrent() const { return current_ >= 0 && current_ < rows_.rowCount(); }
    bool newRowMode() const { return newRow_; }
    // The current row's values as the form shows them (dates as yyyy.mm.dd).
    QVariantMap currentTexts() const;
    // A text typed into the form's field of `column`, into the current row.
    void edit(const QString &column, const QString &text);

    // Appends a row with these values and makes it the current one; new-row mode on.
    int append(const QVariantMap &values);
    // Stores the current row (a new one gets the next key); new-row mode off. A date or a
    // number that is not one is refused with a message through `dialogs` and nothing is stored.
    bool saveCurrent(Dialogs &dialogs);
    void removeCurrent();

private:
    db::Database &db_;
    QString table_;
    db::ListEditor rows_;
    bool open_ = false;
    int current_ = -1;
    bool newRow_ = false;
};

} // namespace kodrix
