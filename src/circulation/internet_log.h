#pragma once

#include "database.h"
#include "list_editor.h"
#include "reader_record.h"

#include <QDate>
#include <QTime>
#include <functional>
#include <optional>

namespace kodrix {
class Dialogs;
}

namespace kodrix::circulation {

// The "&Internet" page's register of who used which public computer, when and for how long.
// The list holds the uses of a day or a month for editing; a new use is recorded once its
// reader is found by his barcode (or by name, which gives his barcode).
class InternetLog {
public:
    // The statistics count the uses of children ("g") and adults ("f") apart.

    InternetLog(db::Database &db, Dialogs &dialogs, std::function<QTime()> now);

    static const QStringList &computers(); // "1" to "12"
    static const QStringList &durations(); // "1 óra" to "6 óra"

    db::ListEditor &list() { return list_; }
    const db::ListEditor &list() const { return list_; }

    // Entering the page: the uses of the chosen day are listed, nobody is found yet.
    void enter(const QDate &day);
    // "Új": a use of the chosen day starting now, added to the list; returns its line.
    int newUse(const QDate &day);

    // "Név:": the readers whose name begins with the text; the first one is found. Returns
    // how many were found ("Az olvasó nem található az adatbázisban!" when none).
    int findByName(const QString &text);
    // "&>>": the next reader of the name search; false at its end.
    bool nextByName();
    // The button beside "Vonalkód:": the reader of the barcode.
    bool findByBarcode(const QString &barcode);
    const std::optional<Record> &reader() const { return reader_; }
    QString readerBarcode() const;
    QString readerBirth() const;
    QString readerAddress() const;

    // Enter in "Vonalkód:": the reader of the barcode (or the one found by name, when the
    // field holds his barcode) gets the pending use, or a new one of the day; the computer
    // and the duration are the chosen ones. False, with the row left unsaved, when no reader
    // is found.
    bool record(const QString &barcode, const QString &computer, const QString &duration,
                const QDate &day);
    // "&Mentés": the edits typed into the list are stored, and a pending use (or a typed
    // barcode) is recorded. False when something was left unsaved.
    bool save(const QString &barcode, const QString &computer, const QString &duration,
              const QDate &day);

    // "Napi lista" and "Havi lista" (the whole month of the day).
    void dayList(const QDate &day);
    void monthList(const QDate &day);
    // "Törlés": the line is deleted at once.
    void remove(int row);

    // Whether "&Mentés" can be used: after entering, "Új", a list or a line chosen; not
    // after a use was recorded.
    bool canSave() const { return canSave_; }
    void lineChosen() { canSave_ = true; }

private:
    int pendingRow() const;
    std::optional<Record> readerOfBarcode(const QString &barcode, bool *several = nullptr);
    void storeEdits();

    db::Database &db_;
    Dialogs &dialogs_;
    std::function<QTime()> now_;
    db::ListEditor list_;
    db::Rows named_; // the readers of the last name search
    int namedPosition_ = -1;
    std::optional<Record> reader_;
    bool canSave_ = false;
};

} // namespace kodrix::circulation
