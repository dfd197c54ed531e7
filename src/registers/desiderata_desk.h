#pragma once

#include "band_report.h"
#include "desiderata_store.h"

#include <QStringList>

namespace kodrix {

class Dialogs;
namespace db {
class Clock;
}

// What is typed into the data-entry fields of the desiderata window.
struct DesiderataInput {
    QString doktipus;
    QString szerzo;
    QString cim;
    QString kiado;
    QString kiadev;
    QString beszhely;
    QString megj;
    QString datum; // yyyy.mm.dd or empty
    QString lhely;
    QString statusz;
    QString db;
    QString ar;
};

// What the desiderata window shows after a command.
struct DesiderataView {
    std::vector<Desideratum> rows; // the row set all pages show
    int current = -1;
    QStringList result; // the duplicate check's lines
    QString count;      // "Találatok száma:"
    QString status;     // the list page's status line
    bool canSave = false;
    bool saved = false; // a save just happened: the save command rests a while
};

// The desiderata window "Desiderata katalógus, megrendelő jegyzék, megrendelés": the wish
// list's data entry with its duplicate check, the order list, its archive and the arrival of
// a book into the catalogue.
class DesiderataDesk {
public:
    DesiderataDesk(DesiderataStore &store, Dialogs &dialogs, const db::Clock &clock,
                   QString librarian, QString workDir);

    static const QStringList &documentTypes(); // the types a wish may be of
    static const QStringList &statuses();      // "Kölcsönözhető", "Kézi", "Segéd"
    static const QStringList &listOrders();    // the choices of "Sorrend:"
    static const QStringList &archiveOrders(); // the choices of "Teljes lista:"

    DesiderataView view() const;
    // What is typed goes into the current row (stored by "  &Mentés").
    void take(const DesiderataInput &input);
    // Switching to the list or the archive page empties the row set, as does coming back
    // from the archive to data entry.
    enum class Page { Entry, List, Archive, Places };
    void showPage(Page page);

    // Data entry.
    void addNew();
    bool save();
    void remove();
    // The duplicate check of a title, for the document type shown.
    void checkDuplicates(const QString &title, const QString &doktipus);
    void search(const QString &text, bool byTitle);
    void previous();
    void next();
    void select(int row);
    // The button beside "Beszerzési hely:". True when the place was added.
    bool addPlace(const QString &place);

    // The order list.
    void loadWishList(int order);
    void removeListed();
    void arrive();
    void archiveList();
    report::BandReport printout() const;
    void saveList();

    // The archive.
    void searchArchive(int field, const QString &text); // 0 Szerző, 1 Cím, 2 Könyvtáros
    void loadArchive(int order);
    void removeOld();
    void saveArchive();

    QStringList textLines(bool archiveLayout) const;

private:
    void show(std::vector<Desideratum> rows);
    bool writeLines(const QString &path, const QStringList &lines);

    DesiderataStore &store_;
    Dialogs &dialogs_;
    const db::Clock &clock_;
    QString librarian_;
    QString workDir_;
    Page page_ = Page::Entry;
    std::vector<Desideratum> rows_;
    int current_ = -1;
    QStringList result_;
    QString count_;
    QString status_;
    bool canSave_ = false;
    bool saved_ = false;
};

} // namespace kodrix
