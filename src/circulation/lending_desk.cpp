#include "lending_desk.h"

#include "dates.h"
#include "dialogs.h"
#include "lending_texts.h"
#include "library_settings.h"
#include "text_cut.h"
#include "visit_log.h"

namespace kodrix::circulation {

LendingDesk::LendingDesk(CirculationContext &ctx, ShownReader &reader)
    : ctx_(ctx), reader_(reader), display_(ctx, reader),
      search_(ctx.db, SearchRules{false, 40, true}), work_(ctx, reader),
      postal_(ctx.db, ctx.dialogs) {}

void LendingDesk::readSettings() {
    work_.readTerms();
    heading_ = receiptHeading(LibrarySettings(ctx_.db).address());
}

LendingView LendingDesk::view() const {
    LendingView v;
    v.reader = readerPanel(reader_);
    v.lateFee = loans_.feeText();
    v.late = loans_.late();
    v.documentText = documentText_;
    v.documentRevision = documentRevision_;
    v.copy = copy_;
    v.copyCount = copyCount_;
    v.newDue = newDue_ ? db::dateText(*newDue_) : QString();
    const Loan *current = loans_.current();
    if (current && current->lejardatum.isValid()) v.due = db::dateText(current->lejardatum);
    v.lentBefore = lentBefore_;
    v.loans = loans_.loans();
    v.loansRevision = loans_.revision();
    v.selectedLoan = loans_.currentRow();
    v.setAside = current && current->elteve;
    v.loanCount = QStringLiteral("%1 db").arg(loans_.loans().size());
    v.warning = warning_;
    v.returnPaused = returnPaused_;
    v.can = commands_;
    v.can.setAside = current != nullptr;
    v.can.readerWork = reader_.isStored();
    v.focus = focus_;
    v.status = status_;
    v.notice = notice_;
    return v;
}

void LendingDesk::begin() {
    focus_ = Focus::None;
    status_.reset();
    notice_.reset();
}

void LendingDesk::showHelp() {
    begin();
    ctx_.dialogs.message(lendingHelpText());
}

void LendingDesk::showLegend() {
    begin();
    ctx_.dialogs.message(loanLegendText());
}

void LendingDesk::setDocumentText(const QString &text) {
    documentText_ = text;
    ++documentRevision_;
}

void LendingDesk::loanButtons(bool on) {
    commands_.lend = commands_.renew = commands_.giveBack = commands_.returnAll =
        commands_.renewAll = on;
}

// ---- the reader -------------------------------------------------------------------------

void LendingDesk::showReader(const Record &row) {
    display_.show(row);
    loadLoans(LoanOrder::ByLoanDate);
}

void LendingDesk::loadLoans(LoanOrder order) {
    refreshLoans(order);
    if (copy_) {
        copy_->megj.clear();
        copy_->lszam2.clear();
        ++documentRevision_;
    }
    loanButtons(!loans_.empty());
    commands_.lend = loans_.empty();
}

void LendingDesk::refreshLoans(LoanOrder order) {
    loans_.reset(reader_.isStored() ? work_.loans().loansOf(reader_.id(), order)
                                    : std::vector<Loan>());
    computeFee();
}

void LendingDesk::computeFee() {
    loans_.computeFee(work_.terms().fee, reader_.value(QStringLiteral("keskod")).toInt(),
                      ctx_.today);
}

bool LendingDesk::findReader(SearchBy by, const QString &text) {
    begin();
    const auto row = search_.run(by, text) > 0 ? search_.current() : std::nullopt;
    if (!row) {
        reader_.clear();
        loans_.clear();
        ctx_.dialogs.message(kNoReader);
        return false;
    }
    showReader(*row);
    VisitLog(ctx_.db).record(reader_.row(), ctx_.today);
    if (!mayBorrow(reader_.value(QStringLiteral("kat")).toString()))
        ctx_.dialogs.message(kMayNotBorrow);
    else
        focus_ = Focus::DocumentField;
    return true;
}

bool LendingDesk::stepReader(bool forward) {
    begin();
    if (!reader_.isLoaded() || search_.count() == 0) return false;
    loans_.clear();
    bool notFound = false;
    const auto row = search_.step(forward, reader_.row(), &notFound);
    if (!row) {
        if (notFound) ctx_.dialogs.message(kNoReader);
        loadLoans(LoanOrder::ByLoanDate);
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
        loanButtons(false);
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
    work_.settleReminders();
    computeFee();
}

// ---- the document -----------------------------------------------------------------------

void LendingDesk::clearDocument() {
    copy_.reset();
    copies_.clear();
    copyPosition_ = -1;
    copyCount_.clear();
    commands_.browse = false;
}

void LendingDesk::computeDue() {
    newDue_.reset();
    if (copy_) newDue_ = dueDate(copy_->statusz, ctx_.today, work_.terms().schoolYearEnd);
    lentBefore_ = reader_.isStored() && !documentText_.isEmpty() &&
                  work_.loans().lentBefore(reader_.id(), documentText_);
}

void LendingDesk::showBorrowerOf(const Loan &loan) {
    const auto borrower = work_.readers().byId(loan.olvid);
    if (!borrower) {
        ctx_.dialogs.message(kBorrowerMissing);
        return;
    }
    setDocumentText(loan.vonalkod);
    showReader(*borrower);
    for (size_t i = 0; i < loans_.loans().size(); ++i)
        if (loans_.loans()[i].id == loan.id) chooseLoan(int(i));
    loanButtons(true);
    commands_.lend = false;
    focus_ = Focus::ReturnButton;
}

void LendingDesk::findDocument(DocumentBy by, const QString &text, const QString &readerField) {
    begin();
    warning_ = false;
    status_ = QString();
    const QString typed = text.trimmed();
    if (typed.isEmpty()) return;
    if (reader_.isLoaded() && !allowsLoans(reader_.loanLimitText)) {
        ctx_.dialogs.message(kMayNotBorrow);
        return;
    }
    clearDocument();
    newDue_.reset();
    if (const auto loan = work_.loans().find(by, typed)) {
        showBorrowerOf(*loan);
        return;
    }
    copies_ = work_.copies().find(by, typed);
    copyCount_ = QStringLiteral("%1 db").arg(copies_.size());
    if (copies_.size() == 1) {
        copyPosition_ = 0;
        copy_ = copies_.front();
        setDocumentText(copy_->vonalkod);
        commands_.saveNote = true;
        loanButtons(false);
        commands_.lend = true;
        computeDue();
        // With a reader at the desk, finding the copy lends it: scanning a pile of books
        // lends them one by one.
        if (reader_.isReady()) lendCopy(readerField, true);
        focus_ = Focus::DocumentField;
    } else if (copies_.size() > 1) {
        commands_.browse = true;
        showCopyAt(0);
        commands_.lend = commands_.lend || !copy_->vonalkod.isEmpty();
    } else {
        lendIssue(by, typed);
    }
}

void LendingDesk::showCopyAt(int position) {
    copyPosition_ = position;
    copy_ = copies_.at(size_t(position));
    if (copy_->vonalkod.isEmpty()) {
        ctx_.dialogs.message(kNoBarcode);
        loanButtons(false);
        setDocumentText(QString());
        newDue_.reset();
        return;
    }
    setDocumentText(copy_->vonalkod);
    if (const auto loan = work_.loans().find(DocumentBy::Barcode, copy_->vonalkod)) {
        const CopyView shown = *copy_;
        showBorrowerOf(*loan);
        copy_ = shown;
        commands_.browse = true;
        warning_ = true;
    } else {
        loanButtons(false);
        commands_.lend = true;
    }
    computeDue();
}

void LendingDesk::browse(bool forward) {
    begin();
    if (!commands_.browse || copies_.size() < 2) return;
    const int next = copyPosition_ + (forward ? 1 : -1);
    if (next >= 0 && next < int(copies_.size())) showCopyAt(next);
}

void LendingDesk::noteEdited() {
    begin();
    commands_.saveNote = copy_.has_value();
}

void LendingDesk::saveNote(const QString &note) {
    begin();
    const QString text = db::cutText(note, 500);
    if (!work_.copies().saveNote(documentText_, text)) {
        ctx_.dialogs.message(kNoDocument);
        return;
    }
    if (copy_) copy_->megj = text;
    commands_.saveNote = false;
}

// ---- lending ----------------------------------------------------------------------------

bool LendingDesk::lend(const QString &readerField) {
    begin();
    warning_ = false;
    return lendCopy(readerField, false);
}

bool LendingDesk::lendCopy(const QString &readerField, bool scanned) {
    const auto done = work_.lendCopy(copy_, newDue_, readerField, scanned);
    if (!done) return false;
    status_ = kLendingOk + (done->reservationCleared ? kReservationCleared : QString());
    lent(done->loan);
    lentBefore_ = true;
    loanButtons(true);
    commands_.lend = false;
    return true;
}

bool LendingDesk::lendIssue(DocumentBy by, const QString &text) {
    const std::vector<Issue> issues = work_.issues().find(by, text);
    if (issues.empty()) {
        ctx_.dialogs.message(kDocumentNotFound);
        loanButtons(false);
        return false;
    }
    const auto loan = work_.lendIssue(issues);
    if (!loan) return false;
    status_ = kLendingOk;
    lent(*loan);
    loanButtons(false);
    return true;
}

// The copy on the page stays as it is: the commands then act on the document shown.
void LendingDesk::lent(qint64 loan) {
    refreshLoans(LoanOrder::ByDueDate);
    loans_.mark(loan);
    setDocumentText(QString());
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
    setDocumentText(loan.vonalkod);
    copy_ = loan.isIssue() ? std::nullopt : work_.copies().byBarcode(loan.vonalkod);
    computeDue();
    newDue_.reset();
}

std::optional<Loan> LendingDesk::loanToWorkOn() {
    warning_ = false;
    if (!loans_.current()) {
        ctx_.dialogs.message(kNoDocument);
        return std::nullopt;
    }
    return *loans_.current();
}

std::vector<std::optional<QDate>> LendingDesk::renewLoans(const std::vector<Loan> &loans) {
    auto dues = work_.renew(loans, copy_);
    setDocumentText(QString());
    refreshLoans(LoanOrder::ByLoanDate);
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
        newDue_ = due;
        commands_.renew = false;
    }
}

void LendingDesk::renewAll() {
    begin();
    focus_ = Focus::DocumentField;
    warning_ = false;
    if (loans_.empty()) {
        ctx_.dialogs.message(kNoLoans);
        return;
    }
    renewLoans(loans_.loans());
    commands_.renewAll = false;
}

void LendingDesk::takeBack(const std::vector<Loan> &loans) {
    work_.takeBack(loans, copy_);
    // The returned copy leaves the document panel with the loan.
    setDocumentText(QString());
    copy_.reset();
    newDue_.reset();
    lentBefore_ = false;
    copyCount_.clear();
    refreshLoans(LoanOrder::ByLoanDate);
    if (loans_.empty()) loanButtons(false);
}

void LendingDesk::giveBack() {
    begin();
    const std::optional<Loan> chosen = loanToWorkOn();
    if (!chosen) return;
    takeBack({*chosen});
    // A second press must not take back the next loan of the list at once.
    commands_.giveBack = false;
    returnPaused_ = true;
    focus_ = Focus::RenewButton;
}

void LendingDesk::endReturnPause() {
    begin();
    returnPaused_ = false;
    commands_.giveBack = !loans_.empty();
}

void LendingDesk::returnAll() {
    begin();
    warning_ = false;
    const size_t count = loans_.loans().size();
    if (count >= 1 && count < 10 && ctx_.dialogs.ask(kReturnAllQuestion) == Dialogs::Answer::Yes) {
        takeBack(loans_.loans());
        commands_.returnAll = false;
        return;
    }
    work_.settleReminders();
    computeFee();
}

void LendingDesk::setAside(bool on) {
    begin();
    const Loan *current = loans_.current();
    if (!current || current->elteve == on) return;
    if (on) {
        notice_ = work_.setAside(*current);
        if (!notice_) status_ = kNoNoticeAddress;
    } else {
        work_.backToRunning(*current, copy_);
    }
    refreshLoans(LoanOrder::ByLoanDate);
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
    const ReceiptReader reader{reader_.isStored() ? QString::number(reader_.id()) : QString(),
                               reader_.value(QStringLiteral("nev")).toString().trimmed(),
                               reader_.barcode()};
    return circulation::receiptLines(heading_, reader, loans_.loans());
}

report::BandReport LendingDesk::receipt() const {
    return receiptReport(receiptLines());
}

} // namespace kodrix::circulation
