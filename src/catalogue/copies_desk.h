#pragma once

#include "copy_cursor.h"
#include "copy_store.h"
#include "list_editor.h"
#include "record_store.h"

namespace kodrix {

class Dialogs;
struct Session;
struct CopiesView;

// The copies page of the cataloguing window: the shown record's copies one by one and what is
// typed into the shown copy, the record's hand-made index entries, and the guarded deletion of
// the whole record. The page shows view() and hands on what is typed and pressed.
class CopiesDesk {
public:
    enum class Focus { None, Barcode };
    struct Commands {
        bool previous = true;
        bool next = true;
        bool save = true;
        bool deleteRecord = false; // unlocked by the access code
        bool addEntries = false;   // index entries belong to a record
    };

    CopiesDesk(db::Database &db, const db::Clock &clock, Dialogs &dialogs, const Session &session,
               const QString &documentType);

    // The copy columns the page's fields are named after (the audio copies have two more).
    static const QStringList &fieldColumns(bool audioForm = false);
    const QStringList &columns() const { return fieldColumns(copies_.rules().audioForm); }
    const CopyStore::Rules &rules() const { return copies_.rules(); }
    // The owners' library codes, the locations, and the library's own code.
    void setLists(const QStringList &ownerCodes, const QStringList &locations,
                  const QString &libraryCode);
    // The hand-made index entries of the shown record, as the page's grids edit them.
    db::ListEditor &titleEntries() { return titleIndex_; }
    db::ListEditor &authorEntries() { return authorIndex_; }

    // Entering the page with a record: its copies are read, unless they are those of the same
    // record, whose typing is kept.
    void showRecord(const Record &record);
    // The shown record changed: the next entry reads the copies anew.
    void forget();
    // A copy was typed and not saved; saving it gives false when a check stopped the save.
    bool hasUnsavedCopy() const { return copyDirty_; }
    bool saveTypedCopy();
    // The typed copy is left unsaved: nothing of it is saved later under another record.
    void discardTypedCopy();
    // The cursor instruction of the last command is spent (another page's command ran).
    void clearFocus() { focus_ = Focus::None; }

    // What is typed.
    void edit(const QString &column, const QString &text);
    void typeAccessCode(const QString &text);

    // Commands. newCopy gives true when a copy was started; deleteRecord when it deleted.
    bool newCopy();
    void saveCopy();
    void deleteCopy();
    void nextInventoryNumber();
    void duplicateCopy();
    void markNational();
    void previousCopy();
    void nextCopy();
    void unlockRecordDelete();
    bool deleteRecord();
    // Leaving the location gives the copy its category; leaving the barcode checks it.
    void leaveLocation();
    void leaveBarcode();

    CopiesView view() const;

private:
    void begin();
    void loadCopies();
    void showEntries();
    void showCopy();
    void showCount();
    void setField(const QString &column, const QString &text);
    // The typed texts into the shown copy's values.
    void readCopy();
    QString defaultOwner() const;
    QString typed(const char *column) const;
    QVariant recordId() const { return record_.value(QStringLiteral("id")); }

    Dialogs &dialogs_;
    const Session &session_;
    RecordStore records_;
    CopyStore copies_;
    CopyCursor cursor_;
    db::ListEditor titleIndex_;
    db::ListEditor authorIndex_;
    int entriesRevision_ = 0;

    QStringList owners_;
    QStringList locations_;
    QString libraryCode_;
    int listsRevision_ = 0;

    Record record_;
    Record header_; // the record as entering the page showed it, kept after its deletion
    QVariant copiesOf_;
    Record typed_;
    int revision_ = 0;
    bool copyDirty_ = false;
    QString created_;
    QString modified_;
    QString count_ = QStringLiteral("0 db");
    QString accessCode_;
    Commands commands_;
    Focus focus_ = Focus::None;
};

// What the copies page shows.
struct CopiesView {
    // The record above the copy: author, title, subject mark and shelf mark.
    QString author;
    QString title;
    QString classMark;
    QString shelfMark;
    Record fields;    // the shown copy's texts by column
    int revision = 0; // grows whenever another copy is shown
    QString created;
    QString modified;
    QString count; // "<n> db"
    bool newCopy = false;
    QString accessCode;
    // The combo items of the owners and locations, the first one empty.
    QStringList owners;
    QStringList locations;
    int listsRevision = 0;
    int entriesRevision = 0; // grows whenever the index entries were read again
    CopiesDesk::Commands commands;
    CopiesDesk::Focus focus = CopiesDesk::Focus::None;
};

} // namespace kodrix
