/*
 * Holds the document panel's state and copies it into the lending view on show. find, showFound
 * and step walk the copies found, and lent, returned and readerChanged drop what no longer
 * applies. Each change of the field's text raises revision_, so the view can tell a new text from
 * an unchanged one.
 */
#include "document_panel.h"

#include "text_cut.h"
#include "value_text.h"

namespace kodrix::circulation {

void DocumentPanel::show(LendingView &view) const {
    view.documentText = text_;
    view.documentRevision = revision_;
    view.copy = copy_;
    view.copyCount = count_;
    // Without a due date, the view gets an empty text.
    view.newDue = newDue_ ? db::dateText(*newDue_) : QString();
    view.lentBefore = lentBefore_;
}

void DocumentPanel::setText(const QString &text) {
    text_ = text;
    ++revision_;
}

void DocumentPanel::clear() {
    copy_.reset();
    copies_.clear();
    position_ = -1;
    count_.clear();
    newDue_.reset();
}

int DocumentPanel::find(DocumentBy by, const QString &text) {
    copies_ = work_.copies().find(by, text);
    // The count is shown as "N db": three copies give "3 db".
    count_ = QStringLiteral("%1 db").arg(copies_.size());
    return found();
}

void DocumentPanel::showFound(int position) {
    position_ = position;
    // The position must be below found(); at() throws otherwise.
    copy_ = copies_.at(size_t(position));
    setText(copy_->vonalkod);
}

int DocumentPanel::step(bool forward) const {
    const int next = position_ + (forward ? 1 : -1);
    // Traced: with 3 found at position 2, forward gives 3, so -1.
    return next >= 0 && next < found() ? next : -1;
}

void DocumentPanel::showLoan(const Loan &loan) {
    setText(loan.vonalkod);
    // An issue loan gets no copy looked up.
    showCopy(loan.isIssue() ? std::nullopt : work_.copies().byBarcode(loan.vonalkod));
    computeDue();
    // computeDue is run for lentBefore; the due date is then dropped, because the loan's copy is
    // already out.
    newDue_.reset();
}

void DocumentPanel::computeDue() {
    newDue_.reset();
    if (copy_) newDue_ = dueDate(copy_->statusz, today_, work_.terms().schoolYearEnd);
    // Only a stored reader with a non-empty document field is checked against the loans.
    lentBefore_ =
        reader_.isStored() && !text_.isEmpty() && work_.loans().lentBefore(reader_.id(), text_);
}

void DocumentPanel::lent() {
    setText(QString());
    lentBefore_ = true;
}

void DocumentPanel::returned() {
    setText(QString());
    copy_.reset();
    newDue_.reset();
    lentBefore_ = false;
    count_.clear();
}

void DocumentPanel::readerChanged() {
    if (!copy_) return;
    copy_->megj.clear();
    copy_->lszam2.clear();
    // The revision rises although the text is the same, so the view shows the copy again.
    ++revision_;
}

bool DocumentPanel::saveNote(const QString &note) {
    // When the store fails, the shown copy keeps its old note.
    const QString text = db::cutText(note, 500);
    if (!work_.copies().saveNote(text_, text)) return false;
    if (copy_) copy_->megj = text;
    return true;
}

} // namespace kodrix::circulation
