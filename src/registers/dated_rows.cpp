/*
 * Stores one row of a register grid after its datum cell, when it holds text, has been turned into
 * a date value or null. A row that is neither new nor changed counts as saved without touching the
 * database. A datum already held as a non-text value is stored as it is.
 */
#include "dated_rows.h"

#include "dates.h"
#include "dialogs.h"
#include "expenses_messages.h"
#include "list_editor.h"

namespace kodrix {

bool saveDatedRow(db::ListEditor &list, int row, Dialogs &dialogs) {
    if (row < 0 || row >= list.rowCount()) return false;
    if (!list.isNew(row) && !list.isDirty(row)) return true;
    const QVariant date = list.value(row, QStringLiteral("datum"));
    if (date.typeId() == QMetaType::QString) {
        const QString typed = date.toString().trimmed();
        if (typed.isEmpty()) {
            list.setValue(row, QStringLiteral("datum"), QVariant());
        } else {
            const QDate parsed = db::parseDateText(typed);
            if (!parsed.isValid()) {
                dialogs.error(msg::kDateCellNeedsDate.arg(typed));
                return false;
            }
            list.setValue(row, QStringLiteral("datum"), parsed);
        }
    }
    list.saveRow(row, true);
    return true;
}

} // namespace kodrix
