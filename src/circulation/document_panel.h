#pragma once

#include "lending_view.h"
#include "loan_work.h"

#include <vector>

namespace kodrix::circulation {

// The document panel of the lending page, without its widgets: what the document field holds,
// the copies found for a typed barcode or inventory number and the one shown, the due date if
// it were lent today and whether the shown reader has borrowed it before.
class DocumentPanel {
public:
    DocumentPanel(LoanWork &work, const ShownReader &reader, const QDate &today)
        : work_(work), reader_(reader), today_(today) {}

    // The panel's part of the page's view.
    void show(LendingView &view) const;

    const std::optional<CopyView> &copy() const { return copy_; }
    const std::optional<QDate> &newDue() const { return newDue_; }
    const QString &text() const { return text_; }
    int found() const { return int(copies_.size()); }

    void setText(const QString &text);
    // Nothing found or shown, no due date.
    void clear();
    // Looks up the copies with the barcode or inventory number; returns how many there are.
    int find(DocumentBy by, const QString &text);
    // The copy found at the position is shown with its barcode in the field.
    void showFound(int position);
    // The position of the next or previous copy found; -1 past either end.
    int step(bool forward) const;
    // Another copy shown: a loan's, or the one found again once its borrower is shown.
    void showCopy(const std::optional<CopyView> &copy) { copy_ = copy; }
    // A loan chosen in the list: its barcode in the field, its copy shown, no new due date.
    void showLoan(const Loan &loan);
    // The due date of the shown copy if lent today; whether the reader borrowed it before.
    void computeDue();
    void setNewDue(const std::optional<QDate> &due) { newDue_ = due; }
    // The copy was lent: the field waits for the next scan.
    void lent();
    // The copy was taken back: it leaves the panel with the loan.
    void returned();
    // Another reader is shown: the copy's note and second inventory number are not his.
    void readerChanged();
    // Stores the note of the copy of the field, cut to 500 characters; false when not exactly
    // one copy has the barcode.
    bool saveNote(const QString &note);

private:
    LoanWork &work_;
    const ShownReader &reader_;
    QDate today_;

    QString text_;
    int revision_ = 0;
    std::vector<CopyView> copies_;
    int position_ = -1;
    std::optional<CopyView> copy_;
    QString count_;
    std::optional<QDate> newDue_;
    bool lentBefore_ = false;
};

} // namespace kodrix::circulation
