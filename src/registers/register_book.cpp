/*
 * Keeps one register table's listed rows, the current row and a new-row flag, and turns the form's
 * typed text back into typed values when a row is stored. list fills the rows for a date range and
 * makes the first one current. append adds a row and turns new-row mode on. edit writes text into
 * the current row, and saveCurrent checks the date and the integer columns before storing it.
 */
#include "register_book.h"

#include "dates.h"
#include "dialogs.h"
#include "registers_messages.h"

namespace kodrix {

namespace register_period {

QStringList monthNames() {
    return {QStringLiteral("Január"),  QStringLiteral("Február"),   QStringLiteral("Március"),
            QStringLiteral("Április"), QStringLiteral("Május"),     QStringLiteral("Június"),
            QStringLiteral("Július"),  QStringLiteral("Augusztus"), QStringLiteral("Szeptember"),
            QStringLiteral("Október"), QStringLiteral("November"),  QStringLiteral("December")};
}

// For 2023 this gives 2023.09.01 to 2024.08.31.
StatsPeriod schoolYear(int year) {
    return {QDate(year, 9, 1), QDate(year + 1, 8, 31)};
}

// Choices 0-11 are months, and choices from 12 on index extra, so with {WholeYear, SchoolYear}
// choice 13 gives the school year. Choice 12, a negative choice or one past the end of extra all
// give the calendar year.
StatsPeriod chosen(int year, int choice, const QList<Extra> &extra) {
    if (choice >= 0 && choice < 12) return StatsPeriod::month(year, choice + 1);
    const int e = choice - 12;
    if (e >= 0 && e < extra.size() && extra.at(e) == Extra::SchoolYear) return schoolYear(year);
    return StatsPeriod::year(year);
}

} // namespace register_period

RegisterBook::RegisterBook(db::Database &db, const QString &table,
                           const QList<db::ListColumn> &columns)
    : db_(db), table_(table), rows_(db, table, columns, QString()) {}

void RegisterBook::list(const StatsPeriod &period, const QString &where, db::Params params) {
    params.insert(QStringLiteral("first"), period.first);
    params.insert(QStringLiteral("last"), period.last);
    QString sql =
        QStringLiteral("select * from %1 where datum between :first and :last").arg(table_);
    // The extra condition is bracketed, so an "or" inside it, as in the organiser search, cannot
    // widen the date range.
    if (!where.isEmpty()) sql += QStringLiteral(" and (") + where + QLatin1Char(')');
    sql += QStringLiteral(" order by datum, id");
    rows_.setSelect(sql, params);
    rows_.load();
    open_ = true;
    newRow_ = false;
    // Each listing leaves new-row mode and makes the first row current, or none when the period
    // has no rows.
    current_ = rows_.rowCount() > 0 ? 0 : -1;
}

void RegisterBook::choose(int row) {
    current_ = row >= 0 && row < rows_.rowCount() ? row : -1;
}

QVariantMap RegisterBook::currentTexts() const {
    QVariantMap out;
    if (current_ < 0 || current_ >= rows_.rowCount()) return out;
    for (const db::ListColumn &c : rows_.columns()) {
        const QVariant v = rows_.value(current_, c.name);
        out.insert(c.name,
                   v.typeId() == QMetaType::QDate ? db::dateText(v.toDate()) : v.toString());
    }
    // The key column is added even when it is not among the listed columns.
    out.insert(rows_.keyColumn(), rows_.value(current_, rows_.keyColumn()).toString());
    return out;
}

void RegisterBook::edit(const QString &column, const QString &text) {
    if (!hasCurrent()) return;
    const QVariant old = rows_.value(current_, column);
    const QString shown =
        old.typeId() == QMetaType::QDate ? db::dateText(old.toDate()) : old.toString();
    // Text equal to what the form already shows is dropped, so echoing a shown date back does not
    // replace a QDate with its text.
    if (shown == text) return;
    rows_.setValue(current_, column, text);
}

int RegisterBook::append(const QVariantMap &values) {
    // Appending before any listing starts from an empty row set.
    if (!open_) {
        rows_.clear();
        open_ = true;
    }
    const int row = rows_.append();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        rows_.setValue(row, it.key(), it.value());
    current_ = row;
    newRow_ = true;
    return row;
}

bool RegisterBook::saveCurrent(Dialogs &dialogs) {
    if (!hasCurrent()) return false;
    const QVariant date = rows_.value(current_, QStringLiteral("datum"));
    // A date typed into the form arrives as text. It is parsed and written back as a QDate, and it
    // stays converted even if a number check below then refuses the row.
    if (date.typeId() != QMetaType::QDate) {
        const QDate d = db::parseDateText(date.toString().trimmed());
        if (!d.isValid()) {
            dialogs.error(msg::kRegisterBadDate);
            return false;
        }
        rows_.setValue(current_, QStringLiteral("datum"), d);
    }
    for (const db::ListColumn &c : rows_.columns()) {
        if (c.kind != db::ListColumn::Kind::Integer) continue;
        const QString text = rows_.value(current_, c.name).toString().trimmed();
        // A blank number is accepted; only non-blank text that is not an integer is refused.
        if (text.isEmpty()) continue;
        bool ok = false;
        text.toInt(&ok);
        if (!ok) {
            dialogs.error(msg::kRegisterBadNumber.arg(c.caption, text));
            return false;
        }
    }
    rows_.saveRow(current_, true);
    newRow_ = false;
    return true;
}

void RegisterBook::removeCurrent() {
    if (!hasCurrent()) return;
    rows_.removeRow(current_);
    // After the last row is removed, the one before it becomes current; an emptied book gives -1.
    if (current_ >= rows_.rowCount()) current_ = rows_.rowCount() - 1;
    newRow_ = false;
}

} // namespace kodrix
