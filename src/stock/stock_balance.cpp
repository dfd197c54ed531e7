/*
 * Keeps the balance table csoplkvossz of the group registers: closings are written into it and the
 * grid of its rows is printed. closeQuarter takes the period summaries of AccessionRegister and
 * WithdrawalRegister and writes, for each document type, the accessions, the withdrawals and their
 * difference. closeYear sums those quarter rows back through rowsOf, and summarizeStock adds the
 * year's net to the previous year's stock rows. Each closing checks for its own label through
 * countRows, so it runs once a year or quarter, and writes all its rows in one transaction.
 * closeYear expects the quarters closed first, and summarizeStock expects the year closed; each
 * asks the librarian before going on without them.
 */
#include "stock_balance.h"

#include "character_report.h"
#include "dialogs.h"
#include "library_settings.h"
#include "stock_messages.h"

#include <map>

namespace kodrix {

namespace {

using Kind = db::ListColumn::Kind;

// The columns after the year and quarter.
const QList<db::ListColumn> kColumns = {
    {QStringLiteral("megn"), QStringLiteral("Megnevezés")},
    {QStringLiteral("doktipus"), QStringLiteral("Dokumentum típus")},
    {QStringLiteral("db"), QStringLiteral("db"), Kind::Integer},
    {QStringLiteral("szak"), QStringLiteral("Szak"), Kind::Integer},
    {QStringLiteral("szepir"), QStringLiteral("Szépir."), Kind::Integer},
    {QStringLiteral("ifj"), QStringLiteral("Ifj és Gy"), Kind::Integer},
    {QStringLiteral("nemz"), QStringLiteral("Nemz"), Kind::Integer},
    {QStringLiteral("helyism"), QStringLiteral("Helyism"), Kind::Integer},
    {QStringLiteral("ar"), QStringLiteral("Ár")},
    {QStringLiteral("pnem"), QStringLiteral("P.nem")},
};

// Trims the text and gives a null value when nothing is left, so a blank currency is stored as
// NULL rather than as an empty or space-only string.
QVariant textOrNull(const QString &text) {
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text.trimmed());
}

} // namespace

const QString &StockBalance::helpText() {
    static const QString t = QStringLiteral(
        "Minden negyedév végén adja meg az évet és a negyedévet, majd nyomja meg az N. év zárás "
        "gombot.\n"
        "A negyedik negyedév zárása után az Év összesítés gomb készíti el az éves zárást,\n"
        "majd az Állomány összesítés gomb az év végi állományt (az előző év állománya és az év "
        "változása).\n"
        "Mindegyik zárás egyszer készül el: újbóli elkészítéséhez előbb törölje a sorait ebben "
        "a táblázatban.");
    return t;
}

StockBalance::StockBalance(db::Database &db, Dialogs &dialogs, const db::Clock &clock)
    : PeriodTable(db, dialogs, clock, QStringLiteral("csoplkvossz"), kColumns) {}

// For quarter 0, "nulls last" puts the quarter rows first, since they carry nev '1' to '4', and
// the yearly rows after them, since their nev is null. id keeps the written order inside each
// group. A quarter is matched as text because closeQuarter stores nev as a string.
void StockBalance::list(const Period &period) {
    if (period.quarter == 0) {
        listRows(QStringLiteral("select * from csoplkvossz where ev=:ev "
                                "order by nev nulls last, id"),
                 {{QStringLiteral("ev"), period.year}}, period);
    } else {
        listRows(QStringLiteral("select * from csoplkvossz where ev=:ev and nev=:nev order by id"),
                 {{QStringLiteral("ev"), period.year},
                  {QStringLiteral("nev"), QString::number(period.quarter)}},
                 period);
    }
}

void StockBalance::listYear(int year) {
    listRows(QStringLiteral("select * from csoplkvossz where ev=:ev order by id"),
             {{QStringLiteral("ev"), year}}, Period{year, 0});
}

QString StockBalance::currency() {
    return LibrarySettings(db_).currency().trimmed();
}

