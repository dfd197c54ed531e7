/*
 * Lends a periodical issue from the cardex to a reader, reusing the circulation desk's reader
 * display, reader search and loan work over a CirculationContext built here. findReader shows the
 * first reader found, records his visit and sets where the cursor goes. lend looks the reader up
 * again if the field no longer holds what was found, checks his category and loan limit, then
 * hands the one stored issue to LoanWork. view() turns the shown reader and the remembered focus
 * and clear flag into the panel's text.
 */
#include "issue_lending_desk.h"

#include "circulation_messages.h"
#include "dialogs.h"
#include "value_text.h"
#include "visit_log.h"

namespace kodrix::circulation {

QString issueReaderAddress(const QString &town, const QString &street) {
    QStringList parts = {town.trimmed(), street.trimmed()};
    // Empty parts are dropped so that no separator dangles: a town "Town" with an empty street
    // gives "Town", and both give "Town,  Street 1".
    parts.removeAll(QString());
    return parts.join(QStringLiteral(",  "));
}

// ctx_ is declared, and so built, first, because display_ and work_ keep references to it and to
// reader_.
IssueLendingDesk::IssueLendingDesk(db::Database &db, Dialogs &dialogs, const QDate &today)
    : ctx_{db, dialogs, today, QString(), QString(), QString(), 0}, display_(ctx_, reader_),
      search_(db, SearchRules{false, 20, true}), work_(ctx_, reader_) {
    // The terms are read once here; every later lend relies on them.
    work_.readTerms();
}

IssueReaderView IssueLendingDesk::view() const {
    IssueReaderView v;
    v.clearField = clearField_;
    v.focus = focus_;
    // With no reader loaded only the clear flag and focus are filled; the text fields stay empty.
    if (!reader_.isLoaded()) return v;
    const auto text = [&](const char *column) {
        return reader_.value(QLatin1String(column)).toString().trimmed();
    };
    v.name = text("nev");
    v.category = text("kat");
    v.registered = db::dateText(reader_.value(QStringLiteral("beirdatum")));
    v.address = issueReaderAddress(text("allvaros"), text("allcim"));
    v.department = text("reszleg");
    v.born = db::dateText(reader_.value(QStringLiteral("szulido")));
    v.note = text("megj");
    return v;
}

bool IssueLendingDesk::findReader(SearchBy by, const QString &text) {
    focus_ = IssueReaderView::Focus::ReaderField;
    clearField_ = false;
    // Zero hits and a search without a current row both count as not found.
    const auto row = search_.run(by, text) > 0 ? search_.current() : std::nullopt;
    if (!row) {
        reader_.clear();
        foundText_.clear();
        clearField_ = true;
        ctx_.dialogs.message(msg::kReaderNotFound);
        return false;
    }
    display_.show(*row);
    foundBy_ = by;
    foundText_ = text.trimmed();
    // The visit is recorded even when the category then refuses lending.
    VisitLog(ctx_.db).record(reader_.row(), ctx_.today);
    if (!mayBorrow(reader_.value(QStringLiteral("kat")).toString())) {
        ctx_.dialogs.message(msg::kMayNotBorrow);
        return true;
    }
    focus_ = IssueReaderView::Focus::LendButton;
    return true;
}

std::optional<qint64> IssueLendingDesk::lend(SearchBy by, const QString &text,
                                             const QVariant &issue) {
    clearField_ = false;
    focus_ = IssueReaderView::Focus::None;
    // The shown reader is reused only if he is stored and the field holds the same kind of search
    // and the same trimmed text: "123 " after a barcode search for "123" reuses him, while a name
    // search looks again.
    if (!reader_.isStored() || by != foundBy_ || text.trimmed() != foundText_) {
        if (!findReader(by, text)) return std::nullopt;
    }
    // Until the loan is made, every refusal below leaves the cursor in the reader field.
    focus_ = IssueReaderView::Focus::ReaderField;
    // The reader's category decides as it does at the circulation desk.
    if (!mayBorrow(reader_.value(QStringLiteral("kat")).toString()) ||
        !allowsLoans(reader_.loanLimitText)) {
        ctx_.dialogs.message(msg::kMayNotBorrow);
        return std::nullopt;
    }
    std::vector<periodicals::Issue> found;
    // Only the issue with the given key is lent; an unknown key leaves the list empty and is said.
    if (const auto stored = work_.issues().byId(issue)) found.push_back(*stored);
    if (found.empty()) {
        ctx_.dialogs.message(msg::kIssueWithoutBarcode);
        return std::nullopt;
    }
    const auto loan = work_.lendIssue(found);
    // The focus is cleared only on success; a refused loan keeps the cursor in the reader field.
    if (loan) focus_ = IssueReaderView::Focus::None;
    return loan;
}

} // namespace kodrix::circulation
