#pragma once

#include "circulation_context.h"
#include "reservation_store.h"

#include <QStringList>
#include <optional>

namespace kodrix::circulation {

const QStringList &reservationOrderChoices();

// The document types a reservation can be for ("Dokumentum típus:").
const QStringList &reservationTypes();

// The fields of a reservation as the page shows and types them.
struct ReservationForm {
    QString szerzo;
    QString cim;
    QString alcim;
    QString kotet;
    QString doktipus;
    QString megj;
};

// A reader as the panel "Az olvasó adatai:" shows him.
struct ReservationReader {
    qint64 id = 0;
    QString vonalkod;
    QString nev;
    QString lakcim;
    QString megj;
    QString email;
};

// What the librarian has typed and chosen on the "&Előjegyzés" page.
struct ReservationInput {
    QString copyBarcode;   // "Vonalkód:" of the document
    QString readerBarcode; // "Vonalkód:" of the reader
    QString readerName;    // "Név:" of the reader
    ReservationForm form;
    ReservationOrder order = ReservationOrder::Date;
    QString letters; // the initial letters of the list
    int row = -1;    // the row of the list chosen
};

struct ReservationView;

// The work of the "&Előjegyzés" page: the list of reservations in its five orders, finding
// the reserving reader, filling a reservation from a copy or from a title, whether the title
// is on loan, and saving, loading and deleting reservations. The page hands it what is typed
// (take) and shows view() after each command; the commands with their own arguments are the
// same steps for a caller without a page.
class ReservationDesk {
public:
    static inline const QString kNoAddress = QStringLiteral("Az olvasónak hiányzik a lakcíme!");

    enum class Focus { None, Author, NewButton, Letters };
    struct Commands {
        bool save = true;
    };

    explicit ReservationDesk(CirculationContext &ctx) : ctx_(ctx), store_(ctx.db) {}

    // What is typed on the page now; every command of the page starts from it.
    void take(const ReservationInput &typed);
    ReservationView view() const;

    // The page's commands, on what was taken.
    // Entering the page: the list is read again, the document type is "Könyv", and the shown
    // reader (his barcode) is looked up.
    void enter(const QString &shownBarcode);
    void newReservation(); // "Ú&j előjegyzés"
    void findReader();     // "&Keres" of the reader
    void fillFromCopy();   // "Keres" of the document
    void fillFromTitle();  // the button beside "Főcím :"
    void titleLeft();      // the cursor left "Főcím :"
    void save();           // "&Mentés"; its button rests a while after a save
    void endSavePause();
    void deleteChosen(); // "&Törlés"
    void orderChosen();  // an order chosen, or initial letters typed
    void rowChosen();    // a row of the list chosen

    // The pattern of the initial-letter field: at most its first two letters, lower case,
    // then "%"; empty when nothing is typed.
    static QString initialPattern(const QString &letters);
    // Lists the reservations with their readers in an order, only those whose author, title
    // or reader begins with the letters where the order takes letters.
    void list(ReservationOrder order, const QString &letters = QString());
    ReservationOrder order() const { return order_; }
    // Columns nev, vonalkod, szerzo, cim, doktipus, kotet, datum, vissza, id.
    const db::Rows &rows() const { return rows_; }

    // "&Keres": by the reader's barcode, or by his exact name when no barcode is given.
    // Says so when nobody (or more than one reader of the name) is found.
    std::optional<ReservationReader> findReader(const QString &barcode, const QString &name);
    const std::optional<ReservationReader> &reader() const { return reader_; }

    // "Ú&j előjegyzés": the next save stores a new reservation; the form to start from.
    ReservationForm startNew();
    bool isNew() const { return newMode_; }
    // The reservation being edited; 0 when none is loaded.
    qint64 loadedId() const { return loadedId_; }

    // "Keres" beside "Vonalkód:": the author, title, subtitle and volume of the copy, each
    // when the record has it. False when no copy has the barcode.
    bool fillFromCopy(const QString &barcode, ReservationForm &form);
    // The button beside "Főcím :": the author and subtitle of the record of exactly this
    // title. False when there is none.
    bool fillFromTitle(ReservationForm &form);

    // Leaving "Főcím :": whether a loan has the title decides the availability mark, "0"
    // while on loan, "1" otherwise. Returns the mark.
    QString titleEntered(const QString &title);
    QString availability() const { return mark_; }

    // "&Mentés": stores the reservation for the reader with this barcode. False, with the
    // message said, when the title or the reader is missing.
    bool save(const ReservationForm &form, const QString &readerBarcode);

    // A row of the list chosen: its reservation is loaded for editing.
    struct Loaded {
        ReservationForm form;
        QString readerBarcode;
    };
    std::optional<Loaded> select(int row);
    // "&Törlés": the loaded reservation goes at once. False when none is loaded.
    bool remove();

private:
    void begin();
    std::optional<ReservationReader> readerOf(const db::Row &row) const;
    std::optional<db::Row> readerByBarcode(const QString &barcode);
    void relist();

    CirculationContext &ctx_;
    ReservationStore store_;
    ReservationInput input_;
    int rowsRevision_ = 0;
    bool clearSelection_ = false;
    bool savePaused_ = false;
    QString status_;
    Focus focus_ = Focus::None;
    db::Rows rows_;
    ReservationOrder order_ = ReservationOrder::Date;
    QString letters_;
    std::optional<ReservationReader> reader_;
    bool newMode_ = false;
    qint64 loadedId_ = 0;
    QString mark_ = QStringLiteral("0");
    QString markTitle_;
    bool marked_ = false;
};

// What the "&Előjegyzés" page shows.
struct ReservationView {
    ReservationInput typed;
    // The reader panel "Az olvasó adatai:"; empty without a reader.
    ReservationReader reader;
    QString readerId;
    QString status;
    // The list, filled again into the grid whenever rowsRevision grew.
    db::Rows rows;
    int rowsRevision = 0;
    bool clearSelection = false;
    ReservationDesk::Commands commands;
    ReservationDesk::Focus focus = ReservationDesk::Focus::None;
};

} // namespace kodrix::circulation
