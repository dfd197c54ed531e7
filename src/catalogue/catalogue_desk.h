#pragma once

#include "record_cursor.h"
#include "record_store.h"

#include <optional>

namespace kodrix {

class CopiesDesk;
class Dialogs;
struct Session;
struct CatalogueView;

// How the cataloguing window differs by document type: its caption and tag, and the fields
// a type uses otherwise than a book does (an empty text keeps the form's caption).
struct CatalogueVariant {
    int tag = 0;
    QString caption;
    QString isbnLabel;
    QString genreLabel;
    QStringList fixedGenres; // a fixed list instead of the type's genres
    QString priceLabel;
    QString contributorLabel;
    bool printDetails = true; // "kiegadat" and "nyomda"
    bool currency = true;
    bool analytic = true; // the "Analitikus" page
    // The search modes in the order the mode list offers them, and the one it starts at.
    QList<RecordStore::FindMode> searchModes = {
        RecordStore::FindMode::Title, RecordStore::FindMode::Author,
        RecordStore::FindMode::InventoryNumber, RecordStore::FindMode::Barcode,
        RecordStore::FindMode::Id};
    bool storeNewAtOnce = false; // "Új" stores the new record with its defaults
    bool audio = false;          // the audio card and the audio shelf mark
};
CatalogueVariant catalogueVariant(const QString &documentType);

// The description page of the cataloguing window: the shown record and what is typed into it,
// searching and paging through the records, saving, copying, the shelf mark, the publisher
// and subject pick-lists. Leaving a record with typed changes (on this page or on the copies
// page) asks first. The page shows view() and hands on what is typed and pressed.
class CatalogueDesk {
public:
    enum Page { Description, Copies, SubjectsPublishers, Analytic, ExportImport, Statistics };
    enum class Focus { None, Search, ClassMark, Title, Price };
    struct Commands {
        bool save = false;
    };

    CatalogueDesk(db::Database &db, const db::Clock &clock, Dialogs &dialogs,
                  const Session &session, const QString &documentType, CopiesDesk &copies);

    // The record columns the page's fields are named after ("szemtest" is a choice of two).
    static const QStringList &fieldColumns();
    // Reads the pick-lists and the library's code and currency, as the window opens.
    void open();

    // What is typed.
    void edit(const QString &column, const QString &text);
    void setInPerson(bool inPerson);
    void typeSearch(const QString &text);
    void chooseSearchMode(int index);
    void typePublisherPick(const QString &text);
    void typeSubjectPick(const QString &text);

    // Commands.
    void find();
    void previous();
    void next();
    void newRecord();
    void saveRecord();
    void copyRecord();
    void appendReference();
    void computeShelfMark();
    // The catalogue card of the typed record; nothing without a record or when a check refused.
    std::optional<QStringList> card();
    void findPublisher();
    void savePublisherToList();
    // "Listára ment" beside the audio genre: the typed genre joins the type's genres.
    void saveGenreToList();
    void pickSubject(const QString &separator);
    void saveSubjectToList();
    // Enter in "Tart. még:" (the audio window keeps its titles on one line).
    void refuseLineBreak();
    // Leaving the author with no shelf mark yet computes one; leaving the publisher pick-list
    // copies its text into "Kiadás:".
    void leaveAuthor();
    void leavePublisherPick();
    void enterPage(Page page);
    // What the copies page did: a new copy is typed (the record can be saved again), or the
    // whole record was deleted.
    void copyStarted();
    void recordDeleted();

    // Closing: typed changes of the record or copy, and saving them (false when a check
    // refused and said why).
    bool hasTypedChanges() const;
    bool saveTyped();

    CatalogueView view() const;
    // The stored record shown (the host of analytic entries); empty when none.
    Record shownRecord() const { return stored_ ? record_ : Record(); }

private:
    void begin();
    RecordCursor::Mode searchMode() const;
    void setField(const QString &column, const QString &text);
    QString typed(const char *column) const;
    void showRecord(const Record &record);
    void clearRecord();
    void showFound();
    // The typed texts into the shown record; false when the price is not an amount.
    bool readRecord();
    void save();
    bool saveAll();
    void shelfMark();
    // Whether the shown record may be replaced: typed changes are saved ("Igen"), left ("Nem"),
    // or kept on screen with nothing done ("Mégsem").
    bool leaveRecord();

    db::Database &db_;
    Dialogs &dialogs_;
    const Session &session_;
    QString type_;
    CopiesDesk &copies_;
    RecordStore records_;
    RecordCursor cursor_;
    QString currency_;

    Record record_;
    Record typed_;
    bool inPerson_ = false;
    int revision_ = 0;
    CatalogueVariant variant_;
    bool isNew_ = false;
    // The shown record has its row (a save modifies it).
    bool stored_ = false;
    bool authorsChanged_ = false;
    // The shown record was edited since it was shown or saved.
    bool dirty_ = false;

    QString search_;
    int searchMode_ = 0;
    QString count_ = QStringLiteral("0 db");
    QString copiesFound_;
    bool copySaved_ = false;

    QStringList publishers_;
    QStringList genres_;
    QStringList subjects_;
    int listsRevision_ = 0;
    QString publisherPick_;
    bool publisherPickShown_ = true;
    QString subjectPick_;

    Commands commands_;
    Focus focus_ = Focus::None;
    bool toTop_ = false;
};

// What the description page shows.
struct CatalogueView {
    Record fields;         // the typed texts by column
    bool inPerson = false; // "szemtest"
    int revision = 0;      // grows whenever another record (or none) is shown
    QString id;
    QString created;
    QString modified;
    bool newRecord = false;
    QString search;
    int searchMode = 0;
    QString count;          // "<n> db"
    QString copiesFound;    // "Pld: <n> db"
    bool copySaved = false; // "Másolat mentve."
    // The pick-lists' items, the first one empty (the thesis types have none).
    QStringList publishers;
    QStringList genres;
    QStringList subjects;
    int listsRevision = 0;
    QString publisherPick;
    bool publisherPickShown = true;
    QString subjectPick;
    CatalogueDesk::Commands commands;
    CatalogueDesk::Focus focus = CatalogueDesk::Focus::None;
    bool toTop = false; // the form scrolls back to its top
};

} // namespace kodrix
