#pragma once

#include "band_report.h"
#include "database.h"
#include "list_editor.h"
#include "reader_record.h"

namespace kodrix {
class Dialogs;
}

namespace kodrix::circulation {

// The library's name and address on a parcel label, from the settings row.
struct LabelSender {
    QString name;
    QString settlement;
    QString address;
    QString postalCode;
};

// One printed line of a parcel label; the "Ajánlott!" lines print larger.
struct LabelLine {
    QString text;
    bool large = false;
};

// The postal book of items mailed to readers (audio books sent to blind readers) and the
// parcel labels: the "&Postakönyv" page edits the book, the lending page adds the shown
// reader to it and prints his labels.
class PostalBook {
public:
    PostalBook(db::Database &db, Dialogs &dialogs);

    db::ListEditor &list() { return list_; }
    // The book in key order, for editing.
    void load();
    // "&Mentés": the edits typed into the list; then the book is read again.
    void save();
    // "Lista &törlése": every row, after the deletion question; nothing when the book is
    // empty. True when it was emptied.
    bool clear();
    // "&Postakönyvbe ír": a row for the reader with his name and permanent address; the
    // weight is typed later. Returns its key.
    qint64 addReader(const Record &reader);

    // The library's name and address from the settings row.
    LabelSender sender();
    // The two labels, to the reader and back to the library, line by line.
    static std::vector<LabelLine> labelLines(const LabelSender &library, const Record &reader);
    // "Csomagcimke": the labels as plain text lines, 10 points, the "Ajánlott!" lines 12.
    report::BandReport labels(const Record &reader);
    // "&Nyomtatás": the book as shown, its captions repeated on every page, landscape.
    report::BandReport listReport();

private:
    db::Database &db_;
    Dialogs &dialogs_;
    db::ListEditor list_;
};

} // namespace kodrix::circulation
