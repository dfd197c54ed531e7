/*
 * Holds the inventory book window's state between commands. take() stores what was typed and
 * clears the one-shot focus and saved path. A command then fills the register's keys and texts, or
 * the accession list's text and counts, through InventoryBook and AccessionList. view() copies all
 * of it out for the window to show, and problems go to Dialogs.
 */
#include "inventory_desk.h"

#include "dialogs.h"
#include "platform_messages.h"

#include <QDir>

namespace kodrix {

InventoryDesk::InventoryDesk(db::Database &db, Dialogs &dialogs, QString workDir)
    : book_(db), accessions_(db), dialogs_(dialogs), workDir_(std::move(workDir)) {
    // The text starts as the list's heading, so the first list is added below it.
    input_.accessionText = AccessionList::kHeading;
}

void InventoryDesk::start() {
    locations_ = book_.locations();
}

void InventoryDesk::take(const InventoryInput &typed) {
    input_ = typed;
    focus_ = Focus::None;
    savedPath_.clear();
}

InventoryView InventoryDesk::view() const {
    InventoryView v;
    v.locations = locations_;
    v.keys = keys_;
    v.keysRevision = keysRevision_;
    v.hits = hits_;
    v.value = value_;
    v.accessionText = input_.accessionText;
    v.accessionCount = accessionCount_;
    v.accessionValue = accessionValue_;
    v.counts = counts_;
    v.savedPath = savedPath_;
    v.commands.upTo = InventoryBook::takesUpperBound(input_.query.criterion);
    v.focus = focus_;
    return v;
}

void InventoryDesk::listRegister() {
    // A query that cannot run, such as a range bound that is not a whole number, leaves the last
    // list as it was and sends the cursor back to the value field.
    if (const auto problem = InventoryBook::check(input_.query)) {
        dialogs_.message(*problem);
        focus_ = Focus::Value;
        return;
    }
    InventoryBook::Result result = book_.run(input_.query);
    hits_ = InventoryBook::hitText(result.count());
    value_ = InventoryBook::valueText(result.value);
    keys_ = std::move(result.keys);
    // The revision moves even when the same keys come back, so the window reloads the grid after
    // every listing.
    ++keysRevision_;
}

report::BandReport InventoryDesk::printout() {
    // The printout shows the grid's rows, read again for their printed columns.
    return book_.printout(InventoryBook::Result{keys_, 0});
}

void InventoryDesk::listAccessions() {
    const AccessionList::Result r = accessions_.list(input_.year);
    accessionCount_ = AccessionList::countText(r.count);
    // Each run adds its lines below what the text already holds.
    for (const QString &line : r.lines) {
        // A newline goes only between lines, so onto an empty text the first line goes in as it
        // is.
        if (!input_.accessionText.isEmpty()) input_.accessionText += QLatin1Char('\n');
        input_.accessionText += line;
    }
    accessionValue_ = AccessionList::valueText(r);
}

void InventoryDesk::saveAccessions() {
    const QString path = QDir(workDir_).filePath(AccessionList::kFileName);
    QString error;
    if (!AccessionList::save(workDir_, input_.accessionText, &error)) {
        dialogs_.error(msg::kFileNotWritable.arg(path, error));
        return;
    }
    savedPath_ = path;
}

void InventoryDesk::countAccessions() {
    const AccessionList::Counts c = accessions_.counts(input_.year);
    counts_ = {{QStringLiteral("Szakirodalom"), QString::number(c.nonFiction)},
               {QStringLiteral("Szépirodalom"), QString::number(c.fiction)},
               {QStringLiteral("Összesen"), QString::number(c.total)}};
}

} // namespace kodrix
