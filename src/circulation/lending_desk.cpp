#include "lending_desk.h"

#include "circulation_messages.h"
#include "dialogs.h"
#include "lending_texts.h"
#include "library_settings.h"
#include "value_text.h"
#include "visit_log.h"

namespace kodrix::circulation {

LendingDesk::LendingDesk(CirculationContext &ctx, ShownReader &reader)
    : ctx_(ctx), reader_(reader), display_(ctx, reader),
      search_(ctx.db, SearchRules{false, 40, true}), work_(ctx, reader),
      document_(work_, reader, ctx.today), loans_(work_, reader, ctx.today),
      postal_(ctx.db, ctx.dialogs) {}

void LendingDesk::readSettings() {
    work_.readTerms();
    heading_ = receiptHeading(LibrarySettings(ctx_.db).address());
}

LendingView LendingDesk::view() const {
    LendingView v;
    v.reader = readerPanel(reader_);
    v.readerField = readerField_;
    v.readerBy = readerBy_;
    if (const double debt = work_.debt(); debt > 0) v.debt = db::amountText(debt);
    v.can = commands_;
    v.can.readerWork = reader_.isStored();
    document_.show(v);
    loans_.show(v);
    v.warning = warning_;
    v.returnPaused = returnPaused_;
    v.focus = focus_;
    v.status = status_;
    v.notice = notice_;
    return v;
}

void LendingDesk::begin() {
    focus_ = Focus::None;
    status_.reset();
    notice_.reset();
    readerField_.reset();
    readerBy_.reset();
}

void LendingDesk::showHelp() {
    begin();
    ctx_.dialogs.message(lendingHelpText());
}

void LendingDesk::showLegend() {
    begin();
    ctx_.dialogs.message(loanLegendText());
}

void LendingDesk::loanCommands(bool lend, bool loans) {
    commands_.lend = lend;
    commands_.renew = commands_.giveBack = commands_.returnAll = commands_.renewAll = loans;
}

// ---- the reader -------------------------------------------------------------------------

void LendingDesk::showReader(const Record &row, bool keepDocument) {
    const bool another =
        !reader_.isStored() || reader_.id() != row.value(QStringLiteral("id")).toLongLong();
    display_.show(row);
    loadLoans();
    // A name search is a deliberate act each time: the next card is scanned.
    readerBy_ = SearchBy::Barcode;
    if (!another || keepDocument) return;
    document_.clear();
    document_.setText(QString());
    commands_.browse = commands_.saveNote = false;
    warning_ = false;
}

void LendingDesk::loadLoans() {
    loans_.refresh(LoanOrder::ByLoanDate);
    document_.readerChanged();
    // Lending waits for a copy found for this reader.
    loanCommands(false, !loans_.empty());
}

bool LendingDesk::findReader(SearchBy by, const QString &text) {
    begin();
    const auto row = search_.run(by, text) > 0 ? search_.current() : std::nullopt;
    if (!row && by == SearchBy::Barcode && copyCodeAsReader(text)) return false;
    if (!row) {
        reader_.clear();
        loans_.clear();
        ctx_.dialogs.message(msg::kReaderNotFound);
        return false;
    }
    showReader(*row);
    VisitLog(ctx_.db).record(reader_.row(), ctx_.today);
    if (!mayBorrow(reader_.value(QStringLiteral("kat")).toString()))
        ctx_.dialogs.message(msg::kMayNotBorrow);
    else
        focus_ = Focus::DocumentField;
    return true;
}

bool LendingDesk::copyCodeAsReader(const QString &text) {
    const QString code = text.trimmed();
    if (!work_.isDocumentCode(code)) return false;
    if (!reader_.isStored()) {
        ctx_.dialogs.message(msg::kCopyCodeInReaderField);
        readerField_ = QString();
        focus_ = Focus::ReaderField;
        return true;
    }
    // Scanned into the wrong field with a reader shown: the scan is the document's.
    findDocument(DocumentBy::Barcode, code, reader_.barcode());
    readerField_ = reader_.barcode();
    return true;
}

bool LendingDesk::stepReader(bool forward) {
    begin();
    if (!reader_.isLoaded() || search_.count() == 0) return false;
    loans_.clear();
    bool notFound = false;
    const auto row = search_.step(forward, reader_.row(), &notFound);
    if (!row) {
        if (notFound) ctx_.dialogs.message(msg::kReaderNotFound);
        loadLoans();
        return false;
    }
    showReader(*row);
    return true;
}

void LendingDesk::enterPage() {
    begin();
    focus_ = Focus::ReaderField;
    if (!reader_.isStored()) {
        // Another page let the reader go: no loan is shown, so none can be acted on.
        loans_.clear();
        loanCommands(false, false);
        return;
    }
    const auto row = work_.readers().byId(reader_.id());
    if (!row) {
        reader_.clear();
        loans_.clear();
        return;
    }
    showReader(*row);
}

void LendingDesk::settle() {
    begin();
    focus_ = Focus::DocumentField;
    if (const auto paid = work_.settle(loans_.fee()))
        status_ = msg::kPaid.arg(db::amountText(*paid));
    loans_.computeFee();
}

// ---- the document -----------------------------------------------------------------------

void LendingDesk::showBorrowerOf(const Loan &loan) {
    const auto borrower = work_.readers().byId(loan.olvid);
    if (!borrower) {
        ctx_.dialogs.message(msg::kBorrowerMissing);
        return;
    }
    showReader(*borrower, true);
    document_.setText(loan.vonalkod);
    for (size_t i = 0; i < loans_.loans().size(); ++i)
        if (loans_.loans()[i].id == loan.id) chooseLoan(int(i));
    loanCommands(false, true);
    focus_ = Focus::ReturnButton;
}

void LendingDesk::findDocument(DocumentBy by, const QString &text, const QString &readerField) {
    begin();
    warning_ = false;
    status_ = QString();
    const QString typed = text.trimmed();
    if (typed.isEmpty()) return;
    focus_ = Focus::DocumentField;
    if (reader_.isLoaded() && !allowsLoans(reader_.loanLimitText)) {
        ctx_.dialogs.message(msg::kMayNotBorrow);
        return;
    }
    document_.clear();
    commands_.browse = false;
    if (const auto loan = work_.loans().find(by, typed)) {
        showBorrowerOf(*loan);
        return;
    }
    const int found = document_.find(by, typed);
    if (found == 1) {
        document_.showFound(0);
        commands_.saveNote = true;
        loanCommands(true, false);
        document_.computeDue();
        // With a reader at the desk, finding the copy lends it: scanning a pile of books
        // lends them one by one.
        if (reader_.isReady()) lendCopy(readerField, true);
        focus_ = Focus::DocumentField;
    } else if (found > 1) {
        commands_.browse = true;
        showCopyAt(0);
        commands_.lend = commands_.lend || !document_.copy()->vonalkod.isEmpty();
    } else {
        lendIssue(by, typed);
    }
}

void LendingDesk::showCopyAt(int position) {
    document_.showFound(position);
    const CopyView shown = *document_.copy();
    if (shown.vonalkod.isEmpty()) {
        ctx_.dialogs.message(msg::kCopyWithoutBarcode);
        loanCommands(false, false);
        document_.setNewDue(std::nullopt);
        return;
    }
    if (const auto loan = work_.loans().find(DocumentBy::Barcode, shown.vonalkod)) {
        showBorrowerOf(*loan);
        document_.showCopy(shown);
        commands_.browse = true;
        warning_ = true;
    } else {
        loanCommands(true, false);
    }
    document_.computeDue();
}

void LendingDesk::browse(bool forward) {
    begin();
    if (!commands_.browse || document_.found() < 2) return;
    if (const int next = document_.step(forward); next >= 0) showCopyAt(next);
}

void LendingDesk::noteEdited() {
    begin();
    commands_.saveNote = document_.copy().has_value();
}

void LendingDesk::saveNote(const QString &note) {
    begin();
    if (!document_.saveNote(note)) {
        ctx_.dialogs.message(msg::kNoDocument);
        return;
    }
    commands_.saveNote = false;
}

// ---- lending ----------------------------------------------------------------------------

bool LendingDesk::lend(const QString &readerField) {
    begin();
    warning_ = false;
    return lendCopy(readerField, false);
}

bool LendingDesk::lendCopy(const QString &readerField, bool scanned) {
    const auto done = work_.lendCopy(document_.copy(), document_.newDue(), readerField, scanned);
    if (!done) return false;
    status_ = msg::kLendingOk + (done->reservationCleared ? msg::kReservationCleared : QString());
    lent(done->loan);
    document_.lent();
    loanCommands(false, true);
    return true;
}

bool LendingDesk::lendIssue(DocumentBy by, const QString &text) {
    const std::vector<periodicals::Issue> issues = work_.issues().find(by, text);
    if (issues.empty()) {
        ctx_.dialogs.message(msg::kDocumentNotFound);
        loanCommands(false, false);
        return false;
    }
    const auto loan = work_.lendIssue(issues);
    if (!loan) return false;
    status_ = msg::kLendingOk;
    lent(*loan);
    document_.setText(QString());
    loanCommands(false, false);
    return true;
}

// The copy on the page stays as it is: the commands then act on the document shown.
void LendingDesk::lent(qint64 loan) {
    loans_.refresh(LoanOrder::ByDueDate);
    loans_.mark(loan);
    focus_ = Focus::DocumentField;
}

// ---- the loans --------------------------------------------------------------------------

void LendingDesk::selectLoan(int row) {
    begin();
    chooseLoan(row);
}

void LendingDesk::chooseLoan(int row) {
    if (row < 0 || row >= int(loans_.loans().size())) return;
    loans_.choose(row);
    const Loan &loan = *loans_.current();
    commands_.renew = commands_.giveBack = commands_.renewAll = commands_.returnAll = true;
    commands_.browse = false;
    document_.showLoan(loan);
}

std::optional<Loan> LendingDesk::loanToWorkOn() {
    warning_ = false;
    if (!loans_.current()) {
        ctx_.dialogs.message(msg::kNoDocument);
        return std::nullopt;
    }
    return *loans_.current();
}

std::vector<std::optional<QDate>> LendingDesk::renewLoans(const std::vector<Loan> &loans) {
    auto dues = work_.renew(loans, document_.copy());
    document_.setText(QString());
    loans_.refresh(LoanOrder::ByLoanDate);
    return dues;
}

// A renewal disables its button, which would pass the cursor on to the return button: the next
// scan's Enter would then return a book. The cursor waits for the next scan instead.
void LendingDesk::renew() {
    begin();
    focus_ = Focus::DocumentField;
    const std::optional<Loan> chosen = loanToWorkOn();
    if (!chosen) return;
    if (const auto due = renewLoans({*chosen}).front()) {
        document_.setNewDue(due);
        commands_.renew = false;
    }
}

void LendingDesk::renewAll() {
    begin();
    focus_ = Focus::DocumentField;
    warning_ = false;
    if (loans_.empty()) {
        ctx_.dialogs.message(msg::kNoLoans);
        return;
    }
    renewLoans(loans_.loans());
    commands_.renewAll = false;
}

bool LendingDesk::takeBack(const std::vector<Loan> &loans) {
    const bool reserved = work_.takeBack(loans, document_.copy());
    document_.returned();
    loans_.refresh(LoanOrder::ByLoanDate);
    if (loans_.empty()) loanCommands(false, false);
    return reserved;
}

void LendingDesk::giveBack() {
    begin();
    // The cursor waits for the next scan: left on a button, the scan's Enter would press it.
    focus_ = Focus::DocumentField;
    const std::optional<Loan> chosen = loanToWorkOn();
    if (!chosen) return;
    const bool reserved = takeBack({*chosen});
    status_ = returnedText(*chosen, reserved);
    // A second press must not take back the next loan of the list at once.
    commands_.giveBack = false;
    returnPaused_ = true;
}

void LendingDesk::endReturnPause() {
    begin();
    returnPaused_ = false;
    commands_.giveBack = !loans_.empty();
}

void LendingDesk::returnAll() {
    begin();
    focus_ = Focus::DocumentField;
    warning_ = false;
    const size_t count = loans_.loans().size();
    if (count >= 1 && count < 10 &&
        ctx_.dialogs.ask(msg::kReturnAllQuestion) == Dialogs::Answer::Yes) {
        takeBack(loans_.loans());
        commands_.returnAll = false;
        return;
    }
    work_.settleReminders();
    loans_.computeFee();
}

void LendingDesk::setAside(bool on) {
    begin();
    focus_ = Focus::DocumentField;
    const Loan *current = loans_.current();
    if (!current || current->elteve == on) return;
    if (on) {
        notice_ = work_.setAside(*current);
        if (!notice_) status_ = msg::kNoNoticeAddress;
    } else {
        work_.backToRunning(*current, document_.copy());
    }
    loans_.refresh(LoanOrder::ByLoanDate);
}

// ---- the reader's papers ----------------------------------------------------------------

void LendingDesk::addToPostalBook() {
    begin();
    if (reader_.isStored()) postal_.addReader(reader_.row());
}

report::BandReport LendingDesk::parcelLabels() {
    return postal_.labels(reader_.row());
}

QStringList LendingDesk::receiptLines() const {
    return circulation::receiptLines(heading_, receiptReader(reader_), loans_.loans());
}

report::BandReport LendingDesk::receipt() const {
    return receiptReport(receiptLines());
}

} // namespace kodrix::circulation
