/*
 * Keeps the discard-list window's state between commands and decides which commands can be used.
 * The window calls take() with what is typed, then one command, then view(). Each command checks
 * commands() itself, so a command that cannot be used does nothing even if it is called.
 * DiscardList does the database work; the desk turns its results into field texts, totals, focus
 * and the status line. A change to the grid's rows is reported by raising itemsRevision_, not by
 * handing the rows over.
 */
#include "discard_desk.h"

#include "dates.h"
#include "dialogs.h"
#include "value_text.h"

namespace kodrix {

namespace {

// The reason whose copies are kept in a box.
const QString kSurplusCopy = QStringLiteral("Fölös példány");

} // namespace

DiscardDesk::DiscardDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock,
                         QString workDir)
    : list_(db, dialogs), dialogs_(dialogs), clock_(clock), workDir_(std::move(workDir)) {}

void DiscardDesk::start() {
    lastNumber_ = list_.lastListNumber();
}

void DiscardDesk::take(const DiscardInput &typed) {
    input_ = typed;
    // Focus is cleared here, so only a command run after this call can ask the window to move the
    // cursor.
    focus_ = Focus::None;
}

DiscardView DiscardDesk::view() const {
    DiscardView v;
    v.listNumber = input_.listNumber;
    v.inventoryNumber = input_.inventoryNumber;
    v.pieces = input_.item.pieces;
    v.category = input_.item.category;
    v.copy = copy_;
    v.lastNumber = lastNumber_;
    v.piecesTotal = piecesTotal_;
    v.valueTotal = valueTotal_;
    v.itemsRevision = itemsRevision_;
    v.currentRow = currentRow_;
    v.commands = commands();
    v.focus = focus_;
    v.status = status_;
    return v;
}

DiscardDesk::Commands DiscardDesk::commands() const {
    const bool listed = list_.hasList();
    // A list number typed after "Lista" names another list: nothing changes the listed one
    // until that one is listed.
    const bool sameNumber = !listed || input_.listNumber.trimmed() == list_.listNumber();
    const bool open = listed && !list_.isClosed() && sameNumber;
    const bool changeable = !listed || open;
    const bool hits = list_.showsHits();
    Commands can;
    can.find = changeable;
    can.next = list_.hasNextCopy() && sameNumber;
    can.add = list_.canAdd() && sameNumber;
    can.discard = open && !discarded_;
    can.closeList = changeable;
    // While the grid shows search hits from any list, items cannot be deleted and corrections
    // cannot be saved.
    can.deleteItem = changeable && !hits;
    can.saveCorrections = changeable && !hits;
    can.deleteList = open;
    // Printing needs a listed list that has at least one item in the grid.
    can.print = listed && !hits && list_.editor().rowCount() > 0;
    can.saveFile = !hits;
    can.editItems = open && !hits;
    return can;
}

void DiscardDesk::showHelp() {
    dialogs_.message(DiscardList::helpText());
}

void DiscardDesk::listItems() {
    reread();
    if (!list_.list(input_.listNumber, input_.order)) {
        focus_ = Focus::ListNumber;
        return;
    }
    discarded_ = false;
    showTotals();
    focus_ = Focus::InventoryNumber;
}

void DiscardDesk::findCopy() {
    if (!commands().find) return;
    status_.clear();
    // find gives -1 when no list is listed, 0 when no copy matches, and otherwise the number of
    // copies found.
    const int hits = list_.find(input_.documentType, input_.inventoryNumber, input_.barcode);
    if (hits < 0) {
        focus_ = Focus::ListNumber;
        return;
    }
    showCopy();
    // With at least one copy found, the cursor goes to the add button so the copy can be added
    // straight away.
    focus_ = hits == 0 ? Focus::InventoryNumber : Focus::AddButton;
}

void DiscardDesk::nextCopy() {
    if (commands().next && list_.nextCopy()) showCopy();
}

void DiscardDesk::reasonChosen() {
    // Only the surplus-copy reason sends the cursor to the box field.
    if (input_.item.reason == kSurplusCopy) focus_ = Focus::Box;
}

