/*
 * Counts the library's traffic with SQL aggregates and turns the counts into text tables. Each
 * figure set is a select-list fragment that tally() wraps into one statement over a table, a date
 * column and an inclusive period, grouped by day or not. dayTable() spreads the grouped rows of
 * eight statements into a day-by-column grid. yearlyTraffic() and useSummary() run ungrouped
 * statements and label the columns of their single rows. lineRows() and useFile() lay lines out
 * for a grid or a text file. Ages are judged against dates derived from the `today` given, bound
 * as parameters.
 */
#include "traffic_statistics.h"

#include "vocabulary.h"

namespace kodrix {

// Each line becomes a two-cell row of caption and figure; a spacer line gives two empty cells.
std::vector<QStringList> lineRows(const std::vector<StatsLine> &lines) {
    std::vector<QStringList> rows;
    for (const StatsLine &l : lines)
        rows.push_back({l.label, l.figure});
    return rows;
}

namespace {

// Per kolcsdok row: olvkat 'g' is a child, 'f' an adult. kogy/kof count distinct readers, kdgy/kdf
// the rows with kh='k', hgy/hf the rows with another kh. osszes counts every row and gyerek the
// child rows, so a row with another olvkat shows only in osszes.
const QString kLoanFigures =
    QStringLiteral("count(distinct case when olvkat='g' then olvid end) as kogy"
                   ", count(distinct case when olvkat='f' then olvid end) as kof"
                   ", sum(case when olvkat='g' and kh='k' then 1 else 0 end) as kdgy"
                   ", sum(case when olvkat='f' and kh='k' then 1 else 0 end) as kdf"
                   ", sum(case when olvkat='g' and kh<>'k' then 1 else 0 end) as hgy"
                   ", sum(case when olvkat='f' and kh<>'k' then 1 else 0 end) as hf"
                   ", count(*) as osszes"
                   ", sum(case when olvkat='g' then 1 else 0 end) as gyerek");

// E-book loans, whatever the case of the stored type.
const QString kEbookFigure =
    QStringLiteral(", sum(case when lower(doktipus)=:ebook then 1 else 0 end) as ekonyv");

// Children and adults by the birth date against the border of today.
const QString kReaderFigures =
    QStringLiteral("sum(case when szulido > :child then 1 else 0 end) as gy"
                   ", sum(case when szulido <= :child then 1 else 0 end) as f"
                   ", count(*) as osszes");

// The half-year bands of 365-day years; each band holds its lower age border, so every
// reader with a birth date falls into exactly one.
const QString kBandFigures =
    QStringLiteral("count(*) as osszes"
                   ", sum(case when szulido > :b14 then 1 else 0 end) as band1"
                   ", sum(case when szulido > :b18 and szulido <= :b14 then 1 else 0 end) as band2"
                   ", sum(case when szulido > :b30 and szulido <= :b18 then 1 else 0 end) as band3"
                   ", sum(case when szulido > :b55 and szulido <= :b30 then 1 else 0 end) as band4"
                   ", sum(case when szulido > :b65 and szulido <= :b55 then 1 else 0 end) as band5"
                   ", sum(case when szulido <= :b65 then 1 else 0 end) as band6");

// Visit rows carry head counts per age band; the previous version's rows carry an age-group
// text instead and count one each.
const QString kVisitFigures = QStringLiteral(
    "sum(coalesce(lszam1,0)+coalesce(lszam2,0)+coalesce(lszam3,0)"
    " + case when coalesce(lszam1,0)+coalesce(lszam2,0)+coalesce(lszam3,0)+coalesce(lszam4,0)"
    "+coalesce(lszam5,0)+coalesce(lszam6,0)=0 and kor in ('3-6 év','6-14 év') then 1 else 0 end)"
    " as gy"
    ", sum(coalesce(lszam4,0)+coalesce(lszam5,0)+coalesce(lszam6,0)"
    " + case when coalesce(lszam1,0)+coalesce(lszam2,0)+coalesce(lszam3,0)+coalesce(lszam4,0)"
    "+coalesce(lszam5,0)+coalesce(lszam6,0)=0 and kor in ('14-18 év','18-65 év','>65 év')"
    " then 1 else 0 end) as f"
    ", count(*) as osszes");

// Programme and training rows: one event each, plus the sums of their child and adult head counts.
const QString kEventFigures =
    QStringLiteral("count(*) as db, sum(gyerek) as gy, sum(felnott) as f");

// Each internet row is one user, split by olvkat; osszes also counts rows of any other category.
const QString kInternetFigures =
    QStringLiteral("sum(case when olvkat='g' then 1 else 0 end) as gy"
                   ", sum(case when olvkat='f' then 1 else 0 end) as f, count(*) as osszes");

// A day's count counts only when above 0.
const QString kSearchFigures =
    QStringLiteral("sum(case when keresolv>0 then keresolv else 0 end) as ko"
                   ", sum(case when kerkt>0 then kerkt else 0 end) as kk");

QString number(qint64 n) {
    return QString::number(n);
}

// The named column of the first row; an empty result gives 0. Ungrouped statements give one row,
// so this is their figure.
qint64 figure(const db::Rows &rows, const char *name) {
    return rows.empty() ? 0 : rows.front().toLongLong(QLatin1String(name));
}

// Binds :child for kReaderFigures, so children and adults split at the same border in dayTable()
// and yearlyTraffic().
db::Params readerBorders(const QDate &today) {
    return {{QStringLiteral("child"), TrafficStatistics::childBorder(today)}};
}

} // namespace

StatsPeriod StatsPeriod::year(int year) {
    return {QDate(year, 1, 1), QDate(year, 12, 31)};
}

// The last day is the first of the next month minus one day, e.g. (2024, 2) gives 1 to 29 February
// 2024, and (2024, 12) runs to 31 December 2024.
StatsPeriod StatsPeriod::month(int year, int month) {
    const QDate first(year, month, 1);
    return {first, first.addMonths(1).addDays(-1)};
}

StatsPeriod StatsPeriod::firstHalf(int year) {
    return {QDate(year, 1, 1), QDate(year, 6, 30)};
}

StatsPeriod StatsPeriod::secondHalf(int year) {
    return {QDate(year, 7, 1), QDate(year, 12, 31)};
}

// `params` is taken by value, so :first and :last are added without touching the caller's borders.
// With byDay on kolcsdok/datum the text is "select datum as nap, <figures> from kolcsdok where
// datum between :first and :last group by datum". Without it there is no nap column and no
// grouping, so the aggregates give a single row. Table and column names go into the text; only
// values are bound.
db::Rows TrafficStatistics::tally(const QString &table, const QString &dateColumn,
                                  const QString &figures, const StatsPeriod &period, bool byDay,
                                  db::Params params) {
    params.insert(QStringLiteral("first"), period.first);
    params.insert(QStringLiteral("last"), period.last);
    QString sql = QStringLiteral("select %1%2 from %3 where %4 between :first and :last")
                      .arg(byDay ? dateColumn + QStringLiteral(" as nap, ") : QString(), figures,
                           table, dateColumn);
    if (byDay) sql += QStringLiteral(" group by ") + dateColumn;
    return db_.select(sql, params);
}

// 22 columns: the day number, then the figures at the offsets dayTable() fills, from KöGy at 1 to
// KK at 21.
QStringList TrafficStatistics::dayCaptions() {
    return {QStringLiteral("Nap"),  QStringLiteral("KöGy"), QStringLiteral("KöF"),
            QStringLiteral("KDGy"), QStringLiteral("KDF"),  QStringLiteral("HGy"),
            QStringLiteral("HF"),   QStringLiteral("BGy"),  QStringLiteral("BF"),
            QStringLiteral("Reg"),  QStringLiteral("LGy"),  QStringLiteral("LF"),
            QStringLiteral("PSz"),  QStringLiteral("Prgy"), QStringLiteral("Prf"),
            QStringLiteral("KéSz"), QStringLiteral("KéGy"), QStringLiteral("KéF"),
            QStringLiteral("IGy"),  QStringLiteral("IF"),   QStringLiteral("KO"),
            QStringLiteral("KK")};
}

// The explanation of the column captions, printed beside the day table; empty entries are blank
// lines.
QStringList TrafficStatistics::legend() {
    return {QStringLiteral("JELMAGYARÁZAT"),
            QStringLiteral("KöGy: 14 éven aluli "),
            QStringLiteral("kölcsönzők száma"),
            QStringLiteral("KöF: 14 éven felüli"),
            QStringLiteral("kölcsönzők száma"),
            QStringLiteral("KD: kölcsönzött doku-"),
            QStringLiteral("mentumok száma"),
            QStringLiteral("Gy: gyerek / F: felnőtt"),
            QStringLiteral("HGy/HF: hosszabbított"),
            QStringLiteral("kötetek száma"),
            QStringLiteral("BGy/BF: Beiratkozott"),
            QStringLiteral("olvasók száma"),
            QStringLiteral("Reg: új beiratkozott"),
            QStringLiteral("olvasók száma"),
            QStringLiteral("LGy/LF: látogatók száma"),
            QStringLiteral("PSz: programok száma"),
            QStringLiteral("PrGy/PrF: programokon"),
            QStringLiteral("résztvevők száma"),
            QStringLiteral("KéSz: képzések száma"),
            QStringLiteral("KéGy/KéF: képzésen "),
            QStringLiteral("résztvevők száma"),
            QStringLiteral("IGy/IF: internet használók"),
            QStringLiteral("KO: a kodrixben kereső"),
            QStringLiteral("olvasók száma"),
            QStringLiteral("KK: Kodrixben kereső"),
            QStringLiteral("könyvtárosok száma"),
            QString(),
            QStringLiteral("A látogatók száma NEM"),
            QStringLiteral("tartalmazza az Internet-"),
            QStringLiteral("használók és a"),
            QStringLiteral("rendezvényeken"),
            QStringLiteral("résztvevők számát!")};
}

// One statement per register, each grouped by its date column. A day with no rows keeps 0 in every
// column, so each month gives exactly daysInMonth rows, e.g. 29 for February 2024.
std::vector<QStringList> TrafficStatistics::dayTable(int year, int month, const QDate &today) {
    const StatsPeriod period = StatsPeriod::month(year, month);
    const int days = period.first.daysInMonth();
    const int columns = int(dayCaptions().size());
    std::vector<std::vector<qint64>> counts(size_t(days), std::vector<qint64>(size_t(columns), 0));

    // Each table's figures of the month, grouped by day, into the columns from `column` on.
    const auto fill = [&](const QString &table, const QString &dateColumn, const QString &sql,
                          int column, const std::vector<const char *> &names,
                          const db::Params &params = {}) {
        // A grouped row carries its date as nap; each named figure goes to its column, in the
        // order of `names`.
        for (const db::Row &row : tally(table, dateColumn, sql, period, true, params)) {
            const int day = row.date(QStringLiteral("nap")).day();
            // Drops a date outside the month, so the index into `counts` stays in range.
            if (day < 1 || day > days) continue;
            for (size_t i = 0; i < names.size(); ++i)
                counts[size_t(day - 1)][size_t(column) + i] =
                    row.toLongLong(QLatin1String(names[i]));
        }
    };
    // Column offsets follow dayCaptions(): loans 1–6, readers by beirdatum 7–8, registrations by
    // regdatum 9, visits 10–11, programmes 12–14, trainings 15–17, internet 18–19, searches 20–21.
    fill(QStringLiteral("kolcsdok"), QStringLiteral("datum"), kLoanFigures, 1,
         {"kogy", "kof", "kdgy", "kdf", "hgy", "hf"});
    fill(QStringLiteral("olvaso"), QStringLiteral("beirdatum"), kReaderFigures, 7, {"gy", "f"},
         readerBorders(today));
    // Registrations are one column, all ages together.
    fill(QStringLiteral("olvaso"), QStringLiteral("regdatum"), QStringLiteral("count(*) as db"), 9,
         {"db"});
    fill(QStringLiteral("latogato"), QStringLiteral("datum"), kVisitFigures, 10, {"gy", "f"});
    fill(QStringLiteral("programok"), QStringLiteral("datum"), kEventFigures, 12,
         {"db", "gy", "f"});
    fill(QStringLiteral("kepzes"), QStringLiteral("datum"), kEventFigures, 15, {"db", "gy", "f"});
    fill(QStringLiteral("internet"), QStringLiteral("datum"), kInternetFigures, 18, {"gy", "f"});
    fill(QStringLiteral("keresstat"), QStringLiteral("datum"), kSearchFigures, 20, {"ko", "kk"});

    // Column 0 of `counts` is never filled; the day number is written in its place.
    std::vector<QStringList> rows;
    rows.reserve(size_t(days));
    for (int d = 0; d < days; ++d) {
        QStringList row{number(d + 1)};
        for (int c = 1; c < columns; ++c)
            row.append(number(counts[size_t(d)][size_t(c)]));
        rows.push_back(row);
    }
    return rows;
}

QStringList TrafficStatistics::trafficCaptions() {
    return {QStringLiteral("Megnevezés"), QStringLiteral("fő")};
}

// Eight ungrouped statements over the calendar year. Readers are counted twice, by beirdatum
// (joined) and by regdatum (fresh), each split into children and adults at childBorder(today).
std::vector<StatsLine> TrafficStatistics::yearlyTraffic(int year, const QDate &today) {
    const StatsPeriod p = StatsPeriod::year(year);
    const db::Rows loans =
        tally(QStringLiteral("kolcsdok"), QStringLiteral("datum"), kLoanFigures, p, false);
    const db::Rows joined = tally(QStringLiteral("olvaso"), QStringLiteral("beirdatum"),
                                  kReaderFigures, p, false, readerBorders(today));
    const db::Rows fresh = tally(QStringLiteral("olvaso"), QStringLiteral("regdatum"),
                                 kReaderFigures, p, false, readerBorders(today));
    const db::Rows visits =
        tally(QStringLiteral("latogato"), QStringLiteral("datum"), kVisitFigures, p, false);
    const db::Rows programmes =
        tally(QStringLiteral("programok"), QStringLiteral("datum"), kEventFigures, p, false);
    const db::Rows trainings =
        tally(QStringLiteral("kepzes"), QStringLiteral("datum"), kEventFigures, p, false);
    const db::Rows internet =
        tally(QStringLiteral("internet"), QStringLiteral("datum"), kInternetFigures, p, false);
    const db::Rows searches =
        tally(QStringLiteral("keresstat"), QStringLiteral("datum"), kSearchFigures, p, false);

    // Every figure is printed as a whole number.
    const auto line = [](const char *label, qint64 n) {
        return StatsLine{QString::fromUtf8(label), number(n)};
    };
    // The 22 lines follow the day table's figure columns in order.
    return {
        line("14 éven aluli kölcsönzők száma:", figure(loans, "kogy")),
        line("14 éven felüli kölcsönzők száma:", figure(loans, "kof")),
        line("Kölcsönzött dokumentumok száma gyerek:", figure(loans, "kdgy")),
        line("Kölcsönzött dokumentumok száma felnőtt:", figure(loans, "kdf")),
        line("Hosszabbított kötetek száma gyerek:", figure(loans, "hgy")),
        line("Hosszabbított kötetek száma felnőtt:", figure(loans, "hf")),
        line("Beiratkozott olvasók száma gyerek:", figure(joined, "gy")),
        line("Beiratkozott olvasók száma felnőtt:", figure(joined, "f")),
        line("Új beiratkozott olvasók száma gyerek:", figure(fresh, "gy")),
        line("Új beiratkozott olvasók száma felnőtt:", figure(fresh, "f")),
        line("Látogatók száma gyerek:", figure(visits, "gy")),
        line("Látogatók száma felnőtt:", figure(visits, "f")),
        line("Programok száma:", figure(programmes, "db")),
        line("Programokon résztvevők száma gyerek:", figure(programmes, "gy")),
        line("Programokon résztvevők száma felnőtt:", figure(programmes, "f")),
        line("Képzések száma:", figure(trainings, "db")),
        line("Képzéseken résztvevők száma gyerek:", figure(trainings, "gy")),
        line("Képzéseken résztvevők száma felnőtt:", figure(trainings, "f")),
        line("Internet használók száma gyerek:", figure(internet, "gy")),
        line("Internet használók száma felnőtt:", figure(internet, "f")),
        line("A Kodrixben keresések száma / olvasók:", figure(searches, "ko")),
        line("A Kodrixben keresések száma / könyvtárosok:", figure(searches, "kk")),
    };
}

QStringList TrafficStatistics::useCaptions() {
    return {QStringLiteral("Megnevezés"), QStringLiteral("db")};
}

// Age borders are today minus whole multiples of 365 days rather than calendar years. With today
// 2024-06-15, b14 is 2010-06-19, four days after the calendar date fourteen years back, because of
// the leap days in between.
std::vector<StatsLine> TrafficStatistics::useSummary(const StatsPeriod &p, const QDate &today) {
    const db::Params borders = {{QStringLiteral("b14"), today.addDays(-14 * 365)},
                                {QStringLiteral("b18"), today.addDays(-18 * 365)},
                                {QStringLiteral("b30"), today.addDays(-30 * 365)},
                                {QStringLiteral("b55"), today.addDays(-55 * 365)},
                                {QStringLiteral("b65"), today.addDays(-65 * 365)}};
    // Readers who joined in the period, in six age bands plus the total.
    const db::Rows joined = tally(QStringLiteral("olvaso"), QStringLiteral("beirdatum"),
                                  kBandFigures, p, false, borders);
    const db::Rows visits =
        tally(QStringLiteral("latogato"), QStringLiteral("datum"), kVisitFigures, p, false);
    const db::Rows internet =
        tally(QStringLiteral("internet"), QStringLiteral("datum"), kInternetFigures, p, false);
    // The e-book figure is appended to the loan fragment; the bound value is lowercased to match
    // lower(doktipus).
    const db::Rows loans =
        tally(QStringLiteral("kolcsdok"), QStringLiteral("datum"), kLoanFigures + kEbookFigure, p,
              false, {{QStringLiteral("ebook"), vocab::kEbook.toLower()}});
    const db::Rows searches =
        tally(QStringLiteral("keresstat"), QStringLiteral("datum"), kSearchFigures, p, false);

    const auto line = [](const char *label, qint64 n) {
        return StatsLine{QString::fromUtf8(label), number(n)};
    };
    // StatsLine{} entries give empty spacer lines between the groups.
    return {
        line("Beiratk. össz:", figure(joined, "osszes")),
        line("ebből <14:", figure(joined, "band1")),
        line("ebből 14-17:", figure(joined, "band2")),
        line("ebből 18-29:", figure(joined, "band3")),
        line("ebből 30-54:", figure(joined, "band4")),
        line("ebből 55-65:", figure(joined, "band5")),
        line("ebből >65", figure(joined, "band6")),
        StatsLine{},
        line("Látogatók össz:", figure(visits, "osszes")),
        line("Internet használók:", figure(internet, "osszes")),
        StatsLine{},
        line("Kölcsönzés össz", figure(loans, "osszes")),
        line("Kölcsönzés <14", figure(loans, "gyerek")),
        line("Kölcsönzés e-könyv", figure(loans, "ekonyv")),
        line("Keresések száma a Kodrixben", figure(searches, "ko") + figure(searches, "kk")),
        line("Aktív használók", figure(joined, "osszes")),
    };
}

// Output: a blank line, the year heading, a blank line, the caption line, then each line as label,
// separator, figure. A label that ends in a colon keeps it, e.g. "Beiratk. össz:" with 12 gives
// "Beiratk. össz::  12". A spacer line gives ":  ".
QStringList TrafficStatistics::useFile(int year, const std::vector<StatsLine> &lines) {
    const QString separator = QStringLiteral(":  ");
    QStringList out{QString(), QString::number(year) + QStringLiteral(". évi statisztika"),
                    QString()};
    const QStringList captions = useCaptions();
    out.append(captions.at(0) + separator + captions.at(1));
    for (const StatsLine &l : lines)
        out.append(l.label + separator + l.figure);
    return out;
}

// Both borders are inclusive. With today 2024-06-15, youngest 14 and oldest 18, born_first is
// 2006-06-15 and born_last 2010-06-15. A reader with a NULL szulido or beirdatum fails the
// comparisons and is not counted.
qint64 TrafficStatistics::readersByAge(int youngest, int oldest, const QDate &from, const QDate &to,
                                       const QDate &today) {
    return db_
        .scalar(QStringLiteral("select count(*) from olvaso where szulido>=:born_first"
                               " and szulido<=:born_last and beirdatum>=:from and beirdatum<=:to"),
                {{QStringLiteral("born_first"), today.addYears(-oldest)},
                 {QStringLiteral("born_last"), today.addYears(-youngest)},
                 {QStringLiteral("from"), from},
                 {QStringLiteral("to"), to}})
        .toLongLong();
}

} // namespace kodrix
