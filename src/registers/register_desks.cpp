/*
 * Defines the columns and commands of the four register desks on top of a shared LogDesk that owns
 * a RegisterBook. A page sets a desk's input_, calls a command, then reads view(). Each command
 * that changes the listed rows bumps revision_, and each new summary bumps summaryRevision_, so
 * the page can tell what to redraw. save_ says whether the current row has something to store, and
 * count_ holds the listed row count as text. Listing, appending and storing go through listed,
 * appendRow and storeCurrent, which keep these fields in step.
 */
#include "register_desks.h"

#include "dates.h"
#include "dialogs.h"
#include "grid_print.h"
#include "reader_dates.h"
#include "registers_messages.h"
#include "row_model.h"
#include "text_file.h"

#include <QDir>

namespace kodrix {

using db::ListColumn;

namespace {

const QString kDatum = QStringLiteral("datum");

// Names are Latin-1 column names; captions are decoded as UTF-8 because they carry accented
// letters.
ListColumn text(const char *name, const char *caption) {
    return {QString::fromLatin1(name), QString::fromUtf8(caption)};
}
ListColumn number(const char *name, const char *caption) {
    return {QString::fromLatin1(name), QString::fromUtf8(caption), ListColumn::Kind::Integer};
}

// The six head-count columns of the visitors table, in the same order as totalCaptions.
const QStringList kHeadCounts = {QStringLiteral("lszam1"), QStringLiteral("lszam2"),
                                 QStringLiteral("lszam3"), QStringLiteral("lszam4"),
                                 QStringLiteral("lszam5"), QStringLiteral("lszam6")};

// For 12 rows the text reads "12 db".
QString dbText(qint64 n) {
    return QStringLiteral("%1 db").arg(n);
}

// A summary row per value of `values`: the rows counted for a value agree with it in their
// first 30 characters; then the totals of the counted rows.
struct Tally {
    qint64 count = 0, children = 0, adults = 0;
};
// Values not in the list are neither shown nor added to the total, and a listed value with no rows
// gets zeros. Keys are cut to 30 characters to match the summaries' grouping, so values that share
// their first 30 characters share one tally.
std::vector<QStringList> tallyRows(const QStringList &values, const QHash<QString, Tally> &byKey) {
    std::vector<QStringList> rows;
    Tally all;
    for (const QString &v : values) {
        const Tally t = byKey.value(v.left(30));
        rows.push_back(
            {v, QString::number(t.count), QString::number(t.children), QString::number(t.adults)});
        all.count += t.count;
        all.children += t.children;
        all.adults += t.adults;
    }
    // With tallies {2,5,10} and {1,0,3}, the last row reads "Összesen:", 3, 5, 13.
    rows.push_back({QStringLiteral("Összesen:"), QString::number(all.count),
                    QString::number(all.children), QString::number(all.adults)});
    return rows;
}

} // namespace

QStringList librarianNames(db::Database &db) {
    QStringList names;
    // Names come back sorted by the Hungarian collation named in the query.
    for (const db::Row &row :
         db.select(QStringLiteral("select nev from kvtaros order by nev collate HU_HU_ICU")))
        names.append(row.text(QStringLiteral("nev")));
    return names;
}

QStringList eventFile(int year, const QString &title, const db::ListEditor &rows) {
    // The file opens with a blank line, the title line and another blank line. Year 2024 with ".
    // évi programok" gives "2024. évi programok".
    QStringList out{QString(), QString::number(year) + title, QString()};
    for (int r = 0; r < rows.rowCount(); ++r) {
        QString line = db::dateText(rows.value(r, kDatum)) + QStringLiteral("  ");
        const QString presenter = rows.value(r, QStringLiteral("eloado")).toString().trimmed();
        // Each row reads as its date, two spaces, "presenter: " when a presenter is given, then
        // the title.
        if (!presenter.isEmpty()) line += presenter + QStringLiteral(": ");
        line += rows.value(r, QStringLiteral("cim")).toString();
        out.append(line);
    }
    return out;
}

// The common part.

LogDesk::LogDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock, const QString &table,
                 const QList<ListColumn> &columns)
    : book_(db, table, columns), dialogs_(dialogs), clock_(clock) {}

