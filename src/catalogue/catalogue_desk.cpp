/*
 * Drives the description page of the cataloguing window without touching widgets: each command
 * from the page calls begin(), changes the desk's state, and the page then redraws from view().
 * What is typed lives in typed_ beside the shown record_. readRecord() copies the typed texts into
 * record_ before a save or a card, and showRecord() copies the record back into typed_ after.
 * RecordStore saves and creates rows, RecordCursor holds the search result and the paging, and
 * CopiesDesk is told to forget or show copies whenever the shown record changes. Every command
 * that replaces the shown record first passes leaveRecord(), which may save, discard or cancel.
 */
#include "catalogue_desk.h"

#include "authority_lists.h"
#include "card_text.h"
#include "catalogue_messages.h"
#include "copies_desk.h"
#include "dialogs.h"
#include "library_lists.h"
#include "library_settings.h"
#include "money.h"
#include "session.h"
#include "shelf_mark.h"
#include "shell_messages.h"
#include "text_cut.h"
#include "vocabulary.h"

#include <algorithm>

namespace kodrix {

namespace {

// Editing any of these columns sets authorsChanged_, which save() hands on to RecordStore::save.
const QStringList kAuthorColumns = {"szerzo", "tft", "mt", "utalo"};

} // namespace

// Starts from the book defaults of CatalogueVariant and overrides only what a type changes. A type
// matched by no branch gets the book caption and tag 0. AV and multimedia share one branch: tags 1
// and 2, their own captions and ISBN labels, and neither print details nor an analytic page.
CatalogueVariant catalogueVariant(const QString &type) {
    CatalogueVariant v;
    if (type == vocab::kAv || type == vocab::kMultimedia) {
        const bool av = type == vocab::kAv;
        v.tag = av ? 1 : 2;
        v.caption = av ? QStringLiteral("Katalogizálás: AV (video)")
                       : QStringLiteral("Katalogizálás: multimédia");
        v.isbnLabel = av ? QStringLiteral("Azonosító szám:") : QStringLiteral("Azonosító jel:");
        v.printDetails = false;
        v.analytic = false;
    } else if (type == vocab::kThesis) {
        v.tag = 4;
        v.caption = QStringLiteral("Katalogizálás: Szakdolgozat");
        v.genreLabel = QStringLiteral("Típus:");
        v.fixedGenres = {vocab::kThesis, QStringLiteral("Disszertáció")};
        v.priceLabel = QStringLiteral("Érdemjegy:");
        v.contributorLabel = QStringLiteral("Konzulens tanár:");
        v.currency = false;
    } else if (type == vocab::kAudio) {
        v.tag = 3;
        v.caption = QStringLiteral("Hangzó (zenei) dokumentumok  katalogizálása");
        using enum RecordStore::FindMode;
        v.searchModes = {Author, Title, Id, InventoryNumber, Barcode};
        v.storeNewAtOnce = true;
        v.audio = true;
    } else if (type == vocab::kEbook) {
        v.tag = 5;
        v.caption = QStringLiteral("Katalogizálás: e-könyv");
    } else if (type == QLatin1String("Periodika")) {
        v.tag = 6;
        v.caption = QStringLiteral("Katalogizálás: periodika: bekötött, beleltározott folyóirat");
    } else {
        v.caption = QStringLiteral("Katalogizálás: könyv");
    }
    return v;
}

CatalogueDesk::CatalogueDesk(db::Database &db, const db::Clock &clock, Dialogs &dialogs,
                             const Session &session, const QString &documentType,
                             CopiesDesk &copies)
    : db_(db), dialogs_(dialogs), session_(session), type_(documentType), copies_(copies),
      records_(db, clock, documentType, session.librarianName), cursor_(records_),
      variant_(catalogueVariant(documentType)) {
    // Starts the mode list at Title. indexOf gives -1 when a variant lacks Title, and max turns
    // that into the first mode. In the audio list Title sits at index 1, so the audio window
    // starts at 1.
    searchMode_ = std::max(0, int(variant_.searchModes.indexOf(RecordStore::FindMode::Title)));
}

const QStringList &CatalogueDesk::fieldColumns() {
    // Built once, on the first call: the description columns without "szemtest", which is kept in
    // inPerson_ rather than as typed text.
    static const QStringList columns = [] {
        QStringList c = RecordStore::descriptionColumns();
        c.removeAll(QStringLiteral("szemtest"));
        return c;
    }();
    return columns;
}

void CatalogueDesk::open() {
    // A new lists revision tells the page to reload its pick-lists.
    ++listsRevision_;
    AuthorityLists lists(db_, type_);
    // Each list gets a leading empty item so that nothing is picked at first. Fixed genres, as the
    // thesis type has, are used as they stand, without that item.
    publishers_ = QStringList{QString()} + lists.publisherNames();
    QString libraryCode;
    if (const auto settings = LibrarySettings(db_).load()) {
        // The library code and the currency are cut to 6 characters. When no settings load, the
        // code stays empty and the currency keeps its earlier value.
        libraryCode = db::cutText(settings->kvtkod, 6);
        currency_ = db::cutText(settings->pnem, 6);
    }
    copies_.setLists(ownerCodes(db_), locationNames(db_), libraryCode);
    const QStringList fixed = catalogueVariant(type_).fixedGenres;
    genres_ = fixed.isEmpty() ? QStringList{QString()} + lists.genreNames() : fixed;
    subjects_ = QStringList{QString()} + lists.subjectHeadings();
}

// Every command starts here: the cursor stays where it is unless the command says otherwise.
void CatalogueDesk::begin() {
    focus_ = Focus::None;
    toTop_ = false;
    copies_.clearFocus();
}

// Clamps the chosen index into the variant's list. With five modes, for example, an index of 7
// gives the last mode and -1 gives the first, instead of a default value.
RecordCursor::Mode CatalogueDesk::searchMode() const {
    return variant_.searchModes.value(
        std::clamp(searchMode_, 0, int(variant_.searchModes.size()) - 1));
}

// A column missing from typed_ reads as an empty string.
QString CatalogueDesk::typed(const char *column) const {
    return typed_.value(QString::fromLatin1(column)).toString();
}

// Text that has not changed does nothing. With no record shown, the text is kept but nothing is
// marked dirty, so typing on an empty page never leads to a save question.
void CatalogueDesk::setField(const QString &column, const QString &text) {
    if (typed_.value(column).toString() == text) return;
    typed_.insert(column, text);
    if (record_.isEmpty()) return;
    dirty_ = true;
    commands_.save = true;
    if (kAuthorColumns.contains(column)) authorsChanged_ = true;
}

void CatalogueDesk::edit(const QString &column, const QString &text) {
    begin();
    setField(column, text);
}

// Like setField: the choice is kept, but it only marks the record dirty when a record is shown.
void CatalogueDesk::setInPerson(bool inPerson) {
    begin();
    if (inPerson_ == inPerson) return;
    inPerson_ = inPerson;
    if (record_.isEmpty()) return;
    dirty_ = true;
    commands_.save = true;
}

void CatalogueDesk::typeSearch(const QString &text) {
    begin();
    search_ = text;
}

void CatalogueDesk::chooseSearchMode(int index) {
    begin();
    searchMode_ = index;
}

void CatalogueDesk::typePublisherPick(const QString &text) {
    begin();
    publisherPick_ = text;
}

void CatalogueDesk::typeSubjectPick(const QString &text) {
    begin();
    subjectPick_ = text;
}

// Replaces the record and every typed text, so any unsaved typing is dropped. The price column is
// shown through amountText, and the other columns as plain text. revision_ grows so that the page
// reloads every field.
void CatalogueDesk::showRecord(const Record &r) {
    record_ = r;
    dirty_ = false;
    typed_.clear();
    for (const QString &column : fieldColumns())
        typed_.insert(column, column == QLatin1String("ar") ? db::amountText(r.value(column))
                                                            : r.value(column).toString());
    inPerson_ = r.value(QStringLiteral("szemtest")).toString() == QLatin1String("t");
    ++revision_;
}

void CatalogueDesk::clearRecord() {
    record_.clear();
    stored_ = false;
    dirty_ = false;
    typed_.clear();
    ++revision_;
    commands_.save = false;
    copies_.forget();
}

// Shows the cursor's current record after a find or a step, or clears the page when the result is
// empty. The search text is kept only while the result has two or more records, so a single hit
// clears the box. The publisher pick is shown only when the record has no publisher yet.
void CatalogueDesk::showFound() {
    isNew_ = false;
    copies_.forget();
    count_ = QStringLiteral("%1 db").arg(cursor_.count());
    const Record *r = cursor_.current();
    if (!r) {
        clearRecord();
        publisherPick_.clear();
        return;
    }
    showRecord(*r);
    stored_ = true;
    if (cursor_.foundRecords() < 2) search_.clear();
    commands_.save = true;
    subjectPick_.clear();
    publisherPickShown_ = record_.value(QStringLiteral("kiadas")).toString().isEmpty();
}

// Copies each typed column into record_, and the price is the only column that is parsed. An empty
// price stores a null value. Text that is not an amount stops the copy with a message and puts
// focus on the price.
bool CatalogueDesk::readRecord() {
    for (auto it = typed_.cbegin(); it != typed_.cend(); ++it) {
        if (it.key() != QLatin1String("ar")) {
            record_.insert(it.key(), it.value());
            continue;
        }
        const QString t = it.value().toString().trimmed();
        if (t.isEmpty()) {
            record_.insert(QStringLiteral("ar"), QVariant());
            continue;
        }
        const auto price = db::parseAmount(t);
        if (!price) {
            dialogs_.message(msg::kBadAmount.arg(t));
            focus_ = Focus::Price;
            return false;
        }
        record_.insert(QStringLiteral("ar"), *price);
    }
    // "szemtest" is written as "t" when in person and "s" otherwise, the pair that showRecord
    // reads back.
    record_.insert(QStringLiteral("szemtest"),
                   inPerson_ ? QStringLiteral("t") : QStringLiteral("s"));
    return true;
}

// Counts an unsaved copy on the copies page as well as typed record changes.
bool CatalogueDesk::hasTypedChanges() const {
    return dirty_ || copies_.hasUnsavedCopy();
}

bool CatalogueDesk::saveTyped() {
    begin();
    return saveAll();
}

// Only a save that succeeds clears dirty_ (through showRecord), so the second check of dirty_
// detects a refused save. The record is always saved before any unsaved copy.
bool CatalogueDesk::saveAll() {
    if (dirty_) save();
    if (dirty_) return false;
    return !copies_.hasUnsavedCopy() || copies_.saveTypedCopy();
}

// Returns true when the shown record may be replaced. "Nem" discards only the typed copy here; the
// record's typed texts are dropped by the showRecord that follows. "Mégsem" returns false and
// changes nothing.
bool CatalogueDesk::leaveRecord() {
    if (!hasTypedChanges()) return true;
    switch (dialogs_.ask(msg::kLeaveQuestion, true)) {
    case Dialogs::Answer::Yes:
        return saveAll();
    case Dialogs::Answer::No:
        copies_.discardTypedCopy();
        return true;
    case Dialogs::Answer::Cancel:
        break;
    }
    return false;
}

// Nothing happens when the chosen mode refuses the search text. When the cursor's find fails, the
// shown record stays, and the copies-found text is left cleared. A message from the cursor is
// shown before the record is.
void CatalogueDesk::find() {
    begin();
    if (!RecordCursor::searches(searchMode(), search_) || !leaveRecord()) return;
    copySaved_ = false;
    copiesFound_.clear();
    QString message;
    if (!cursor_.find(searchMode(), search_, &message)) return;
    copiesFound_ = cursor_.copiesText();
    if (!message.isEmpty()) dialogs_.message(message);
    showFound();
}

// canStep is asked before leaveRecord, so no question is put when there is nowhere to go. Each
// step starts from the shown record's id.
void CatalogueDesk::previous() {
    begin();
    if (!cursor_.canStep(searchMode(), record_.value(QStringLiteral("id")), false) ||
        !leaveRecord())
        return;
    if (cursor_.previous(searchMode(), record_.value(QStringLiteral("id")))) showFound();
}

void CatalogueDesk::next() {
    begin();
    if (!cursor_.canStep(searchMode(), record_.value(QStringLiteral("id")), true) || !leaveRecord())
        return;
    if (cursor_.next(searchMode(), record_.value(QStringLiteral("id")))) showFound();
}

// Resets the search, the picks and the cursor, then shows a blank record. A variant with
// storeNewAtOnce (audio) gets its row at once through createRecord, so stored_ is true and the
// copies page can open right away.
void CatalogueDesk::newRecord() {
    begin();
    if (!leaveRecord()) return;
    count_.clear();
    copiesFound_.clear();
    copySaved_ = false;
    search_.clear();
    publisherPick_.clear();
    subjectPick_.clear();
    publisherPickShown_ = true;
    cursor_.clear();
    copies_.forget();
    records_.setLibrarian(session_.librarianName);
    stored_ = variant_.storeNewAtOnce;
    showRecord(stored_ ? records_.createRecord(currency_) : records_.newRecord(currency_));
    isNew_ = true;
    authorsChanged_ = false;
    commands_.save = true;
    focus_ = Focus::ClassMark;
    toTop_ = true;
}

void CatalogueDesk::saveRecord() {
    begin();
    save();
}

// Does nothing when there is no record or the price is refused. A missing title stops with a
// message and focus on the title, and the flags stay as they were, so the next save tries again.
void CatalogueDesk::save() {
    if (record_.isEmpty() || !readRecord()) return;
    // The stamps name the librarian logged in at the moment of the save.
    records_.setLibrarian(session_.librarianName);
    if (records_.save(record_, isNew_, authorsChanged_, stored_) ==
        RecordStore::SaveResult::MissingTitle) {
        dialogs_.message(msg::kTitleRequired);
        focus_ = Focus::Title;
        return;
    }
    // Showing the saved record again makes the typed texts match what was stored and clears
    // dirty_.
    showRecord(record_);
    stored_ = true;
    if (cursor_.current()) {
        cursor_.replaceCurrent(record_);
    } else {
        // A record just created is the one record shown.
        cursor_.showOnly(record_);
        count_ = QStringLiteral("1 db");
    }
    commands_.save = false;
    isNew_ = false;
    authorsChanged_ = false;
    copySaved_ = false;
    toTop_ = true;
}

// RecordStore reports through treatAsNew whether the copy is to be saved as new. The copy then
// replaces the cursor's list as the only record shown.
void CatalogueDesk::copyRecord() {
    begin();
    // The copy is made of the stored record: typed changes are saved or left first.
    if (record_.isEmpty() || !leaveRecord()) return;
    bool treatAsNew = false;
    records_.setLibrarian(session_.librarianName);
    const Record copy = records_.copyRecord(record_, &treatAsNew);
    cursor_.showOnly(copy);
    copies_.forget();
    showRecord(copy);
    stored_ = true;
    isNew_ = treatAsNew;
    authorsChanged_ = false;
    commands_.save = true;
    copySaved_ = true;
}

// Appends "-->" and the author to the reference column: a reference "A" with the author "B" gives
// "A-->B", and an empty reference starts with the arrow.
void CatalogueDesk::appendReference() {
    begin();
    setField(QStringLiteral("utalo"), typed("utalo") + QStringLiteral("-->") + typed("szerzo"));
}

void CatalogueDesk::computeShelfMark() {
    begin();
    shelfMark();
}

// The mark is derived from the author and the title. When cutterMark gives none, the field keeps
// its text. An empty title moves focus to the title whether or not a mark was set.
void CatalogueDesk::shelfMark() {
    if (record_.isEmpty()) return;
    const QString title = typed("fc");
    if (const auto mark =
            cutterMark(db_, typed("szerzo"), title,
                       variant_.audio ? db::ShelfMarkVariant::Audio : db::ShelfMarkVariant::Book))
        setField(QStringLiteral("raktj"), *mark);
    if (title.isEmpty()) focus_ = Focus::Title;
}

// Computes a mark only when there is an author and no mark yet, so a mark that was typed is never
// overwritten.
void CatalogueDesk::leaveAuthor() {
    begin();
    if (typed("raktj").isEmpty() && !typed("szerzo").isEmpty()) shelfMark();
}

// The card is built from record_ after readRecord, so it includes typed text that is not saved
// yet. A bad price gives no card.
std::optional<QStringList> CatalogueDesk::card() {
    begin();
    if (record_.isEmpty() || !readRecord()) return std::nullopt;
    return variant_.audio ? audioCard(record_) : bookCard(record_);
}

// Searches with the pick-list text when there is one, else with the typed publisher, and puts the
// choice back where the text came from. A single hit is taken without asking, and a cancelled
// choice (negative) changes nothing.
void CatalogueDesk::findPublisher() {
    begin();
    const bool fromPicker = !publisherPick_.isEmpty();
    const QString text = fromPicker ? publisherPick_ : typed("kiadas");
    const QStringList found = AuthorityLists(db_, type_).findPublishers(text);
    if (found.isEmpty()) return;
    int chosen = 0;
    if (found.size() > 1)
        chosen = dialogs_.choose(QStringLiteral("Kiadók"), QStringLiteral("Válasszon:"), found);
    if (chosen < 0) return;
    if (fromPicker)
        publisherPick_ = found.at(chosen);
    else
        setField(QStringLiteral("kiadas"), found.at(chosen));
}

// The name is cut to 80 characters. The local list grows only when the store accepted the name.
void CatalogueDesk::savePublisherToList() {
    begin();
    const QString name =
        db::cutText(publisherPick_.isEmpty() ? typed("kiadas") : publisherPick_, 80);
    if (!AuthorityLists(db_, type_).addPublisher(name)) return;
    publishers_.append(name);
    ++listsRevision_;
}

void CatalogueDesk::saveGenreToList() {
    begin();
    const QString name = typed("tszo").trimmed();
    if (!AuthorityLists(db_, type_).addGenre(name)) return;
    genres_.append(name);
    ++listsRevision_;
}

void CatalogueDesk::leavePublisherPick() {
    begin();
    if (!publisherPick_.isEmpty()) setField(QStringLiteral("kiadas"), publisherPick_);
}

void CatalogueDesk::pickSubject(const QString &separator) {
    begin();
    setField(QStringLiteral("tszo"),
             AuthorityLists::appendSubject(typed("tszo"), subjectPick_, separator));
}

// Headings are cut to 30 characters, and the local list grows only when the store accepted the
// heading.
void CatalogueDesk::saveSubjectToList() {
    begin();
    const QString heading = db::cutText(subjectPick_, 30);
    if (!AuthorityLists(db_, type_).addSubject(heading)) return;
    subjects_.append(heading);
    ++listsRevision_;
}

void CatalogueDesk::refuseLineBreak() {
    begin();
    dialogs_.message(msg::kNoEnter);
}

// The copies page is filled only for a stored record that has an id; otherwise the call only
// scrolls the form to the top. Entering the description page clears the search and the copy note
// and focuses the search box.
void CatalogueDesk::enterPage(Page page) {
    begin();
    toTop_ = true;
    if (page == Copies) {
        if (record_.value(QStringLiteral("id")).isNull() || !stored_) return;
        copies_.showRecord(record_);
    } else if (page == Description) {
        search_.clear();
        copySaved_ = false;
        focus_ = Focus::Search;
    }
}

// A copy being typed enables saving again even when the record itself is unchanged.
void CatalogueDesk::copyStarted() {
    begin();
    commands_.save = true;
}

// The cursor is emptied before the record is cleared, so no later step starts from the deleted
// record.
void CatalogueDesk::recordDeleted() {
    begin();
    cursor_.clear();
    clearRecord();
    count_ = QStringLiteral("0 db");
}

// A snapshot of the desk's state for the page. The created and modified texts are built from a
// librarian column and a date column each.
CatalogueView CatalogueDesk::view() const {
    CatalogueView v;
    v.fields = typed_;
    v.inPerson = inPerson_;
    v.revision = revision_;
    v.id = record_.value(QStringLiteral("id")).toString();
    v.created = stampText(record_, "kvtaros1", "rdatum");
    v.modified = stampText(record_, "kvtaros2", "mdatum");
    v.newRecord = isNew_;
    v.search = search_;
    v.searchMode = searchMode_;
    v.count = count_;
    v.copiesFound = copiesFound_;
    v.copySaved = copySaved_;
    v.publishers = publishers_;
    v.genres = genres_;
    v.subjects = subjects_;
    v.listsRevision = listsRevision_;
    v.publisherPick = publisherPick_;
    v.publisherPickShown = publisherPickShown_;
    v.subjectPick = subjectPick_;
    v.commands = commands_;
    v.focus = focus_;
    v.toTop = toTop_;
    return v;
}

} // namespace kodrix
