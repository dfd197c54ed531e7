/*
 * Keeps the internet page's state between commands and forwards each command to InternetLog with
 * the input last taken from the page. Each command first calls begin() to clear the row to select
 * and the cursor request; those that read or change the list call listed(), whose growing revision
 * tells the page to reload its model. view() reads the found reader's birth date, address and the
 * usable commands from the log each time.
 */
#include "internet_desk.h"

#include "circulation_context.h"
#include "circulation_messages.h"
#include "shown_reader.h"

namespace kodrix::circulation {

InternetDesk::InternetDesk(CirculationContext &ctx, ShownReader &reader)
    : reader_(reader), log_(ctx.db, ctx.dialogs, [] { return QTime::currentTime(); }) {
    input_.day = ctx.today;
}

void InternetDesk::take(const InternetInput &typed) {
    input_ = typed;
}

InternetView InternetDesk::view() const {
    InternetView v;
    v.barcode = input_.barcode;
    v.name = input_.name;
    v.birth = log_.readerBirth();
    v.address = log_.readerAddress();
    v.rowsRevision = rowsRevision_;
    v.selectRow = selectRow_;
    v.commands.save = log_.canSave();
    v.commands.next = log_.reader().has_value();
    v.focus = focus_;
    v.status = status_;
    return v;
}

void InternetDesk::begin() {
    selectRow_ = -1;
    focus_ = Focus::None;
}

void InternetDesk::enter() {
    begin();
    listed();
    status_.clear();
    focus_ = Focus::Barcode;
    input_.barcode.clear();
    input_.name.clear();
    log_.enter(input_.day);
}

void InternetDesk::findByBarcode() {
    begin();
    log_.findByBarcode(input_.barcode);
}

void InternetDesk::findByName() {
    begin();
    log_.findByName(input_.name);
    // Empty when nobody was found, so a stale barcode cannot record a use for the previous reader.
    input_.barcode = log_.readerBarcode();
    // The reader found is recorded by Enter in "Vonalkód:".
    if (log_.reader()) focus_ = Focus::Barcode;
}

void InternetDesk::nextReader() {
    begin();
    // At the end of the name list the barcode field keeps the last reader found.
    if (log_.nextByName()) input_.barcode = log_.readerBarcode();
    if (log_.reader()) focus_ = Focus::Barcode;
}

void InternetDesk::stored(bool done) {
    // A failed record or save keeps the typed fields so they can be corrected.
    if (!done) return;
    status_ = msg::kInternetUseSaved;
    input_.barcode.clear();
    input_.name.clear();
}

void InternetDesk::recordUse() {
    begin();
    listed();
    focus_ = Focus::Barcode;
    // The cursor returns to the barcode field even when no reader was found.
    stored(log_.record(input_.barcode, input_.computer, input_.duration, input_.day));
}

void InternetDesk::save() {
    begin();
    listed();
    stored(log_.save(input_.barcode, input_.computer, input_.duration, input_.day));
}

void InternetDesk::newUse() {
    begin();
    listed();
    focus_ = Focus::Barcode;
    status_.clear();
    // The new line's index is passed on so the page makes it current after the reload.
    selectRow_ = log_.newUse(input_.day);
}

void InternetDesk::dayList() {
    begin();
    listed();
    log_.dayList(input_.day);
}

void InternetDesk::monthList() {
    begin();
    listed();
    log_.monthList(input_.day);
}

void InternetDesk::removeLine() {
    begin();
    listed();
    // The grid's current row, -1 when none; the log ignores rows out of range.
    log_.remove(input_.row);
}

void InternetDesk::lineChosen() {
    begin();
    log_.lineChosen();
}

} // namespace kodrix::circulation
