/*
 * Read-only queries for the old-book lists, together with the layout of the printed inventory
 * list. statistics groups rkonyv by a single column and sorts the groups with Hungarian collation.
 * inventory joins each copy in rkvpld to its book in rkonyv and lets SQL sort the result.
 * accessions counts copies by a prefix of gynyt. printout lays the inventory entries out as a
 * landscape grid report with a total line beneath it.
 */
#include "old_book_lists.h"

#include "grid_print.h"
#include "row_model.h"
#include "value_text.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace kodrix {

const QStringList &OldBookLists::statisticNames() {
    static const QStringList n = {QStringLiteral("Kiadási év"), QStringLiteral("Megjelenési hely"),
                                  QStringLiteral("Nyelv")};
    return n;
}

const QStringList &OldBookLists::orderNames() {
    static const QStringList n = {QStringLiteral("Szerző"), QStringLiteral("Cím"),
                                  QStringLiteral("Leltári sz.")};
    return n;
}

std::vector<OldBookLists::Count> OldBookLists::statistics(Statistic statistic) {
    // The column name is pasted into the SQL text, but it is always one of these three fixed
    // names.
    const QString column = statistic == Statistic::Year    ? QStringLiteral("kiadev2")
                           : statistic == Statistic::Place ? QStringLiteral("kiadas")
                                                           : QStringLiteral("nyelv");
    // Only values are counted: the group of the books without one counts 0.
    std::vector<Count> out;
    for (const db::Row &r :
         db_.select(QStringLiteral("select %1 as ertek, count(%1) as db from rkonyv group by %1")
                        .arg(column)))
        out.push_back({r.text(QStringLiteral("ertek")), r.toLongLong(QStringLiteral("db"))});
    QCollator collator{QLocale(QLocale::Hungarian, QLocale::Hungary)};
    // Numeric mode puts "987" before "1650" for years, where plain collation would not. The stable
    // sort keeps the database order among values that compare equal.
    collator.setNumericMode(statistic == Statistic::Year);
    std::stable_sort(out.begin(), out.end(), [&](const Count &a, const Count &b) {
        return collator.compare(a.value, b.value) < 0;
    });
    return out;
}

std::vector<OldBookLists::Entry> OldBookLists::inventory(Order order) {
    // Ties are broken by lszam, and for the inventory order by lszam and then lszam2.
    const QString by = order == Order::Author ? QStringLiteral("szerzo collate HU_HU_ICU, lszam")
                       : order == Order::Title
                           ? QStringLiteral("fc collate HU_HU_ICU, lszam")
                           : QStringLiteral("lbetu collate HU_HU_ICU, lszam, lszam2");
    std::vector<Entry> out;
    for (const db::Row &r :
         db_.select(QStringLiteral("select szerzo, fc, kiadas, lbetu, lszam, lszam2, kotszam, "
                                   "jelzet, kiadev1 from rkonyv, rkvpld "
                                   "where rkonyv.id=rkvpld.id order by ") +
                    by)) {
        Entry e;
        e.szerzo = r.text(QStringLiteral("szerzo"));
        e.fc = r.text(QStringLiteral("fc"));
        e.kiadas = r.text(QStringLiteral("kiadas"));
        e.lbetu = r.text(QStringLiteral("lbetu"));
        e.lszam = db::numberText(r.value(QStringLiteral("lszam")));
        e.lszam2 = db::numberText(r.value(QStringLiteral("lszam2")));
        e.kotszam = r.text(QStringLiteral("kotszam"));
        e.jelzet = r.text(QStringLiteral("jelzet"));
        e.kiadev1 = r.text(QStringLiteral("kiadev1"));
        out.push_back(e);
    }
    return out;
}

qint64 OldBookLists::accessions(const QString &year) {
    // The pattern is the year plus '%', cut to five characters. "1998" gives "1998%", an empty
    // year gives "%", and "19985" gives "19985", which matches exactly with no wildcard.
    const QString pattern = (year + QLatin1Char('%')).left(5);
    return db_
        .scalar(QStringLiteral("select count(*) from rkvpld where gynyt like :p"),
                {{QStringLiteral("p"), pattern}})
        .toLongLong();
}

QString OldBookLists::inventoryText(const Entry &e) {
    // For example, "R" + "12" + "/3" gives "R12/3"; the slash appears only when lszam2 has text.
    QString text = e.lbetu + e.lszam;
    if (!e.lszam2.isEmpty()) text += QLatin1Char('/') + e.lszam2;
    return text;
}

report::BandReport OldBookLists::printout(const std::vector<Entry> &entries, const QString &total) {
    std::vector<QStringList> rows;
    for (const Entry &e : entries)
        rows.push_back({e.jelzet, e.szerzo, e.fc, e.kiadev1, inventoryText(e), e.kotszam});
    TextRowModel model(textColumns({QStringLiteral("Jelzet"), QStringLiteral("Szerző"),
                                    QStringLiteral("Főcím"), QStringLiteral("Kiad. év"),
                                    QStringLiteral("Leltári szám"), QStringLiteral("Kötet")}));
    model.setRows(std::move(rows));
    report::GridPrint options;
    options.title = kPrintTitle;
    options.orientation = report::Orientation::Landscape;
    report::BandReport r = report::gridReport(model, options);
    r.summary.fields.push_back(report::Field::label(0, 2, total));
    // The summary band is made at least 8.0 high so that the total line has room.
    r.summary.minHeight = std::max(r.summary.minHeight, 8.0);
    return r;
}

} // namespace kodrix