// The column name is pasted into the SQL and used as the parameter name too, so it has to be a
// real column; this class passes only "nev" and "megn".
int StockBalance::countRows(int year, const QString &column, const QVariant &value) {
    return db_
        .scalar(QStringLiteral("select count(*) from csoplkvossz where ev=:ev and ") + column +
                    QStringLiteral("=:") + column,
                {{QStringLiteral("ev"), year}, {column, value}})
        .toInt();
}

// The ids are taken once from nextId and counted up locally, and every insert happens in one
// transaction, so a closing lands whole with consecutive ids in the order of `rows`. The message
// is shown only after the commit.
void StockBalance::write(int year, const std::vector<Written> &rows, const QString &done) {
    db::Transaction tx(db_);
    qint64 id = db_.nextId(QStringLiteral("csoplkvossz"));
    for (const Written &w : rows) {
        db::Params values = {{QStringLiteral("id"), id++},
                             {QStringLiteral("ev"), year},
                             {QStringLiteral("nev"), w.nev},
                             {QStringLiteral("megn"), w.megn},
                             {QStringLiteral("doktipus"), w.doktipus},
                             {QStringLiteral("ar"), centsValue(w.figures.value)},
                             {QStringLiteral("pnem"), w.pnem}};
        // Each count column of BalanceFigures is filled through its member pointer, under the
        // column name that rowsOf reads back.
        for (const BalanceFigures::Column &c : BalanceFigures::columns())
            values.insert(c.name, w.figures.*c.count);
        insertRow(values);
    }
    tx.commit();
    dialogs_.message(done);
}

// A quarter counts as closed when any row of the year carries its number in nev.
bool StockBalance::closeQuarter(const Period &period) {
    if (period.quarter == 0) {
        dialogs_.message(msg::kNeedsQuarter);
        return false;
    }
    const QString quarter = QString::number(period.quarter);
    if (countRows(period.year, QStringLiteral("nev"), quarter) > 0) {
        dialogs_.message(msg::kQuarterClosed);
        return false;
    }
    AccessionRegister accessions(db_, dialogs_, clock_);
    WithdrawalRegister withdrawals(db_, dialogs_, clock_);
    std::map<QString, BalanceFigures> in, out, net;
    // Summary lines without a document type are skipped.
    for (const SummaryLine &line : accessions.summary(period))
        if (!line.doktipus.isEmpty()) in[line.doktipus] = accessions.figures(line);
    for (const SummaryLine &line : withdrawals.summary(period))
        if (!line.doktipus.isEmpty()) out[line.doktipus] = withdrawals.figures(line);
    // operator[] gives zero figures to a type with no line, so every type gets a net row, even
    // with no movement.
    for (const QString &type : GroupRegister::documentTypes()) {
        net[type] = in[type];
        net[type] -= out[type];
    }

    // The library's currency is read once and goes on every row of the quarter.
    const QVariant pnem = textOrNull(currency());
    std::vector<Written> rows;
    // The label loop is the outer loop, so the rows come grouped as all accession rows, then all
    // withdrawal rows, then all net rows, each in the order of documentTypes().
    for (const auto &[megn, figures] :
         {std::pair{&kAccessions, &in}, {&kWithdrawals, &out}, {&kQuarterNet, &net}})
        for (const QString &type : GroupRegister::documentTypes())
            rows.push_back({*megn, quarter, type, (*figures)[type], pnem});
    write(period.year, rows, msg::kQuarterDone);
    return true;
}

// A type with no balance row gives zero figures.
BalanceFigures StockBalance::ByType::figuresOf(const QString &type) const {
    const auto it = figures.find(type);
    return it != figures.end() ? it->second : BalanceFigures{};
}

QString StockBalance::ByType::currencyOf(const QString &type, const QString &fallback) const {
    const auto it = currency.find(type);
    return it != currency.end() ? it->second : fallback;
}