LogView LogDesk::view() const {
    LogView v;
    v.revision = revision_;
    v.current = book_.current();
    v.form = book_.currentTexts();
    // Save is offered only while there is a current row to store, and the row commands follow the
    // same condition.
    v.save = save_ && book_.hasCurrent();
    v.rowCommands = book_.hasCurrent();
    v.count = count_;
    v.summary = summary_;
    v.summaryRevision = summaryRevision_;
    v.totals = totals_;
    return v;
}

void LogDesk::choose(int row) {
    // Reporting the row that is already current changes nothing, so a save_ set by an edit is
    // kept.
    if (row == book_.current()) return;
    book_.choose(row);
    // Picking any existing row turns save on, and picking none turns it off.
    save_ = book_.hasCurrent();
}

void LogDesk::edit(const QString &column, const QString &text) {
    if (!book_.hasCurrent()) return;
    book_.edit(column, text);
    // save_ turns on even when the book drops the text as unchanged.
    save_ = true;
}

void LogDesk::listed(const StatsPeriod &period, const QString &where, const db::Params &params) {
    book_.list(period, where, params);
    // A fresh listing has nothing unsaved, so save_ is cleared.
    save_ = false;
    ++revision_;
    countShown();
}

void LogDesk::appendRow(const QVariantMap &values) {
    book_.append(values);
    save_ = true;
    // The new row still has to be stored, so save is offered at once. The row count text stays as
    // it was.
    ++revision_;
}

bool LogDesk::storeCurrent() {
    if (!book_.hasCurrent()) return false;
    // A refused row leaves save_ and revision_ unchanged.
    if (!book_.saveCurrent(dialogs_)) return false;
    save_ = false;
    ++revision_;
    countShown();
    return true;
}

void LogDesk::copyCurrent(const QStringList &columns) {
    if (!book_.hasCurrent()) return;
    const int from = book_.current();
    QVariantMap values;
    for (const QString &c : columns) {
        const QVariant v = book_.rows().value(from, c);
        // Only non-empty values are carried over, so blank fields stay blank in the copy.
        if (!v.isNull() && !v.toString().isEmpty()) values.insert(c, v);
    }
    book_.append(values);
    // The copy is stored at once, and save_ is still left on afterwards.
    book_.rows().saveRow(book_.current(), true);
    ++revision_;
    save_ = true;
    countShown();
}

void LogDesk::countShown() {
    count_ = dbText(book_.rows().rowCount());
}

