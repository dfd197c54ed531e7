/*
 * Keeps the registration page's state between commands and turns each command into calls on
 * Registration. The page hands over what is typed through take(), runs one command, and then reads
 * view(). Commands work on input_ and set the fee, the count, the command flags and the focus that
 * view() reports. readerChanged and readerShown follow the ShownReader shared with other pages.
 * saved() and refused() are the common endings of the storing commands.
 */
#include "registration_desk.h"

#include "dialogs.h"
#include "email_list.h"
#include "value_text.h"

namespace kodrix::circulation {

RegistrationDesk::RegistrationDesk(CirculationContext &ctx, ShownReader &reader)
    : ctx_(ctx), reader_(reader), logic_(ctx, reader) {}

RegistrationDesk::Lists RegistrationDesk::lists() {
    Lists lists;
    lists.categories = logic_.categories();
    lists.occupations = logic_.occupations();
    lists.workplaces = logic_.workplaces();
    return lists;
}

void RegistrationDesk::start() {
    // The search text is cleared, and the count and the form are refreshed from whatever reader is
    // shown now.
    ctx_.readSettings();
    input_.searchText.clear();
    refreshCount();
    readerChanged();
}

void RegistrationDesk::take(const RegistrationInput &typed) {
    input_ = typed;
    // Focus is reset on each command, so a command that sets no focus leaves the cursor where it
    // is.
    focus_ = Focus::None;
}

RegistrationView RegistrationDesk::view() const {
    const bool loaded = reader_.isLoaded();
    const Record &row = reader_.row();
    RegistrationView v;
    v.searchText = input_.searchText;
    v.form = input_.form;
    v.formEnabled = loaded;
    v.id = db::numberText(row.value(QStringLiteral("id")));
    v.regdatum = db::dateText(row.value(QStringLiteral("regdatum")));
    v.beirdatum = db::dateText(row.value(QStringLiteral("beirdatum")));
    v.kvtaros = row.value(QStringLiteral("kvtaros")).toString();
    v.fee = fee_;
    v.count = count_;
    // Paging becomes possible after the first successful find, and nothing here turns it off
    // again.
    v.commands.previous = found_;
    v.commands.next = found_;
    v.commands.newReader = canNew_;
    v.commands.save = canSave_;
    // Printing and AV registration depend only on a reader being shown.
    v.commands.print = loaded;
    v.commands.registerYear = canRegister_;
    v.commands.remove = canRemove_;
    v.commands.registerAv = loaded;
    v.focus = focus_;
    v.focusColumn = focusColumn_;
    return v;
}

void RegistrationDesk::readerChanged() {
    // The form is reloaded from the shown row, so typing not yet saved is dropped, and the edited
    // mark goes with it.
    input_.form = formOf(reader_.row());
    fee_ = reader_.feeText;
    edited_ = false;
    // With no reader, save, remove and registration are turned off. With a reader, these flags
    // stay as they were.
    if (!reader_.isLoaded()) canSave_ = canRemove_ = canRegister_ = false;
}

void RegistrationDesk::readerShown() {
    fee_ = reader_.feeText;
    // Showing a reader turns on save, remove and registration together.
    canSave_ = canRemove_ = canRegister_ = true;
}

void RegistrationDesk::edited() {
    // Edits are ignored while no reader is shown.
    if (!reader_.isLoaded()) return;
    edited_ = true;
    canSave_ = true;
}

void RegistrationDesk::fieldLeft(const QString &column) {
    if (!reader_.isLoaded()) return;
    ReaderForm &form = input_.form;
    if (column == QLatin1String("nev")) {
        logic_.warnSameName(form.value(column));
    } else if (column == QLatin1String("vonalkod")) {
        logic_.warnSameBarcode(form.value(column));
    } else if (column == QLatin1String("email")) {
        // What was typed stays, and the cursor goes back to it.
        if (!logic_.checkEmail(form.value(column))) refused(column);
    } else if (column == QLatin1String("allvaros") || column == QLatin1String("idvaros")) {
        const bool first = column == QLatin1String("allvaros");
        const QString codeColumn = first ? QStringLiteral("allirsz") : QStringLiteral("idirsz");
        // The code is filled in only when the lookup gives one that differs from the field.
        // Filling it in counts as an edit.
        if (const auto code = logic_.settlementLeft(first ? 1 : 2, form.value(column));
            code && *code != form.value(codeColumn)) {
            form.insert(codeColumn, *code);
            edited();
        }
    } else if (column == QLatin1String("allirsz") || column == QLatin1String("idirsz")) {
        const bool first = column == QLatin1String("allirsz");
        // The settlement of the same address goes along, so the list can learn the code under that
        // settlement.
        logic_.postalCodeLeft(
            first ? 1 : 2,
            form.value(first ? QStringLiteral("allvaros") : QStringLiteral("idvaros")),
            form.value(column));
    } else if (column == QLatin1String("kat")) {
        const auto result =
            logic_.categoryLeft(form.value(column), form.value(QStringLiteral("vonalkod")));
        // When the category gives no fee, the fee shown before stays.
        if (result.fee) fee_ = *result.fee;
        if (!result.barcode.isEmpty()) {
            form.insert(QStringLiteral("vonalkod"), result.barcode);
            edited();
        }
        // Leaving the category unticks a ticked AV box whatever the category is, and counts as an
        // edit.
        if (form.value(QStringLiteral("av")) == QLatin1String("i")) {
            form.insert(QStringLiteral("av"), QStringLiteral("n"));
            edited();
        }
    }
}

void RegistrationDesk::avClicked() {
    // A refused AV tick is undone on the form. Either way the change counts as an edit.
    if (!logic_.avAllowed(input_.form.value(QStringLiteral("kat"))))
        input_.form.insert(QStringLiteral("av"), QStringLiteral("n"));
    edited();
}

void RegistrationDesk::find() {
    const bool found = logic_.find(input_.searchBy, input_.searchText);
    // New reader becomes possible after any search, found or not.
    canNew_ = true;
    if (found) found_ = true;
}

void RegistrationDesk::previous() {
    // The result of the step is not used here.
    logic_.step(false);
}

void RegistrationDesk::next() {
    logic_.step(true);
}

void RegistrationDesk::newReader() {
    logic_.newReader();
    // A new reader cannot be replaced by another new one until it is saved. It can be saved or
    // removed but not registered, its fee is cleared, and the cursor goes to the name.
    canNew_ = false;
    canRemove_ = true;
    canSave_ = true;
    canRegister_ = false;
    fee_.clear();
    focus_ = Focus::Field;
    focusColumn_ = QStringLiteral("nev");
}

void RegistrationDesk::save() {
    QString column;
    if (!logic_.save(input_.form, &column)) {
        refused(column);
        return;
    }
    saved();
}

void RegistrationDesk::registerForYear() {
    QString column;
    if (!logic_.registerForYear(input_.form, &column)) {
        refused(column);
        return;
    }
    canRegister_ = false;
    focus_ = Focus::SearchText;
    refreshCount();
}

void RegistrationDesk::registerForAv() {
    // The command works on a copy. On a refusal, only the two AV values are copied back onto the
    // typed form.
    ReaderForm form = input_.form;
    QString column;
    if (!logic_.registerForAv(form, &column)) {
        // What the command set stays on the form for the next save.
        input_.form.insert(QStringLiteral("avbeir"), form.value(QStringLiteral("avbeir")));
        input_.form.insert(QStringLiteral("av"), form.value(QStringLiteral("av")));
        refused(column);
        return;
    }
    saved();
}

void RegistrationDesk::remove() {
    // The cursor goes back to the search whatever happens; set again after the page has shown
    // that the reader is gone.
    focus_ = Focus::SearchText;
    if (!logic_.removeReader()) return;
    fee_.clear();
    canNew_ = true;
    focus_ = Focus::SearchText;
    refreshCount();
}

void RegistrationDesk::generateEmailList() {
    EmailList(ctx_).generate();
}

void RegistrationDesk::showHelp() {
    ctx_.dialogs.message(Registration::helpText());
}

QStringList RegistrationDesk::cardLines() const {
    return reader_.isLoaded() ? logic_.printLines() : QStringList();
}

void RegistrationDesk::saved() {
    // Saving clears the edited mark and the search text, and turns save off until the next edit.
    edited_ = false;
    canSave_ = false;
    canNew_ = true;
    input_.searchText.clear();
    // The pressed button is disabled: the cursor goes to the search, not on to "Törlés".
    focus_ = Focus::SearchText;
    refreshCount();
}

void RegistrationDesk::refused(const QString &column) {
    // A refusal with no column, for example a save with no reader shown, sends the cursor to the
    // search choice.
    focus_ = column.isEmpty() ? Focus::SearchChoice : Focus::Field;
    focusColumn_ = column;
}

void RegistrationDesk::refreshCount() {
    // The count is kept as text for the view.
    count_ = QString::number(logic_.registeredCount());
}

} // namespace kodrix::circulation
