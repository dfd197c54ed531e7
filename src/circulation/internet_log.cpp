/*
 * Records public-computer uses in the internet table and finds their readers by barcode or by name
 * prefix. A ListEditor holds the day's or month's rows; newUse appends an unsaved row that record
 * later fills with the found reader, category, computer, duration and id and saves. The found
 * reader, the rows of the last name search and the position in them are shared by findByName,
 * nextByName, findByBarcode and record, and a successful record clears them. canSave_ follows
 * which command ran last: set by listing, newUse and lineChosen, cleared by record.
 */
#include "internet_log.h"

#include "circulation_messages.h"
#include "dates.h"
#include "dialogs.h"
#include "reader_dates.h"
#include "schema_tables.h"
#include "shown_reader.h"

namespace kodrix::circulation {

namespace {

using db::ListColumn;

// Database column, caption and, for the reader id, an integer kind.
QList<ListColumn> internetColumns() {
    return {{QStringLiteral("datum"), QStringLiteral("Dátum")},
            {QStringLiteral("ido"), QStringLiteral("Idő")},
            {QStringLiteral("idotartam"), QStringLiteral("Eltölt idő")},
            {QStringLiteral("gepszam"), QStringLiteral("Gépszám")},
            {QStringLiteral("olvkat"), QStringLiteral("Kat.")},
            {QStringLiteral("olvid"), QStringLiteral("Olv. ID"), ListColumn::Kind::Integer}};
}

// Ends in a space so the where clauses can be appended.
const QString kReaderColumns =
    QStringLiteral("select id,nev,vonalkod,szulido,allirsz,allvaros,allcim from olvaso ");

} // namespace

// The list starts with no query; dayList or monthList gives it one before it is loaded.
InternetLog::InternetLog(db::Database &db, Dialogs &dialogs, std::function<QTime()> now)
    : db_(db), dialogs_(dialogs), now_(std::move(now)),
      list_(db, QStringLiteral("internet"), internetColumns(), QString()) {}

const QStringList &InternetLog::computers() {
    // Built once on first call; C++ makes this static initialisation thread-safe.
    static const QStringList list = [] {
        QStringList out;
        for (int i = 1; i <= 12; ++i)
            out << QString::number(i);
        return out;
    }();
    return list;
}

const QStringList &InternetLog::durations() {
    static const QStringList list = [] {
        QStringList out;
        for (int i = 1; i <= 6; ++i)
            out << QStringLiteral("%1 óra").arg(i);
        return out;
    }();
    return list;
}

void InternetLog::enter(const QDate &day) {
    reader_.reset();
    named_.clear();
    namedPosition_ = -1;
    dayList(day);
}

int InternetLog::newUse(const QDate &day) {
    // The new row is not stored here; record or save stores it.
    const int row = list_.append();
    list_.setValue(row, QStringLiteral("datum"), day);
    list_.setValue(row, QStringLiteral("ido"), now_().toString(QStringLiteral("hh:mm")));
    canSave_ = true;
    return row;
}

int InternetLog::pendingRow() const {
    // Searched from the bottom, so the last unsaved row appended is the one filled; -1 when none.
    for (int i = list_.rowCount() - 1; i >= 0; --i)
        if (list_.isNew(i)) return i;
    return -1;
}

int InternetLog::findByName(const QString &text) {
    // Prefix match on the lowercased name; ordering by id after the name keeps readers of the same
    // name in a fixed order for "&>>".
    named_ = db_.select(kReaderColumns + QStringLiteral("where lower(nev) starting with :p "
                                                        "order by nev collate HU_HU_ICU, id;"),
                        {{QStringLiteral("p"), text.trimmed().toLower()}});
    namedPosition_ = named_.empty() ? -1 : 0;
    if (named_.empty()) {
        reader_.reset();
        dialogs_.message(msg::kReaderNotFound);
        return 0;
    }
    reader_ = toRecord(named_.front());
    return int(named_.size());
}

bool InternetLog::nextByName() {
    // Returns false both when no search was made and at its end; the reader found stays.
    if (namedPosition_ < 0 || namedPosition_ + 1 >= int(named_.size())) return false;
    ++namedPosition_;
    reader_ = toRecord(named_[size_t(namedPosition_)]);
    return true;
}

std::optional<Record> InternetLog::readerOfBarcode(const QString &barcode, bool *several) {
    if (several) *several = false;
    // A barcode that db::fitsColumn rejects for olvaso.vonalkod finds nobody without a query, and
    // several stays false.
    if (!db::fitsColumn(QStringLiteral("olvaso"), QStringLiteral("vonalkod"), barcode.trimmed()))
        return std::nullopt;
    const db::Rows rows = db_.select(kReaderColumns + QStringLiteral("where vonalkod=:v;"),
                                     {{QStringLiteral("v"), barcode.trimmed()}});
    // Only more than one row sets several; zero rows leaves it false, so the caller says the
    // reader is not found.
    if (several) *several = rows.size() > 1;
    if (rows.size() != 1) return std::nullopt;
    return toRecord(rows.front());
}

bool InternetLog::findByBarcode(const QString &barcode) {
    bool several = false;
    reader_ = readerOfBarcode(barcode, &several);
    if (!reader_)
        dialogs_.message(several ? msg::kSeveralReadersWithInternetBarcode : msg::kReaderNotFound);
    return reader_.has_value();
}

QString InternetLog::readerBarcode() const {
    return reader_ ? reader_->value(QStringLiteral("vonalkod")).toString().trimmed() : QString();
}

QString InternetLog::readerBirth() const {
    if (!reader_) return QString();
    const QDate birth = reader_->value(QStringLiteral("szulido")).toDate();
    return birth.isValid() ? db::dateText(birth) : QString();
}

QString InternetLog::readerAddress() const {
    return reader_ ? addressLine(*reader_) : QString();
}

bool InternetLog::record(const QString &barcode, const QString &computer, const QString &duration,
                         const QDate &day) {
    std::optional<Record> who;
    bool several = false;
    const QString code = barcode.trimmed();
    // The reader already found is reused when the field still holds his barcode; an empty field
    // with nobody found leaves who empty.
    if (reader_ && code == readerBarcode())
        who = reader_;
    else if (!code.isEmpty())
        who = readerOfBarcode(code, &several);
    if (!who) {
        dialogs_.message(several ? msg::kSeveralReadersWithInternetBarcode : msg::kReaderNotFound);
        return false;
    }
    int row = pendingRow();
    if (row < 0) row = newUse(day);
    list_.setValue(row, QStringLiteral("olvid"), who->value(QStringLiteral("id")));
    // Children and adults are counted apart: the category follows the age by year unless
    // it was typed already.
    if (list_.value(row, QStringLiteral("olvkat")).toString().trimmed().isEmpty()) {
        const QDate birth = who->value(QStringLiteral("szulido")).toDate();
        // With no valid birth date the category stays empty.
        if (birth.isValid())
            list_.setValue(row, QStringLiteral("olvkat"),
                           isChild(birth, day) ? QStringLiteral("g") : QStringLiteral("f"));
    }
    list_.setValue(row, QStringLiteral("gepszam"), computer);
    list_.setValue(row, QStringLiteral("idotartam"), duration);
    // The id is taken from db_.nextId before the row is saved.
    list_.setValue(row, QStringLiteral("id"), db_.nextId(QStringLiteral("internet")));
    list_.saveRow(row, true);
    // A recorded use ends the search: the next use needs a new lookup and "&Mentés" is disabled.
    reader_.reset();
    named_.clear();
    namedPosition_ = -1;
    canSave_ = false;
    return true;
}

void InternetLog::storeEdits() {
    const QString column = QStringLiteral("olvkat");
    for (int i = 0; i < list_.rowCount(); ++i) {
        // New rows are skipped here; they are stored only through record.
        if (list_.isNew(i) || !list_.isDirty(i)) continue;
        const QString category = list_.value(i, column).toString().trimmed().toLower();
        // All categories are checked before any row is saved, so one bad value throws db::DbError
        // and nothing is stored.
        if (!category.isEmpty() && category != QLatin1String("g") && category != QLatin1String("f"))
            throw db::DbError(msg::kBadInternetCategory);
        // Stored lowercase, with an empty category as NULL.
        list_.setValue(i, column, category.isEmpty() ? QVariant() : QVariant(category));
    }
    for (int i = 0; i < list_.rowCount(); ++i)
        if (!list_.isNew(i) && list_.isDirty(i)) list_.saveRow(i, false);
}

bool InternetLog::save(const QString &barcode, const QString &computer, const QString &duration,
                       const QDate &day) {
    storeEdits();
    // Edits only: nothing pending and no barcode counts as success.
    if (pendingRow() < 0 && barcode.trimmed().isEmpty()) {
        canSave_ = false;
        return true;
    }
    return record(barcode, computer, duration, day);
}

void InternetLog::dayList(const QDate &day) {
    list_.setSelect(QStringLiteral("Select * from internet where datum=:d order by id;"),
                    {{QStringLiteral("d"), day}});
    list_.load();
    canSave_ = true;
}

void InternetLog::monthList(const QDate &day) {
    // The range runs from the 1st of the day's month up to, not including, the 1st of the next, so
    // the 15th lists its whole month.
    const QDate first(day.year(), day.month(), 1);
    list_.setSelect(
        QStringLiteral("Select * from internet where datum>=:f and datum<:t order by datum, id;"),
        {{QStringLiteral("f"), first}, {QStringLiteral("t"), first.addMonths(1)}});
    list_.load();
    canSave_ = true;
}

void InternetLog::remove(int row) {
    // A row of -1, when the grid has no current row, is ignored.
    if (row < 0 || row >= list_.rowCount()) return;
    list_.removeRow(row);
}

} // namespace kodrix::circulation