bool LogDesk::saveText(const QString &proposed, const QStringList &lines, const QString &workDir) {
    QString path = dialogs_.saveFileName(QStringLiteral("Mentés"), QDir(workDir).filePath(proposed),
                                         QStringLiteral("Szövegfájl (*.txt)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return false;
    // "list.TXT" is kept as typed, while "list" becomes "list.txt".
    if (!path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) path += QStringLiteral(".txt");
    QString error;
    // Lines are written with CRLF line ends through writeWin1250File. A failure reports the path
    // and the error text.
    if (!writeWin1250File(path, lines, LineEnd::CrLf, &error)) {
        dialogs_.error(msg::kStatsFileNotWritable.arg(path, error));
        return false;
    }
    return true;
}

// Visitors.

QList<ListColumn> VisitorsDesk::columns() {
    return {text("datum", "Dátum"),     text("nev", "Név, kik, honnan"), text("tema", "Cím, téma"),
            text("kvtaros", "Vezette"), number("lszam1", "<3"),          number("lszam2", "3-6"),
            number("lszam3", "6-14"),   number("lszam4", "14-18"),       number("lszam5", "18-65"),
            number("lszam6", ">65"),    text("reszleg", "Részleg")};
}

QStringList VisitorsDesk::periodNames() {
    // Indices 12 and 13 are the entries that list() passes to chosen as WholeYear and SchoolYear.
    return register_period::monthNames() << QStringLiteral("Egész év") << QStringLiteral("Tanév");
}

QStringList VisitorsDesk::totalCaptions() {
    return {QStringLiteral("<3 év"), QStringLiteral("3-6"),   QStringLiteral("6-14"),
            QStringLiteral("14-18"), QStringLiteral("18-65"), QStringLiteral(">65")};
}

VisitorsDesk::VisitorsDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock)
    : LogDesk(db, dialogs, clock, QStringLiteral("latogato"), columns()) {}

void VisitorsDesk::list() {
    using register_period::Extra;
    const StatsPeriod p =
        register_period::chosen(input_.year, input_.period, {Extra::WholeYear, Extra::SchoolYear});
    // With groups only, just the rows whose topic is filled in are listed.
    listed(p, input_.groupsOnly ? QStringLiteral("tema is not null and tema<>''") : QString());
}

void VisitorsDesk::add() {
    // A blank visit dated today, with all six head counts at zero.
    QVariantMap row{{kDatum, clock_.today()}};
    for (const QString &c : kHeadCounts)
        row.insert(c, 0);
    appendRow(row);
}

void VisitorsDesk::find() {
    const QString code = input_.barcode.trimmed();
    if (code.isEmpty()) return;
    const db::Rows readers = book_.db().select(
        QStringLiteral("select nev, szulido from olvaso where vonalkod=:v"), {{"v", code}});
    // The barcode must match exactly one reader; no match and several matches get different
    // messages.
    if (readers.size() != 1) {
        dialogs_.error(
            (readers.empty() ? msg::kNoSuchVisitor : msg::kVisitorBarcodeTwice).arg(code));
        return;
    }
    const QString name = readers.front().text(QStringLiteral("nev"));
    const QDate today = clock_.today();
    bool visited =
        book_.db()
            .selectFirst(QStringLiteral("select id from latogato where datum=:d and nev=:n"),
                         {{"d", today}, {"n", name}})
            .has_value();
    // A row appended by an earlier lookup and not saved yet counts as well.
    const db::ListEditor &rows = book_.rows();
    // Dates are turned into text and parsed back, so a row whose date is still typed text compares
    // with today just as one holding a QDate does.
    for (int r = 0; r < rows.rowCount() && !visited; ++r)
        visited = rows.isNew(r) && rows.value(r, QStringLiteral("nev")).toString() == name &&
                  db::parseDateText(db::dateText(rows.value(r, kDatum))) == today;
    if (visited) {
        dialogs_.message(msg::kVisitedToday.arg(name));
        return;
    }
    QVariantMap row{{kDatum, today}, {QStringLiteral("nev"), name}};
    for (const QString &c : kHeadCounts)
        row.insert(c, 0);
    // The reader's birth date sets one age-band column to 1. With no age or no band, all counts
    // stay at zero.
    const auto age = ageByYear(readers.front().date(QStringLiteral("szulido")), today);
    const QString band = age ? ageBandColumn(*age) : QString();
    if (!band.isEmpty()) row.insert(band, 1);
    appendRow(row);
}

void VisitorsDesk::save() {
    if (save_) storeCurrent();
}

void VisitorsDesk::remove() {
    if (!book_.hasCurrent() || !dialogs_.confirmDelete()) return;
    book_.removeCurrent();
    save_ = false;
    ++revision_;
    countShown();
}

void VisitorsDesk::total() {
    std::vector<qint64> sums(kHeadCounts.size(), 0);
    const db::ListEditor &rows = book_.rows();
    // Totals come from the rows in the book, unsaved ones included, not from the database; a value
    // that is not a number adds 0.
    for (int r = 0; r < rows.rowCount(); ++r)
        for (int c = 0; c < kHeadCounts.size(); ++c)
            sums[size_t(c)] += rows.value(r, kHeadCounts.at(c)).toLongLong();
    QStringList line;
    for (qint64 n : sums)
        line.append(QString::number(n));
    // The summary is a single row under the six age-band captions.
    summary_ = {totalCaptions(), {line}};
    ++summaryRevision_;
}

report::BandReport VisitorsDesk::totalPrintout() const {
    TextRowModel model(textColumns(summary_.captions));
    model.setRows(summary_.rows);
    report::GridPrint options;
    options.title = QStringLiteral("Látogatók összesítés");
    options.pointSize = 10;
    return report::gridReport(model, options);
}

// Programmes.

QList<ListColumn> ProgrammesDesk::columns() {
    return {text("datum", "Dátum"),
            text("cim", "Program címe"),
            text("tipus", "Típusa"),
            text("tematika", "Tematika"),
            text("celcsop", "Célcsoport"),
            text("eloado", "Előadó(k)"),
            text("szervezo", "Szervező(k)"),
            number("gyerek", "Létszám gyerek"),
            number("felnott", "Felnőtt (>14)"),
            text("ugyeletes", "Ügyeletes(ek)")};
}

QStringList ProgrammesDesk::periodNames() {
    // This list puts the whole year first. list() therefore maps index 0 to the year, 1-12 to that
    // month and 13 to the school year, without going through chosen.
    return QStringList{QStringLiteral("Egész év")} << register_period::monthNames()
                                                   << QStringLiteral("Tanév");
}

QStringList ProgrammesDesk::attributeNames() {
    return {QStringLiteral("Részleg"), QStringLiteral("Típus"), QStringLiteral("Tematika"),
            QStringLiteral("Célcsoport")};
}

const QStringList &ProgrammesDesk::types() {
    static const QStringList list = {
        QStringLiteral("Konferencia, workshop"), QStringLiteral("Kiállítás"),
        QStringLiteral("Családi rendezvény"),    QStringLiteral("Egyéb rendezvény"),
        QStringLiteral("Vetélkedő, verseny"),    QStringLiteral("Egyéb")};
    return list;
}

const QStringList &ProgrammesDesk::themes() {
    static const QStringList list = {
        QStringLiteral("Olvasást és szövegértést fejlesztő"),
        QStringLiteral("Könyvtári óra, könyvtárhasználati foglalkozás"),
        QStringLiteral("Digitális kompetenciafejlesztő, információkeresési ismereteket nyújtó"),
        QStringLiteral("Személyiségfejlesztő, képességfejlesztő"), QStringLiteral("Egyéb")};
    return list;
}

const QStringList &ProgrammesDesk::targetGroups() {
    static const QStringList list = {
        QStringLiteral("Hátrányos helyzetűek"),
        QStringLiteral("Nemzetiségi közösség identitást elősegítő"),
        QStringLiteral("Iskolások (tehetséggondozás)"),
        QStringLiteral("Nyugdíjas korosztály (program)"),
        QStringLiteral("Családok"),
        QStringLiteral("Intézmények tagjai (hallgatók, oktatók, intézeti munkatársak stb.)"),
        QStringLiteral("Egyéb")};
    return list;
}

ProgrammesDesk::ProgrammesDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock,
                               QString workDir)
    : LogDesk(db, dialogs, clock, QStringLiteral("programok"), columns()),
      workDir_(std::move(workDir)) {}

