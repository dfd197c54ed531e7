/*
 * Carries out the shown reader's loan actions over the loan, copy, issue, reader and reservation
 * stores, all on `ctx_.db`. Each action first decides outside any transaction: it applies the
 * rules, checks reservations and asks the librarian through `ctx_.dialogs`. It then writes its
 * rows in one `db::Transaction`. Only after the commit does it update the in-memory `ShownReader`
 * row (reminder count, debt), so that row never runs ahead of the database. `readTerms` fills
 * `terms_`, which renewal, return and back-to-running read. Lending, renewal and back-to-running
 * all record history through `writeHistory`.
 */
#include "loan_work.h"

#include "circulation_messages.h"
#include "dialogs.h"
#include "library_settings.h"
#include "money.h"
#include "reader_dates.h"
#include "value_text.h"
#include "visit_log.h"

namespace kodrix::circulation {

namespace {

// The panel's copy counts only when its barcode equals the loan's barcode; otherwise this returns
// null.
const CopyView *shownCopyOf(const Loan &loan, const std::optional<CopyView> &shown) {
    return shown && shown->vonalkod == loan.vonalkod ? &*shown : nullptr;
}

// Falls back to the loan's stored title, so a reservation is checked even when the panel shows
// another copy.
QString titleOf(const Loan &loan, const std::optional<CopyView> &shown) {
    const CopyView *copy = shownCopyOf(loan, shown);
    return copy ? copy->fc : loan.cim;
}

// The loan's own `szerzo` is not used as a fallback, because for issue loans it holds the issue
// designation.
QString authorOf(const Loan &loan, const std::optional<CopyView> &shown) {
    const CopyView *copy = shownCopyOf(loan, shown);
    return copy ? copy->szerzo : QString();
}

} // namespace

LoanWork::LoanWork(CirculationContext &ctx, ShownReader &reader)
    : ctx_(ctx), reader_(reader), loans_(ctx.db), copies_(ctx.db), issues_(ctx.db),
      readers_(ctx.db), reservations_(ctx.db, ctx.dialogs) {}

bool LoanWork::isDocumentCode(const QString &code) {
    // An empty code returns false without any query. The copy lookup runs first, and the loan
    // lookup runs only when no copy has the barcode.
    return !code.isEmpty() && (copies_.byBarcode(code) || loans_.find(DocumentBy::Barcode, code));
}

void LoanWork::readTerms() {
    const LoanTermsRow row = LibrarySettings(ctx_.db).loanTerms();
    // Resets to defaults first, so a blank `kes` leaves the default mode rather than the mode from
    // an earlier read.
    terms_ = LoanTerms();
    if (const QString mode = row.kes.trimmed(); !mode.isEmpty()) terms_.fee.mode = mode;
    terms_.fee.unit = row.kesdij;
    terms_.schoolYearEnd = row.kolcsdatum;
}

Loan LoanWork::newLoan() const {
    Loan loan;
    loan.olvid = reader_.id();
    loan.kolcsdatum = ctx_.today;
    loan.kvtaros = ctx_.librarian;
    return loan;
}

LendingCase LoanWork::lendingCase(const std::optional<CopyView> &copy,
                                  const std::optional<QDate> &due, const QString &readerField) {
    LendingCase c;
    c.readerReady = reader_.isReady();
    c.due = due;
    c.copyShown = copy.has_value();
    if (copy) {
        c.copyBarcode = copy->vonalkod;
        c.copyType = copy->doktipus;
        // Checked only for a non-empty barcode, so a copy without a barcode never counts as on
        // loan.
        c.copyOnLoan = !copy->vonalkod.isEmpty() &&
                       loans_.find(DocumentBy::Barcode, copy->vonalkod).has_value();
    }
    c.readerAv = reader_.value(QStringLiteral("av")).toBool();
    c.readerAvSince = reader_.value(QStringLiteral("avbeir")).toString();
    c.readerField = readerField;
    const QString field = readerField.trimmed();
    c.readerFieldKnown = !field.isEmpty() && readers_.barcodeKnown(field);
    return c;
}

std::optional<LoanWork::Lent> LoanWork::lendCopy(const std::optional<CopyView> &copy,
                                                 const std::optional<QDate> &due,
                                                 const QString &readerField, bool scanned) {
    // The refusal is checked before the question, so the librarian is never asked about a lending
    // the rules forbid.
    if (const QString refusal = lendingRefusal(lendingCase(copy, due, readerField), ctx_.today);
        !refusal.isEmpty()) {
        ctx_.dialogs.message(refusal);
        return std::nullopt;
    }
    if (const QString question = lendingQuestion(copy);
        !question.isEmpty() && ctx_.dialogs.ask(question) != Dialogs::Answer::Yes)
        return std::nullopt;
    Loan loan = newLoan();
    loan.vonalkod = copy->vonalkod;
    loan.lejardatum = *due;
    loan.doktipus = copy->doktipus;
    // Stored texts lose their first apostrophe. The history gets the raw author, which
    // `addHistory` strips of all apostrophes.
    loan.szerzo = withoutFirstApostrophe(copy->szerzo);
    loan.cim = withoutFirstApostrophe(copy->fc);
    // An empty inventory text leaves `lszam` at its default. `toLongLong` yields 0 for a
    // non-numeric text.
    if (!copy->lszam.isEmpty()) loan.lszam = copy->lszam.toLongLong();

    Lent lent;
    db::Transaction tx(ctx_.db);
    loans_.insert(loan);
    writeHistory(loan, copy->szerzo, QString(), false);
    if (scanned) lent.reservationCleared = reservations_.clearExactTitle(copy->fc, loan.olvid);
    // `clearOnLending` is the left operand, so it runs even when the exact-title clear already
    // succeeded. A true result from either call is kept.
    lent.reservationCleared = reservations_.clearOnLending(copy->fc, loan.doktipus, loan.olvid) ||
                              lent.reservationCleared;
    tx.commit();
    lent.loan = loan.id;
    return lent;
}

std::optional<qint64> LoanWork::lendIssue(const std::vector<periodicals::Issue> &found) {
    // Zero or several issues give nothing, and no message is shown.
    if (found.size() != 1) return std::nullopt;
    const periodicals::Issue &issue = found.front();
    const auto periodical = issues_.periodical(issue.periodical);
    if (!periodical) return std::nullopt;
    const bool onLoan =
        !issue.barcode.isEmpty() && loans_.find(DocumentBy::Barcode, issue.barcode).has_value();
    if (const QString refusal = issueLendingRefusal(reader_.isReady(), issue.barcode, onLoan);
        !refusal.isEmpty()) {
        ctx_.dialogs.message(refusal);
        return std::nullopt;
    }
    Loan loan = newLoan();
    loan.vonalkod = issue.barcode;
    // Issue loans run a fixed `kIssueLoanDays` from today, whatever the loan terms say.
    loan.lejardatum = ctx_.today.addDays(kIssueLoanDays);
    loan.doktipus = vocab::kPeriodical;
    if (issue.inventory > 0) loan.lszam = issue.inventory;
    loan.cim = periodical->title;
    loan.szerzo = issueDesignation(issue.year, issue.number, issue.numberText);

    db::Transaction tx(ctx_.db);
    loans_.insert(loan);
    // Marking the issue happens in the same transaction as the loan row, so both are stored or
    // neither is.
    issues_.markLent(issue.id, loan.olvid);
    writeHistory(loan, QString(), vocab::literatureCode(periodical->category), false);
    tx.commit();
    return loan.id;
}

std::vector<std::optional<QDate>> LoanWork::renew(const std::vector<Loan> &loans,
                                                  const std::optional<CopyView> &shown) {
    std::vector<LoanReservations::Decision> decisions;
    std::vector<std::optional<QDate>> dues;
    // This first pass makes every reservation decision and renewal date and shows the refusals, so
    // no dialog runs while the transaction below is open.
    for (const Loan &loan : loans) {
        decisions.push_back(
            reservations_.checkOnReturn(titleOf(loan, shown), loan.doktipus, reader_.barcode()));
        const auto copy = copies_.byBarcode(loan.vonalkod);
        // A barcode with no copy passes no copy status, as for issue loans.
        const Renewal r = renewal(loan.statusz, copy ? std::optional(copy->statusz) : std::nullopt,
                                  ctx_.today, terms_.schoolYearEnd, loan.lejardatum);
        if (!r.refusal.isEmpty()) ctx_.dialogs.message(r.refusal);
        dues.push_back(r.due);
    }

    db::Transaction tx(ctx_.db);
    for (size_t i = 0; i < loans.size(); ++i) {
        reservations_.apply(decisions[i]);
        // A loan refused renewal still has its reservation decision applied.
        if (!dues[i]) continue;
        Loan loan = loans[i];
        // A negative count is treated as 0. For example, -1 becomes 1 and 2 becomes 3.
        loan.statusz = std::max(loan.statusz, 0) + 1;
        loan.lejardatum = *dues[i];
        loans_.storeRenewal(loan);
        writeHistory(loan, authorOf(loan, shown), categoryOf(loan), true);
    }
    // Reminders are cleared in the database inside the transaction, and the shown row is updated
    // only after the commit.
    const bool cleared = clearReminders();
    tx.commit();
    remindersCleared(cleared);
    return dues;
}

bool LoanWork::takeBack(const std::vector<Loan> &loans, const std::optional<CopyView> &shown) {
    std::vector<LoanReservations::Decision> decisions;
    bool reserved = false;
    std::vector<QDate> dues;
    for (const Loan &loan : loans) {
        decisions.push_back(
            reservations_.checkOnReturn(titleOf(loan, shown), loan.doktipus, reader_.barcode()));
        // True as soon as any loan's decision is `MarkBack`.
        reserved =
            reserved || decisions.back().action == LoanReservations::Decision::Action::MarkBack;
        dues.push_back(loan.lejardatum);
    }
    // A fee by the day is owed for the late documents themselves: it does not vanish with them.
    double unpaid = 0;
    // The fee covers all the loans together. For example, with a unit of 20 and 3 days late, 60 is
    // asked for. Any answer other than Yes leaves 60 unpaid.
    const qint64 days = daysLate(dues, ctx_.today);
    if (terms_.fee.mode == QLatin1String("n") && terms_.fee.unit > 0 && days > 0 &&
        reader_.isStored()) {
        const double fee = terms_.fee.unit * double(days);
        if (ctx_.dialogs.ask(msg::kLateReturnQuestion.arg(days).arg(db::amountText(fee))) !=
            Dialogs::Answer::Yes)
            unpaid = fee;
    }

    db::Transaction tx(ctx_.db);
    for (size_t i = 0; i < loans.size(); ++i) {
        reservations_.apply(decisions[i]);
        if (loans[i].isIssue()) issues_.markReturned(loans[i].vonalkod);
        loans_.remove(loans[i].id);
    }
    // One visit is recorded per call, however many loans come back.
    VisitLog(ctx_.db).record(reader_.row(), ctx_.today);
    const bool cleared = clearReminders();
    // The database gets the old debt plus the unpaid fee. `debt()` still reads the uncommitted
    // row, so after the commit the shown row gets the same sum. For example, 100 owed plus 60
    // unpaid gives 160 in both.
    if (unpaid > 0) readers_.storeDebt(reader_.id(), db::amountText(debt() + unpaid));
    tx.commit();
    if (unpaid > 0) storeDebt(debt() + unpaid);
    remindersCleared(cleared);
    return reserved;
}

double LoanWork::debt() const {
    // An unreadable or missing amount counts as 0.
    return db::parseAmount(reader_.value(QStringLiteral("tartozas")).toString()).value_or(0);
}

void LoanWork::storeDebt(double amount) {
    Record row = reader_.row();
    // Zero or a negative amount clears the field to null.
    row.insert(QStringLiteral("tartozas"),
               amount > 0 ? QVariant(db::amountText(amount)) : QVariant());
    reader_.update(row);
}

std::optional<double> LoanWork::settle(double fee) {
    const double owed = debt();
    // With nothing owed, the reminders are still settled but no payment is returned.
    if (fee + owed <= 0) {
        settleReminders();
        return std::nullopt;
    }
    if (ctx_.dialogs.ask(msg::kSettleQuestion.arg(db::amountText(fee), db::amountText(owed))) !=
        Dialogs::Answer::Yes)
        return std::nullopt;
    db::Transaction tx(ctx_.db);
    const bool cleared = clearReminders();
    readers_.storeDebt(reader_.id(), QString());
    tx.commit();
    storeDebt(0);
    remindersCleared(cleared);
    // For example, a fee of 60 with 100 owed returns 160 after both stores are cleared.
    return fee + owed;
}

QString LoanWork::lendingQuestion(const std::optional<CopyView> &copy) {
    if (!reader_.isStored() || !copy) return QString();
    const std::vector<Loan> held = loans_.loansOf(reader_.id(), LoanStore::Order::ByLoanDate);
    // The title gets the same first-apostrophe removal `lendCopy` stores, so it compares equal
    // with held loans' `cim`.
    const QString title = withoutFirstApostrophe(copy->fc).trimmed();
    QString titleHeld;
    for (const Loan &loan : held)
        if (!title.isEmpty() && loan.cim.trimmed() == title) titleHeld = title;
    return circulation::lendingQuestion(int(held.size()), reader_.loanLimitText, titleHeld);
}

std::optional<ReservationNotice::Notice> LoanWork::setAside(const Loan &loan) {
    // A single update with no transaction. The notice is composed from the loan as passed in.
    loans_.setAside(loan.id);
    // The reader is told by e-mail that the document waits for him.
    return ReservationNotice(ctx_.db).compose(loan.olvid, loan.szerzo, loan.cim);
}

void LoanWork::backToRunning(Loan loan, const std::optional<CopyView> &shown) {
    // Issues run `kIssueLoanDays` again. A copy takes the due date from its status. With no copy,
    // or no date for its status, the old due date stays.
    if (loan.isIssue()) {
        loan.lejardatum = ctx_.today.addDays(kIssueLoanDays);
    } else if (const auto copy = copies_.byBarcode(loan.vonalkod)) {
        if (const auto due = dueDate(copy->statusz, ctx_.today, terms_.schoolYearEnd))
            loan.lejardatum = *due;
    }
    db::Transaction tx(ctx_.db);
    loans_.backToRunning(loan.id, loan.lejardatum);
    // Written as a lending, not a renewal, and skipped when the reader already has a history row
    // for this barcode today.
    writeHistory(loan, authorOf(loan, shown), categoryOf(loan), false);
    tx.commit();
}

void LoanWork::settleReminders() {
    remindersCleared(clearReminders());
}

bool LoanWork::clearReminders() {
    // Returns false without writing when the reader is not stored or the reminder count is 0 or
    // below.
    if (!reader_.isStored() || reader_.value(QStringLiteral("keskod")).toInt() <= 0) return false;
    readers_.clearReminders(reader_.id());
    return true;
}

void LoanWork::remindersCleared(bool cleared) {
    if (!cleared) return;
    Record row = reader_.row();
    row.insert(QStringLiteral("keskod"), 0);
    reader_.update(row);
}

void LoanWork::writeHistory(const Loan &loan, const QString &author, const QString &category,
                            bool renewal) {
    // Whether the reader counts as a child is decided from the birth date as of today.
    const bool child = isChild(reader_.value(QStringLiteral("szulido")).toDate(), ctx_.today);
    loans_.addHistory(loan, {ctx_.today, child, author, category, renewal});
}

QString LoanWork::categoryOf(const Loan &loan) {
    if (!loan.isIssue()) return QString();
    // Empty for non-issue loans and for issues whose category is unknown.
    const auto category = issues_.categoryOf(loan.vonalkod);
    return category ? vocab::literatureCode(*category) : QString();
}

} // namespace kodrix::circulation
