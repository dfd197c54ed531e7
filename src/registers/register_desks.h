#pragma once

#include "band_report.h"
#include "register_book.h"

#include <vector>

namespace kodrix {

namespace db {
class Clock;
}

// A summary table of a register page: its captions and rows of texts.
struct LogSummary {
    QStringList captions;
    std::vector<QStringList> rows;
};

// What a register page shows after a command.
struct LogView {
    int revision = 0;         // grows whenever the list was read or changed as a whole
    int current = -1;         // the current row of the list
    QVariantMap form;         // the current row's fields as texts
    bool save = false;        // "Mentés" can be used
    bool rowCommands = false; // "Törlés", "Másol": a row is current
    QString count;            // "<n> db"
    LogSummary summary;
    int summaryRevision = 0;
    QString totals; // the remote-use year totals, line by line
};

// The common part of the four register pages: the book of rows and what the page shows.
class LogDesk {
public:
    LogDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock, const QString &table,
            const QList<db::ListColumn> &columns);
    virtual ~LogDesk() = default;

    RegisterBook &book() { return book_; }
    LogView view() const;

    // The commands every register page has.
    virtual void list() = 0;   // "Lista"
    virtual void add() = 0;    // "Új"
    virtual void save() = 0;   // "Mentés"
    virtual void remove() = 0; // "Törlés"

    // Choosing a listed row shows it in the form and lets its edits be saved.
    void choose(int row);
    // A field of the form edited by the librarian.
    void edit(const QString &column, const QString &text);

protected:
    void listed(const StatsPeriod &period, const QString &where = {},
                const db::Params &params = {});
    void appendRow(const QVariantMap &values);
    // The current row stored; false (and a message said) when it was refused.
    bool storeCurrent();
    // A copy of the current row's `columns` appended, stored at once and left current.
    void copyCurrent(const QStringList &columns);
    void countShown();
    bool saveText(const QString &proposed, const QStringList &lines, const QString &workDir);

    RegisterBook book_;
    Dialogs &dialogs_;
    const db::Clock &clock_;
    int revision_ = 0;
    bool save_ = false;
    QString count_ = QStringLiteral("0 db");
    LogSummary summary_;
    int summaryRevision_ = 0;
    QString totals_;
};

// "Látogatók": visitors and visiting groups.
struct VisitorsInput {
    int year = 0;
    int period = 0; // "Hó:": 0-11 the months, 12 "Egész év", 13 "Tanév"
    bool groupsOnly = true;
    QString barcode;
};

class VisitorsDesk : public LogDesk {
public:
    static QList<db::ListColumn> columns();
    static QStringList periodNames();
    static QStringList totalCaptions();

    VisitorsDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock);

    void take(const VisitorsInput &typed) { input_ = typed; }
    void list() override;   // "Lista"
    void add() override;    // "Új"
    void find();            // "Keresés"
    void save() override;   // "Mentés"
    void remove() override; // "Törlés"
    void total();           // "Összesen"
    report::BandReport totalPrintout() const;

private:
    VisitorsInput input_;
};

// "Programok": the library's programmes.
struct ProgrammesInput {
    int year = 0;
    int period = 0; // "hónap:": 0 "Egész év", 1-12 the months, 13 "Tanév"
    QString organiser;
    int summaryYear = 0;
    int attribute = 1; // 0 "Részleg", 1 "Típus", 2 "Tematika", 3 "Célcsoport"
};

class ProgrammesDesk : public LogDesk {
public:
    static QList<db::ListColumn> columns();
    static QStringList periodNames();
    static QStringList attributeNames();
    static const QStringList &types();
    static const QStringList &themes();
    static const QStringList &targetGroups();

    ProgrammesDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock, QString workDir);

    void take(const ProgrammesInput &typed) { input_ = typed; }
    void list() override;                       // "Lista" by year and month
    void listByOrganiser();                     // "Lista" by "Szervező:"
    void add() override;                        // "Új"
    void save() override;                       // "Mentés"
    void remove() override;                     // "Törlés"
    void copy();                                // "Másol"
    void summarize();                           // "Összesen"
    report::BandReport summaryPrintout() const; // "Nyomtat"
    void saveFile();                            // "Mentés" of the text file

private:
    ProgrammesInput input_;
    QString workDir_;
    int listedYear_ = 0;
};

// "Képzések": trainings.
struct TrainingsInput {
    int year = 0;
    bool schoolYear = false;
    int field = 0; // "Célcsoport", "Előadó", "Cím", "Szervező"
    QString text;
};

class TrainingsDesk : public LogDesk {
public:
    static QList<db::ListColumn> columns();
    static QStringList fieldNames();
    static const QStringList &targetGroups();

    TrainingsDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock, QString workDir);

    void take(const TrainingsInput &typed) { input_ = typed; }
    void list() override;   // "Lista"
    void listBy();          // "Lista" by field
    void add() override;    // "Új"
    void save() override;   // "Mentés"
    void remove() override; // "Törlés"
    void copy();            // "Másol"
    void summarize();       // "Összesen"
    void saveFile();        // "Mentés" of the text file

private:
    StatsPeriod period() const;

    TrainingsInput input_;
    QString workDir_;
    int listedYear_ = 0;
};

// "Távhaszn+ref": remote use, reference questions and in-library use, typed into the list.
struct RemoteUseInput {
    int year = 0;
    int month = 0; // 0 for January
};

class RemoteUseDesk : public LogDesk {
public:
    static QList<db::ListColumn> columns();

    RemoteUseDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock);

    void take(const RemoteUseInput &typed) { input_ = typed; }
    void list() override;   // "Lista"
    void add() override;    // "Új"
    void save() override;   // "Mentés": every typed row
    void remove() override; // "Törlés"
    void yearTotals();      // "Év összesen"

private:
    RemoteUseInput input_;
};

// The librarians' names, in Hungarian order, for the lists of who led or organised.
QStringList librarianNames(db::Database &db);

// The text file of the programmes and trainings: an empty line, the year and `title`, an
// empty line, then per row its date, two spaces, the presenter and ": " when there is one,
// and the title.
QStringList eventFile(int year, const QString &title, const db::ListEditor &rows);

} // namespace kodrix
