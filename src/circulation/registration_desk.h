#pragma once

#include "registration.h"

namespace kodrix::circulation {

// What the librarian has typed on the registration page.
struct RegistrationInput {
    SearchBy searchBy = SearchBy::Barcode; // "Keresés szempontja: "
    QString searchText;                    // "Keresendő:"
    ReaderForm form;                       // the reader's fields
};

struct RegistrationView;

// The registration page's state and rules: what the form holds and whether it holds typing
// not saved yet, which commands can be used and where the cursor goes. Registration does the
// work on the database; the page shows view() after each command and whenever the shown
// reader changes on any page.
class RegistrationDesk {
public:
    // SearchChoice: a refusal with no field to correct sends the cursor back to the top of
    // the page. Field: the field of the refused value (RegistrationView::focusColumn).
    enum class Focus { None, SearchChoice, SearchText, Field };
    struct Commands {
        bool previous = false;
        bool next = false;
        bool newReader = false;
        bool save = false;
        bool print = false;
        bool registerYear = false;
        bool remove = false;
        bool registerAv = false;
    };
    // The pick-lists of the form, in Hungarian order.
    struct Lists {
        QStringList categories;
        QStringList occupations;
        QStringList workplaces;
    };

    RegistrationDesk(CirculationContext &ctx, ShownReader &reader);

    Lists lists();
    // As the window opens: the settings and the count of registered readers.
    void start();
    // What is typed on the page now; every command starts from it.
    void take(const RegistrationInput &typed);
    RegistrationView view() const;
    // Typing on the form not saved yet.
    bool hasUnsavedEdits() const { return edited_; }

    // The shown reader was replaced or stored again, or shown with his checks (on any page).
    void readerChanged();
    void readerShown();
    // A reader field was changed.
    void edited();
    // A field whose leaving runs a check or a lookup was left.
    void fieldLeft(const QString &column);
    // "Média-tár tag:" ticked or unticked.
    void avClicked();

    void find();            // " Keresés"
    void previous();        // "<"
    void next();            // ">"
    void newReader();       // "Ú&j olvasó"
    void save();            // " &Mentés"
    void registerForYear(); // "&Beiratkozás"
    void registerForAv();   // "AV beír"
    void remove();          // "Törlés"
    void generateEmailList();
    void showHelp();
    // " &Nyomtatás": the lines of the reader's card; none while no reader is shown.
    QStringList cardLines() const;
    // The R-barcode a registered member would get now.
    QString nextMemberBarcode() { return logic_.nextMemberBarcode(); }

private:
    // The form was stored: the next reader is searched for.
    void saved();
    void refused(const QString &column);
    void refreshCount();

    CirculationContext &ctx_;
    ShownReader &reader_;
    Registration logic_;

    RegistrationInput input_;
    QString fee_;
    QString count_ = QStringLiteral("0");
    bool edited_ = false;
    // What the last commands allowed.
    bool found_ = false; // a search found a reader: paging is possible from then on
    bool canNew_ = true;
    bool canSave_ = false;
    bool canRemove_ = false;
    bool canRegister_ = false;
    Focus focus_ = Focus::None;
    QString focusColumn_;
};

// What the registration page shows.
struct RegistrationView {
    QString searchText;
    ReaderForm form;
    bool formEnabled = false; // a reader is shown
    QString id;
    QString regdatum;
    QString beirdatum;
    QString kvtaros;
    QString fee;
    QString count;
    RegistrationDesk::Commands commands;
    RegistrationDesk::Focus focus = RegistrationDesk::Focus::None;
    QString focusColumn;
};

} // namespace kodrix::circulation
