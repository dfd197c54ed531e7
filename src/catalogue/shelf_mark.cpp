/*
 * Finds the Cutter author mark for a heading, or for the title when the heading is empty: it turns
 * the text into a key with the abc letter codes and takes the cutter row with the greatest kod2
 * below that key.
 */
#include "shelf_mark.h"

namespace kodrix {

std::optional<QString> cutterMark(db::Database &db, const QString &heading, const QString &title,
                                  db::ShelfMarkVariant variant) {
    QHash<QChar, QString> codes;
    // Rows with an empty letter or code are skipped, only the first character of betu is used, and
    // a later row for the same character replaces an earlier one.
    for (const db::Row &r : db.select(QStringLiteral("select * from abc;")))
        if (!r.text(QStringLiteral("betu")).isEmpty() && !r.text(QStringLiteral("kod")).isEmpty())
            codes.insert(r.text(QStringLiteral("betu")).at(0), r.text(QStringLiteral("kod")));
    const QString key =
        db::shelfMarkKey(db::shelfMarkText(heading.isEmpty() ? title : heading, variant), codes);
    // The last row, in kod2 order, whose kod2 is below the key.
    const auto row = db.selectFirst(
        QStringLiteral("select first 1 kod from cutter where kod2 < :key order by kod2 desc;"),
        {{QStringLiteral("key"), key}});
    if (!row) return std::nullopt;
    return row->text(QStringLiteral("kod"));
}

} // namespace kodrix
