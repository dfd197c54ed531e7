/*
 * Keeps the group registers: tables whose rows belong to a year and quarter, edited in a grid,
 * with one row per imported accession or discard list. PeriodTable owns the grid editor and the
 * insert statement. GroupRegister adds listing, per-type summaries and the common import steps.
 * AccessionRegister and WithdrawalRegister supply their own columns and build their counts from
 * copies or from discard list items. An import first checks the quarter and the number in
 * numberToImport. It then sums counts and value in cents, and insertImported stores one row with
 * the year's next running number. Typed grid rows are checked and converted by checkTypedRows
 * before saveTypedRows stores them in one transaction.
 */
#include "group_registers.h"

#include "dialogs.h"
#include "discard_run.h"
#include "grid_print.h"
#include "money.h"
#include "register_summary_model.h"
#include "vocabulary.h"

#include <cmath>

namespace kodrix {

namespace {

// Shared by Period::read and checkTypedRows so both refuse the same years with the same wording.
const QString kYearRange = QStringLiteral("Az év 2000 és 9999 közötti szám lehet!");

using Kind = db::ListColumn::Kind;

// The rows of every period table start with their year and quarter.
const QList<db::ListColumn> kPeriodColumns = {
    {QStringLiteral("ev"), QStringLiteral("Év"), Kind::Integer},
    {QStringLiteral("nev"), QStringLiteral("Negyedév"), Kind::Integer},
};

// A register row goes on with its running number and date...
const QList<db::ListColumn> kHeadColumns = {
    {QStringLiteral("sorszam"), QStringLiteral("Sorszám")},
    {QStringLiteral("kelet"), QStringLiteral("Kelet")},
};

// ...after its own columns, the document type and the pieces...
const QList<db::ListColumn> kTypeColumns = {
    {QStringLiteral("doktipus"), QStringLiteral("Dok. típus")},
    {QStringLiteral("db"), QStringLiteral("db"), Kind::Integer},
};

// ...counts the kinds of its pieces after its own counts...
const QList<db::ListColumn> kKindColumns = {
    {QStringLiteral("szak"), QStringLiteral("Szakir"), Kind::Integer},
    {QStringLiteral("szepir"), QStringLiteral("Szépir"), Kind::Integer},
    {QStringLiteral("ifj"), QStringLiteral("Ifj"), Kind::Integer},
    {QStringLiteral("nemz"), QStringLiteral("Nemz"), Kind::Integer},
    {QStringLiteral("helyism"), QStringLiteral("Helyism"), Kind::Integer},
};

// ...and ends with the value, its currency and the range of items.
const QList<db::ListColumn> kTailColumns = {
    {QStringLiteral("ar"), QStringLiteral("Ár")},
    {QStringLiteral("pnem"), QStringLiteral("P.nem")},
    {QStringLiteral("tetelsz"), QStringLiteral("Tételszám")},
};

const QList<db::ListColumn> kAccessionColumns = {
    {QStringLiteral("beszmod"), QStringLiteral("Beszerzési mód")},
    {QStringLiteral("jegyzek"), QStringLiteral("Gynyt")},
};
const QList<db::ListColumn> kAccessionCounts = {
    {QStringLiteral("vetel"), QStringLiteral("Vétel"), Kind::Integer},
    {QStringLiteral("ajandek"), QStringLiteral("Ajándék"), Kind::Integer},
    {QStringLiteral("egyeb"), QStringLiteral("Egyéb"), Kind::Integer},
};

const QList<db::ListColumn> kWithdrawalColumns = {
    {QStringLiteral("tjegyzek"), QStringLiteral("Selejtjegyzék")},
};
// One column per reason of withdrawal, in the order of WithdrawalRegister::reasons().
const QList<db::ListColumn> kWithdrawalCounts = {
    {QStringLiteral("elhaszn"), QStringLiteral("Elhaszn"), Kind::Integer},
    {QStringLiteral("elavulas"), QStringLiteral("Elavulás"), Kind::Integer},
    {QStringLiteral("folospld"), QStringLiteral("Fölös pld"), Kind::Integer},
    {QStringLiteral("elveszett"), QStringLiteral("Elveszett"), Kind::Integer},
    {QStringLiteral("alellhiany"), QStringLiteral("Áll.ell.h."), Kind::Integer},
    {QStringLiteral("vismajor"), QStringLiteral("Vis major"), Kind::Integer},
};

// Negative counts and amounts are treated as 0 in summaries and imports, so a mistyped negative
// value never lowers a total.
qint64 positive(qint64 n) {
    return n > 0 ? n : 0;
}

qint64 whole(const db::Row &row, const char *column) {
    return row.toLongLong(QLatin1String(column));
}

// For example, " 12 " gives 12, while an empty text or "x" gives nothing.
std::optional<qint64> wholeNumber(const QString &text) {
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// A blank text becomes a null QVariant, so the column is stored as NULL rather than as an empty
// string.
QVariant textOrNull(const QString &text) {
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text.trimmed());
}

} // namespace

qint64 amountCents(const QVariant &amount) {
    // A null or invalid value and a text that db::parseAmount cannot read all count as 0 cents. A
    // readable text such as "12.34" gives 1234.
    if (amount.isNull() || !amount.isValid()) return 0;
    if (amount.typeId() == QMetaType::QString) {
        const auto parsed = db::parseAmount(amount.toString());
        return parsed ? std::llround(*parsed * 100) : 0;
    }
    // A numeric(15,2) value arrives as the nearest double; its hundredths are whole.
    return std::llround(amount.toDouble() * 100);
}

// The inverse of amountCents for storing: 1234 cents becomes 12.34.
QVariant centsValue(qint64 cents) {
    return double(cents) / 100.0;
}

// Accepts a year from 2000 to 9999 and a quarter from 0 to 4, where 0 selects the whole year in
// list() and summary(). The first refused value shows its message and returns nothing.
std::optional<Period> Period::read(Dialogs &dialogs, const QString &yearText,
                                   const QString &quarterText) {
    const auto year = wholeNumber(yearText);
    if (!year || *year < 2000 || *year > 9999) {
        dialogs.message(kYearRange);
        return std::nullopt;
    }
    const auto quarter = wholeNumber(quarterText);
    if (!quarter || *quarter < 0 || *quarter > 4) {
        dialogs.message(QStringLiteral("A negyedév 0 és 4 közötti szám lehet!"));
        return std::nullopt;
    }
    return Period{int(*year), int(*quarter)};
}

const std::vector<BalanceFigures::Column> &BalanceFigures::columns() {
    // Pairs each count column's name with a BalanceFigures member. The operators and figures()
    // therefore go over the counts by name, and value is handled beside them.
    static const std::vector<Column> c = {{QStringLiteral("db"), &BalanceFigures::db},
                                          {QStringLiteral("szak"), &BalanceFigures::szak},
                                          {QStringLiteral("szepir"), &BalanceFigures::szepir},
                                          {QStringLiteral("ifj"), &BalanceFigures::ifj},
                                          {QStringLiteral("nemz"), &BalanceFigures::nemz},
                                          {QStringLiteral("helyism"), &BalanceFigures::helyism}};
    return c;
}

BalanceFigures &BalanceFigures::operator+=(const BalanceFigures &o) {
    for (const Column &c : columns())
        this->*c.count += o.*c.count;
    value += o.value;
    return *this;
}

BalanceFigures &BalanceFigures::operator-=(const BalanceFigures &o) {
    for (const Column &c : columns())
        this->*c.count -= o.*c.count;
    value -= o.value;
    return *this;
}

bool checkTypedRows(db::ListEditor &editor, Dialogs &dialogs) {
    // Only changed or new rows are checked, and only values still held as strings, i.e. freshly
    // typed text. Values already converted to a number or date are skipped.
    for (int r = 0; r < editor.rowCount(); ++r) {
        if (!editor.isDirty(r) && !editor.isNew(r)) continue;
        for (const db::ListColumn &c : editor.columns()) {
            const QVariant value = editor.value(r, c.name);
            const QString text = value.toString().trimmed();
            if (value.typeId() != QMetaType::QString) continue;
            // A blank cell is stored as NULL rather than as an empty string.
            if (text.isEmpty()) {
                editor.setValue(r, c.name, QVariant());
                continue;
            }
            if (c.kind == Kind::Integer) {
                const QString problem = db::integerProblem(c, text);
                if (!problem.isEmpty()) {
                    dialogs.message(problem);
                    return false;
                }
                // A row outside the years and quarters the window lists could not be reached again.
                const qint64 n = text.toLongLong();
                if (c.name == QLatin1String("ev") && (n < 2000 || n > 9999)) {
                    dialogs.message(kYearRange);
                    return false;
                }
                // A stored row belongs to one quarter, so the grid takes 1 to 4 here, while
                // Period::read also takes 0 to mean the whole year.
                if (c.name == QLatin1String("nev") && (n < 1 || n > 4)) {
                    dialogs.message(QStringLiteral("A negyedév 1 és 4 közötti szám lehet!"));
                    return false;
                }
            }
            if (c.name == QLatin1String("ar")) {
                const auto amount = db::parseAmount(text);
                if (!amount) {
                    dialogs.message(
                        QStringLiteral("A(z) „Ár” oszlopba összeget kell írni: %1").arg(text));
                    return false;
                }
                // The amount and the date are written back in converted form, so the save stores
                // typed values. After a refusal, the conversions already made in earlier cells
                // stay in the editor.
                editor.setValue(r, c.name, *amount);
            } else if (c.name == QLatin1String("kelet")) {
                const QDate day = db::parseDateText(text);
                if (!day.isValid()) {
                    dialogs.message(
                        QStringLiteral("A(z) „Kelet” oszlopba dátumot kell írni (éééé.hh.nn): %1")
                            .arg(text));
                    return false;
                }
                editor.setValue(r, c.name, day);
            }
        }
    }
    // The first refused value stops the check with its message and returns false, so nothing is
    // saved.
    return true;
}

bool saveTypedRows(db::Database &db, db::ListEditor &editor, Dialogs &dialogs) {
    // The save runs only after every typed row passes the check. All rows are then stored in one
    // transaction.
    if (!checkTypedRows(editor, dialogs)) return false;
    try {
        db::Transaction tx(db);
        editor.saveAll(true);
        tx.commit();
    } catch (...) {
        // Nothing was stored: the grid shows the rows as they are stored.
        editor.load();
        throw;
    }
    // Reloading after a successful save shows the rows as the database now holds them.
    editor.load();
    return true;
}

const QStringList &GroupRegister::documentTypes() {
    return vocab::documentTypes();
}

const QStringList &GroupRegister::summaryLabels() {
    // Nine labels: one per type of summaryTypes, at the same index, and "Összesen" last for the
    // total line, which has no type.
    static const QStringList l = {"Könyv",     "AV",      "Mmédia",  "Hangzó",  "Szakdolg.",
                                  "Periodika", "E-könyv", "Régi kv", "Összesen"};
    return l;
}

const QStringList &GroupRegister::summaryTypes() {
    // The register's own order: periodicals before e-books.
    static const QStringList t = {vocab::kBook,  vocab::kAv,     vocab::kMultimedia,
                                  vocab::kAudio, vocab::kThesis, vocab::kPeriodical,
                                  vocab::kEbook, vocab::kOldBook};
    return t;
}

const QString &GroupRegister::helpText() {
    static const QString t = QStringLiteral(
        "Először adja meg az évet és a negyedévet.\n"
        "Ha az egész évet szeretné lekérdezni, negyedévnek állítson be nullát.\n"
        "Ezután nyomja meg a Lista vagy az Összesítés gombot.\n"
        "Az adatoknak a leltárkönyvből való átemeléséhez,\n"
        "adja meg a gyarapodási nyilvántartási számot (gynyt) majd nyomja meg az Import gombot!\n"
        "Ekkor az adatok átemelésre kerülnek és a program el is menti a csoportos "
        "leltárkönyvbe.\n"
        "Kézzel is kitöltheti a mezőket: ekkor az Új tétel gombbal tud üres mezők létrehozni,\n"
        "majd az adatok kitöltése után a Mentés gombbal mentsen.");
    return t;
}

PeriodTable::PeriodTable(db::Database &db, Dialogs &dialogs, const db::Clock &clock,
                         const QString &table, const QList<db::ListColumn> &columns)
    : db_(db), dialogs_(dialogs), clock_(clock), table_(table),
      editor_(db, table, kPeriodColumns + columns, QString()) {
    // Builds "insert into <table> (id, ev, nev, …) values (:id, :ev, :nev, …)" from id and every
    // grid column in grid order. insertRow's parameters are bound by these names.
    QStringList names = {QStringLiteral("id")};
    for (const db::ListColumn &c : editor_.columns())
        names.append(c.name);
    insertSql_ = QStringLiteral("insert into ") + table + QStringLiteral(" (") +
                 names.join(QStringLiteral(", ")) + QStringLiteral(") values (:") +
                 names.join(QStringLiteral(", :")) + QLatin1Char(')');
}

void PeriodTable::listRows(const QString &sql, const db::Params &params, const Period &period) {
    editor_.setSelect(sql, params);
    // New grid rows start in the listed year, and in the listed quarter unless the whole year
    // (quarter 0) is shown.
    QVariantMap defaults = {{QStringLiteral("ev"), period.year}};
    if (period.quarter) defaults.insert(QStringLiteral("nev"), QString::number(period.quarter));
    editor_.setDefaults(defaults);
    editor_.load();
}

void PeriodTable::insertRow(const db::Params &values) {
    db_.exec(insertSql_, values);
}

void PeriodTable::saveRows() {
    saveTypedRows(db_, editor_, dialogs_);
}

void PeriodTable::removeRow(int row) {
    // A row index outside the grid is ignored.
    if (row < 0 || row >= editor_.rowCount()) return;
    editor_.removeRow(row);
}

GroupRegister::GroupRegister(db::Database &db, Dialogs &dialogs, const db::Clock &clock,
                             const QString &table, const QString &numberColumn,
                             const QList<db::ListColumn> &ownColumns,
                             const QList<db::ListColumn> &ownCounts)
    : PeriodTable(db, dialogs, clock, table,
                  kHeadColumns + ownColumns + kTypeColumns + ownCounts + kKindColumns +
                      kTailColumns),
      numberColumn_(numberColumn),
      countColumns_(ownCounts + kKindColumns +
                    QList<db::ListColumn>{{QStringLiteral("db"), QStringLiteral("Össz db")}}) {}

void GroupRegister::list(const Period &period) {
    db::Params params = {{QStringLiteral("ev"), period.year}};
    QString sql = QStringLiteral("select * from ") + table_ + QStringLiteral(" where ev=:ev");
    // For the whole year, rows come by quarter, then by the register's list number column, then by
    // id.
    if (period.quarter == 0) {
        sql += QStringLiteral(" order by nev, ") + numberColumn_ + QStringLiteral(", id");
    } else {
        sql += QStringLiteral(" and nev=:nev order by ") + numberColumn_ + QStringLiteral(", id");
        params.insert(QStringLiteral("nev"), QString::number(period.quarter));
    }
    listRows(sql, params, period);
}

QStringList GroupRegister::summaryCaptions() const {
    QStringList captions = {QStringLiteral("Dok. típus")};
    for (const db::ListColumn &c : countColumns_)
        captions.append(c.caption);
    // The summary captions are "Dok. típus", one caption per count column, then "Ár". summary()
    // derives its count width as this size minus 2.
    return captions << QStringLiteral("Ár");
}

std::vector<qint64> GroupRegister::rowCounts(const db::Row &row) const {
    std::vector<qint64> c;
    for (const db::ListColumn &column : countColumns_)
        c.push_back(positive(row.toLongLong(column.name)));
    return c;
}

BalanceFigures GroupRegister::figures(const SummaryLine &line) const {
    BalanceFigures f;
    for (const BalanceFigures::Column &figure : BalanceFigures::columns())
        for (int i = 0; i < countColumns_.size(); ++i)
            if (countColumns_.at(i).name == figure.name) f.*figure.count = line.counts[size_t(i)];
    f.value = line.value;
    return f;
}

Summary GroupRegister::summary(const Period &period) {
    db::Params params = {{QStringLiteral("ev"), period.year}};
    QString sql = QStringLiteral("select * from ") + table_ + QStringLiteral(" where ev=:ev");
    if (period.quarter) {
        sql += QStringLiteral(" and nev=:nev");
        params.insert(QStringLiteral("nev"), QString::number(period.quarter));
    }
    // Builds one zeroed line per label. The total line's type comes from summaryTypes().value(8),
    // which is an empty string.
    const int width = int(summaryCaptions().size()) - 2;
    Summary out;
    for (int i = 0; i < summaryLabels().size(); ++i)
        out.push_back({summaryLabels().at(i), summaryTypes().value(i),
                       std::vector<qint64>(size_t(width), 0), 0});
    for (const db::Row &row : db_.select(sql, params)) {
        // Rows whose document type is not one of the eight types are left out of every line,
        // including the total. indexOf returns 0 to 7, so no row lands on the total line directly.
        const int line = summaryTypes().indexOf(row.text(QStringLiteral("doktipus")).trimmed());
        if (line < 0) continue;
        const std::vector<qint64> counts = rowCounts(row);
        SummaryLine &target = out[size_t(line)];
        for (size_t c = 0; c < counts.size(); ++c)
            target.counts[c] += counts[c];
        target.value += positive(amountCents(row.value(QStringLiteral("ar"))));
    }
    // The total line is the sum of the other lines' counts and values.
    SummaryLine &total = out.back();
    for (size_t i = 0; i + 1 < out.size(); ++i) {
        for (size_t c = 0; c < total.counts.size(); ++c)
            total.counts[c] += out[i].counts[c];
        total.value += out[i].value;
    }
    return out;
}

std::optional<QString> GroupRegister::numberToImport(const Period &period, const QString &number) {
    // An import needs a specific quarter, because the new row is stored under one.
    if (period.quarter == 0) {
        dialogs_.message(kNeedsQuarter);
        return std::nullopt;
    }
    const QString trimmed = number.trimmed();
    // A blank number cancels without a message.
    if (trimmed.isEmpty()) return std::nullopt;
    const auto earlier = db_.selectFirst(QStringLiteral("select first 1 ev, nev, sorszam from ") +
                                             table_ + QStringLiteral(" where ") + numberColumn_ +
                                             QStringLiteral("=:n order by id"),
                                         {{QStringLiteral("n"), trimmed}});
    // When the number was imported before, its earliest row's year, quarter and running number go
    // into the question. Any answer other than Yes cancels.
    if (earlier && dialogs_.ask(kAgainQuestion.arg(
                       earlier->text(QStringLiteral("ev")), earlier->text(QStringLiteral("nev")),
                       earlier->text(QStringLiteral("sorszam")))) != Dialogs::Answer::Yes)
        return std::nullopt;
    return trimmed;
}

void GroupRegister::insertImported(const Period &period, const std::vector<qint64> &counts,
                                   db::Params values) {
    db::Transaction tx(db_);
    // The running number is the largest numeric sorszam in the year plus 1. Rows "1", "2" and "x"
    // give 3, and a year with no numeric row gives 1. Reading the maximum and inserting share one
    // transaction.
    const qint64 top =
        db_.scalar(QStringLiteral("select max(") + DiscardRun::itemNumberExpression() +
                       QStringLiteral(") from ") + table_ + QStringLiteral(" where ev=:ev"),
                   {{QStringLiteral("ev"), period.year}})
            .toLongLong();
    values.insert(QStringLiteral("id"), db_.nextId(table_));
    values.insert(QStringLiteral("ev"), period.year);
    values.insert(QStringLiteral("nev"), QString::number(period.quarter));
    values.insert(QStringLiteral("sorszam"), QString::number(std::max<qint64>(top, 0) + 1));
    // Counts are keyed by countColumns_ names in order, so the counts vector must follow that
    // order. These keys override same-named entries in values.
    for (size_t i = 0; i < counts.size(); ++i)
        values.insert(countColumns_.at(qsizetype(i)).name, counts[i]);
    insertRow(values);
    tx.commit();
}

// Accession register

AccessionRegister::AccessionRegister(db::Database &db, Dialogs &dialogs, const db::Clock &clock)
    : GroupRegister(db, dialogs, clock, QStringLiteral("csoplkvgy"), QStringLiteral("jegyzek"),
                    kAccessionColumns, kAccessionCounts) {}

std::vector<qint64> AccessionRegister::rowCounts(const db::Row &row) const {
    std::vector<qint64> c = GroupRegister::rowCounts(row);
    // A row typed by hand without a piece count counts its copies by mode.
    if (c[Pieces] == 0) c[Pieces] = c[Vetel] + c[Ajandek] + c[Egyeb];
    return c;
}

std::optional<int> AccessionRegister::import(const Period &period, const QString &number) {
    const auto gynyt = numberToImport(period, number);
    if (!gynyt) return std::nullopt;

    const db::Rows copies = db_.select(
        QStringLiteral("select konyv.szakj, konyv.ar, konyv.pnem, konyv.doktipus, kpld.lbetu, "
                       "kpld.lszam, kpld.kat, kpld.rdatum, kpld.beszmod, kpld.gynyt, kpld.id "
                       "from kpld join konyv on konyv.id=kpld.id where kpld.gynyt=:gynyt "
                       "order by kpld.id, kpld.sorszam"),
        {{QStringLiteral("gynyt"), *gynyt}});
    // No copy for the number shows the message and returns 0, while a cancelled import returns
    // nothing.
    if (copies.empty()) {
        dialogs_.message(kNoList);
        return 0;
    }

    std::vector<qint64> c(CountCount, 0);
    qint64 value = 0;
    std::optional<qint64> previous;
    for (const db::Row &copy : copies) {
        const QString mode = copy.text(QStringLiteral("beszmod")).trimmed();
        // Each copy counts once by mode: "Vétel", "Ajándék", or anything else, including blank, as
        // other. It also counts once as szak or szepir by its subject notation, and at most once
        // in one category column.
        ++c[mode == QStringLiteral("Vétel")     ? Vetel
            : mode == QStringLiteral("Ajándék") ? Ajandek
                                                : Egyeb];
        ++c[copy.text(QStringLiteral("szakj")).trimmed().isEmpty() ? Szepir : Szak];
        const QString category = copy.text(QStringLiteral("kat")).trimmed();
        if (category == QStringLiteral("Ifjúsági")) ++c[Ifj];
        if (category == QStringLiteral("Nemzetiségi")) ++c[Nemz];
        if (category == QLatin1String("Helyismeret")) ++c[Helyism];
        // Copies sharing an inventory number are one item: its price counts once.
        std::optional<qint64> lszam;
        if (!copy.isNull(QStringLiteral("lszam"))) lszam = copy.toLongLong(QStringLiteral("lszam"));
        const qint64 price = amountCents(copy.value(QStringLiteral("ar")));
        // Only adjacent copies are compared, in record and copy order. For example, copies with
        // lszam 10, 10, 11 and ar 2000 each give 4000.00. A null lszam never merges with its
        // neighbour.
        if (price > 0 && !(lszam && previous && *lszam == *previous)) value += price;
        previous = lszam;
    }
    // The piece count is the number of copies, whatever db the grid would otherwise give.
    c[Pieces] = qint64(copies.size());

    const db::Row &first = copies.front();
    const db::Row &last = copies.back();
    const QDate entered = last.date(QStringLiteral("rdatum"));
    // The date is the last copy's rdatum when it is later than 2000-01-01, otherwise today.
    const QDate kelet = entered.isValid() && entered > QDate(2000, 1, 1) ? entered : clock_.today();
    const auto numberOf = [](const db::Row &row) {
        return row.isNull(QStringLiteral("lszam")) ? QString() : row.text(QStringLiteral("lszam"));
    };
    insertImported(
        period, c,
        {{QStringLiteral("kelet"), kelet},
         {QStringLiteral("beszmod"), textOrNull(last.text(QStringLiteral("beszmod")))},
         {QStringLiteral("jegyzek"), *gynyt},
         {QStringLiteral("doktipus"), textOrNull(last.text(QStringLiteral("doktipus")))},
         {QStringLiteral("ar"), centsValue(value)},
         {QStringLiteral("pnem"), QStringLiteral("HUF")},
         {QStringLiteral("tetelsz"), numberOf(first) + QStringLiteral(" - ") + numberOf(last)}});
    return int(copies.size());
}

report::BandReport AccessionRegister::summaryPrintout(const Summary &summary,
                                                      const Period &period) const {
    // The summary prints as a portrait grid at 9 points, titled with the year and, when a quarter
    // is chosen, that quarter.
    RegisterSummaryModel model(summaryColumns(summaryCaptions()));
    model.setRows(summary);
    report::GridPrint options;
    options.title =
        QStringLiteral("Csoportos leltárkönyv Gyarapodás összesítés  ") +
        QString::number(period.year) + QLatin1Char('.') +
        (period.quarter ? QStringLiteral(" %1. negyedév").arg(period.quarter) : QString());
    options.orientation = report::Orientation::Portrait;
    options.pointSize = 9;
    return report::gridReport(model, options);
}

// Withdrawal register

const QStringList &WithdrawalRegister::reasons() {
    // Six reasons in the order of kWithdrawalCounts. An item's reason index is added to Elhaszn to
    // reach its count column.
    static const QStringList r = {"Elhasználódás", "Elavulás",        "Fölös példány",
                                  "Elveszett",     "Áll. ell. hiány", "Vis major"};
    return r;
}

WithdrawalRegister::WithdrawalRegister(db::Database &db, Dialogs &dialogs, const db::Clock &clock)
    : GroupRegister(db, dialogs, clock, QStringLiteral("csoplkvt"), QStringLiteral("tjegyzek"),
                    kWithdrawalColumns, kWithdrawalCounts) {}

std::optional<int> WithdrawalRegister::import(const Period &period, const QString &number) {
    const auto list = numberToImport(period, number);
    if (!list) return std::nullopt;

    // The discard list's items are read in id order. items.back() therefore supplies the document
    // type and the currency.
    const db::Rows items =
        db_.select(QStringLiteral("select * from selejtj where jegyzek=:jegyzek order by id"),
                   {{QStringLiteral("jegyzek"), *list}});
    if (items.empty()) {
        dialogs_.message(kNoList);
        return 0;
    }

    std::vector<qint64> c(CountCount, 0);
    qint64 value = 0;
    for (const db::Row &item : items) {
        const qint64 d = whole(item, "db");
        // An item without pieces is one piece in the register, counted under no reason.
        const qint64 counted = positive(d);
        const int reason = reasons().indexOf(item.text(QStringLiteral("torles")).trimmed());
        if (reason >= 0) c[size_t(Elhaszn + reason)] += counted;
        c[item.text(QStringLiteral("szakj")).trimmed().isEmpty() ? Szepir : Szak] += counted;
        // The item's category letter is matched case-insensitively: "i", "n" and "h" go to the
        // ifj, nemz and helyism columns.
        const QString category = item.text(QStringLiteral("kat")).trimmed().toLower();
        if (category == QLatin1String("i")) c[Ifj] += counted;
        if (category == QLatin1String("n")) c[Nemz] += counted;
        if (category == QLatin1String("h")) c[Helyism] += counted;
        const qint64 price = amountCents(item.value(QStringLiteral("ar")));
        if (price > 0) value += price;
        // For example, an item with db 2 and reason "Elavulás" plus an item with db 0 and no
        // reason give Elavulás 2, pieces 3 and the item range "1 - 3".
        c[Pieces] += d > 0 ? d : 1;
    }
    // A blank currency on the last item is stored as ",-Ft".
    const QString currency = items.back().text(QStringLiteral("pnem")).trimmed();
    insertImported(
        period, c,
        {{QStringLiteral("kelet"), clock_.today()},
         {QStringLiteral("tjegyzek"), *list},
         {QStringLiteral("doktipus"), textOrNull(items.back().text(QStringLiteral("doktipus")))},
         {QStringLiteral("ar"), centsValue(value)},
         {QStringLiteral("pnem"), currency.isEmpty() ? QStringLiteral(",-Ft") : currency},
         {QStringLiteral("tetelsz"), QStringLiteral("1 - ") + QString::number(c[Pieces])}});
    return int(items.size());
}

} // namespace kodrix