void ProgrammesDesk::list() {
    using register_period::Extra;
    const int p = input_.period;
    // Any index outside 1-13 gives the calendar year as well.
    const StatsPeriod period = p >= 1 && p <= 12 ? StatsPeriod::month(input_.year, p)
                               : p == 13         ? register_period::schoolYear(input_.year)
                                                 : StatsPeriod::year(input_.year);
    listed(period);
    // Kept so that saveFile can title the file with the listed year.
    listedYear_ = input_.year;
}

void ProgrammesDesk::listByOrganiser() {
    const QString name = input_.organiser.trimmed();
    // The search covers the whole calendar year of input_.year. A name matches anywhere inside
    // szervezo, and programmes with no organiser are listed too.
    if (name.isEmpty())
        listed(StatsPeriod::year(input_.year));
    else
        listed(StatsPeriod::year(input_.year),
               QStringLiteral("szervezo like :organiser or szervezo is null"),
               {{QStringLiteral("organiser"), QLatin1Char('%') + name + QLatin1Char('%')}});
    listedYear_ = input_.year;
}

void ProgrammesDesk::add() {
    // Before any listing, the current year is listed first, so the new row joins that year's rows
    // instead of an emptied row set.
    if (!book_.isOpen()) {
        listed(StatsPeriod::year(clock_.today().year()));
        listedYear_ = clock_.today().year();
    }
    appendRow(
        {{kDatum, clock_.today()}, {QStringLiteral("gyerek"), 0}, {QStringLiteral("felnott"), 0}});
}

