/*
 * Holds the stock audit window's state and turns its commands into calls on StockAudit. The window
 * calls take with the typed fields before a command and reads view after it; focus and beep live
 * for a single command. The constructor proposes fields from today's date, and start adds the
 * library and its locations. scansRevision_ and listRevision_ grow when the scans or the shown
 * list are replaced, and view hands out pointers to scans_ and shown_ for the window to copy from.
 */
#include "audit_desk.h"

#include "dates.h"
#include "inventory_book.h"
#include "stock_messages.h"

namespace kodrix {

AuditDesk::AuditDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock)
    : audit_(db, dialogs, clock), clock_(clock) {
    // Until start reads the locations, the whole library is the only choice.
    locations_ = {InventoryBook::kWholeLibrary};
    const QDate today = clock_.today();
    input_.query.year = QString::number(today.year());
    input_.query.closingDate = db::dateText(today);
    input_.recordYear = QString::number(today.year());
    input_.listNumber = StockAudit::proposedListNumber(today);
}

void AuditDesk::start() {
    library_ = audit_.library();
    locations_ = audit_.locations();
    // The owner is proposed as the library's own code.
    input_.query.owner = library_.code;
}

// The whole input is replaced, and focus and beep are cleared so they only carry what the coming
// command sets.
void AuditDesk::take(const AuditInput &typed) {
    input_ = typed;
    focus_ = Focus::None;
    beep_ = false;
}

AuditView AuditDesk::view() const {
    AuditView v;
    v.locations = locations_;
    v.typed = input_;
    v.scannedCount = scannedText_;
    v.scanMark = mark_;
    v.attention = attention_;
    v.beep = beep_;
    v.problems = problems_;
    v.scans = &scans_;
    v.scansRevision = scansRevision_;
    v.list = &shown_;
    v.listRevision = listRevision_;
    v.countText = countText_;
    v.sumText = sumText_;
    // Recording is offered only when none runs, printing once a list is shown, and the discard
    // list only for a missing list.
    v.commands.record = !recording_;
    v.commands.print = shown_.kind != AuditList::Kind::None;
    v.commands.discardList = shown_.kind == AuditList::Kind::Missing;
    v.focus = focus_;
    return v;
}

// Barcodes of no copy are counted apart: they are no copy found on the shelf.
void AuditDesk::showCount() {
    // When both counts are 0 the text stays as it was: empty at first, "0" after a new audit.
    // Scanned 5 with 2 unknown gives the message with 5 and 2; scanned 5 with none unknown gives
    // "5".
    if (scanned_ == 0 && unknown_ == 0) return;
    scannedText_ = unknown_ > 0 ? msg::kScannedWithUnknown.arg(scanned_).arg(unknown_)
                                : QString::number(scanned_);
}

void AuditDesk::showPage(bool scanning) {
    if (!scanning) {
        focus_ = Focus::Owner;
        return;
    }
    focus_ = Focus::Barcode;
    // The count is read once when the page is shown; each stored scan adds to it.
    unknown_ = audit_.unknownScannedBy(input_.librarian);
    // The unknown barcodes are taken out of the librarian's scans: 12 scans with 3 unknown show 9
    // copies.
    scanned_ = audit_.scannedBy(input_.librarian) - unknown_;
    showCount();
}

void AuditDesk::saveScan() {
    const AuditScan scan = audit_.scan(input_.barcode, input_.librarian);
    // The field is ready for the next scan whatever this one did: a scan typed after a kept
    // barcode would be glued to it.
    input_.barcode.clear();
    focus_ = Focus::Barcode;
    // An empty barcode leaves the mark and the count as they were.
    if (scan.outcome == AuditScan::Outcome::Empty) return;
    if (scan.outcome == AuditScan::Outcome::Stored) {
        // A stored barcode that matched no copy counts as unknown.
        ++(scan.copies == 0 ? unknown_ : scanned_);
        showCount();
    }
    // The mark is set for any non-empty outcome, stored or not, and the beep follows whether it
    // needs attention.
    mark_ = scan.mark();
    attention_ = scan.needsAttention();
    beep_ = attention_;
}

void AuditDesk::recordScanned(const Progress &progress) {
    if (recording_) return;
    recording_ = true;
    struct Done {
        bool &flag;
        // The destructor clears recording_ on every way out of recordScanned, so a failed
        // recording does not leave the button disabled.
        ~Done() { flag = false; }
    } done{recording_};
    showProblems(audit_.recordScanned(input_.recordYear, progress));
}

void AuditDesk::recordLent() {
    showProblems(audit_.recordLent(input_.recordYear));
}

void AuditDesk::showProblems(const std::optional<StockAudit::Recording> &recording) {
    // When the recording gives no result, the problems of the last one stay shown.
    if (!recording) return;
    // Each recording command shows what it met this time.
    problems_ = {};
    for (const QString &problem : recording->problems)
        problems_.push_back({problem});
}

void AuditDesk::startNewAudit() {
    focus_ = Focus::Barcode;
    // When the audit is not started anew, only the focus changes.
    if (!audit_.startNewAudit()) return;
    scanned_ = 0;
    unknown_ = 0;
    scannedText_ = QStringLiteral("0");
    mark_.clear();
    attention_ = false;
    problems_ = {};
    scans_ = {};
    ++scansRevision_;
}

void AuditDesk::showScans() {
    scans_ = audit_.scannedList();
    ++scansRevision_;
}

void AuditDesk::showList(std::optional<AuditList> list) {
    // With no list read, the shown list, its texts and its revision are kept.
    if (!list) return;
    countText_ = list->countText();
    sumText_ = list->sumText();
    shown_ = std::move(*list);
    ++listRevision_;
}

void AuditDesk::showStockList() {
    showList(audit_.stockList(input_.query));
}

void AuditDesk::showMissingList() {
    showList(audit_.missingList(input_.query));
}

void AuditDesk::makeDiscardList() {
    // Checked here too, as the button alone keeps the command from other kinds of list.
    if (shown_.kind != AuditList::Kind::Missing) return;
    // The items take the document type the list was made for.
    audit_.makeDiscardList(shown_, input_.listNumber, shown_.documentType);
}

report::BandReport AuditDesk::printout() {
    // The heading uses the library name read in start.
    return audit_.printout(shown_, library_.name);
}

} // namespace kodrix
