/*
 * Backs the library data window. start fills a LibraryDataInput from LibrarySettings and its mail
 * settings, take replaces it with what is typed, and view reports the fields, counts, mail status
 * and which commands are available. saveSettings checks the date, fee and port before it writes
 * anything. testMail builds a message to the library's own address and marks a send in progress
 * until testMailAnswered reports the outcome. The other commands hand over to ReaderLists and
 * YearEnd with today's date from the clock.
 */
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
    // The year defaults to the current one even when no settings are stored.
    input_.year = clock_.today().year();
    const auto s = LibrarySettings(db_).load();
    // With no stored settings, every field except the year stays empty.
    if (!s) return;
    input_.kvtnev = s->kvtnev;
    input_.kvtkod = s->kvtkod;
    input_.email = s->email;
    input_.kolcsdatum = db::dateText(s->kolcsdatum);
    // Only "f" ticks the per-notice box; any other value leaves it unticked.
    input_.feePerNotice = s->kes == QLatin1String("f");
    input_.kesdij = db::amountText(s->kesdij);
    input_.pnem = s->pnem;
    input_.alell = s->alell;
    const db::MailSettings mail = LibrarySettings(db_).mail();
    input_.smtphost = mail.host;
    // A port of 0 or less shows as an empty field, which typedPort reads back as 0.
    input_.smtpport = mail.port > 0 ? QString::number(mail.port) : QString();
    input_.felhaszn = mail.user;
    input_.jelszo = mail.password;
    // implicitTls wins, so a record with both flags shows FromStart; typedMail maps the choice
    // back.
    input_.encryption = mail.implicitTls  ? MailEncryption::FromStart
                        : mail.requireTls ? MailEncryption::Required
                                          : MailEncryption::Offered;
}

QStringList LibraryDataDesk::encryptionNames() {
    return {QStringLiteral("STARTTLS, ha a kiszolgáló felajánlja"),
            QStringLiteral("STARTTLS, kötelező"), QStringLiteral("TLS a kapcsolat elejétől")};
}

void LibraryDataDesk::take(const LibraryDataInput &typed) {
    input_ = typed;
    focus_ = Focus::None;
}

LibraryDataView LibraryDataDesk::view() const {
    LibraryDataView v;
    v.fields = input_;
    v.emailCount = emailCount_;
    v.mailStatus = mailStatus_;
    // After a successful save the command stays disabled while saveLocked_ is set.
    v.commands.saveSettings = !saveLocked_;
    v.commands.testMail = !sending_;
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
    // An empty date is accepted; only text that does not parse is refused.
    if (!date.isEmpty() && !v.kolcsdatum.isValid()) {
        dialogs_.message(msg::kBadDate.arg(date));
        focus_ = Focus::Kolcsdatum;
        return;
    }
    v.kes = input_.feePerNotice ? QStringLiteral("f") : QStringLiteral("n");
    const QString fee = input_.kesdij.trimmed();
    // An empty fee leaves kesdij at the default of LibrarySettingsValues.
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
    const auto port = typedPort();
    // The port is checked before anything is written, so a bad port saves neither the settings nor
    // the mail.
    if (!port) return;
    LibrarySettings settings(db_);
    // The mail settings are written only when they were typed: what nobody touched stays.
    if (mailEdited_) settings.saveMail(typedMail(*port));
    settings.save(v);
    // Both edit marks are cleared once the save is done.
    edited_ = mailEdited_ = false;
    saveLocked_ = true;
}

std::optional<int> LibraryDataDesk::typedPort() {
    const QString text = input_.smtpport.trimmed();
    // An empty field is accepted as port 0; "587" is accepted, while "0", "70000" and "abc" are
    // refused.
    if (text.isEmpty()) return 0;
    bool number = false;
    const int port = text.toInt(&number);
    if (!number || port < 1 || port > 65535) {
        dialogs_.message(msg::kBadPort.arg(text));
        focus_ = Focus::Smtpport;
        return std::nullopt;
    }
    return port;
}

db::MailSettings LibraryDataDesk::typedMail(int port) const {
    db::MailSettings s;
    s.host = input_.smtphost.trimmed();
    s.port = port;
    s.user = input_.felhaszn.trimmed();
    s.password = input_.jelszo;
    s.sender = input_.email.trimmed();
    s.senderName = input_.kvtnev.trimmed();
    // Offered sets neither flag, Required sets requireTls, and FromStart sets both.
    s.requireTls = input_.encryption != MailEncryption::Offered;
    s.implicitTls = input_.encryption == MailEncryption::FromStart;
    return s;
}

std::optional<TestMail> LibraryDataDesk::testMail() {
    // Only one test mail can be in flight.
    if (sending_) return std::nullopt;
    const auto port = typedPort();
    if (!port) return std::nullopt;
    TestMail t;
    t.settings = typedMail(*port);
    // missing() returns the text to show; an empty text means the settings are complete.
    if (const QString missing = t.settings.missing(); !missing.isEmpty()) {
        dialogs_.message(missing);
        return std::nullopt;
    }
    // The test goes to the sender address itself, so a working setup delivers it to the library's
    // own mailbox.
    t.message.to = t.settings.sender;
    t.message.toName = t.settings.senderName;
    t.message.subject = msg::kTestMailSubject;
    t.message.body = msg::kTestMailBody;
    // sending_ disables the test command until testMailAnswered clears it.
    sending_ = true;
    mailStatus_ = msg::kTestMailSending.arg(t.settings.host).arg(t.settings.port);
    return t;
}

void LibraryDataDesk::testMailAnswered(const mail::Outcome &outcome) {
    sending_ = false;
    // The port is read again from the current input without checks; an empty field gives 0.
    const db::MailSettings s = typedMail(input_.smtpport.trimmed().toInt());
    mailStatus_ = outcome.sent ? msg::kTestMailSent.arg(s.host).arg(s.port).arg(s.sender)
                               : msg::kTestMailFailed.arg(outcome.error);
    (outcome.sent ? dialogs_.message(mailStatus_) : dialogs_.error(mailStatus_));
}

void LibraryDataDesk::saveAdultEmails() {
    ReaderLists lists(db_, dialogs_, workDir_, clock_.today());
    const QStringList emails = lists.adultEmails();
    // The count is shown as, for example, "12 db", then the file is written.
    emailCount_ = QStringLiteral("%1 db").arg(emails.size());
    lists.writeEmailFile(emails);
}

void LibraryDataDesk::raiseClasses() {
    YearEnd(db_, dialogs_, clock_.today()).raiseClasses();
}

void LibraryDataDesk::writeYearList() {
    ReaderLists(db_, dialogs_, workDir_, clock_.today()).writeYearList(input_.year);
}

void LibraryDataDesk::writeLapsedList() {
    ReaderLists(db_, dialogs_, workDir_, clock_.today()).writeLapsedList();
}

void LibraryDataDesk::startNewYear() {
    YearEnd(db_, dialogs_, clock_.today()).startNewYear();
}

} // namespace kodrix
