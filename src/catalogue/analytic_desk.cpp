/*
 * Drives the analytic entries page without widgets: the page forwards typing and button presses,
 * and reads the whole state back through view(). The desk keeps the host record, its entries from
 * AnalyticStore, the shown position and a buffer of typed texts. show() refills that buffer from
 * the entry and bumps a revision, and saveEntry() copies the buffer back into the entry before
 * storing it. Every command starts with begin(), which clears the focus request, so a request to
 * focus the author field lasts only until the next command.
 */
#include "analytic_desk.h"

#include "catalogue_messages.h"
#include "dialogs.h"
#include "session.h"

namespace kodrix {

namespace {
QString text(const Record &r, const char *column) {
    return r.value(QLatin1String(column)).toString();
}
} // namespace

// The year field starts as the clock's current year, as text.
AnalyticDesk::AnalyticDesk(db::Database &db, const db::Clock &clock, Dialogs &dialogs,
                           const Session &session, const QString &documentType)
    : dialogs_(dialogs), session_(session), type_(documentType),
      store_(db, clock, session.librarianName), year_(QString::number(clock.today().year())) {}

void AnalyticDesk::begin() {
    focus_ = Focus::None;
}

void AnalyticDesk::showHost(const Record &host) {
    begin();
    host_ = host;
    isNew_ = false;
    // A host without an id has no entries, and saving stays off for it.
    entries_ = host_.value(QStringLiteral("id")).isNull()
                   ? std::vector<Record>{}
                   : store_.entriesOf(host_.value(QStringLiteral("id")));
    showCount();
    show(entries_.empty() ? -1 : 0);
    commands_.save = !host_.value(QStringLiteral("id")).isNull();
}

void AnalyticDesk::showCount() {
    count_ = QStringLiteral("%1 db").arg(entries_.size());
}

void AnalyticDesk::show(int position) {
    position_ = position;
    typed_.clear();
    // Position -1 gives an empty record, so every description column is shown blank.
    const Record entry = position >= 0 ? entries_.at(position) : Record();
    for (const QString &column : AnalyticStore::descriptionColumns())
        typed_.insert(column, entry.value(column).toString());
    // revision_ grows on every show, telling the page to reload its fields even when the position
    // is unchanged.
    ++revision_;
    commands_.previous = position_ > 0;
    // next is on only while a later entry exists, e.g. at position 1 of 3 entries but not at
    // position 2.
    commands_.next = position_ >= 0 && position_ + 1 < int(entries_.size());
}

void AnalyticDesk::edit(const QString &column, const QString &t) {
    begin();
    // Typing that leaves the text unchanged does not enable saving.
    if (typed_.value(column).toString() == t) return;
    typed_.insert(column, t);
    if (position_ >= 0) commands_.save = true;
}

void AnalyticDesk::typeSearch(const QString &t) {
    begin();
    search_ = t;
}

void AnalyticDesk::typeYear(const QString &t) {
    begin();
    year_ = t;
}

void AnalyticDesk::newEntry() {
    begin();
    const QVariant hostId = host_.value(QStringLiteral("id"));
    if (hostId.isNull()) {
        dialogs_.message(msg::kNoHostRecord);
        return;
    }
    // The new entry is added at the end and shown; it stays only in memory until saved.
    entries_.push_back(store_.newEntry(hostId, type_));
    show(int(entries_.size()) - 1);
    isNew_ = true;
    commands_.save = true;
    focus_ = Focus::Author;
}

void AnalyticDesk::saveEntry() {
    begin();
    if (position_ < 0 || host_.value(QStringLiteral("id")).isNull()) return;
    Record &entry = entries_[position_];
    // Empty texts are stored as null values, not as empty strings.
    for (auto it = typed_.cbegin(); it != typed_.cend(); ++it)
        entry.insert(it.key(), it.value().toString().isEmpty() ? QVariant() : it.value());
    // An entry found by its title under another record stays with that record.
    if (isNew_ || entry.value(QStringLiteral("konyvid")).isNull())
        entry.insert(QStringLiteral("konyvid"), host_.value(QStringLiteral("id")));
    // The entry names the librarian logged in at the moment of the save.
    store_.setLibrarian(session_.librarianName);
    store_.save(entry, isNew_);
    isNew_ = false;
    showCount();
    show(position_);
    commands_.save = false;
}

void AnalyticDesk::deleteEntry() {
    begin();
    if (position_ < 0) return;
    if (!dialogs_.confirmDelete()) return;
    if (!isNew_) store_.remove(entries_.at(position_).value(QStringLiteral("id")));
    entries_.erase(entries_.begin() + position_);
    isNew_ = false;
    showCount();
    // After a delete the same position is shown, or the last one when the end was deleted.
    // Deleting the only entry gives -1 and an empty page.
    show(std::min(position_, int(entries_.size()) - 1));
    commands_.save = !host_.value(QStringLiteral("id")).isNull();
}

void AnalyticDesk::previousEntry() {
    begin();
    if (position_ <= 0) return;
    // A new, unsaved entry is dropped when stepping back from it, since it was never stored.
    if (isNew_) {
        entries_.erase(entries_.begin() + position_);
        isNew_ = false;
    }
    show(position_ - 1);
    commands_.save = true;
}

void AnalyticDesk::nextEntry() {
    begin();
    if (position_ < 0 || position_ + 1 >= int(entries_.size())) return;
    show(position_ + 1);
    commands_.save = true;
}

void AnalyticDesk::findByTitle() {
    begin();
    isNew_ = false;
    entries_ = store_.findByTitle(search_);
    showCount();
    show(entries_.empty() ? -1 : 0);
}

void AnalyticDesk::countHoldings() {
    begin();
    bool ok = false;
    const int year = year_.trimmed().toInt(&ok);
    // The year is trimmed and must lie in 2000–9999, so " 2023 " passes, while "1999" or "abc"
    // shows a message without counting.
    if (!ok || year < 2000 || year > 9999) {
        dialogs_.message(msg::kBadStatisticsYear);
        return;
    }
    const auto h = store_.holdings(year);
    accession_ = QStringLiteral("Gyarapodás: %1 db").arg(h.accession);
    stock_ = QStringLiteral("Állomány: %1 db").arg(h.stock);
}

AnalyticView AnalyticDesk::view() const {
    AnalyticView v;
    v.classMark = text(host_, "szakj");
    v.shelfMark = text(host_, "raktj");
    v.author = text(host_, "szerzo");
    v.title = text(host_, "fc");
    v.hostId = text(host_, "id");
    v.fields = typed_;
    v.revision = revision_;
    const Record entry = position_ >= 0 ? entries_.at(position_) : Record();
    // The created and modified stamps come from the shown entry's librarian and date columns; with
    // no entry shown, an empty record is used.
    v.created = stampText(entry, "kvtaros", "rdatum");
    v.modified = stampText(entry, "kvtaros2", "mdatum");
    v.count = count_;
    v.search = search_;
    v.year = year_;
    v.accession = accession_;
    v.stock = stock_;
    v.commands = commands_;
    v.focus = focus_;
    return v;
}

} // namespace kodrix
