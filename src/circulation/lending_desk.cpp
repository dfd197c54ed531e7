/*
 * Carries out the lending page's commands on a ShownReader shared with the rest of the window,
 * keeping what the page should show in LendingState so that view() can assemble a LendingView
 * after each call. Reader commands load his loans into LoanList and clear the DocumentPanel when
 * the reader changes. Document searches bring up the borrower of a copy on loan, show one or
 * several copies, or fall back to periodical issues. LoanWork makes the loans, after which lent()
 * rereads the list and marks the new one. LoansPanel, built over the same state, works the loan
 * commands.
 */
#include "lending_desk.h"

#include "circulation_messages.h"
#include "dialogs.h"
#include "lending_texts.h"
#include "library_settings.h"
#include "value_text.h"
#include "visit_log.h"

namespace kodrix::circulation {

// panel_ is handed state_, work_, document_ and loans_, which are all declared, and so built,
// before it.
LendingDesk::LendingDesk(CirculationContext &ctx, ShownReader &reader)
    : ctx_(ctx), reader_(reader), display_(ctx, reader),
      search_(ctx.db, SearchRules{false, 40, true}), work_(ctx, reader),
      document_(work_, reader, ctx.today), loans_(work_, reader, ctx.today),
      postal_(ctx.db, ctx.dialogs), panel_(ctx, work_, document_, loans_, state_) {}

void LendingDesk::readSettings() {
    work_.readTerms();
    // The receipt heading is built from the address in the library settings and is kept for every
    // receipt printed later.
    heading_ = receiptHeading(LibrarySettings(ctx_.db).address());
}

LendingView LendingDesk::view() const {
    LendingView v;
    v.reader = readerPanel(reader_);
    v.readerField = state_.readerField;
    v.readerBy = state_.readerBy;
    // The debt is shown only when positive; zero leaves the field empty.
    if (const double debt = work_.debt(); debt > 0) v.debt = db::amountText(debt);
    v.can = state_.commands;
    // Whatever the stored commands say, the reader's own work needs a reader stored in the
    // database.
    v.can.readerWork = reader_.isStored();
    // The document and loan panels each fill their own part of the view.
    document_.show(v);
    loans_.show(v);
    v.warning = state_.warning;
    v.returnPaused = state_.returnPaused;
    v.focus = state_.focus;
    v.status = state_.status;
    v.notice = state_.notice;
    v.printReceipt = state_.printReceipt;
    return v;
}

void LendingDesk::showHelp() {
    state_.begin();
    ctx_.dialogs.message(lendingHelpText());
}

void LendingDesk::showLegend() {
    state_.begin();
    ctx_.dialogs.message(loanLegendText());
}

// ---- the reader -------------------------------------------------------------------------

void LendingDesk::showReader(const Record &row, bool keepDocument) {
    // "another" is true when no reader was stored or the row's id differs; showing the same reader
    // again keeps his payment and the document panel.
    const bool another =
        !reader_.isStored() || reader_.id() != row.value(QStringLiteral("id")).toLongLong();
    display_.show(row);
    // The loans are read again even for the same reader, so changes made elsewhere show.
    loadLoans();
    // A name search is a deliberate act each time: the next card is scanned.
    state_.readerBy = SearchBy::Barcode;
    if (!another) return;
    // The payment belongs to the previous reader's receipt and must not appear on this one.
    paid_.reset();
    // showBorrowerOf passes true so the copy just found stays on the page beside its borrower.
    if (keepDocument) return;
    document_.clear();
    document_.setText(QString());
    state_.commands.browse = state_.commands.saveNote = false;
    state_.warning = false;
}

void LendingDesk::loadLoans() {
    loans_.refresh(LoanOrder::ByLoanDate);
    document_.readerChanged();
    // Lending waits for a copy found for this reader.
    state_.loanCommands(false, !loans_.empty());
}

bool LendingDesk::findReader(SearchBy by, const QString &text) {
    state_.begin();
    const auto row = search_.run(by, text) > 0 ? search_.current() : std::nullopt;
    // A barcode that finds no reader may be a copy's; when copyCodeAsReader takes it, the
    // not-found message is not given.
    if (!row && by == SearchBy::Barcode && copyCodeAsReader(text)) return false;
    if (!row) {
        reader_.clear();
        loans_.clear();
        ctx_.dialogs.message(msg::kReaderNotFound);
        return false;
    }
    showReader(*row);
    // The visit is recorded even when the category then refuses lending.
    VisitLog(ctx_.db).record(reader_.row(), ctx_.today);
    if (!mayBorrow(reader_.value(QStringLiteral("kat")).toString()))
        ctx_.dialogs.message(msg::kMayNotBorrow);
    else
        state_.focus = Focus::DocumentField;
    return true;
}

bool LendingDesk::copyCodeAsReader(const QString &text) {
    const QString code = text.trimmed();
    // A code that is no document's returns false, and findReader then reports the reader as not
    // found.
    if (!work_.isDocumentCode(code)) return false;
    if (!reader_.isStored()) {
        ctx_.dialogs.message(msg::kCopyCodeInReaderField);
        state_.readerField = QString();
        state_.focus = Focus::ReaderField;
        return true;
    }
    // Scanned into the wrong field with a reader shown: the scan is the document's.
    findDocument(DocumentBy::Barcode, code, reader_.barcode());
    // The field gets the reader's barcode back instead of the copy code scanned into it.
    state_.readerField = reader_.barcode();
    return true;
}

bool LendingDesk::stepReader(bool forward) {
    state_.begin();
    // Without a reader or an earlier search with hits there is nothing to step through.
    if (!reader_.isLoaded() || search_.count() == 0) return false;
    loans_.clear();
    bool notFound = false;
    const auto row = search_.step(forward, reader_.row(), &notFound);
    if (!row) {
        if (notFound) ctx_.dialogs.message(msg::kReaderNotFound);
        // The step failed and the same reader stays, so his cleared loans are read back.
        loadLoans();
        return false;
    }
    showReader(*row);
    return true;
}

void LendingDesk::enterPage() {
    state_.begin();
    state_.focus = Focus::ReaderField;
    if (!reader_.isStored()) {
        // Another page let the reader go: no loan is shown, so none can be acted on.
        loans_.clear();
        state_.loanCommands(false, false);
        return;
    }
    // The reader is read again by id, as another page may have changed or deleted his row; a
    // missing row clears him.
    const auto row = work_.readers().byId(reader_.id());
    if (!row) {
        reader_.clear();
        loans_.clear();
        return;
    }
    showReader(*row);
}

void LendingDesk::settle() {
    state_.begin();
    state_.focus = Focus::DocumentField;
    // settle gives an amount only when something was paid; otherwise status and receipt stay as
    // they were.
    if (const auto paid = work_.settle(loans_.fee())) {
        state_.status = msg::kPaid.arg(db::amountText(*paid));
        paid_ = ReceiptPayment{*paid, ctx_.today};
        state_.printReceipt = true;
    }
    // The fee is recomputed whether or not anything was paid.
    loans_.computeFee();
}

// ---- the document -----------------------------------------------------------------------

void LendingDesk::showBorrowerOf(const Loan &loan) {
    // A loan whose borrower row is missing is said, and nothing on the page changes.
    const auto borrower = work_.readers().byId(loan.olvid);
    if (!borrower) {
        ctx_.dialogs.message(msg::kBorrowerMissing);
        return;
    }
    showReader(*borrower, true);
    document_.setText(loan.vonalkod);
    // The loan is chosen by its position in the freshly loaded list; if it is not there nothing is
    // chosen.
    for (size_t i = 0; i < loans_.loans().size(); ++i)
        if (loans_.loans()[i].id == loan.id) panel_.choose(int(i));
    state_.loanCommands(false, true);
    // The copy found is on loan, so the cursor goes to the return button.
    state_.focus = Focus::ReturnButton;
}

void LendingDesk::findDocument(DocumentBy by, const QString &text, const QString &readerField) {
    state_.begin();
    state_.warning = false;
    state_.status = QString();
    const QString typed = text.trimmed();
    // An empty field only clears the warning and status.
    if (typed.isEmpty()) return;
    state_.focus = Focus::DocumentField;
    // A reader whose loan limit refuses loans stops the search before anything is looked up.
    if (reader_.isLoaded() && !allowsLoans(reader_.loanLimitText)) {
        ctx_.dialogs.message(msg::kMayNotBorrow);
        return;
    }
    document_.clear();
    state_.commands.browse = false;
    // Loans are checked first, so a copy on loan is never shown as free to lend.
    if (const auto loan = work_.loans().find(by, typed)) {
        showBorrowerOf(*loan);
        return;
    }
    // One copy is shown and lent at once if a reader is ready; several are browsed from the first;
    // none tries periodical issues with the same text.
    const int found = document_.find(by, typed);
    if (found == 1) {
        document_.showFound(0);
        state_.commands.saveNote = true;
        state_.loanCommands(true, false);
        document_.computeDue();
        // With a reader at the desk, finding the copy lends it: scanning a pile of books
        // lends them one by one.
        if (reader_.isReady()) lendCopy(readerField, true);
        state_.focus = Focus::DocumentField;
    } else if (found > 1) {
        state_.commands.browse = true;
        showCopyAt(0);
        // Lend stays on if showCopyAt turned it on, or comes on when the first copy has a barcode.
        state_.commands.lend = state_.commands.lend || !document_.copy()->vonalkod.isEmpty();
    } else {
        lendIssue(by, typed);
    }
}

void LendingDesk::showCopyAt(int position) {
    document_.showFound(position);
    const CopyView shown = *document_.copy();
    // A copy without a barcode cannot be lent: the commands and the new due date are cleared.
    if (shown.vonalkod.isEmpty()) {
        ctx_.dialogs.message(msg::kCopyWithoutBarcode);
        state_.loanCommands(false, false);
        document_.setNewDue(std::nullopt);
        return;
    }
    // The borrower is shown, but showBorrowerOf puts the loan's barcode into the document panel,
    // so the browsed copy is shown again afterwards and the warning blinks.
    if (const auto loan = work_.loans().find(DocumentBy::Barcode, shown.vonalkod)) {
        showBorrowerOf(*loan);
        document_.showCopy(shown);
        state_.commands.browse = true;
        state_.warning = true;
    } else {
        state_.loanCommands(true, false);
    }
    document_.computeDue();
}

void LendingDesk::browse(bool forward) {
    state_.begin();
    // Browsing needs browse enabled and at least two copies found.
    if (!state_.commands.browse || document_.found() < 2) return;
    // A negative step means there is no copy further in that direction, and the shown copy stays.
    if (const int next = document_.step(forward); next >= 0) showCopyAt(next);
}

void LendingDesk::noteEdited() {
    state_.begin();
    // Saving the note is offered only while a copy is shown.
    state_.commands.saveNote = document_.copy().has_value();
}

void LendingDesk::saveNote(const QString &note) {
    state_.begin();
    if (!document_.saveNote(note)) {
        ctx_.dialogs.message(msg::kNoDocument);
        return;
    }
    // Saving disables itself until the note is edited again.
    state_.commands.saveNote = false;
}

// ---- lending ----------------------------------------------------------------------------

bool LendingDesk::lend(const QString &readerField) {
    state_.begin();
    state_.warning = false;
    return lendCopy(readerField, false);
}

bool LendingDesk::lendCopy(const QString &readerField, bool scanned) {
    // `scanned` says whether the lend came from a scan in findDocument or from the lend button.
    const auto done = work_.lendCopy(document_.copy(), document_.newDue(), readerField, scanned);
    if (!done) return false;
    state_.status =
        msg::kLendingOk + (done->reservationCleared ? msg::kReservationCleared : QString());
    lent(done->loan);
    document_.lent();
    state_.loanCommands(false, true);
    return true;
}

bool LendingDesk::lendIssue(DocumentBy by, const QString &text) {
    // Issues are looked up by the same kind of search and text that found no copy.
    const std::vector<periodicals::Issue> issues = work_.issues().find(by, text);
    if (issues.empty()) {
        ctx_.dialogs.message(msg::kDocumentNotFound);
        state_.loanCommands(false, false);
        return false;
    }
    const auto loan = work_.lendIssue(issues);
    // A refused issue returns false and leaves status and commands as they were.
    if (!loan) return false;
    state_.status = msg::kLendingOk;
    lent(*loan);
    // No copy is shown for an issue, so the document field is emptied for the next scan.
    document_.setText(QString());
    state_.loanCommands(false, false);
    return true;
}

// The copy on the page stays as it is: the commands then act on the document shown.
void LendingDesk::lent(qint64 loan) {
    // After lending the loans are listed by due date, not by loan date as when the reader is
    // loaded.
    loans_.refresh(LoanOrder::ByDueDate);
    loans_.mark(loan);
    state_.focus = Focus::DocumentField;
}

// ---- the reader's papers ----------------------------------------------------------------

void LendingDesk::addToPostalBook() {
    state_.begin();
    // Only a reader stored in the database goes into the postal book.
    if (reader_.isStored()) postal_.addReader(reader_.row());
}

report::BandReport LendingDesk::parcelLabels() {
    return postal_.labels(reader_.row());
}

QStringList LendingDesk::receiptLines() const {
    // The receipt combines the heading read at start, the loans listed and the payment, which is
    // empty for a reader shown anew.
    return circulation::receiptLines(heading_, receiptReader(reader_), loans_.loans(), paid_);
}

report::BandReport LendingDesk::receipt() const {
    return receiptReport(receiptLines());
}

} // namespace kodrix::circulation