void ProgrammesDesk::save() {
    if (!save_ || !book_.hasCurrent()) return;
    const db::ListEditor &rows = book_.rows();
    const int r = book_.current();
    const auto empty = [&](const char *column) {
        return rows.value(r, QString::fromLatin1(column)).toString().trimmed().isEmpty();
    };
    // Checks run in this order, and only the first failure is shown; nothing is stored then. add()
    // starts the head counts at 0, so only a cleared or uncopied count trips the first check.
    if (empty("gyerek") || empty("felnott"))
        dialogs_.error(msg::kParticipantsNeeded);
    else if (empty("tipus"))
        dialogs_.error(msg::kChooseEventType);
    else if (empty("tematika"))
        dialogs_.error(msg::kChooseEventTheme);
    else if (empty("celcsop"))
        dialogs_.error(msg::kChooseEventTarget);
    else
        storeCurrent();
}

void ProgrammesDesk::remove() {
    if (!book_.hasCurrent() || !dialogs_.confirmDelete()) return;
    book_.removeCurrent();
    ++revision_;
    countShown();
    // Unlike on the visitors desk, save stays on when another row becomes current after the
    // removal.
    save_ = book_.hasCurrent();
}

void ProgrammesDesk::copy() {
    // The head counts are not copied, so the stored copy lacks them and save() asks for them
    // before storing it again.
    copyCurrent({kDatum, QStringLiteral("cim"), QStringLiteral("tipus"), QStringLiteral("tematika"),
                 QStringLiteral("celcsop"), QStringLiteral("eloado"), QStringLiteral("szervezo"),
                 QStringLiteral("ugyeletes")});
}

void ProgrammesDesk::summarize() {
    static const QStringList columnOf = {QString(), QStringLiteral("tipus"),
                                         QStringLiteral("tematika"), QStringLiteral("celcsop")};
    // 0 is the department, 1 the type, 2 the theme and 3 the target group, the order of
    // attributeNames.
    const int a = std::clamp(input_.attribute, 0, 3);
    const StatsPeriod p = StatsPeriod::year(input_.summaryYear);
    const db::Params period = {{QStringLiteral("first"), p.first},
                               {QStringLiteral("last"), p.last}};
    summary_.captions = {attributeNames().at(a), QStringLiteral("Prg. szám"), QStringLiteral("<14"),
                         QStringLiteral(">14")};
    // Both branches read the database over the whole summary year, not the listed rows.
    if (a == 0) {
        // No department is kept with a programme: the year's totals only.
        const db::Row all = *book_.db().selectFirst(
            QStringLiteral("select count(*) as db, sum(gyerek) as gy, sum(felnott) as f"
                           " from programok where datum between :first and :last"),
            period);
        summary_.rows = {{QStringLiteral("Összesen:"), all.text(QStringLiteral("db")),
                          QString::number(all.toLongLong(QStringLiteral("gy"))),
                          QString::number(all.toLongLong(QStringLiteral("f")))}};
    } else {
        // Grouping by the first 30 characters matches tallyRows, which looks up each fixed value
        // by its first 30 characters.
        const QString key = QStringLiteral("substring(%1 from 1 for 30)").arg(columnOf.at(a));
        QHash<QString, Tally> byKey;
        for (const db::Row &row :
             book_.db().select(QStringLiteral("select %1 as v, count(*) as db, sum(gyerek) as gy,"
                                              " sum(felnott) as f from programok"
                                              " where datum between :first and :last group by %1")
                                   .arg(key),
                               period))
            byKey.insert(row.text(QStringLiteral("v")), {row.toLongLong(QStringLiteral("db")),
                                                         row.toLongLong(QStringLiteral("gy")),
                                                         row.toLongLong(QStringLiteral("f"))});
        // One row is shown for each entry of the chosen attribute's fixed list, in its order.
        const QStringList &values = a == 1 ? types() : a == 2 ? themes() : targetGroups();
        summary_.rows = tallyRows(values, byKey);
    }
    ++summaryRevision_;
}

report::BandReport ProgrammesDesk::summaryPrintout() const {
    TextRowModel model(textColumns(summary_.captions));
    model.setRows(summary_.rows);
    report::GridPrint options;
    options.title = QStringLiteral("Programok összesítése %1").arg(input_.summaryYear);
    options.pointSize = 10;
    return report::gridReport(model, options);
}

