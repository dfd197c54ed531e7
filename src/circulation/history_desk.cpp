#include "history_desk.h"

#include "circulation_context.h"
#include "shown_reader.h"

namespace kodrix::circulation {

namespace {

// A column as wide as its texts usually are: reading the widest text of a long list would
// take longer than the search.
int widthFor(const QString &caption) {
    if (caption == QStringLiteral("Cím")) return 320;
    if (caption == QStringLiteral("Szerző") || caption == QStringLiteral("Név") ||
        caption == QStringLiteral("Olvasó neve") || caption == QStringLiteral("Lakcím"))
        return 190;
    if (caption == QStringLiteral("Olvasó sorszáma")) return 120;
    return 95;
}

} // namespace

HistoryDesk::HistoryDesk(CirculationContext &ctx, ShownReader &reader)
    : ctx_(ctx), reader_(reader), history_(ctx.db, ctx.dialogs, ctx.today) {
    input_.year = ctx.today.year();
    input_.month = ctx.today.month() - 1;
}

void HistoryDesk::take(const HistoryInput &typed) {
    input_ = typed;
}

HistoryView HistoryDesk::view() const {
    HistoryView v;
    v.typed = input_;
    v.list = list_;
    for (const QString &caption : list_.captions)
        v.widths.push_back(widthFor(caption));
    v.listRevision = listRevision_;
    v.count = LoanHistory::countText(list_.rowCount());
    return v;
}

void HistoryDesk::show(TextTable list) {
    list_ = std::move(list);
    ++listRevision_;
}

void HistoryDesk::enter() {
    if (!reader_.isStored()) return;
    // A reader without a barcode is listed by his key: a search by an empty barcode would
    // find nobody.
    if (reader_.barcode().isEmpty()) {
        input_.readerText.clear();
        show(history_.readerLoans(reader_.id(), input_.order));
        return;
    }
    input_.readerBy = HistoryReaderBy::Barcode;
    input_.readerText = reader_.barcode();
    if (auto list = history_.readerLoans(HistoryReaderBy::Barcode, reader_.barcode(), input_.order))
        show(std::move(*list));
}

void HistoryDesk::searchReader() {
    auto list = history_.readerLoans(input_.readerBy, input_.readerText, input_.order);
    if (!list) {
        // No such reader: the previous reader's loans are not left standing under the search.
        list = list_;
        list->rows.clear();
    }
    show(std::move(*list));
}

void HistoryDesk::searchDocument() {
    show(history_.documentHistory(input_.documentBy, input_.documentText));
}

void HistoryDesk::searchPeriod() {
    show(history_.periodLoans(input_.year, input_.month));
}

void HistoryDesk::listMostBorrowed() {
    show(history_.mostBorrowed());
}

void HistoryDesk::listActiveReaders() {
    show(history_.mostActiveReaders());
}

void HistoryDesk::saveList() {
    history_.saveList(list_, ctx_.workDir);
}

report::BandReport HistoryDesk::listReport() const {
    return LoanHistory::listReport(list_);
}

report::BandReport HistoryDesk::mostBorrowedReport() {
    return history_.mostBorrowedReport();
}

} // namespace kodrix::circulation
