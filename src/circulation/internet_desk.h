#pragma once

#include "internet_log.h"

namespace kodrix::circulation {

struct CirculationContext;
class ShownReader;

// What the librarian has typed and chosen on the "&Internet" page.
struct InternetInput {
    QString barcode;  // "Vonalkód:"
    QString name;     // "Név:"
    QString computer; // "Gép:"
    QString duration; // "Időtartam:"
    QDate day;        // the calendar's day
    int row = -1;     // the grid's current row
};

struct InternetView;

// The "&Internet" page's state: what is typed, the reader found, which commands can be used,
// where the cursor goes and what the status bar says. InternetLog does the work on the
// database; the page shows view() after each command.
class InternetDesk {
public:
    enum class Focus { None, Barcode };
    struct Commands {
        bool save = false;
        bool next = false;
    };

    InternetDesk(CirculationContext &ctx, ShownReader &reader);

    // The uses listed, for the page's table model.
    db::ListEditor &rows() { return log_.list(); }
    // What is typed on the page now; every command starts from it.
    void take(const InternetInput &typed);
    InternetView view() const;

    // Entering the page: the day's uses listed and the cursor waits in "Vonalkód:". The
    // window's shown reader stays for the other pages.
    void enter();
    void findByBarcode(); // the button beside "Vonalkód:"
    void findByName();    // Enter in "Név:" or its button
    void nextReader();    // "&>>"
    void recordUse();     // Enter in "Vonalkód:"
    void newUse();        // "Új"
    void save();          // "&Mentés"
    void dayList();       // "Napi lista"
    void monthList();     // "Havi lista"
    void removeLine();    // "Törlés"
    // A line of the grid chosen: it may be corrected and stored.
    void lineChosen();

private:
    // A stored use is said in the status bar and the reader fields are emptied.
    void stored(bool done);
    void begin();
    // The list was read again or changed.
    void listed() { ++rowsRevision_; }

    ShownReader &reader_;
    InternetLog log_;
    InternetInput input_;
    int rowsRevision_ = 0;
    int selectRow_ = -1;
    Focus focus_ = Focus::None;
    QString status_;
};

// What the "&Internet" page shows.
struct InternetView {
    QString barcode;
    QString name;
    QString birth;
    QString address;
    // Grows whenever the list changed; `selectRow` is then the line to make current, -1 for
    // the one that was.
    int rowsRevision = 0;
    int selectRow = -1;
    InternetDesk::Commands commands;
    InternetDesk::Focus focus = InternetDesk::Focus::None;
    QString status;
};

} // namespace kodrix::circulation