void ProgrammesDesk::saveFile() {
    // A listedYear_ of 0 means nothing was listed yet, so the year in the input is used.
    const int year = listedYear_ ? listedYear_ : input_.year;
    saveText(QStringLiteral("programok"),
             eventFile(year, QStringLiteral(". évi programok"), book_.rows()), workDir_);
}

// Trainings.

QList<ListColumn> TrainingsDesk::columns() {
    return {text("datum", "Dátum"),
            text("cim", "Képzés címe"),
            text("akkr", "Akkreditált"),
            text("celcsop", "Célcsoport"),
            text("eloado", "Előadók"),
            text("szervezo", "Szervező(k)"),
            number("gyerek", "Létszám gyerek"),
            number("felnott", "Felnőtt (>14)"),
            text("ugyeletes", "Ügyeletes(ek)")};
}

// Same order as the columns listBy searches: target group, presenter, title, organiser.
QStringList TrainingsDesk::fieldNames() {
    return {QStringLiteral("Célcsoport"), QStringLiteral("Előadó"), QStringLiteral("Cím"),
            QStringLiteral("Szervező")};
}

const QStringList &TrainingsDesk::targetGroups() {
    static const QStringList list = {QStringLiteral("Általános és középiskolások"),
                                     QStringLiteral("Felsőoktatási hallgatók, oktatók, kutatók"),
                                     QStringLiteral("Nyugdíjas korosztály"),
                                     QStringLiteral("Fogyatékos"),
                                     QStringLiteral("Intézményi dolgozók"),
                                     QStringLiteral("Egyéb")};
    return list;
}

TrainingsDesk::TrainingsDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock,
                             QString workDir)
    : LogDesk(db, dialogs, clock, QStringLiteral("kepzes"), columns()),
      workDir_(std::move(workDir)) {}

StatsPeriod TrainingsDesk::period() const {
    return input_.schoolYear ? register_period::schoolYear(input_.year)
                             : StatsPeriod::year(input_.year);
}

void TrainingsDesk::list() {
    listed(period());
    listedYear_ = input_.year;
}

void TrainingsDesk::listBy() {
    static const QStringList columnOf = {QStringLiteral("celcsop"), QStringLiteral("eloado"),
                                         QStringLiteral("cim"), QStringLiteral("szervezo")};
    // Lists exact matches of the trimmed text within the chosen period; the field index is clamped
    // to 0-3.
    listed(period(), columnOf.at(std::clamp(input_.field, 0, 3)) + QStringLiteral("=:value"),
           {{QStringLiteral("value"), input_.text.trimmed()}});
    listedYear_ = input_.year;
}

void TrainingsDesk::add() {
    if (!book_.isOpen()) {
        listed(StatsPeriod::year(clock_.today().year()));
        listedYear_ = clock_.today().year();
    }
    // A new training starts as not accredited ("n"), with zero head counts.
    appendRow({{kDatum, clock_.today()},
               {QStringLiteral("akkr"), QStringLiteral("n")},
               {QStringLiteral("gyerek"), 0},
               {QStringLiteral("felnott"), 0}});
}

void TrainingsDesk::save() {
    if (save_) storeCurrent();
}

void TrainingsDesk::remove() {
    // No confirmation is asked here, unlike on the visitors and programmes desks.
    if (!book_.hasCurrent()) return;
    book_.removeCurrent();
    save_ = false;
    ++revision_;
    countShown();
}

void TrainingsDesk::copy() {
    // Head counts are left out of the copy, as for programmes.
    copyCurrent({kDatum, QStringLiteral("akkr"), QStringLiteral("celcsop"),
                 QStringLiteral("eloado"), QStringLiteral("cim"), QStringLiteral("szervezo"),
                 QStringLiteral("ugyeletes")});
}

// Unlike the programmes summary, this one counts the rows listed in the book, keyed by the first
// 30 characters of the target group.
void TrainingsDesk::summarize() {
    QHash<QString, Tally> byKey;
    const db::ListEditor &rows = book_.rows();
    for (int r = 0; r < rows.rowCount(); ++r) {
        Tally &t = byKey[rows.value(r, QStringLiteral("celcsop")).toString().left(30)];
        ++t.count;
        t.children += rows.value(r, QStringLiteral("gyerek")).toLongLong();
        t.adults += rows.value(r, QStringLiteral("felnott")).toLongLong();
    }
    summary_ = {{QStringLiteral("Célcsoport"), QStringLiteral("Alkalom"), QStringLiteral("<14"),
                 QStringLiteral(">14")},
                tallyRows(targetGroups(), byKey)};
    ++summaryRevision_;
}