// Adds up every row of the year that has the label. For example, the four quarterly "Gyarapodás"
// rows of one type become one sum. Rows whose type is not a register document type are skipped, so
// the total rows do not count twice. A type's currency is the last non-empty pnem in id order, and
// lastCurrency is the last one over all types.
StockBalance::ByType StockBalance::rowsOf(int year, const QString &megn) {
    ByType out;
    for (const db::Row &row :
         db_.select(QStringLiteral("select * from csoplkvossz where ev=:ev and megn=:megn "
                                   "order by id"),
                    {{QStringLiteral("ev"), year}, {QStringLiteral("megn"), megn}})) {
        const QString type = row.text(QStringLiteral("doktipus")).trimmed();
        if (!GroupRegister::documentTypes().contains(type)) continue;
        BalanceFigures f;
        for (const BalanceFigures::Column &c : BalanceFigures::columns())
            f.*c.count = row.toLongLong(c.name);
        f.value = amountCents(row.value(QStringLiteral("ar")));
        out.figures[type] += f;
        const QString pnem = row.text(QStringLiteral("pnem")).trimmed();
        if (!pnem.isEmpty()) {
            out.currency[type] = pnem;
            out.lastCurrency = pnem;
        }
    }
    return out;
}

bool StockBalance::closeYear(int year) {
    // The presence of the yearly net rows is taken as the sign that the whole annual closing
    // exists.
    if (countRows(year, QStringLiteral("megn"), kYearNet) > 0) {
        dialogs_.message(msg::kYearClosed);
        return false;
    }
    QStringList closed;
    // Only the accession rows are looked at to find the closed quarters, since each quarterly
    // closing writes them along with the others.
    for (const db::Row &row : db_.select(
             QStringLiteral("select distinct nev from csoplkvossz where ev=:ev and megn=:megn "
                            "and nev in ('1', '2', '3', '4') order by nev"),
             {{QStringLiteral("ev"), year}, {QStringLiteral("megn"), kAccessions}}))
        closed.append(row.text(QStringLiteral("nev")).trimmed());
    if (closed.isEmpty()) {
        dialogs_.message(msg::kNoQuarterClosed);
        return false;
    }
    // With quarters 1 and 2 closed, the question gets 2 and the list "1. 2". Any answer but Yes
    // stops the closing.
    if (closed.size() < 4 &&
        dialogs_.ask(msg::kFewQuartersClosedQuestion.arg(closed.size())
                         .arg(msg::kQuarterList.arg(closed.join(QStringLiteral(". "))))) !=
            Dialogs::Answer::Yes)
        return false;

    const QString fallback = currency();
    const ByType in = rowsOf(year, kAccessions);
    const ByType out = rowsOf(year, kWithdrawals);
    std::vector<Written> rows;
    // One row a document type and the total of the types, in the currencies of `currencies`.
    const auto addRows = [&](const QString &megn, const ByType &currencies, const auto &figuresOf) {
        BalanceFigures total;
        for (const QString &type : GroupRegister::documentTypes()) {
            const BalanceFigures f = figuresOf(type);
            total += f;
            rows.push_back(
                {megn, QVariant(), type, f, textOrNull(currencies.currencyOf(type, fallback))});
        }
        const QString &last = currencies.lastCurrency;
        rows.push_back(
            {megn, QVariant(), kTotalType, total, textOrNull(last.isEmpty() ? fallback : last)});
    };
    addRows(kYearAccessions, in, [&](const QString &type) { return in.figuresOf(type); });
    addRows(kYearWithdrawals, out, [&](const QString &type) { return out.figuresOf(type); });
    // The net of a type pairs its two yearly rows by type.
    addRows(kYearNet, in, [&](const QString &type) {
        BalanceFigures net = in.figuresOf(type);
        net -= out.figuresOf(type);
        return net;
    });
    write(year, rows, msg::kYearDone);
    return true;
}

bool StockBalance::summarizeStock(int year) {
    // The stock can be summarized only once for a year. If the year has not been closed, the
    // librarian is asked, and on Yes the change counts as zero.
    if (countRows(year, QStringLiteral("megn"), kStock) > 0) {
        dialogs_.message(msg::kStockSummarized);
        return false;
    }
    if (countRows(year, QStringLiteral("megn"), kYearNet) == 0 &&
        dialogs_.ask(msg::kNoYearClosing) != Dialogs::Answer::Yes)
        return false;

    const QString fallback = currency();
    // With no stock rows for the previous year, each type's stock is just the year's net change.
    const ByType before = rowsOf(year - 1, kStock);
    const ByType change = rowsOf(year, kYearNet);
    std::vector<Written> rows;
    BalanceFigures total;
    for (const QString &type : GroupRegister::documentTypes()) {
        BalanceFigures f = before.figuresOf(type);
        f += change.figuresOf(type);
        total += f;
        // The year's currency for the type wins, then the previous year's, then the library's.
        const QString pnem = change.currencyOf(type, before.currencyOf(type, fallback));
        rows.push_back({kStock, QVariant(), type, f, textOrNull(pnem)});
    }
    // The grand total row has no document type, so rowsOf skips it when the next year reads this
    // year's stock.
    rows.push_back({kGrandTotal, QVariant(), QVariant(), total, textOrNull(fallback)});
    write(year, rows, msg::kStockSummaryDone);
    return true;
}

