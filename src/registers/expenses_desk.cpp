/*
 * Does the work behind the expenses register's buttons, on the list editor that ExpenseStore
 * holds, which the grid also edits. It loads a year, adds a numbered row, stores and removes rows,
 * sums the amounts into totals_, and builds both the kiadasok.txt lines and the printed band
 * report. totals_ is the only state of its own: computeTotals sets it and textLines reads it, so
 * the text list shows empty totals until Összesen has been pressed once.
 */
#include "expenses_desk.h"

#include "dated_rows.h"
#include "dates.h"
#include "dialogs.h"
#include "expenses_messages.h"
#include "expenses_store.h"
#include "text_file.h"
#include "value_text.h"

#include <QDir>

namespace kodrix {

namespace {

// Reads a cell as trimmed text, so a blank or non-numeric cell counts as 0; for example " 1500 "
// gives 1500, but "1 500" gives 0.
qint64 amount(const db::ListEditor &list, int row, const QString &column) {
    return list.value(row, column).toString().trimmed().toLongLong();
}

// The text of a date cell: as read, or as typed.
QString dateCell(const db::ListEditor &list, int row) {
    return db::dateText(list.value(row, QStringLiteral("datum")));
}

} // namespace

ExpensesDesk::ExpensesDesk(ExpenseStore &store, Dialogs &dialogs, const db::Clock &clock,
                           QString workDir)
    : store_(store), dialogs_(dialogs), clock_(clock), workDir_(std::move(workDir)) {}

// The 12 captions follow the index order of ExpenseTotals and computeTotals, so caption i heads
// sums[i]; the window builds one totals column per caption.
const QStringList &ExpensesDesk::totalCaptions() {
    static const QStringList captions = {
        QStringLiteral("Könyv"),      QStringLiteral("AV"),       QStringLiteral("Mmédia"),
        QStringLiteral("Hangzó"),     QStringLiteral("Ekönyv"),   QStringLiteral("Dok össz."),
        QStringLiteral("Szla össz."), QStringLiteral("Aj.könyv"), QStringLiteral("Aj. AV"),
        QStringLiteral("Aj. mmédia"), QStringLiteral("Aj. Hg"),   QStringLiteral("Aj.ekönyv")};
    return captions;
}

void ExpensesDesk::list(int year) {
    store_.loadYear(year);
}

// Only rows already in the database count. With stored numbers 3, 12 and 7 the result is 13, and a
// year with no invoices gives 1.
qint64 ExpensesDesk::nextNumber(int year) {
    qint64 greatest = 0;
    for (qint64 n : store_.numbersOfYear(year))
        greatest = std::max(greatest, n);
    return greatest + 1;
}

// Returns -1 and adds nothing if any row is refused.
int ExpensesDesk::add(int year) {
    // The list is read anew: what was typed into it is stored first.
    for (int r = 0; r < store_.list().rowCount(); ++r)
        if (!save(r)) return -1;
    // The number is found for the chosen year, while the new row's date is today's.
    const qint64 number = nextNumber(year);
    // Replaces the editor's rows with every invoice from the chosen year on, so the new row is
    // appended below them.
    store_.loadFrom(year);
    db::ListEditor &list = store_.list();
    const int row = list.append(store_.nextId());
    list.setValue(row, QStringLiteral("datum"), clock_.today());
    list.setValue(row, QStringLiteral("sorszam"), number);
    return row;
}

bool ExpensesDesk::save(int row) {
    return saveDatedRow(store_.list(), row, dialogs_);
}

void ExpensesDesk::remove(int row) {
    db::ListEditor &list = store_.list();
    // A row outside the list, such as -1 when no row is current, is ignored.
    if (row < 0 || row >= list.rowCount()) return;
    list.removeRow(row);
}

void ExpensesDesk::computeTotals() {
    const db::ListEditor &list = store_.list();
    // order mirrors totalCaptions; the empty name at index 5 marks the "Dok össz." slot, which is
    // skipped here and filled below.
    static const QStringList order = {
        QStringLiteral("konyv"),   QStringLiteral("av"),      QStringLiteral("mmedia"),
        QStringLiteral("hangzo"),  QStringLiteral("ekonyv"),  QString(),
        QStringLiteral("ossz"),    QStringLiteral("akonyv"),  QStringLiteral("aav"),
        QStringLiteral("ammedia"), QStringLiteral("ahangzo"), QStringLiteral("aekonyv")};
    ExpenseTotals sums{};
    for (int c = 0; c < int(order.size()); ++c) {
        if (order.at(c).isEmpty()) continue;
        for (int r = 0; r < list.rowCount(); ++r) {
            const qint64 v = amount(list, r, order.at(c));
            // Only amounts above 0 count. For two rows with konyv 1000 and 500 and av "-200",
            // sums[0] is 1500 and sums[1] is 0.
            if (v > 0) sums[size_t(c)] += v;
        }
    }
    // The document total is konyv through ekonyv, without the invoice total or the gifts; in the
    // example above it is 1500.
    sums[5] = sums[0] + sums[1] + sums[2] + sums[3] + sums[4];
    totals_ = sums;
}

// Builds two blank lines and a title, then one line per row holding its date, id, supplier (if
// any) and each of the five amounts above 0. For id 7, supplier X and konyv 1200, the line after
// the date reads "7.  X  Könyv: 1200".
QStringList ExpensesDesk::textLines() const {
    const db::ListEditor &list = store_.list();
    QStringList lines = {QString(), QString(), QStringLiteral("          Megrendelés lista")};
    static const std::array<std::pair<const char *, const char *>, 5> parts = {
        {{"konyv", "  Könyv: "},
         {"av", "  AV "},
         {"mmedia", "  Mmédia: "},
         {"hangzo", "  Hg: "},
         {"ekonyv", "  Ekönyv: "}}};
    for (int r = 0; r < list.rowCount(); ++r) {
        QString line = dateCell(list, r) + QLatin1Char(' ') +
                       list.value(r, QStringLiteral("id")).toString() + QStringLiteral(". ");
        const QString supplier = list.value(r, QStringLiteral("szallito")).toString();
        if (!supplier.isEmpty()) line += QLatin1Char(' ') + supplier;
        for (const auto &[column, label] : parts) {
            const qint64 v = amount(list, r, QString::fromLatin1(column));
            if (v > 0) line += QString::fromUtf8(label) + QString::number(v);
        }
        lines.append(line);
    }
    // Before computeTotals has run, every total prints as an empty string.
    auto total = [&](int i) {
        return totals_ ? QString::number((*totals_)[size_t(i)]) : QString();
    };
    lines.append(QStringLiteral("Összesen: Könyv:") + total(0) + QStringLiteral(" AV: ") +
                 total(1) + QStringLiteral(" Mmédia: ") + total(2) + QStringLiteral(" Hg: ") +
                 total(3) + QStringLiteral(" Ekönyv: ") + total(4));
    return lines;
}

void ExpensesDesk::saveText() {
    // The file always goes to kiadasok.txt in the working folder, written in Windows-1250 with CR
    // LF line ends.
    const QString path = QDir(workDir_).filePath(QStringLiteral("kiadasok.txt"));
    QString error;
    if (!writeWin1250File(path, textLines(), LineEnd::CrLf, &error)) {
        // On failure the error shows the path and the writer's reason, and no success message
        // follows.
        dialogs_.error(msg::kExpenseFileFailed.arg(path, error));
        return;
    }
    dialogs_.message(msg::kExpensesWritten.arg(QDir::toNativeSeparators(path)));
}

// Lays out 15 columns on a landscape page in 8 point. Each heading and value field is 1 unit
// narrower than its column, leaving a gap. Columns 3 to 13 are the amounts: they are right-aligned
// and summed into a closing line.
report::BandReport ExpensesDesk::printout() const {
    using report::Field;
    const db::ListEditor &list = store_.list();
    report::BandReport rep;
    rep.title = QStringLiteral("Dokumentum beszerzések számlanyilvántartása");
    rep.orientation = report::Orientation::Landscape;
    rep.pointSize = 8;
    // Dátum, sorszám, Szállító, the five amounts, Szla össz, the five gifts, Gynyt.
    const QStringList headings = {
        QStringLiteral("Dátum"),    QStringLiteral("sorszám"),   QStringLiteral("Szállító"),
        QStringLiteral("Könyv"),    QStringLiteral("AV"),        QStringLiteral("Mmédia"),
        QStringLiteral("Hangzó"),   QStringLiteral("E-könyv"),   QStringLiteral("Szla össz"),
        QStringLiteral("aj.könyv"), QStringLiteral("aj. AV"),    QStringLiteral("aj.mmédia"),
        QStringLiteral("aj. Hg"),   QStringLiteral("aj.ekönyv"), QStringLiteral("Gynyt")};
    const QStringList columns = {
        QStringLiteral("datum"),   QStringLiteral("sorszam"), QStringLiteral("szallito"),
        QStringLiteral("konyv"),   QStringLiteral("av"),      QStringLiteral("mmedia"),
        QStringLiteral("hangzo"),  QStringLiteral("ekonyv"),  QStringLiteral("ossz"),
        QStringLiteral("akonyv"),  QStringLiteral("aav"),     QStringLiteral("ammedia"),
        QStringLiteral("ahangzo"), QStringLiteral("aekonyv"), QStringLiteral("gynyt")};
    // Widths are in the report's units, one per heading and column, in the same order.
    const std::array<double, 15> widths = {19, 13, 42, 16, 16, 16, 16, 16,
                                           17, 16, 16, 16, 16, 16, 25};
    rep.pageHeader.fields.push_back(Field::label(0, 0, rep.title));
    rep.pageHeader.fields.back().bold = true;
    rep.pageHeader.fields.back().pointSize = 12;
    rep.pageHeader.minHeight = 9;
    double x = 0;
    for (int c = 0; c < int(headings.size()); ++c) {
        Field h = Field::label(x, 0, headings.at(c), widths[size_t(c)] - 1);
        h.bold = true;
        Field d = Field::value(x, 0, c, widths[size_t(c)] - 1, c == 2 || c == 14);
        if (c >= 3 && c <= 13) {
            h.align = Qt::AlignRight;
            d.align = Qt::AlignRight;
        }
        rep.columnHeader.fields.push_back(h);
        rep.detail.fields.push_back(d);
        x += widths[size_t(c)];
    }
    rep.columnHeader.minHeight = 5;
    rep.columnHeader.ruleBelow = true;
    rep.detail.minHeight = 4.5;
    std::array<qint64, 15> sums{};
    for (int r = 0; r < list.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < int(columns.size()); ++c) {
            if (c == 0) {
                row.append(dateCell(list, r));
            } else if (c >= 3 && c <= 13) {
                const QVariant v = list.value(r, columns.at(c));
                row.append(v.toString().trimmed());
                // Unlike computeTotals, these sums include negative amounts; non-numeric text
                // counts as 0.
                sums[size_t(c)] += amount(list, r, columns.at(c));
            } else {
                row.append(list.value(r, columns.at(c)).toString());
            }
        }
        rep.rows.push_back(row);
    }
    rep.summary.fields.push_back(Field::label(0, 1, QStringLiteral("Összesen:")));
    rep.summary.fields.back().bold = true;
    // The sums begin under column 3, at 19 + 13 + 42 = 74, which lines them up with the amount
    // columns above.
    x = widths[0] + widths[1] + widths[2];
    for (int c = 3; c <= 13; ++c) {
        Field s = Field::label(x, 1, QString::number(sums[size_t(c)]), widths[size_t(c)] - 1);
        s.align = Qt::AlignRight;
        s.bold = true;
        rep.summary.fields.push_back(s);
        x += widths[size_t(c)];
    }
    rep.summary.minHeight = 6;
    return rep;
}

} // namespace kodrix