void TrainingsDesk::saveFile() {
    const int year = listedYear_ ? listedYear_ : input_.year;
    saveText(QStringLiteral("képzések"),
             eventFile(year, QStringLiteral(". évi képzések"), book_.rows()), workDir_);
}

// Remote use and reference questions.

QList<ListColumn> RemoteUseDesk::columns() {
    return {text("datum", "Dátum"),         number("tel", "Tel."),
            number("net", "Net"),           number("refk", "Ref.k."),
            number("tav", "Távhaszn"),      number("helybengy", "Helyben GY"),
            number("helybenf", "Helyben F")};
}

RemoteUseDesk::RemoteUseDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock)
    : LogDesk(db, dialogs, clock, QStringLiteral("tavhaszn"), columns()) {}

void RemoteUseDesk::list() {
    // Months come as 0-11, are clamped to that range and become 1-12.
    listed(StatsPeriod::month(input_.year, std::clamp(input_.month, 0, 11) + 1));
}

void RemoteUseDesk::add() {
    // Before any listing, only today is listed, so the grid holds today's rows along with the new
    // one.
    if (!book_.isOpen()) listed({clock_.today(), clock_.today()});
    appendRow({{kDatum, clock_.today()}});
}

// The whole grid is saved at once. Every new or changed row whose date is still text gets it
// parsed, but numbers are not checked here.
void RemoteUseDesk::save() {
    db::ListEditor &rows = book_.rows();
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (!rows.isNew(r) && !rows.isDirty(r)) continue;
        const QVariant date = rows.value(r, kDatum);
        if (date.typeId() == QMetaType::QDate) continue;
        const QDate d = db::parseDateText(date.toString().trimmed());
        // The first bad date stops the save before anything is stored: that row becomes current
        // and the revision is bumped. Dates already converted in earlier rows stay converted.
        if (!d.isValid()) {
            book_.choose(r);
            dialogs_.error(msg::kRegisterBadDate);
            ++revision_;
            return;
        }
        rows.setValue(r, kDatum, d);
    }
    rows.saveAll(true);
    ++revision_;
    countShown();
}

void RemoteUseDesk::remove() {
    if (!book_.hasCurrent()) return;
    book_.removeCurrent();
    ++revision_;
    countShown();
}

void RemoteUseDesk::yearTotals() {
    const StatsPeriod p = StatsPeriod::year(input_.year);
    static const QStringList columns = {QStringLiteral("tel"),       QStringLiteral("net"),
                                        QStringLiteral("refk"),      QStringLiteral("tav"),
                                        QStringLiteral("helybengy"), QStringLiteral("helybenf")};
    QStringList sums;
    for (const QString &c : columns)
        sums.append(QStringLiteral("sum(cast(nullif(trim(%1),'') as integer)) as %1").arg(c));
    const db::Row row = *book_.db().selectFirst(
        QStringLiteral("select %1 from tavhaszn where datum between :first and :last")
            .arg(sums.join(QStringLiteral(", "))),
        {{QStringLiteral("first"), p.first}, {QStringLiteral("last"), p.last}});
    static const QStringList labels = {QStringLiteral("Telefon:"),
                                       QStringLiteral("Internet:"),
                                       QStringLiteral("Referens kérdés:"),
                                       QStringLiteral("Távhasználat:"),
                                       QStringLiteral("Helyben haszn. gyerek:"),
                                       QStringLiteral("Helyben haszn. felnőtt:")};
    QStringList lines;
    qint64 all = 0;
    for (int i = 0; i < columns.size(); ++i) {
        const qint64 n = row.toLongLong(columns.at(i));
        all += n;
        lines.append(labels.at(i) + QLatin1Char(' ') + QString::number(n));
    }
    lines.append(QStringLiteral("Összesen: ") + QString::number(all));
    // With tel 3, net 2 and the rest 0, the last line reads "Összesen: 5".
    totals_ = lines.join(QLatin1Char('\n'));
}

} // namespace kodrix
