#pragma once

#include "band_report.h"
#include "circulation_context.h"
#include "document_panel.h"
#include "lending_view.h"
#include "loan_list.h"
#include "loan_receipt.h"
#include "loan_work.h"
#include "loans_panel.h"
#include "postal_book.h"
#include "reader_display.h"
#include "reader_search.h"
#include "shown_reader.h"

#include <optional>
#include <vector>

namespace kodrix::circulation {

// The work of the "K&ölcsönzés" page: finding the reader and the document, lending copies and
// periodical issues, renewing and taking back loans, setting loans aside, the late fee and the
// loan receipt. After each command view() says what the page shows (the document panel, the
// loans, which commands can be used, where the cursor goes); the page hands on what is typed.
class LendingDesk {
public:
    using DocumentBy = kodrix::DocumentBy;
    using Focus = LendingView::Focus;

    LendingDesk(CirculationContext &ctx, ShownReader &reader);

    // The lending terms and the receipt's heading from the settings row, as the window opens.
    void readSettings();
    LendingView view() const;

    // "Súgó", and the legend of the loan list (a double click on it).
    void showHelp();
    void showLegend();

    // Reader panel.
    // "Keresés": the first reader found is shown with his loans and his visit is recorded.
    bool findReader(SearchBy by, const QString &text);
    // "&<<" and "&>>": the previous or next reader of the search.
    bool stepReader(bool forward);
    // Entering the page: the shown reader is shown again with his loans.
    void enterPage();
    // "Fizet": the reminders counted for the late fee are settled; what is paid goes onto the
    // receipt, which the page then prints.
    void settle();

    // Document panel.
    // " Keres": a copy on loan brings up its borrower; one free copy is shown and, with a
    // reader ready, lent at once; several copies are browsed; no copy tries a periodical issue.
    // `readerField` is the text of the reader field, as for "  K&ölcsönzés".
    void findDocument(DocumentBy by, const QString &text, const QString &readerField);
    // "<<" and ">>" through the copies found.
    void browse(bool forward);
    // " Mentés": the note of the copy of the document field.
    void saveNote(const QString &note);
    void noteEdited();

    // "  K&ölcsönzés"; `readerField` is the text of the reader field, which must name a reader.
    bool lend(const QString &readerField);
    // Loans panel: choosing, renewing, taking back, setting aside.
    LoansPanel &loans() { return panel_; }

    // "Postakönyvbe ír" and "Csomagcimke" for the shown reader.
    void addToPostalBook();
    report::BandReport parcelLabels();
    // " Nyomtat": the loan receipt of the shown reader.
    QStringList receiptLines() const;
    report::BandReport receipt() const;

private:
    using LoanOrder = LoanStore::Order;

    // A reader other than the one shown clears the document panel: nothing found for the
    // previous reader can be lent to him. `keepDocument` keeps it for the borrower of the
    // copy found.
    void showReader(const Record &row, bool keepDocument = false);
    // A code typed into the reader field that is no reader's but a copy's.
    bool copyCodeAsReader(const QString &text);
    // The reader's loans as he is shown.
    void loadLoans();
    void showCopyAt(int position);
    void showBorrowerOf(const Loan &loan);
    bool lendCopy(const QString &readerField, bool scanned);
    bool lendIssue(DocumentBy by, const QString &text);
    // After a lending: the new loan is the chosen one, the cursor waits for the next scan.
    void lent(qint64 loan);

    CirculationContext &ctx_;
    ShownReader &reader_;
    ReaderDisplay display_;
    ReaderSearch search_;
    ReceiptHeading heading_;
    LoanWork work_;
    DocumentPanel document_;
    LoanList loans_;
    PostalBook postal_;

    LendingState state_;
    LoansPanel panel_;
    // The late fee paid for the shown reader, for his receipt.
    std::optional<ReceiptPayment> paid_;
};

} // namespace kodrix::circulation
