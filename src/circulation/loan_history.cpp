/*
 * Builds the loan history lists from kolcsdok: a reader's loans, a document's borrowers, a month's
 * or a year's loans, the most borrowed titles and the most active readers. Each list is a
 * TextTable made by tableOf or counted. Its author, title and date columns are marked so that
 * listReport, fileLines and saveList can read just those three. mostBorrowedGrid spreads the
 * counted titles over three column pairs for mostBorrowedReport. Where text order matters, rows
 * are sorted in memory with a Hungarian, case-insensitive collator.
 */
#include "loan_history.h"

#include "circulation_messages.h"
#include "dates.h"
#include "dialogs.h"
#include "grid_print.h"
#include "schema_tables.h"
#include "search_text.h"
#include "text_cut.h"
#include "text_file.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <iterator>

namespace kodrix::circulation {

namespace {

// A null value gives an empty cell, a date goes through db::dateText, and anything else through
// toString.
QString textOf(const QVariant &v) {
    if (v.isNull()) return QString();
    if (v.typeId() == QMetaType::QDate) return db::dateText(v.toDate());
    return v.toString();
}

// Where a list keeps the author, the title and the date; -1 for none.
struct Marked {
    // listReport and fileLines read these indices to pick a row's cells.
    int author = -1;
    int title = -1;
    int date = -1;
};

// The rows of a statement as texts, column by column in the order selected.
TextTable tableOf(const db::Rows &rows, const QStringList &captions, Marked marked) {
    TextTable t;
    t.captions = captions;
    t.authorColumn = marked.author;
    t.titleColumn = marked.title;
    t.dateColumn = marked.date;
    t.rows.reserve(rows.size());
    for (const db::Row &r : rows) {
        QStringList texts;
        texts.reserve(captions.size());
        // Only the first captions.size() columns are read, in select order, so columns selected
        // beyond the captions stay hidden. For example, readerLoans selects 11 columns and names
        // 8, so id, olvid and olvkat are not shown.
        for (int i = 0; i < captions.size(); ++i)
            texts.append(textOf(r.value(i)));
        t.rows.push_back(std::move(texts));
    }
    return t;
}

// Newest first, the later entry first within a day. Sorting here rather than in the
// database: the engine would sort the wide result records, which costs more than reading them.
void newestFirst(db::Rows &rows, int dateColumn, int idColumn) {
    // The sort is stable, and ids compare as numbers. Two loans on the same day with ids 17 and 42
    // come out with 42 first.
    std::stable_sort(rows.begin(), rows.end(), [&](const db::Row &a, const db::Row &b) {
        const QDate da = a.value(dateColumn).toDate(), db = b.value(dateColumn).toDate();
        if (da != db) return da > db;
        return a.value(idColumn).toLongLong() > b.value(idColumn).toLongLong();
    });
}

QCollator hungarian() {
    QCollator c{QLocale(QLocale::Hungarian, QLocale::Hungary)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

// Counted rows (a text and its count), the largest count first, equal counts in the
// order of their texts. Rows counted 0 (a missing title or reader) are left out.
TextTable counted(const db::Rows &rows, const QStringList &captions, bool byNumber) {
    struct Item {
        QString text;
        qint64 key;
        qint64 count;
    };
    std::vector<Item> items;
    items.reserve(rows.size());
    for (const db::Row &r : rows) {
        const qint64 n = r.value(1).toLongLong();
        // A row with a count of 0 or less, or a null text, is skipped.
        if (n <= 0 || r.value(0).isNull()) continue;
        // The key is the text read as a number; it is used only when byNumber is set, so reader
        // ids order as 9 before 10 rather than as text.
        items.push_back({r.value(0).toString(), r.value(0).toLongLong(), n});
    }
    const QCollator order = hungarian();
    std::stable_sort(items.begin(), items.end(), [&](const Item &a, const Item &b) {
        if (a.count != b.count) return a.count > b.count;
        // Counts 5, 3 and 5 for titles "b", "a" and "c" come out as b (5), c (5), a (3).
        return byNumber ? a.key < b.key : order.compare(a.text, b.text) < 0;
    });
    TextTable t;
    t.captions = captions;
    t.rows.reserve(items.size());
    for (const Item &i : items)
        t.rows.push_back({i.text, QString::number(i.count)});
    return t;
}

} // namespace

const QStringList &historyReaderChoices() {
    static const QStringList choices = {QStringLiteral("Neve"), QStringLiteral("Nyilv. száma"),
                                        QStringLiteral("Vonalkódja")};
    return choices;
}

const QStringList &historyOrderChoices() {
    static const QStringList choices = {QStringLiteral("dátum"), QStringLiteral("szerző"),
                                        QStringLiteral("cím")};
    return choices;
}

const QStringList &historyDocumentChoices() {
    static const QStringList choices = {QStringLiteral("Vonalkód"), QStringLiteral("Cím"),
                                        QStringLiteral("Leltári szám")};
    return choices;
}

// periodLoans reads the month as counted from 0, so January is index 0.
const QStringList &historyMonthChoices() {
    static const QStringList choices = {
        QStringLiteral("Január"),     QStringLiteral("Február"),   QStringLiteral("Március"),
        QStringLiteral("Április"),    QStringLiteral("Május"),     QStringLiteral("Június"),
        QStringLiteral("Július"),     QStringLiteral("Augusztus"), QStringLiteral("Szeptermber"),
        QStringLiteral("Október"),    QStringLiteral("November"),  QStringLiteral("December"),
        QStringLiteral("Év összesen")};
    return choices;
}

LoanHistory::LoanHistory(db::Database &db, Dialogs &dialogs, const QDate &today)
    : db_(db), dialogs_(dialogs), today_(today) {}

QString LoanHistory::countText(int count) {
    return QStringLiteral("Találatok száma: %1 db").arg(count);
}

std::optional<TextTable> LoanHistory::readerLoans(HistoryReaderBy by, const QString &text,
                                                  HistoryOrder order) {
    // Each lookup orders by id and keeps the first row, so among several matching readers the one
    // with the lowest id is used.
    std::optional<db::Row> reader;
    switch (by) {
    case HistoryReaderBy::Name:
        // The name as typed, lower-cased: an exact match unless the librarian types "%".
        reader = db_.selectFirst(
            QStringLiteral(
                "select id,nev,vonalkod from olvaso where lower(nev) like :p order by id;"),
            {{QStringLiteral("p"), db::cutText(text.trimmed().toLower(), 50)}});
        break;
    case HistoryReaderBy::RegNumber:
        // Text that is not a number leaves reader empty, which leads to the no-such-reader message
        // below.
        if (const auto n = db::typedNumber(text))
            reader = db_.selectFirst(
                QStringLiteral("select id,nyilvszam from olvaso where nyilvszam=:n order by id;"),
                {{QStringLiteral("n"), *n}});
        break;
    case HistoryReaderBy::Barcode:
        // A barcode the column cannot hold finds no reader without a query.
        if (!db::fitsColumn(QStringLiteral("olvaso"), QStringLiteral("vonalkod"), text.trimmed()))
            break;
        reader = db_.selectFirst(
            QStringLiteral("select id,vonalkod from olvaso where vonalkod=:v order by id;"),
            {{QStringLiteral("v"), text.trimmed()}});
        break;
    }
    // Any failed lookup, including unusable input, shows msg::kNoSuchReader and returns nullopt,
    // so the caller gets no table.
    if (!reader) {
        dialogs_.message(msg::kNoSuchReader);
        return std::nullopt;
    }
    return readerLoans(reader->toLongLong(QStringLiteral("id")), order);
}

TextTable LoanHistory::readerLoans(qint64 readerId, HistoryOrder order) {
    // By HistoryOrder.
    static const char *const orderBy[] = {"datum desc, id desc",
                                          "szerzo collate HU_HU_ICU, datum desc, id desc",
                                          "cim collate HU_HU_ICU, datum desc, id desc"};
    const db::Rows rows = db_.select(
        QStringLiteral("select szerzo,cim,datum,doktipus,dokvkod,lszam,kh,kat,id,olvid,olvkat "
                       "from kolcsdok where olvid=:o order by %1;")
            .arg(QLatin1String(orderBy[std::clamp(int(order), 0, int(std::size(orderBy)) - 1)])),
        {{QStringLiteral("o"), readerId}});
    // Columns 0, 1 and 2 are marked as author, title and date for printing and saving.
    return tableOf(rows,
                   {QStringLiteral("Szerző"), QStringLiteral("Cím"), QStringLiteral("Dátum"),
                    QStringLiteral("Dok. típus"), QStringLiteral("Vonalkód"),
                    QStringLiteral("Lelt. sz."), QStringLiteral("Kölcs/hossz"),
                    QStringLiteral("Kat.")},
                   {0, 1, 2});
}

TextTable LoanHistory::documentHistory(HistoryDocumentBy by, const QString &text) {
    const QString columns = QStringLiteral(
        "select szerzo,cim,kolcsdok.datum,nev,olvaso.vonalkod,allvaros,allcim,szulido,olvid,"
        "kolcsdok.id from kolcsdok,olvaso where %1 and kolcsdok.olvid=olvaso.id;");
    db::Rows rows;
    switch (by) {
    case HistoryDocumentBy::Barcode:
        // A barcode the column cannot hold leaves rows empty, giving a table with captions only.
        if (!db::fitsColumn(QStringLiteral("kolcsdok"), QStringLiteral("dokvkod"), text.trimmed()))
            break;
        rows = db_.select(columns.arg(QStringLiteral("dokvkod=:v")),
                          {{QStringLiteral("v"), text.trimmed()}});
        break;
    case HistoryDocumentBy::Title: {
        // The titles that begin with the text, whatever their case.
        QString prefix = text.trimmed().toLower();
        const qsizetype quote = prefix.indexOf(QLatin1Char('\''));
        // The first apostrophe found is dropped from the prefix before it is matched.
        if (quote >= 0) prefix.remove(quote, 1);
        rows = db_.select(columns.arg(QStringLiteral("lower(cim) starting with :p")),
                          {{QStringLiteral("p"), prefix}});
        break;
    }
    case HistoryDocumentBy::InventoryNumber:
        // Text that is not a number runs no query and gives an empty table.
        if (const auto n = db::typedNumber(text))
            rows = db_.select(columns.arg(QStringLiteral("kolcsdok.lszam=:n")),
                              {{QStringLiteral("n"), *n}});
        break;
    }
    // Sorted on kolcsdok.datum (column 2), then on kolcsdok.id (column 9); the id is not shown,
    // since only nine captions are given.
    newestFirst(rows, 2, 9);
    return tableOf(rows,
                   {QStringLiteral("Szerző"), QStringLiteral("Cím"), QStringLiteral("Dátum"),
                    QStringLiteral("Név"), QStringLiteral("Vonalkód"), QStringLiteral("Település"),
                    QStringLiteral("Lakcím"), QStringLiteral("Szül. idő"),
                    QStringLiteral("Olv.sorsz.")},
                   {0, 1, 2});
}

TextTable LoanHistory::periodLoans(int year, int month) {
    // The whole year is read row by row and sorted here by title and then by date, instead of
    // newest first.
    if (month == kWholeYear) {
        db::Rows rows;
        db_.forEachRow(
            QStringLiteral("select cim,doktipus,datum,olvid from kolcsdok "
                           "where datum>=:f and datum<=:t;"),
            {{QStringLiteral("f"), QDate(year, 1, 1)}, {QStringLiteral("t"), QDate(year, 12, 31)}},
            [&](const db::Row &r) { rows.push_back(r); });
        // Title order, then date order. Many rows share a title: each title's collation key
        // is made once, and the titles are ranked once; rows then sort by two numbers read
        // from them once.
        const QCollator order = hungarian();
        QHash<QString, int> keyOf;
        std::vector<QCollatorSortKey> keys;
        struct Entry {
            int title;
            qint64 day;
            size_t row;
        };
        std::vector<Entry> sorted;
        sorted.reserve(rows.size());
        // Each distinct title gets an index into keys the first time it is seen. Its day is stored
        // as a Julian day, and an invalid or null date becomes 0, so such rows sort first within
        // their title.
        for (size_t i = 0; i < rows.size(); ++i) {
            const QString title = rows[i].value(0).toString();
            auto it = keyOf.constFind(title);
            if (it == keyOf.constEnd()) {
                it = keyOf.insert(title, int(keys.size()));
                keys.push_back(order.sortKey(title));
            }
            const QDate day = rows[i].value(2).toDate();
            sorted.push_back({it.value(), day.isValid() ? day.toJulianDay() : 0, i});
        }
        std::vector<int> byTitle(keys.size());
        for (int i = 0; i < int(byTitle.size()); ++i)
            byTitle[size_t(i)] = i;
        // Sorts the title indices once by collation key, instead of comparing keys on every row
        // comparison.
        std::sort(byTitle.begin(), byTitle.end(),
                  [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
        // Titles the collator holds equal share a rank.
        std::vector<int> rank(keys.size());
        // With the case-insensitive collator, "Alma", "alma" and "Bor" sorted to positions 0, 1
        // and 2 get ranks 0, 0 and 2, so the two spellings sort as one title.
        for (size_t i = 0; i < byTitle.size(); ++i)
            rank[size_t(byTitle[i])] =
                i > 0 && keys[size_t(byTitle[i - 1])].compare(keys[size_t(byTitle[i])]) == 0
                    ? rank[size_t(byTitle[i - 1])]
                    : int(i);
        for (Entry &e : sorted)
            e.title = rank[size_t(e.title)];
        // The sort is stable, so rows with the same title rank and day keep the order the database
        // returned.
        std::stable_sort(sorted.begin(), sorted.end(), [](const Entry &a, const Entry &b) {
            if (a.title != b.title) return a.title < b.title;
            return a.day < b.day;
        });
        db::Rows inOrder;
        inOrder.reserve(rows.size());
        for (const Entry &e : sorted)
            inOrder.push_back(std::move(rows[e.row]));
        // No author column is marked here, since the statement selects no szerzo; column 0 is the
        // title and column 2 the date.
        return tableOf(inOrder,
                       {QStringLiteral("Cím"), QStringLiteral("Dok. típus"),
                        QStringLiteral("Dátum"), QStringLiteral("Olv.sorsz.")},
                       {-1, 0, 2});
    }
    // month counts from 0, and the end is exclusive: month 11 covers December 1 up to, but not
    // including, January 1 of the next year.
    const QDate first(year, month + 1, 1);
    db::Rows rows = db_.select(
        QStringLiteral("select szerzo,cim,doktipus,kolcsdok.datum,nev,allvaros,allcim,szulido,"
                       "olvaso.id,kolcsdok.id from kolcsdok,olvaso where kolcsdok.datum>=:f and "
                       "kolcsdok.datum<:t and kolcsdok.olvid=olvaso.id;"),
        {{QStringLiteral("f"), first}, {QStringLiteral("t"), first.addMonths(1)}});
    // Sorted on kolcsdok.datum (column 3), then on kolcsdok.id (column 9); the id stays unshown.
    newestFirst(rows, 3, 9);
    return tableOf(rows,
                   {QStringLiteral("Szerző"), QStringLiteral("Cím"), QStringLiteral("Dok. típus"),
                    QStringLiteral("Dátum"), QStringLiteral("Olvasó neve"),
                    QStringLiteral("Település"), QStringLiteral("Cím"), QStringLiteral("Szül. idő"),
                    QStringLiteral("Olv.sorsz.")},
                   {0, 1, 3});
}

TextTable LoanHistory::mostBorrowed() {
    // Covers the calendar year of today_, January 1 through December 31.
    const int year = today_.year();
    const db::Rows rows = db_.select(
        QStringLiteral("select cim,count(cim) from kolcsdok where datum>=:f and datum<=:t "
                       "group by cim;"),
        {{QStringLiteral("f"), QDate(year, 1, 1)}, {QStringLiteral("t"), QDate(year, 12, 31)}});
    // Grouped by title text alone, so one title held under several document types counts as one;
    // ties are ordered by Hungarian collation.
    TextTable t = counted(rows, {QStringLiteral("Cím"), QStringLiteral("db")}, false);
    t.titleColumn = 0;
    return t;
}

TextTable LoanHistory::mostActiveReaders() {
    // Counts loans from 365 days before today_ onward, with no upper bound; ties are ordered by
    // reader id as a number.
    const db::Rows rows = db_.select(
        QStringLiteral("select olvid,count(olvid) from kolcsdok where datum>=:d group by olvid;"),
        {{QStringLiteral("d"), today_.addDays(-365)}});
    return counted(rows, {QStringLiteral("Olvasó sorszáma"), QStringLiteral("db")}, true);
}

// Prints only the three marked columns, in author, title, date order, whatever the list's own
// column order is.
report::BandReport LoanHistory::listReport(const TextTable &list) {
    TextTable print;
    print.captions = {QStringLiteral("Szerző"), QStringLiteral("Cím"), QStringLiteral("Dátum")};
    print.rows.reserve(list.rows.size());
    for (int i = 0; i < list.rowCount(); ++i)
        print.rows.push_back({list.text(i, list.authorColumn), list.text(i, list.titleColumn),
                              list.text(i, list.dateColumn)});
    TextRowModel model;
    showTable(model, print);
    return report::gridReport(model, report::GridPrint());
}

QStringList LoanHistory::fileLines(const TextTable &list) {
    QStringList lines;
    lines.reserve(list.rowCount());
    for (int i = 0; i < list.rowCount(); ++i) {
        QString line;
        const QString author = list.text(i, list.authorColumn);
        const QString title = list.text(i, list.titleColumn);
        // Author "A", title "B" and date "d" give "A: B  d"; an empty author or title drops its
        // separator too.
        if (!author.isEmpty()) line += author + QStringLiteral(": ");
        if (!title.isEmpty()) line += title + QStringLiteral("  ");
        line += list.text(i, list.dateColumn);
        lines.append(line);
    }
    return lines;
}

bool LoanHistory::saveList(const TextTable &list, const QString &startDir) {
    QString path = dialogs_.saveFileName(QStringLiteral("Mentés fájlba"), startDir,
                                         QStringLiteral("Szövegfájl (*.txt)"));
    // An empty path, as when the dialog is cancelled, returns false with no message.
    if (path.isEmpty()) return false;
    // ".txt" is appended unless the name already ends with it in any letter case.
    if (!path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) path += QStringLiteral(".txt");
    QString error;
    // Written in Windows-1250 with CR LF line ends; on failure the error text is shown and false
    // is returned.
    if (!writeWin1250File(path, fileLines(list), LineEnd::CrLf, &error)) {
        dialogs_.error(error);
        return false;
    }
    return true;
}

TextTable LoanHistory::mostBorrowedGrid(const TextTable &mostBorrowed) {
    TextTable grid;
    for (int pair = 0; pair < 3; ++pair)
        grid.captions << QStringLiteral("Cím") << QStringLiteral("db");
    // At most 303 titles are placed; the rest are left out.
    const int titles = std::min(mostBorrowed.rowCount(), 303);
    for (int i = 0; i < titles; ++i) {
        // Titles 1-153 fill rows 1-51 of the three pairs in turn, 154-303 rows 52-101.
        int pair, row;
        if (i < 153) {
            // Counting from 0: title 60 goes to pair 1, row 9, and title 160 to pair 0, row 58.
            pair = i / 51;
            row = i % 51;
        } else {
            pair = (i - 153) / 50;
            row = 51 + (i - 153) % 50;
        }
        // Rows are added as they are needed, each with six empty cells, so unfilled pairs stay
        // blank.
        while (grid.rowCount() <= row)
            grid.rows.push_back(QStringList(6));
        grid.rows[size_t(row)][2 * pair] = mostBorrowed.text(i, 0);
        grid.rows[size_t(row)][2 * pair + 1] = mostBorrowed.text(i, 1);
    }
    return grid;
}

const QString &LoanHistory::mostBorrowedTitle() {
    static const QString title =
        QStringLiteral("Az elmúlt egy év alatt legtöbbet kölcsönzött dokumentumok listája");
    return title;
}

report::BandReport LoanHistory::mostBorrowedReport() {
    // mostBorrowed is queried again each time the report is built.
    const TextTable grid = mostBorrowedGrid(mostBorrowed());
    TextRowModel model;
    showTable(model, grid);
    report::GridPrint options;
    options.title = mostBorrowedTitle();
    return report::gridReport(model, options);
}

} // namespace kodrix::circulation
