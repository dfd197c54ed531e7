#pragma once

#include "analytic_store.h"

namespace kodrix {

class Dialogs;
struct Session;
struct AnalyticView;

// The analytic entries page of the cataloguing window: the entries of the record shown on the
// description page, one at a time, what is typed into the shown entry, the search by title and
// the yearly counts. The page shows view() and hands on what is typed and pressed.
class AnalyticDesk {
public:
    enum class Focus { None, Author };
    struct Commands {
        bool save = false;
        bool previous = false;
        bool next = false;
    };

    AnalyticDesk(db::Database &db, const db::Clock &clock, Dialogs &dialogs, const Session &session,
                 const QString &documentType);

    // Entering the page: the host record's entries (an empty host: none).
    void showHost(const Record &host);

    // What is typed.
    void edit(const QString &column, const QString &text);
    void typeSearch(const QString &text);
    void typeYear(const QString &text);

    // Commands.
    void newEntry();
    void saveEntry();
    void deleteEntry();
    void previousEntry();
    void nextEntry();
    void findByTitle();
    void countHoldings();

    AnalyticView view() const;

private:
    void begin();
    void show(int position);
    void showCount();

    Dialogs &dialogs_;
    const Session &session_;
    QString type_;
    AnalyticStore store_;

    Record host_;
    std::vector<Record> entries_;
    int position_ = -1;
    Record typed_;
    int revision_ = 0;
    bool isNew_ = false;
    QString count_;
    QString search_;
    QString year_;
    QString accession_;
    QString stock_;
    Commands commands_;
    Focus focus_ = Focus::None;
};

// What the analytic entries page shows.
struct AnalyticView {
    // The host record: classification, shelf mark, author, title, number.
    QString classMark, shelfMark, author, title, hostId;
    Record fields;    // the shown entry's texts by column
    int revision = 0; // grows whenever another entry (or none) is shown
    QString created;
    QString modified;
    QString count; // "<n> db"
    QString search;
    QString year;
    QString accession; // "Gyarapodás: <n> db"
    QString stock;     // "Állomány: <n> db"
    AnalyticDesk::Commands commands;
    AnalyticDesk::Focus focus = AnalyticDesk::Focus::None;
};

} // namespace kodrix
