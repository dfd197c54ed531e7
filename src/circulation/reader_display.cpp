#include "reader_display.h"

#include "dates.h"
#include "dialogs.h"
#include "reader_dates.h"

namespace kodrix::circulation {

namespace {

QString nonNegative(const db::Row &row, const QString &column) {
    if (row.isNull(column) || row.toInt(column) < 0) return QString();
    return QString::number(row.toInt(column));
}

} // namespace

void ReaderDisplay::show(const Record &loaded) {
    Record row = loaded;
    reader_.load(row);
    const QString yearAgo = oneYearAgo(ctx_.today);

    if (reader_.barcode().isEmpty())
        ctx_.dialogs.message(
            QStringLiteral("Az olvasónak nincs vonalkódja!\nÍgy nem kölcsönözhet!"));

    if (db::dateText(row.value(QStringLiteral("beirdatum"))).trimmed() < yearAgo)
        ctx_.dialogs.message(QStringLiteral("Az olvasónak lejárt a beiratkozási ideje"));

    const auto age = ageByYear(row.value(QStringLiteral("szulido")).toDate(), ctx_.today);
    if (row.value(QStringLiteral("av")).toBool() &&
        db::dateText(row.value(QStringLiteral("avbeir"))).trimmed() < yearAgo && age && *age > 14) {
        ctx_.dialogs.message(QStringLiteral("Az olvasónak lejárt az AV beiratkozási ideje"));
        ctx_.db.exec(QStringLiteral("update olvaso set av=false where id=:id"),
                     {{QStringLiteral("id"), row.value(QStringLiteral("id"))}});
        row.insert(QStringLiteral("av"), false);
        reader_.update(row);
    }

    // Titles he reserved that are in the library: the librarian can hand them over now. The
    // reservations stay; lending the title takes them off the list.
    const db::Rows reserved = ctx_.db.select(
        QStringLiteral(
            "Select cim from elojegyz where olvid=:id and vissza='1' order by datum, id;"),
        {{QStringLiteral("id"), row.value(QStringLiteral("id"))}});
    if (!reserved.empty()) {
        QStringList titles;
        for (const db::Row &r : reserved)
            titles << r.text(QStringLiteral("cim")).trimmed();
        ctx_.dialogs.message(QStringLiteral("Az olvasó előjegyezte a(z) ") +
                             titles.join(QStringLiteral("; ")) +
                             QStringLiteral(" című könyve(ke)t!"));
    }

    const QString category = row.value(QStringLiteral("kat")).toString();
    if (!category.isEmpty()) {
        if (const auto kat =
                ctx_.db.selectFirst(QStringLiteral("Select * from olvkat where katnev=:k;"),
                                    {{QStringLiteral("k"), category}})) {
            reader_.feeText = nonNegative(*kat, QStringLiteral("tagdij"));
            reader_.loanLimitText = nonNegative(*kat, QStringLiteral("kolcsdok"));
        }
    }
    reader_.announceShown();
}

} // namespace kodrix::circulation
