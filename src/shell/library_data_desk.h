#pragma once

#include "database.h"
#include "mail.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kodrix {

class Dialogs;
namespace db {
class Clock;
}

// How mail to the server is encrypted: STARTTLS when the server offers it, STARTTLS required,
// or TLS from the first byte.
enum class MailEncryption { Offered, Required, FromStart };

// What is typed on the library data window's settings page and year-end page.
struct LibraryDataInput {
    QString kvtnev;
    QString kvtkod;
    QString email;
    QString kolcsdatum;        // "yyyy.mm.dd"
    bool feePerNotice = false; // the late fee is per notice ('f'), else per day and item ('n')
    QString kesdij;
    QString pnem;
    QString alell;
    int year = 0; // the year of "Éves olvasói lista készítés"
    // "Levelezés": the outgoing mail server and its account.
    QString smtphost;
    QString smtpport;
    QString felhaszn;
    QString jelszo;
    MailEncryption encryption = MailEncryption::Offered;
};

// The test message of "Próbalevél küldése" and the settings it goes out with.
struct TestMail {
    db::MailSettings settings;
    mail::Message message;
};

struct LibraryDataView;

// The library data window's state and rules: the settings row as typed, whether it holds
// unsaved typing, the save's pause, where the cursor goes after a refusal; the year-end
// commands. LibrarySettings, YearEnd and ReaderLists do the work on the database.
class LibraryDataDesk {
public:
    enum class Focus { None, Kolcsdatum, Kesdij, Smtpport };
    struct Commands {
        bool saveSettings = true;
        bool testMail = true;
    };

    // The captions of the encryption modes, in the order of MailEncryption.
    static QStringList encryptionNames();

    LibraryDataDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock, QString workDir);

    // As the window opens: the settings row, this year for the year list.
    void start();
    // What is typed on the window now; every command starts from it.
    void take(const LibraryDataInput &typed);
    LibraryDataView view() const;

    // A settings field was typed into or a late-fee mode chosen.
    void settingsEdited() { edited_ = true; }
    // A mail setting was typed into or chosen: the mail settings are saved too.
    void mailEdited() { edited_ = mailEdited_ = true; }
    bool hasUnsavedSettings() const { return edited_; }

    // "Mentés": the settings row after the date and amount checks; then the save pauses
    // until unlockSave() so that a second click does not save again.
    void saveSettings();
    void unlockSave() { saveLocked_ = false; }
    // "Próbalevél küldése": the test message to the library's own address with the mail
    // settings as typed, for the window to send; nothing (after the message) when a setting
    // is missing or wrong.
    std::optional<TestMail> testMail();
    // The server's answer to the test message, said to the librarian.
    void testMailAnswered(const mail::Outcome &outcome);
    void saveAdultEmails(); // "Felnőtt olvasók e-mail címei"
    void raiseClasses();    // "Osztályok növelése"
    void writeYearList();   // "Éves olvasói lista készítés"
    void writeLapsedList(); // "Régi olvasók listája"
    void startNewYear();    // "Az 5 évnél régebbi olvasók törlése"

private:
    // The port as typed: 0 when empty, nothing (after the message) when it is not a port.
    std::optional<int> typedPort();
    db::MailSettings typedMail(int port) const;

    db::Database &db_;
    Dialogs &dialogs_;
    const db::Clock &clock_;
    QString workDir_;

    LibraryDataInput input_;
    QString emailCount_ = QStringLiteral("0 db");
    bool edited_ = false;
    bool mailEdited_ = false;
    bool sending_ = false; // the test message is on its way
    QString mailStatus_;
    bool saveLocked_ = false;
    Focus focus_ = Focus::None;
};

// What the library data window shows.
struct LibraryDataView {
    LibraryDataInput fields;
    QString emailCount; // how many addresses the last e-mail list held
    QString mailStatus; // what the test message's sending says
    LibraryDataDesk::Commands commands;
    bool saveLocked = false; // the save waits for unlockSave()
    LibraryDataDesk::Focus focus = LibraryDataDesk::Focus::None;
};

} // namespace kodrix
