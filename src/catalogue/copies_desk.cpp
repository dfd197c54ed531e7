/*
 * Holds the state of the copies page for one document type: the record whose copies are shown, a
 * cursor over those copies, the typed values of the current copy, and the title and author index
 * entries. Each page action calls one of its methods. Each method first clears the focus request,
 * then changes typed values or saves, duplicates or deletes through the copy store. view() gathers
 * everything into one CopiesView. Revision counters tell the page when the form, the lists and the
 * index entries need redrawing, and copyDirty_ marks typing that has not been saved.
 */
#include "copies_desk.h"

#include "catalogue_messages.h"
#include "dialogs.h"
#include "session.h"

namespace kodrix {

namespace {

// The value unlockRecordDelete() compares the typed access code with.
const QString kAccessCode = QStringLiteral("Qorbelt");

} // namespace

CopiesDesk::CopiesDesk(db::Database &db, const db::Clock &clock, Dialogs &dialogs,
                       const Session &session, const QString &documentType)
    : dialogs_(dialogs), session_(session),
      records_(db, clock, documentType, session.librarianName),
      copies_(db, clock, documentType, session.librarianName), cursor_(copies_),
      titleIndex_(records_.titleEntries()), authorIndex_(records_.authorEntries()) {}

// The audio form uses the same columns plus two more. Both lists are built once and shared by
// every call.
const QStringList &CopiesDesk::fieldColumns(bool audioForm) {
    static const QStringList columns = {"lbetu",    "lszam",     "lszam2",   "vonalkod", "kotszam",
                                        "lhely",    "statusz",   "beszhely", "beszmod",  "gynyt",
                                        "szlaszam", "beszdatum", "alldatum", "tulaj",    "megj",
                                        "kat",      "filename"};
    static const QStringList withPlace =
        columns + QStringList{QStringLiteral("telepules"), QStringLiteral("rendszam")};
    return audioForm ? withPlace : columns;
}

void CopiesDesk::setLists(const QStringList &ownerCodes, const QStringList &locations,
                          const QString &libraryCode) {
    owners_ = ownerCodes;
    locations_ = locations;
    libraryCode_ = libraryCode;
    // A new lists revision tells the page to rebuild its owner and location lists.
    ++listsRevision_;
}

// Every action starts here, so a focus request lasts for one view only.
void CopiesDesk::begin() {
    focus_ = Focus::None;
}

QString CopiesDesk::typed(const char *column) const {
    return typed_.value(QString::fromLatin1(column)).toString();
}

QString CopiesDesk::defaultOwner() const {
    // The first owner code is the default for new copies; with no codes, the default is empty.
    return owners_.isEmpty() ? QString() : owners_.first();
}

void CopiesDesk::showCount() {
    count_ = QStringLiteral("%1 db").arg(cursor_.count());
}

void CopiesDesk::showRecord(const Record &record) {
    begin();
    record_ = record;
    header_ = record;
    // Showing the record whose copies are already loaded keeps the cursor and the typed copy. Any
    // other record reloads its copies.
    if (copiesOf_.isValid() && copiesOf_ == recordId()) {
        // The copy's typing stays; the index entries may have been rebuilt by a save.
        showEntries();
        commands_.save = true;
        return;
    }
    loadCopies();
}

void CopiesDesk::forget() {
    begin();
    copiesOf_.clear();
}

void CopiesDesk::discardTypedCopy() {
    begin();
    copyDirty_ = false;
}

void CopiesDesk::showEntries() {
    records_.showEntries(titleIndex_, recordId());
    records_.showEntries(authorIndex_, recordId());
    ++entriesRevision_;
}

void CopiesDesk::loadCopies() {
    const QVariant id = recordId();
    showEntries();
    copies_.setLibrarian(session_.librarianName);
    const bool fresh = cursor_.load(id, defaultOwner());
    copiesOf_ = id;
    showCount();
    commands_.save = true;
    showCopy();
    // Only when load() returns true does the barcode field get the focus.
    if (fresh) focus_ = Focus::Barcode;
}

void CopiesDesk::showCopy() {
    const Record &copy = cursor_.current();
    // Replaces every typed value with the current copy's stored values, so unsaved typing is
    // discarded here.
    typed_.clear();
    for (const QString &column : columns())
        typed_.insert(column, copy.value(column).toString());
    ++revision_;
    copyDirty_ = false;
    created_ = stampText(copy, "kvtaros1", "rdatum");
    modified_ = stampText(copy, "kvtaros2", "mdatum");
    commands_.previous = cursor_.hasPrevious();
    commands_.next = cursor_.hasNext();
}

void CopiesDesk::setField(const QString &column, const QString &text) {
    // The same text as before changes nothing, so redraws that echo a value do not mark the copy
    // dirty.
    if (typed_.value(column).toString() == text) return;
    typed_.insert(column, text);
    // Typing counts as unsaved only while there is a current copy; on an empty one the text is
    // kept but not marked dirty.
    copyDirty_ = !cursor_.current().isEmpty();
}

void CopiesDesk::edit(const QString &column, const QString &text) {
    begin();
    setField(column, text);
}

void CopiesDesk::typeAccessCode(const QString &text) {
    begin();
    accessCode_ = text;
}

void CopiesDesk::readCopy() {
    Record &copy = cursor_.current();
    for (auto it = typed_.cbegin(); it != typed_.cend(); ++it) {
        const QString typed = it.value().toString();
        // Blank or all-space text is stored as empty; any other text is stored untrimmed.
        const QString text = typed.trimmed().isEmpty() ? QString() : typed;
        // Inventory numbers are stored as numbers: "0042" becomes 42, empty becomes null, and text
        // that is not a number becomes 0.
        if (it.key() == QLatin1String("lszam") || it.key() == QLatin1String("lszam2"))
            copy.insert(it.key(), text.isEmpty() ? QVariant() : QVariant(text.toLongLong()));
        else
            copy.insert(it.key(), text);
    }
}

bool CopiesDesk::newCopy() {
    begin();
    // A copy needs a saved record. Without a record id nothing starts, and false is returned.
    if (recordId().isNull()) return false;
    copies_.setLibrarian(session_.librarianName);
    cursor_.startNew(recordId(), defaultOwner());
    copiesOf_ = recordId();
    showCopy();
    commands_.save = true;
    focus_ = Focus::Barcode;
    return true;
}

void CopiesDesk::saveCopy() {
    begin();
    if (cursor_.current().isEmpty()) return;
    readCopy();
    // The stamps name the librarian logged in at the moment of the save.
    copies_.setLibrarian(session_.librarianName);
    const auto result = copies_.save(cursor_.current(), cursor_.isNew(),
                                     record_.value(QStringLiteral("ar")), libraryCode_, dialogs_);
    // When the store asks for a price, Save is disabled and the typing stays dirty.
    if (result == CopyStore::SaveResult::NeedsPrice) {
        commands_.save = false;
        return;
    }
    // Any other failure leaves everything as typed.
    if (result != CopyStore::SaveResult::Saved) return;
    // Reloads the copies and positions on the saved copy by its sorszam, so the form shows the
    // stored values.
    cursor_.reloadAt(recordId(), cursor_.current().value(QStringLiteral("sorszam")));
    showCopy();
    showCount();
    commands_.save = false;
}

bool CopiesDesk::saveTypedCopy() {
    saveCopy();
    // Returns true when nothing typed is left unsaved. A successful save clears copyDirty_ through
    // showCopy(), while a failed or refused save leaves it set.
    return !copyDirty_;
}

void CopiesDesk::deleteCopy() {
    begin();
    // A copy not yet saved, or one without a sorszam, has nothing to delete.
    if (cursor_.isNew() || cursor_.current().value(QStringLiteral("sorszam")).isNull()) return;
    if (copies_.remove(cursor_.current(), dialogs_)) loadCopies();
}

void CopiesDesk::nextInventoryNumber() {
    begin();
    // The next number depends on the typed lbetu and the library code.
    setField(QStringLiteral("lszam"),
             QString::number(copies_.nextInventoryNumber(typed("lbetu"), libraryCode_)));
}

void CopiesDesk::duplicateCopy() {
    begin();
    if (cursor_.current().isEmpty() || recordId().isNull()) return;
    // The typed values are read in first, so the duplicate also carries unsaved typing.
    readCopy();
    copies_.setLibrarian(session_.librarianName);
    const Record d = copies_.duplicate(cursor_.current());
    cursor_.reloadAt(recordId(), d.value(QStringLiteral("sorszam")));
    showCopy();
    showCount();
    commands_.save = true;
    focus_ = Focus::Barcode;
}

void CopiesDesk::markNational() {
    begin();
    if (cursor_.current().isEmpty()) return;
    setField(QStringLiteral("lbetu"), QStringLiteral("Nemz."));
    setField(QStringLiteral("kat"), QStringLiteral("Nemzetiségi"));
}

void CopiesDesk::previousCopy() {
    begin();
    if (!cursor_.previous()) return;
    showCopy();
    commands_.save = true;
}

void CopiesDesk::nextCopy() {
    begin();
    if (!cursor_.next()) return;
    showCopy();
    commands_.save = true;
}

void CopiesDesk::unlockRecordDelete() {
    begin();
    // A wrong code leaves both the typed code and the lock as they are.
    if (accessCode_ != kAccessCode) return;
    accessCode_.clear();
    commands_.deleteRecord = true;
}

bool CopiesDesk::deleteRecord() {
    begin();
    // Whatever the answer, the command locks itself again.
    commands_.deleteRecord = false;
    const QVariant id = recordId();
    // Without a record, or when the deletion is declined, nothing changes except the relock.
    if (id.isNull() || !dialogs_.confirmDelete()) return false;
    records_.deleteRecord(id);
    cursor_.clear();
    record_.clear();
    copiesOf_.clear();
    count_ = QStringLiteral("0 db");
    titleIndex_.clear();
    authorIndex_.clear();
    ++entriesRevision_;
    // Redraws the form from the cleared cursor, which resets the typed values and stamps.
    showCopy();
    return true;
}

void CopiesDesk::leaveLocation() {
    begin();
    // The category is derived from the typed location and the typed category. setField ignores the
    // result if it matches what is already typed.
    setField(QStringLiteral("kat"), CopyStore::categoryForLocation(typed("lhely"), typed("kat")));
}

void CopiesDesk::leaveBarcode() {
    begin();
    const QString barcode = typed("vonalkod").trimmed();
    if (barcode.isEmpty()) return;
    // A saved copy's own sorszam is excluded, so its own barcode is not reported; a new copy has
    // nothing to exclude.
    const QVariant own =
        cursor_.isNew() ? QVariant() : cursor_.current().value(QStringLiteral("sorszam"));
    // This is only a message: the barcode stays typed and nothing is blocked.
    if (const auto other = copies_.barcodeUsedElsewhere(barcode, own))
        dialogs_.message(msg::kBarcodeInUse.arg(*other));
}

CopiesView CopiesDesk::view() const {
    CopiesView v;
    v.author = header_.value(QStringLiteral("szerzo")).toString();
    v.title = header_.value(QStringLiteral("fc")).toString();
    v.classMark = header_.value(QStringLiteral("szakj")).toString();
    v.shelfMark = header_.value(QStringLiteral("raktj")).toString();
    v.fields = typed_;
    v.revision = revision_;
    v.created = created_;
    v.modified = modified_;
    v.count = count_;
    v.newCopy = cursor_.isNew();
    v.accessCode = accessCode_;
    // The empty first entry lets the owner and location lists show no choice.
    v.owners = QStringList{QString()} + owners_;
    v.locations = QStringList{QString()} + locations_;
    v.listsRevision = listsRevision_;
    v.entriesRevision = entriesRevision_;
    v.commands = commands_;
    // Index entries can be added only once the record is saved.
    v.commands.addEntries = !recordId().isNull();
    v.focus = focus_;
    return v;
}

} // namespace kodrix
