#pragma once

#include "database.h"
#include "mail_settings.h"

#include <QDate>
#include <QStringList>
#include <optional>

namespace kodrix {

// The library's own settings: the single konyvtar row, id 1.
struct LibrarySettingsValues {
    QString kvtnev;
    QString kvtkod;
    QString email;
    QDate kolcsdatum;                  // end of the school year
    QString kes = QStringLiteral("n"); // late fee per day and item ('n') or per notice ('f')
    QVariant kesdij;                   // late-fee amount, a decimal number or NULL
    QString pnem;
    QString alell; // year of the current stock audit
};

// How the library names itself on receipts, labels and lists, each column as stored.
struct LibraryAddress {
    QString kvtnev;
    QString kvtkod;
    QString irszam;
    QString telepules;
    QString kvtcim; // the street address the settings window keeps
    QString cim;    // the older street address column
    QString tel;
};

// The lending terms of the row as stored: the late-fee mode (kes) and unit (kesdij, 0 when
// empty) and the end of the school year (kolcsdatum).
struct LoanTermsRow {
    QString kes;
    double kesdij = 0;
    QDate kolcsdatum;
};

// Every read and write of the settings row goes through here. A missing row reads as empty
// values.
class LibrarySettings {
public:
    explicit LibrarySettings(db::Database &db) : db_(db) {}

    // The settings row, when the table has one.
    std::optional<LibrarySettingsValues> load();
    // Creates row 1 or updates it, writing only the eight columns edited in the settings
    // window; the reminder texts and the mail settings stay as they are.
    void save(const LibrarySettingsValues &values);

    LibraryAddress address();
    LoanTermsRow loanTerms();
    // The three reminder letters' texts (felsz1 to felsz3).
    QStringList reminderTexts();
    // The currency of prices (pnem).
    QString currency();
    // The outgoing mail server, the account and the library's address as the sender.
    db::MailSettings mail();
    // Writes the server, port (0: none), account and encryption of `mail` into row 1,
    // creating the row when there is none; the sender stays the library's address.
    void saveMail(const db::MailSettings &mail);

    // The day the last list of new readers' e-mail addresses was made (olvemail).
    QDate readerMailDate();
    void setReaderMailDate(const QDate &day);
    // The days the classes were last raised (osztnovdat) and the last new year was started
    // (ujevdat); invalid when never.
    QDate classRaiseDate();
    void setClassRaiseDate(const QDate &day);
    QDate newYearDate();
    void setNewYearDate(const QDate &day);
    // The year of the stock audit under way (alell).
    void setAuditYear(const QString &year);
    // Whether the library keeps a wish list: the desiderata command is enabled then.
    bool desiderataEnabled();
    void setDesiderataEnabled(bool on);
    // The sample library's reminder texts, where the row has none yet.
    void fillReminderTexts(const QStringList &texts);

private:
    std::optional<db::Row> row();
    // Sets one date column of row 1, creating the row when there is none.
    void setDate(const QString &column, const QDate &day);

    db::Database &db_;
};

} // namespace kodrix
