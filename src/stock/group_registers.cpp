#include "group_registers.h"

#include "dialogs.h"
#include "discard_run.h"
#include "grid_print.h"
#include "money.h"
#include "register_summary_model.h"

#include <cmath>

namespace kodrix {

namespace {

using Kind = db::ListColumn::Kind;

const QList<db::ListColumn> kAccessionColumns = {
    {QStringLiteral("ev"), QStringLiteral("Év"), Kind::Integer},
    {QStringLiteral("nev"), QStringLiteral("Negyedév"), Kind::Integer},
    {QStringLiteral("sorszam"), QStringLiteral("Sorszám")},
    {QStringLiteral("kelet"), QStringLiteral("Kelet")},
    {QStringLiteral("beszmod"), QStringLiteral("Beszerzési mód")},
    {QStringLiteral("jegyzek"), QStringLiteral("Gynyt")},
    {QStringLiteral("doktipus"), QStringLiteral("Dok. típus")},
    {QStringLiteral("db"), QStringLiteral("db"), Kind::Integer},
    {QStringLiteral("vetel"), QStringLiteral("Vétel"), Kind::Integer},
    {QStringLiteral("ajandek"), QStringLiteral("Ajándék"), Kind::Integer},
    {QStringLiteral("egyeb"), QStringLiteral("Egyéb"), Kind::Integer},
    {QStringLiteral("szak"), QStringLiteral("Szakir"), Kind::Integer},
    {QStringLiteral("szepir"), QStringLiteral("Szépir"), Kind::Integer},
    {QStringLiteral("ifj"), QStringLiteral("Ifj"), Kind::Integer},
    {QStringLiteral("nemz"), QStringLiteral("Nemz"), Kind::Integer},
    {QStringLiteral("helyism"), QStringLiteral("Helyism"), Kind::Integer},
    {QStringLiteral("ar"), QStringLiteral("Ár")},
    {QStringLiteral("pnem"), QStringLiteral("P.nem")},
    {QStringLiteral("tetelsz"), QStringLiteral("Tételszám")},
};

const QList<db::ListColumn> kWithdrawalColumns = {
    {QStringLiteral("ev"), QStringLiteral("Év"), Kind::Integer},
    {QStringLiteral("nev"), QStringLiteral("Negyedév"), Kind::Integer},
    {QStringLiteral("sorszam"), QStringLiteral("Sorszám")},
    {QStringLiteral("kelet"), QStringLiteral("Kelet")},
    {QStringLiteral("tjegyzek"), QStringLiteral("Selejtjegyzék")},
    {QStringLiteral("doktipus"), QStringLiteral("Dok. típus")},
    {QStringLiteral("db"), QStringLiteral("db"), Kind::Integer},
    {QStringLiteral("elhaszn"), QStringLiteral("Elhaszn"), Kind::Integer},
    {QStringLiteral("elavulas"), QStringLiteral("Elavulás"), Kind::Integer},
    {QStringLiteral("folospld"), QStringLiteral("Fölös pld"), Kind::Integer},
    {QStringLiteral("elveszett"), QStringLiteral("Elveszett"), Kind::Integer},
    {QStringLiteral("alellhiany"), QStringLiteral("Áll.ell.h."), Kind::Integer},
    {QStringLiteral("vismajor"), QStringLiteral("Vis major"), Kind::Integer},
    {QStringLiteral("szak"), QStringLiteral("Szakir"), Kind::Integer},
    {QStringLiteral("szepir"), QStringLiteral("Szépir"), Kind::Integer},
    {QStringLiteral("ifj"), QStringLiteral("Ifj"), Kind::Integer},
    {QStringLiteral("nemz"), QStringLiteral("Nemz"), Kind::Integer},
    {QStringLiteral("helyism"), QStringLiteral("Helyism"), Kind::Integer},
    {QStringLiteral("ar"), QStringLiteral("Ár")},
    {QStringLiteral("pnem"), QStringLiteral("P.nem")},
    {QStringLiteral("tetelsz"), QStringLiteral("Tételszám")},
};

qint64 positive(qint64 n) {
    return n > 0 ? n : 0;
}

qint64 whole(const db::Row &row, const char *column) {
    return row.toLongLong(QLatin1String(column));
}

std::optional<qint64> wholeNumber(const QString &text) {
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QVariant textOrNull(const QString &text) {
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text.trimmed());
}

} // namespace

qint64 amountCents(const QVariant &amount) {
    if (amount.isNull() || !amount.isValid()) return 0;
    if (amount.typeId() == QMetaType::QString) {
        const auto parsed = db::parseAmount(amount.toString());
        return parsed ? std::llround(*parsed * 100) : 0;
    }
    // A numeric(15,2) value arrives as the nearest double; its hundredths are whole.
    return std::llround(amount.toDouble() * 100);
}

QVariant centsValue(qint64 cents) {
    return double(cents) / 100.0;
}

QString centsText(qint64 cents) {
    const qint64 magnitude = cents < 0 ? -cents : cents;
    QString text = QString::number(magnitude / 100);
    const qint64 fraction = magnitude % 100;
    if (fraction) {
        QString digits = QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
        if (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
        text += QLatin1Char(',') + digits;
    }
    return cents < 0 ? QLatin1Char('-') + text : text;
}

std::optional<Period> Period::read(Dialogs &dialogs, const QString &yearText,
                                   const QString &quarterText) {
    const auto year = wholeNumber(yearText);
    if (!year || *year < 2000 || *year > 9999) {
        dialogs.message(QStringLiteral("Az év 2000 és 9999 közötti szám lehet!"));
        return std::nullopt;
    }
    const auto quarter = wholeNumber(quarterText);
    if (!quarter || *quarter < 0 || *quarter > 4) {
        dialogs.message(QStringLiteral("A negyedév 0 és 4 közötti szám lehet!"));
        return std::nullopt;
    }
    return Period{int(*year), int(*quarter)};
}

BalanceFigures &BalanceFigures::operator+=(const BalanceFigures &o) {
    db += o.db;
    szak += o.szak;
    szepir += o.szepir;
    ifj += o.ifj;
    nemz += o.nemz;
    helyism += o.helyism;
    value += o.value;
    return *this;
}

BalanceFigures &BalanceFigures::operator-=(const BalanceFigures &o) {
    db -= o.db;
    szak -= o.szak;
    szepir -= o.szepir;
    ifj -= o.ifj;
    nemz -= o.nemz;
    helyism -= o.helyism;
    value -= o.value;
    return *this;
}

bool checkTypedRows(db::ListEditor &editor, Dialogs &dialogs) {
    for (int r = 0; r < editor.rowCount(); ++r) {
        if (!editor.isDirty(r) && !editor.isNew(r)) continue;
        for (const db::ListColumn &c : editor.columns()) {
            const QVariant value = editor.value(r, c.name);
            const QString text = value.toString().trimmed();
            if (value.typeId() != QMetaType::QString) continue;
            if (text.isEmpty()) {
                editor.setValue(r, c.name, QVariant());
                continue;
            }
            if (c.kind == Kind::Integer && !wholeNumber(text)) {
                dialogs.message(QStringLiteral("A(z) „%1” oszlopba egész számot kell írni: %2")
                                    .arg(c.caption, text));
                return false;
            }
            if (c.name == QLatin1String("ar")) {
                const auto amount = db::parseAmount(text);
                if (!amount) {
                    dialogs.message(
                        QStringLiteral("A(z) „Ár” oszlopba összeget kell írni: %1").arg(text));
                    return false;
                }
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
    return true;
}

bool saveTypedRows(db::Database &db, db::ListEditor &editor, Dialogs &dialogs) {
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
    editor.load();
    return true;
}

const QStringList &GroupRegister::documentTypes() {
    static const QStringList t = {"Könyv",        "AV",      "Multimédia", "Hangzó",
                                  "Szakdolgozat", "E-könyv", "Periodika",  "Régi könyv"};
    return t;
}

const QStringList &GroupRegister::summaryLabels() {
    static const QStringList l = {"Könyv",     "AV",      "Mmédia",  "Hangzó",  "Szakdolg.",
                                  "Periodika", "E-könyv", "Régi kv", "Összesen"};
    return l;
}

const QStringList &GroupRegister::summaryTypes() {
    static const QStringList t = {"Könyv",        "AV",        "Multimédia", "Hangzó",
                                  "Szakdolgozat", "Periodika", "E-könyv",    "Régi könyv"};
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

GroupRegister::GroupRegister(db::Database &db, Dialogs &dialogs, const db::Clock &clock,
                             const QString &table, const QString &numberColumn,
                             const QList<db::ListColumn> &columns)
    : db_(db), dialogs_(dialogs), clock_(clock), table_(table), numberColumn_(numberColumn),
      editor_(db, table, columns, QString()) {}

void GroupRegister::list(const Period &period) {
    db::Params params = {{QStringLiteral("ev"), period.year}};
    QString sql = QStringLiteral("select * from ") + table_ + QStringLiteral(" where ev=:ev");
    if (period.quarter == 0) {
        sql += QStringLiteral(" order by nev, ") + numberColumn_ + QStringLiteral(", id");
    } else {
        sql += QStringLiteral(" and nev=:nev order by ") + numberColumn_ + QStringLiteral(", id");
        params.insert(QStringLiteral("nev"), QString::number(period.quarter));
    }
    editor_.setSelect(sql, params);
    QVariantMap defaults = {{QStringLiteral("ev"), period.year}};
    if (period.quarter) defaults.insert(QStringLiteral("nev"), QString::number(period.quarter));
    editor_.setDefaults(defaults);
    editor_.load();
    listed_ = period;
}

void GroupRegister::saveRows() {
    saveTypedRows(db_, editor_, dialogs_);
}

void GroupRegister::removeRow(int row) {
    if (row < 0 || row >= editor_.rowCount()) return;
    editor_.removeRow(row);
}

Summary GroupRegister::summary(const Period &period) {
    db::Params params = {{QStringLiteral("ev"), period.year}};
    QString sql = QStringLiteral("select * from ") + table_ + QStringLiteral(" where ev=:ev");
    if (period.quarter) {
        sql += QStringLiteral(" and nev=:nev");
        params.insert(QStringLiteral("nev"), QString::number(period.quarter));
    }
    const int width = int(summaryCaptions().size()) - 2;
    Summary out;
    for (int i = 0; i < summaryLabels().size(); ++i)
        out.push_back({summaryLabels().at(i), summaryTypes().value(i),
                       std::vector<qint64>(size_t(width), 0), 0});
    for (const db::Row &row : db_.select(sql, params)) {
        const int line = summaryTypes().indexOf(row.text(QStringLiteral("doktipus")).trimmed());
        if (line < 0) continue;
        const std::vector<qint64> counts = rowCounts(row);
        SummaryLine &target = out[size_t(line)];
        for (size_t c = 0; c < counts.size(); ++c)
            target.counts[c] += counts[c];
        target.value += positive(amountCents(row.value(QStringLiteral("ar"))));
    }
    SummaryLine &total = out.back();
    for (size_t i = 0; i + 1 < out.size(); ++i) {
        for (size_t c = 0; c < total.counts.size(); ++c)
            total.counts[c] += out[i].counts[c];
        total.value += out[i].value;
    }
    return out;
}

bool GroupRegister::confirmAgain(const QString &number) {
    const auto earlier = db_.selectFirst(QStringLiteral("select first 1 ev, nev, sorszam from ") +
                                             table_ + QStringLiteral(" where ") + numberColumn_ +
                                             QStringLiteral("=:n order by id"),
                                         {{QStringLiteral("n"), number}});
    if (!earlier) return true;
    return dialogs_.ask(kAgainQuestion.arg(
               earlier->text(QStringLiteral("ev")), earlier->text(QStringLiteral("nev")),
               earlier->text(QStringLiteral("sorszam")))) == Dialogs::Answer::Yes;
}

qint64 GroupRegister::nextSequence(int year) {
    const qint64 top =
        db_.scalar(QStringLiteral("select max(") + DiscardRun::itemNumberExpression() +
                       QStringLiteral(") from ") + table_ + QStringLiteral(" where ev=:ev"),
                   {{QStringLiteral("ev"), year}})
            .toLongLong();
    return std::max<qint64>(top, 0) + 1;
}

// Accession register

AccessionRegister::AccessionRegister(db::Database &db, Dialogs &dialogs, const db::Clock &clock)
    : GroupRegister(db, dialogs, clock, QStringLiteral("csoplkvgy"), QStringLiteral("jegyzek"),
                    kAccessionColumns) {}

QStringList AccessionRegister::summaryCaptions() const {
    return {"Dok. típus", "Vétel", "Ajándék", "Egyéb",   "Szakir", "Szépir",
            "Ifj",        "Nemz",  "Helyism", "Össz db", "Ár"};
}

std::vector<qint64> AccessionRegister::rowCounts(const db::Row &row) const {
    std::vector<qint64> c(CountCount, 0);
    c[Vetel] = positive(whole(row, "vetel"));
    c[Ajandek] = positive(whole(row, "ajandek"));
    c[Egyeb] = positive(whole(row, "egyeb"));
    c[Szak] = positive(whole(row, "szak"));
    c[Szepir] = positive(whole(row, "szepir"));
    c[Ifj] = positive(whole(row, "ifj"));
    c[Nemz] = positive(whole(row, "nemz"));
    c[Helyism] = positive(whole(row, "helyism"));
    // A row typed by hand without a piece count counts its copies by mode.
    const qint64 pieces = whole(row, "db");
    c[Pieces] = pieces > 0 ? pieces : c[Vetel] + c[Ajandek] + c[Egyeb];
    return c;
}

BalanceFigures AccessionRegister::figures(const SummaryLine &line) const {
    BalanceFigures f;
    f.db = line.counts[Pieces];
    f.szak = line.counts[Szak];
    f.szepir = line.counts[Szepir];
    f.ifj = line.counts[Ifj];
    f.nemz = line.counts[Nemz];
    f.helyism = line.counts[Helyism];
    f.value = line.value;
    return f;
}

std::optional<int> AccessionRegister::import(const Period &period, const QString &number) {
    if (period.quarter == 0) {
        dialogs_.message(kNeedsQuarter);
        return std::nullopt;
    }
    const QString gynyt = number.trimmed();
    if (gynyt.isEmpty()) return std::nullopt;
    if (!confirmAgain(gynyt)) return std::nullopt;

    const db::Rows copies = db_.select(
        QStringLiteral("select konyv.szakj, konyv.ar, konyv.pnem, konyv.doktipus, kpld.lbetu, "
                       "kpld.lszam, kpld.kat, kpld.rdatum, kpld.beszmod, kpld.gynyt, kpld.id "
                       "from kpld join konyv on konyv.id=kpld.id where kpld.gynyt=:gynyt "
                       "order by kpld.id, kpld.sorszam"),
        {{QStringLiteral("gynyt"), gynyt}});
    if (copies.empty()) {
        dialogs_.message(kNoList);
        return 0;
    }

    std::vector<qint64> c(CountCount, 0);
    qint64 value = 0;
    std::optional<qint64> previous;
    for (const db::Row &copy : copies) {
        const QString mode = copy.text(QStringLiteral("beszmod")).trimmed();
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
        if (price > 0 && !(lszam && previous && *lszam == *previous)) value += price;
        previous = lszam;
    }

    const db::Row &first = copies.front();
    const db::Row &last = copies.back();
    const QDate entered = last.date(QStringLiteral("rdatum"));
    const QDate kelet = entered.isValid() && entered > QDate(2000, 1, 1) ? entered : clock_.today();
    const auto numberOf = [](const db::Row &row) {
        return row.isNull(QStringLiteral("lszam")) ? QString() : row.text(QStringLiteral("lszam"));
    };

    db::Transaction tx(db_);
    const qint64 id = db_.nextId(table_);
    db_.exec(
        QStringLiteral("insert into csoplkvgy (id, ev, nev, sorszam, kelet, beszmod, jegyzek, "
                       "doktipus, db, vetel, ajandek, egyeb, szak, szepir, ifj, nemz, "
                       "helyism, ar, pnem, tetelsz) values (:id, :ev, :nev, :sorszam, :kelet, "
                       ":beszmod, :jegyzek, :doktipus, :db, :vetel, :ajandek, :egyeb, :szak, "
                       ":szepir, :ifj, :nemz, :helyism, :ar, :pnem, :tetelsz)"),
        {{QStringLiteral("id"), id},
         {QStringLiteral("ev"), period.year},
         {QStringLiteral("nev"), QString::number(period.quarter)},
         {QStringLiteral("sorszam"), QString::number(nextSequence(period.year))},
         {QStringLiteral("kelet"), kelet},
         {QStringLiteral("beszmod"), textOrNull(last.text(QStringLiteral("beszmod")))},
         {QStringLiteral("jegyzek"), gynyt},
         {QStringLiteral("doktipus"), textOrNull(last.text(QStringLiteral("doktipus")))},
         {QStringLiteral("db"), qint64(copies.size())},
         {QStringLiteral("vetel"), c[Vetel]},
         {QStringLiteral("ajandek"), c[Ajandek]},
         {QStringLiteral("egyeb"), c[Egyeb]},
         {QStringLiteral("szak"), c[Szak]},
         {QStringLiteral("szepir"), c[Szepir]},
         {QStringLiteral("ifj"), c[Ifj]},
         {QStringLiteral("nemz"), c[Nemz]},
         {QStringLiteral("helyism"), c[Helyism]},
         {QStringLiteral("ar"), centsValue(value)},
         {QStringLiteral("pnem"), QStringLiteral("HUF")},
         {QStringLiteral("tetelsz"), numberOf(first) + QStringLiteral(" - ") + numberOf(last)}});
    tx.commit();
    return int(copies.size());
}

report::BandReport AccessionRegister::summaryPrintout(const Summary &summary,
                                                      const Period &period) const {
    RegisterSummaryModel model(summaryCaptions());
    model.setLines(summary);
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
    static const QStringList r = {"Elhasználódás", "Elavulás",        "Fölös példány",
                                  "Elveszett",     "Áll. ell. hiány", "Vis major"};
    return r;
}

const QStringList &WithdrawalRegister::reasonColumns() {
    static const QStringList c = {"elhaszn",   "elavulas",   "folospld",
                                  "elveszett", "alellhiany", "vismajor"};
    return c;
}

WithdrawalRegister::WithdrawalRegister(db::Database &db, Dialogs &dialogs, const db::Clock &clock)
    : GroupRegister(db, dialogs, clock, QStringLiteral("csoplkvt"), QStringLiteral("tjegyzek"),
                    kWithdrawalColumns) {}

QStringList WithdrawalRegister::summaryCaptions() const {
    return {"Dok. típus", "Elhaszn",   "Elavulás", "Fölös pld", "Elveszett",
            "Áll.ell.h.", "Vis major", "Szakir",   "Szépir",    "Ifj",
            "Nemz",       "Helyism",   "Össz db",  "Ár"};
}

std::vector<qint64> WithdrawalRegister::rowCounts(const db::Row &row) const {
    std::vector<qint64> c(CountCount, 0);
    for (int i = 0; i < reasonColumns().size(); ++i)
        c[size_t(Elhaszn + i)] = positive(row.toLongLong(reasonColumns().at(i)));
    c[Szak] = positive(whole(row, "szak"));
    c[Szepir] = positive(whole(row, "szepir"));
    c[Ifj] = positive(whole(row, "ifj"));
    c[Nemz] = positive(whole(row, "nemz"));
    c[Helyism] = positive(whole(row, "helyism"));
    c[Pieces] = positive(whole(row, "db"));
    return c;
}

BalanceFigures WithdrawalRegister::figures(const SummaryLine &line) const {
    BalanceFigures f;
    f.db = line.counts[Pieces];
    f.szak = line.counts[Szak];
    f.szepir = line.counts[Szepir];
    f.ifj = line.counts[Ifj];
    f.nemz = line.counts[Nemz];
    f.helyism = line.counts[Helyism];
    f.value = line.value;
    return f;
}

std::optional<int> WithdrawalRegister::import(const Period &period, const QString &number) {
    if (period.quarter == 0) {
        dialogs_.message(kNeedsQuarter);
        return std::nullopt;
    }
    const QString list = number.trimmed();
    if (list.isEmpty()) return std::nullopt;
    if (!confirmAgain(list)) return std::nullopt;

    const db::Rows items =
        db_.select(QStringLiteral("select * from selejtj where jegyzek=:jegyzek order by id"),
                   {{QStringLiteral("jegyzek"), list}});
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
        const QString category = item.text(QStringLiteral("kat")).trimmed().toLower();
        if (category == QLatin1String("i")) c[Ifj] += counted;
        if (category == QLatin1String("n")) c[Nemz] += counted;
        if (category == QLatin1String("h")) c[Helyism] += counted;
        const qint64 price = amountCents(item.value(QStringLiteral("ar")));
        if (price > 0) value += price;
        c[Pieces] += d > 0 ? d : 1;
    }
    const db::Row &last = items.back();
    const QString currency = last.text(QStringLiteral("pnem")).trimmed();

    db::Transaction tx(db_);
    const qint64 id = db_.nextId(table_);
    db::Params params = {
        {QStringLiteral("id"), id},
        {QStringLiteral("ev"), period.year},
        {QStringLiteral("nev"), QString::number(period.quarter)},
        {QStringLiteral("sorszam"), QString::number(nextSequence(period.year))},
        {QStringLiteral("kelet"), clock_.today()},
        {QStringLiteral("tjegyzek"), list},
        {QStringLiteral("doktipus"), textOrNull(last.text(QStringLiteral("doktipus")))},
        {QStringLiteral("db"), c[Pieces]},
        {QStringLiteral("szak"), c[Szak]},
        {QStringLiteral("szepir"), c[Szepir]},
        {QStringLiteral("ifj"), c[Ifj]},
        {QStringLiteral("nemz"), c[Nemz]},
        {QStringLiteral("helyism"), c[Helyism]},
        {QStringLiteral("ar"), centsValue(value)},
        {QStringLiteral("pnem"), currency.isEmpty() ? QStringLiteral(",-Ft") : currency},
        {QStringLiteral("tetelsz"), QStringLiteral("1 - ") + QString::number(c[Pieces])}};
    for (int i = 0; i < reasonColumns().size(); ++i)
        params.insert(reasonColumns().at(i), c[size_t(Elhaszn + i)]);
    db_.exec(
        QStringLiteral("insert into csoplkvt (id, ev, nev, sorszam, kelet, tjegyzek, doktipus, "
                       "db, elhaszn, elavulas, folospld, elveszett, alellhiany, vismajor, "
                       "szak, szepir, ifj, nemz, helyism, ar, pnem, tetelsz) values (:id, "
                       ":ev, :nev, :sorszam, :kelet, :tjegyzek, :doktipus, :db, :elhaszn, "
                       ":elavulas, :folospld, :elveszett, :alellhiany, :vismajor, :szak, "
                       ":szepir, :ifj, :nemz, :helyism, :ar, :pnem, :tetelsz)"),
        params);
    tx.commit();
    return int(items.size());
}

} // namespace kodrix
