#include "stock_balance.h"

#include "dialogs.h"

#include <map>

namespace kodrix {

namespace {

using Kind = db::ListColumn::Kind;

const QList<db::ListColumn> kColumns = {
    {QStringLiteral("ev"), QStringLiteral("Év"), Kind::Integer},
    {QStringLiteral("nev"), QStringLiteral("Negyedév"), Kind::Integer},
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

BalanceFigures figuresOf(const db::Row &row) {
    BalanceFigures f;
    f.db = row.toLongLong(QStringLiteral("db"));
    f.szak = row.toLongLong(QStringLiteral("szak"));
    f.szepir = row.toLongLong(QStringLiteral("szepir"));
    f.ifj = row.toLongLong(QStringLiteral("ifj"));
    f.nemz = row.toLongLong(QStringLiteral("nemz"));
    f.helyism = row.toLongLong(QStringLiteral("helyism"));
    f.value = amountCents(row.value(QStringLiteral("ar")));
    return f;
}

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
    : db_(db), dialogs_(dialogs), clock_(clock),
      editor_(db, QStringLiteral("csoplkvossz"), kColumns, QString()) {}

void StockBalance::list(const Period &period) {
    if (period.quarter == 0) {
        editor_.setSelect(QStringLiteral("select * from csoplkvossz where ev=:ev "
                                         "order by nev nulls last, id"),
                          {{QStringLiteral("ev"), period.year}});
    } else {
        editor_.setSelect(
            QStringLiteral("select * from csoplkvossz where ev=:ev and nev=:nev order by id"),
            {{QStringLiteral("ev"), period.year},
             {QStringLiteral("nev"), QString::number(period.quarter)}});
    }
    QVariantMap defaults = {{QStringLiteral("ev"), period.year}};
    if (period.quarter) defaults.insert(QStringLiteral("nev"), QString::number(period.quarter));
    editor_.setDefaults(defaults);
    editor_.load();
}

void StockBalance::listYear(int year) {
    editor_.setSelect(QStringLiteral("select * from csoplkvossz where ev=:ev order by id"),
                      {{QStringLiteral("ev"), year}});
    editor_.setDefaults({{QStringLiteral("ev"), year}});
    editor_.load();
}

void StockBalance::saveRows() {
    saveTypedRows(db_, editor_, dialogs_);
}

void StockBalance::removeRow(int row) {
    if (row < 0 || row >= editor_.rowCount()) return;
    editor_.removeRow(row);
}

QString StockBalance::currency() {
    const auto row = db_.selectFirst(QStringLiteral("select pnem from konyvtar where id=1"));
    return row ? row->text(QStringLiteral("pnem")).trimmed() : QString();
}

int StockBalance::countRows(const QString &where, const db::Params &params) {
    return db_.scalar(QStringLiteral("select count(*) from csoplkvossz where ") + where, params)
        .toInt();
}

void StockBalance::write(int year, const std::vector<Written> &rows) {
    db::Transaction tx(db_);
    qint64 id = db_.nextId(QStringLiteral("csoplkvossz"));
    for (const Written &w : rows) {
        db_.exec(QStringLiteral("insert into csoplkvossz (id, ev, nev, megn, doktipus, db, szak, "
                                "szepir, ifj, nemz, helyism, ar, pnem) values (:id, :ev, :nev, "
                                ":megn, :doktipus, :db, :szak, :szepir, :ifj, :nemz, :helyism, "
                                ":ar, :pnem)"),
                 {{QStringLiteral("id"), id++},
                  {QStringLiteral("ev"), year},
                  {QStringLiteral("nev"), w.nev},
                  {QStringLiteral("megn"), w.megn},
                  {QStringLiteral("doktipus"), w.doktipus},
                  {QStringLiteral("db"), w.figures.db},
                  {QStringLiteral("szak"), w.figures.szak},
                  {QStringLiteral("szepir"), w.figures.szepir},
                  {QStringLiteral("ifj"), w.figures.ifj},
                  {QStringLiteral("nemz"), w.figures.nemz},
                  {QStringLiteral("helyism"), w.figures.helyism},
                  {QStringLiteral("ar"), centsValue(w.figures.value)},
                  {QStringLiteral("pnem"), w.pnem}});
    }
    tx.commit();
}

bool StockBalance::closeQuarter(const Period &period) {
    if (period.quarter == 0) {
        dialogs_.message(GroupRegister::kNeedsQuarter);
        return false;
    }
    const QString quarter = QString::number(period.quarter);
    if (countRows(QStringLiteral("ev=:ev and nev=:nev"),
                  {{QStringLiteral("ev"), period.year}, {QStringLiteral("nev"), quarter}}) > 0) {
        dialogs_.message(kQuarterClosed);
        return false;
    }
    AccessionRegister accessions(db_, dialogs_, clock_);
    WithdrawalRegister withdrawals(db_, dialogs_, clock_);
    std::map<QString, BalanceFigures> in, out;
    for (const SummaryLine &line : accessions.summary(period))
        if (!line.doktipus.isEmpty()) in[line.doktipus] = accessions.figures(line);
    for (const SummaryLine &line : withdrawals.summary(period))
        if (!line.doktipus.isEmpty()) out[line.doktipus] = withdrawals.figures(line);

    const QVariant pnem = textOrNull(currency());
    std::vector<Written> rows;
    for (const QString &type : GroupRegister::documentTypes())
        rows.push_back({kAccessions, quarter, type, in[type], pnem});
    for (const QString &type : GroupRegister::documentTypes())
        rows.push_back({kWithdrawals, quarter, type, out[type], pnem});
    for (const QString &type : GroupRegister::documentTypes()) {
        BalanceFigures net = in[type];
        net -= out[type];
        rows.push_back({kQuarterNet, quarter, type, net, pnem});
    }
    write(period.year, rows);
    dialogs_.message(kQuarterDone);
    return true;
}

StockBalance::ByType StockBalance::rowsOf(int year, const QString &megn) {
    ByType out;
    for (const db::Row &row :
         db_.select(QStringLiteral("select * from csoplkvossz where ev=:ev and megn=:megn "
                                   "order by id"),
                    {{QStringLiteral("ev"), year}, {QStringLiteral("megn"), megn}})) {
        const QString type = row.text(QStringLiteral("doktipus")).trimmed();
        if (!GroupRegister::documentTypes().contains(type)) continue;
        out.figures[type] += figuresOf(row);
        const QString pnem = row.text(QStringLiteral("pnem")).trimmed();
        if (!pnem.isEmpty()) {
            out.currency[type] = pnem;
            out.lastCurrency = pnem;
        }
    }
    return out;
}

bool StockBalance::closeYear(int year) {
    const db::Params ofYear = {{QStringLiteral("ev"), year}, {QStringLiteral("megn"), kYearNet}};
    if (countRows(QStringLiteral("ev=:ev and megn=:megn"), ofYear) > 0) {
        dialogs_.message(kYearClosed);
        return false;
    }
    QStringList closed;
    for (const db::Row &row : db_.select(
             QStringLiteral("select distinct nev from csoplkvossz where ev=:ev and megn=:megn "
                            "and nev in ('1', '2', '3', '4') order by nev"),
             {{QStringLiteral("ev"), year}, {QStringLiteral("megn"), kAccessions}}))
        closed.append(row.text(QStringLiteral("nev")).trimmed());
    if (closed.isEmpty()) {
        dialogs_.message(kNoQuarterClosed);
        return false;
    }
    if (closed.size() < 4 &&
        dialogs_.ask(kFewQuarters.arg(closed.size())
                         .arg(closed.join(QStringLiteral(". ")) + QStringLiteral(". negyedév"))) !=
            Dialogs::Answer::Yes)
        return false;

    const QString fallback = currency();
    const ByType in = rowsOf(year, kAccessions);
    const ByType out = rowsOf(year, kWithdrawals);
    const auto currencyOf = [&](const ByType &rows, const QString &type) {
        const auto it = rows.currency.find(type);
        return textOrNull(it != rows.currency.end() ? it->second : fallback);
    };
    const auto totalCurrency = [&](const ByType &rows) {
        return textOrNull(rows.lastCurrency.isEmpty() ? fallback : rows.lastCurrency);
    };
    const auto figuresOfType = [](const ByType &rows, const QString &type) {
        const auto it = rows.figures.find(type);
        return it != rows.figures.end() ? it->second : BalanceFigures{};
    };

    std::vector<Written> rows;
    BalanceFigures inTotal, outTotal, netTotal;
    for (const QString &type : GroupRegister::documentTypes()) {
        const BalanceFigures f = figuresOfType(in, type);
        inTotal += f;
        rows.push_back({kYearAccessions, QVariant(), type, f, currencyOf(in, type)});
    }
    rows.push_back({kYearAccessions, QVariant(), kTotalType, inTotal, totalCurrency(in)});
    for (const QString &type : GroupRegister::documentTypes()) {
        const BalanceFigures f = figuresOfType(out, type);
        outTotal += f;
        rows.push_back({kYearWithdrawals, QVariant(), type, f, currencyOf(out, type)});
    }
    rows.push_back({kYearWithdrawals, QVariant(), kTotalType, outTotal, totalCurrency(out)});
    // The net of a type pairs its two yearly rows by type.
    for (const QString &type : GroupRegister::documentTypes()) {
        BalanceFigures net = figuresOfType(in, type);
        net -= figuresOfType(out, type);
        netTotal += net;
        rows.push_back({kYearNet, QVariant(), type, net, currencyOf(in, type)});
    }
    rows.push_back({kYearNet, QVariant(), kTotalType, netTotal, totalCurrency(in)});
    write(year, rows);
    dialogs_.message(kYearDone);
    return true;
}

bool StockBalance::summarizeStock(int year) {
    if (countRows(QStringLiteral("ev=:ev and megn=:megn"),
                  {{QStringLiteral("ev"), year}, {QStringLiteral("megn"), kStock}}) > 0) {
        dialogs_.message(kStockSummarized);
        return false;
    }
    if (countRows(QStringLiteral("ev=:ev and megn=:megn"),
                  {{QStringLiteral("ev"), year}, {QStringLiteral("megn"), kYearNet}}) == 0 &&
        dialogs_.ask(kNoYearClosing) != Dialogs::Answer::Yes)
        return false;

    const QString fallback = currency();
    const ByType before = rowsOf(year - 1, kStock);
    const ByType change = rowsOf(year, kYearNet);
    std::vector<Written> rows;
    BalanceFigures total;
    for (const QString &type : GroupRegister::documentTypes()) {
        BalanceFigures f;
        if (const auto it = before.figures.find(type); it != before.figures.end()) f += it->second;
        if (const auto it = change.figures.find(type); it != change.figures.end()) f += it->second;
        total += f;
        QString pnem = fallback;
        if (const auto it = before.currency.find(type); it != before.currency.end())
            pnem = it->second;
        if (const auto it = change.currency.find(type); it != change.currency.end())
            pnem = it->second;
        rows.push_back({kStock, QVariant(), type, f, textOrNull(pnem)});
    }
    rows.push_back({kGrandTotal, QVariant(), QVariant(), total, textOrNull(fallback)});
    write(year, rows);
    dialogs_.message(kStockDone);
    return true;
}

report::BandReport StockBalance::printout(int year) const {
    using report::Field;
    report::BandReport r;
    r.title = QStringLiteral("Csoportos leltárkönyv Állománymérleg");
    r.orientation = report::Orientation::Portrait;
    // Captions typed as one line of text: a fixed-pitch font puts each value under its caption.
    r.characterCells = true;
    r.fontFamily = QStringLiteral("DejaVu Sans Mono");
    r.pointSize = 7.5;
    r.margin = 10;

    Field title = Field::label(
        0, 0, r.title + QStringLiteral("  ") + QString::number(year) + QLatin1Char('.'));
    title.bold = true;
    title.pointSize = 12;
    r.titleBand.fields = {title};
    r.titleBand.minHeight = 3;

    r.pageHeader.fields = {Field::label(
        0, 0,
        QStringLiteral(
            " Év negyedév Megnevezés  Dokumentum típus   db    Szak  Szépir.  Ifj és Gy  "
            " Nemz  Helyism               Ár "))};
    r.pageHeader.ruleBelow = true;

    enum Value { Ev, Nev, Megn, Doktipus, Db, Szak, Szepir, Ifj, Nemz, Helyism, Ar, Pnem };
    const auto right = [](Field f) {
        f.align = Qt::AlignRight;
        return f;
    };
    r.detail.fields = {Field::value(0, 0.2, Ev, 5),
                       right(Field::value(5, 0.2, Nev, 2)),
                       Field::value(13, 0.2, Megn, 11, true),
                       Field::value(25, 0.2, Doktipus, 16),
                       right(Field::value(41, 0.2, Db, 5)),
                       right(Field::value(47, 0.2, Szak, 7)),
                       right(Field::value(55, 0.2, Szepir, 8)),
                       right(Field::value(64, 0.2, Ifj, 10)),
                       right(Field::value(75, 0.2, Nemz, 6)),
                       right(Field::value(82, 0.2, Helyism, 8)),
                       right(Field::value(91, 0.2, Ar, 16)),
                       Field::value(108, 0.2, Pnem, 10)};

    const auto text = [this](int row, const char *column) {
        return editor_.value(row, QLatin1String(column)).toString().trimmed();
    };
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
        v[Ar] = amount.isNull() || amount.toString().trimmed().isEmpty()
                    ? QString()
                    : centsText(amountCents(amount));
        v[Pnem] = text(row, "pnem");
        r.rows.push_back(v);
    }

    Field brand = Field::label(0, 0.5, QStringLiteral("KODRIX Integrált Könyvtári Rendszer"));
    Field page = Field::label(0, 0.5, QStringLiteral("{page}."));
    page.align = Qt::AlignRight;
    r.pageFooter.fields = {brand, page};
    r.pageFooter.minHeight = 2;
    return r;
}

} // namespace kodrix
