#include "library_data_desk.h"

#include "dates.h"
#include "dialogs.h"
#include "library_settings.h"
#include "money.h"
#include "reader_lists.h"
#include "shell_messages.h"
#include "value_text.h"
#include "year_end.h"

namespace kodrix {

LibraryDataDesk::LibraryDataDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock,
                                 QString workDir)
    : db_(db), dialogs_(dialogs), clock_(clock), workDir_(std::move(workDir)) {}

void LibraryDataDesk::start() {
    input_.year = clock_.today().year();
    const auto s = LibrarySettings(db_).load();
    if (!s) return;
    input_.kvtnev = s->kvtnev;
    input_.kvtkod = s->kvtkod;
    input_.email = s->email;
    input_.kolcsdatum = db::dateText(s->kolcsdatum);
    input_.feePerNotice = s->kes == QLatin1String("f");
    input_.kesdij = db::amountText(s->kesdij);
    input_.pnem = s->pnem;
    input_.alell = s->alell;
}

void LibraryDataDesk::take(const LibraryDataInput &typed) {
    input_ = typed;
    focus_ = Focus::None;
}

LibraryDataView LibraryDataDesk::view() const {
    LibraryDataView v;
    v.fields = input_;
    v.emailCount = emailCount_;
    v.commands.saveSettings = !saveLocked_;
    v.saveLocked = saveLocked_;
    v.focus = focus_;
    return v;
}

void LibraryDataDesk::saveSettings() {
    if (saveLocked_) return;
    LibrarySettingsValues v;
    v.kvtnev = input_.kvtnev;
    v.kvtkod = input_.kvtkod;
    v.email = input_.email;
    const QString date = input_.kolcsdatum.trimmed();
    v.kolcsdatum = db::parseDateText(date);
    if (!date.isEmpty() && !v.kolcsdatum.isValid()) {
        dialogs_.message(msg::kBadDate.arg(date));
        focus_ = Focus::Kolcsdatum;
        return;
    }
    v.kes = input_.feePerNotice ? QStringLiteral("f") : QStringLiteral("n");
    const QString fee = input_.kesdij.trimmed();
    if (!fee.isEmpty()) {
        const auto amount = db::parseAmount(fee);
        if (!amount) {
            dialogs_.message(msg::kBadAmount.arg(fee));
            focus_ = Focus::Kesdij;
            return;
        }
        v.kesdij = *amount;
    }
    v.pnem = input_.pnem;
    v.alell = input_.alell;
    LibrarySettings(db_).save(v);
    edited_ = false;
    saveLocked_ = true;
}

void LibraryDataDesk::saveAdultEmails() {
    ReaderLists lists(db_, dialogs_, workDir_, clock_.today());
    const QStringList emails = lists.adultEmails();
    emailCount_ = QStringLiteral("%1 db").arg(emails.size());
    lists.writeEmailFile(emails);
}

void LibraryDataDesk::raiseClasses() {
    YearEnd(db_, dialogs_).raiseClasses();
}

void LibraryDataDesk::writeYearList() {
    ReaderLists(db_, dialogs_, workDir_, clock_.today()).writeYearList(input_.year);
}

void LibraryDataDesk::writeLapsedList() {
    ReaderLists(db_, dialogs_, workDir_, clock_.today()).writeLapsedList();
}

void LibraryDataDesk::startNewYear() {
    YearEnd(db_, dialogs_).startNewYear();
}

} // namespace kodrix