void DiscardDesk::addItem() {
    if (!commands().add) return;
    if (!list_.add(input_.item)) {
        // A refused add with a copy still shown usually means a bad pieces count, so the cursor
        // goes there.
        if (list_.shownCopy()) focus_ = Focus::Pieces;
        return;
    }
    reread();
    showTotals();
    // The new item may now be the last one stored, so the last list number is read again.
    lastNumber_ = list_.lastListNumber();
    focus_ = Focus::InventoryNumber;
}

void DiscardDesk::discardCopies() {
    if (!commands().discard) return;
    status_.clear();
    const DiscardRun::Result result = list_.discard();
    // discarded_ is set even when no copy was marked. It keeps the discard run from being started
    // again until listItems lists the list anew.
    discarded_ = true;
    status_ = QStringLiteral("Selejtezett példányok: %1 db").arg(result.marked);
}

void DiscardDesk::closeList() {
    if (!commands().closeList) return;
    reread();
    list_.close();
}

void DiscardDesk::searchDiscarded() {
    reread();
    // The list number field is filled only when the search finds exactly one item.
    if (const auto number = list_.searchDiscarded(input_.criterion, input_.searchValue))
        input_.listNumber = *number;
}

void DiscardDesk::deleteItem() {
    if (!commands().deleteItem || !list_.removeItem(input_.row)) return;
    // The current row keeps its index, limited to the new last row. Example: with 5 rows, deleting
    // row 4 leaves 4 rows, and row 3 becomes current. An emptied grid gives -1.
    reread(std::min(input_.row, list_.editor().rowCount() - 1));
    showTotals();
}

void DiscardDesk::deleteList() {
    if (!commands().deleteList) return;
    reread();
    if (!list_.removeList()) return;
    showTotals();
    copy_.lbetu.clear();
    input_.item.pieces.clear();
    focus_ = Focus::ListNumber;
}

void DiscardDesk::saveCorrections() {
    if (!commands().saveCorrections) return;
    // After a refused value the typed cells stay; after a failed store the stored rows show.
    reread();
    list_.saveCorrections();
    showTotals();
}

void DiscardDesk::saveToFile() {
    if (commands().saveFile) list_.writeTextFile(workDir_, input_.documentType);
}

std::optional<report::BandReport> DiscardDesk::printout(const std::function<void(int)> &progress) {
    if (!commands().print) return std::nullopt;
    report::BandReport r = list_.printout(clock_.today(), progress);
    status_.clear();
    return r;
}

void DiscardDesk::showCopy() {
    const DiscardCopy *c = list_.shownCopy();
    if (!c) {
        copy_ = {};
        input_.item.category.clear();
        return;
    }
    // An inventory number typed by the librarian is kept. The found copy's number is filled in
    // only when the field is blank.
    if (input_.inventoryNumber.trimmed().isEmpty() && c->lszam)
        input_.inventoryNumber = QString::number(*c->lszam);
    copy_.lbetu = c->lbetu;
    // A zero or negative second number or price is shown as an empty field.
    copy_.lszam2 = c->lszam2 > 0 ? QString::number(c->lszam2) : QString();
    copy_.szerzo = c->szerzo;
    copy_.fc = c->fc;
    copy_.szakj = c->szakj;
    copy_.raktj = c->raktj;
    copy_.ar = c->ar > 0 ? db::amountText(c->ar) : QString();
    copy_.pnem = c->pnem;
    copy_.lhely = c->lhely;
    copy_.kotszam = c->kotszam;
    copy_.kpld = QString::number(c->copyKey);
    // Each newly shown copy starts again at one piece.
    input_.item.pieces = QStringLiteral("1");
    input_.item.category = c->kat;
}

void DiscardDesk::showTotals() {
    const DiscardList::Totals t = list_.totals();
    piecesTotal_ = DiscardList::piecesText(t.pieces);
    valueTotal_ = DiscardList::valueText(t.value);
}

void DiscardDesk::reread(int row) {
    // Nothing is read here. The raised revision tells the window to read the grid's rows again.
    ++itemsRevision_;
    currentRow_ = row;
}

} // namespace kodrix