// The printout is built from the rows shown in the editor grid, not from the table. Each detail
// field starts at the character column of its heading in the page header.
report::BandReport StockBalance::printout(int year) const {
    using report::Field;
    using report::rightAligned;
    report::BandReport r =
        report::characterReport(QStringLiteral("Csoportos leltárkönyv Állománymérleg"),
                                report::Orientation::Portrait, 7.5, 10);
    r.titleBand.fields = {report::boldLabel(
        0, 0, r.title + QStringLiteral("  ") + QString::number(year) + QLatin1Char('.'), 0, 12)};
    r.titleBand.minHeight = 3;

    r.pageHeader.fields = {Field::label(
        0, 0,
        QStringLiteral(
            " Év negyedév Megnevezés  Dokumentum típus   db    Szak  Szépir.  Ifj és Gy  "
            " Nemz  Helyism               Ár "))};
    r.pageHeader.ruleBelow = true;

    enum Value { Ev, Nev, Megn, Doktipus, Db, Szak, Szepir, Ifj, Nemz, Helyism, Ar, Pnem };
    r.detail.fields = {Field::value(0, 0.2, Ev, 5),
                       rightAligned(Field::value(5, 0.2, Nev, 2)),
                       Field::value(13, 0.2, Megn, 11, true),
                       Field::value(25, 0.2, Doktipus, 16),
                       rightAligned(Field::value(41, 0.2, Db, 5)),
                       rightAligned(Field::value(47, 0.2, Szak, 7)),
                       rightAligned(Field::value(55, 0.2, Szepir, 8)),
                       rightAligned(Field::value(64, 0.2, Ifj, 10)),
                       rightAligned(Field::value(75, 0.2, Nemz, 6)),
                       rightAligned(Field::value(82, 0.2, Helyism, 8)),
                       rightAligned(Field::value(91, 0.2, Ar, 16)),
                       Field::value(108, 0.2, Pnem, 10)};

    const auto text = [this](int row, const char *column) {
        return editor_.value(row, QLatin1String(column)).toString().trimmed();
    };
    // Each grid row becomes a list of texts indexed by the Value enum, so its size is Pnem + 1.
    for (int row = 0; row < editor_.rowCount(); ++row) {
        QStringList v(Pnem + 1);
        v[Ev] = text(row, "ev");
        v[Nev] = text(row, "nev");
        v[Megn] = text(row, "megn");
        v[Doktipus] = text(row, "doktipus");
        v[Db] = text(row, "db");
        v[Szak] = text(row, "szak");
        v[Szepir] = text(row, "szepir");
        v[Ifj] = text(row, "ifj");
        v[Nemz] = text(row, "nemz");
        v[Helyism] = text(row, "helyism");
        const QVariant amount = editor_.value(row, QStringLiteral("ar"));
        // A null or blank price prints as empty rather than as zero.
        v[Ar] = amount.isNull() || amount.toString().trimmed().isEmpty()
                    ? QString()
                    : db::listCentsText(amountCents(amount));
        v[Pnem] = text(row, "pnem");
        r.rows.push_back(v);
    }

    // The left and right footer labels share one line.
    r.pageFooter.fields = {
        Field::label(0, 0.5, QStringLiteral("KODRIX Integrált Könyvtári Rendszer")),
        rightAligned(Field::label(0, 0.5, QStringLiteral("{page}.")))};
    r.pageFooter.minHeight = 2;
    return r;
}

} // namespace kodrix
