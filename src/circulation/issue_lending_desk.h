#pragma once

#include "circulation_context.h"
#include "loan_work.h"
#include "reader_display.h"
#include "reader_search.h"
#include "shown_reader.h"

#include <optional>

namespace kodrix::circulation {

// What the reader panel of the periodicals window's cardex shows.
struct IssueReaderView {
    // "Név:", "Státusz:", "Beiratkozási idő:", "Lakcím:", "Részleg:", "Szül. idő:", "Megj:"
    QString name, category, registered, address, department, born, note;
    bool clearField = false; // no reader has what was typed
    enum class Focus { None, ReaderField, LendButton } focus = Focus::None;
};

// Lending a periodical issue from the cardex, without the circulation window: the reader is
// found by barcode, name, register number or key and shown as the circulation window shows
// him, and the issue chosen is lent to him by the circulation window's own rules and into its
// own loan records, so that the circulation window renews it and takes it back.
class IssueLendingDesk {
public:
    IssueLendingDesk(db::Database &db, Dialogs &dialogs, const QDate &today);

    // The librarian whose name goes into the loan rows.
    void setLibrarian(const QString &name) { ctx_.librarian = name; }
    IssueReaderView view() const;

    // Enter in the reader field: the first reader found is shown; none: said, and the field
    // is emptied.
    bool findReader(SearchBy by, const QString &text);
    // "Kölcsönzés": the reader the field names (looked up again when the text is not the one
    // shown) gets the issue with the key, unless a rule refuses it (said). The new loan's key.
    std::optional<qint64> lend(SearchBy by, const QString &text, const QVariant &issue);

private:
    CirculationContext ctx_;
    ShownReader reader_;
    ReaderDisplay display_;
    ReaderSearch search_;
    LoanWork work_;
    // What the reader field held when the shown reader was found.
    SearchBy foundBy_ = SearchBy::Barcode;
    QString foundText_;
    bool clearField_ = false;
    IssueReaderView::Focus focus_ = IssueReaderView::Focus::None;
};

// The address line of the reader panel: town, then street, joined by a comma and two blanks.
QString issueReaderAddress(const QString &town, const QString &street);

} // namespace kodrix::circulation
