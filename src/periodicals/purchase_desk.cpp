/*
 * Works on one year of purchases for the purchase page. Listing a year loads it through
 * PurchaseStore and recomputes the total. Saving checks the price of each new or changed row
 * before storing it. Adding first stores what was typed, then reloads today's year and appends a
 * numbered row. The total is a cached sum: typing does not change it, but listing, saving,
 * removing and writing the text list recompute it.
 */
#include "purchase_desk.h"

#include "dated_rows.h"
#include "dialogs.h"
#include "money.h"
#include "periodicals_messages.h"
#include "text_file.h"
#include "value_text.h"

#include <QDir>

namespace kodrix::periodicals {

namespace {

const QString kPrice = QStringLiteral("ar");

// An amount as read, or as typed (nothing for an empty or unreadable one).
std::optional<double> amountOf(const db::ListEditor &list, int row) {
    const QVariant v = list.value(row, kPrice);
    if (v.isNull() || v.toString().trimmed().isEmpty()) return std::nullopt;
    // A cell just typed is still a string and goes through parseAmount, which gives nothing for
    // unreadable text; a stored value is read as a number.
    if (v.typeId() == QMetaType::QString) return db::parseAmount(v.toString().trimmed());
    return v.toDouble();
}

} // namespace

PurchaseDesk::PurchaseDesk(PeriodicalsContext &ctx)
    : ctx_(ctx), store_(ctx.db), year_(ctx.today.year()) {}

void PurchaseDesk::list(int year) {
    year_ = year;
    store_.loadYear(year);
    computeTotal();
}

void PurchaseDesk::computeTotal() {
    const db::ListEditor &rows = store_.list();
    double total = 0;
    for (int r = 0; r < rows.rowCount(); ++r)
        if (const auto amount = amountOf(rows, r); amount && *amount > 0) total += *amount;
    total_ = total;
}

QString PurchaseDesk::totalText() const {
    return db::amountText(total_);
}

bool PurchaseDesk::saveRow(int row) {
    db::ListEditor &rows = store_.list();
    // Rows that are neither new nor changed are skipped, so only typed rows are stored.
    if (!rows.isNew(row) && !rows.isDirty(row)) return true;
    const QVariant price = rows.value(row, kPrice);
    if (price.typeId() == QMetaType::QString) {
        const QString typed = price.toString().trimmed();
        const auto amount = db::parseAmount(typed);
        if (!typed.isEmpty() && !amount) {
            ctx_.dialogs.message(msg::kBadIssuePrice);
            return false;
        }
        // The typed text is replaced by its number, or by null when it is empty, before the row is
        // stored.
        rows.setValue(row, kPrice, amount ? QVariant(*amount) : QVariant());
    }
    return saveDatedRow(rows, row, ctx_.dialogs);
}

bool PurchaseDesk::save(int *badRow) {
    // Stops at the first refused row: rows before it are already saved, and the total is not
    // recomputed.
    for (int r = 0; r < store_.list().rowCount(); ++r) {
        if (!saveRow(r)) {
            if (badRow) *badRow = r;
            return false;
        }
    }
    computeTotal();
    return true;
}

int PurchaseDesk::add() {
    // The list is read anew: what was typed into it is stored first.
    if (!save()) return -1;
    const int year = ctx_.today.year();
    // The number comes from the stored rows of today's year, whatever year was listed; the list
    // then switches to that year.
    const qint64 number = store_.nextNumber(year);
    list(year);
    db::ListEditor &rows = store_.list();
    const int row = rows.append(store_.nextId());
    rows.setValue(row, QStringLiteral("datum"), ctx_.today);
    rows.setValue(row, QStringLiteral("sorszam"), QString::number(number));
    return row;
}

void PurchaseDesk::remove(int row) {
    db::ListEditor &rows = store_.list();
    // An out-of-range row, such as -1, is ignored.
    if (row < 0 || row >= rows.rowCount()) return;
    rows.removeRow(row);
    computeTotal();
}

QStringList PurchaseDesk::textLines() const {
    const db::ListEditor &rows = store_.list();
    QStringList lines = {QString(), QString(), QStringLiteral("          Megrendelés lista")};
    for (int r = 0; r < rows.rowCount(); ++r) {
        // Each line holds the date and the number with a period, then the supplier, the invoice
        // number and a positive price, each only when present.
        QString line = db::dateText(rows.value(r, QStringLiteral("datum"))) + QLatin1Char(' ') +
                       rows.value(r, QStringLiteral("sorszam")).toString().trimmed() +
                       QStringLiteral(". ");
        if (const QString s = rows.value(r, QStringLiteral("szallito")).toString(); !s.isEmpty())
            line += QLatin1Char(' ') + s;
        if (const QString s = rows.value(r, QStringLiteral("szlaszam")).toString(); !s.isEmpty())
            line += QStringLiteral("  Számlaszám: ") + s;
        if (const auto amount = amountOf(rows, r); amount && *amount > 0)
            line += QStringLiteral("  Ár1: ") + db::amountText(*amount);
        lines.append(line);
    }
    lines.append(QStringLiteral("Összesen: ") + totalText());
    return lines;
}

void PurchaseDesk::saveText() {
    // Recomputed first, so that the closing total line matches the rows written.
    computeTotal();
    const QString path = QDir(ctx_.workDir).filePath(QStringLiteral("kiadasok.txt"));
    QString error;
    if (!writeWin1250File(path, textLines(), LineEnd::CrLf, &error)) {
        ctx_.dialogs.error(msg::kPurchaseFileFailed.arg(path, error));
        return;
    }
    ctx_.dialogs.message(msg::kPurchasesWritten.arg(QDir::toNativeSeparators(path)));
}

} // namespace kodrix::periodicals
