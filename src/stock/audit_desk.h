#pragma once

#include "stock_audit.h"

#include <functional>

namespace kodrix {

// What the librarian has typed on the stock audit window.
struct AuditInput {
    QString barcode;    // "Vonalkód:"
    QString recordYear; // the year the recording commands write
    StockAudit::ListQuery query;
    QString listNumber; // the discard list the missing list becomes
    QString librarian;  // the one logged in, whose scans are counted
};

struct AuditView;

// The stock audit window's state and rules: the scans counted, the mark of the last scan,
// the list shown, which commands can be used and where the cursor goes. StockAudit does the
// work on the database; the window shows view() after each command.
class AuditDesk {
public:
    enum class Focus { None, Barcode, Owner };
    struct Commands {
        bool record = true; // "Rögzítés": not while a recording runs
        bool print = false;
        bool discardList = false;
    };
    using Progress = std::function<void(int done, int total)>;

    AuditDesk(db::Database &db, Dialogs &dialogs, const db::Clock &clock);

    // As the window opens: the library, the locations and the proposed fields.
    void start();
    void take(const AuditInput &typed);
    AuditView view() const;

    // The scanning page was shown (the count is read again) or another page.
    void showPage(bool scanning);
    void saveScan();
    void recordScanned(const Progress &progress);
    void recordLent();
    void startNewAudit();
    void showScans();
    void showStockList();
    void showMissingList();
    void makeDiscardList();
    report::BandReport printout();

private:
    void showList(std::optional<AuditList> list);
    void showCount();
    void showProblems(const std::optional<StockAudit::Recording> &recording);

    StockAudit audit_;
    const db::Clock &clock_;

    AuditInput input_;
    StockAudit::Library library_;
    QStringList locations_;
    qint64 scanned_ = 0; // barcodes of copies scanned by the librarian
    qint64 unknown_ = 0; // barcodes of no copy scanned by the librarian
    QString scannedText_;
    QString mark_;
    bool attention_ = false;
    bool beep_ = false;
    std::vector<QStringList> problems_;
    std::vector<AuditRow> scans_;
    int scansRevision_ = 0;
    AuditList shown_; // the stock or missing list in the grid
    int listRevision_ = 0;
    QString countText_;
    QString sumText_ = QStringLiteral("Összeg:");
    bool recording_ = false;
    Focus focus_ = Focus::None;
};

// What the stock audit window shows.
struct AuditView {
    QStringList locations;
    AuditInput typed; // the fields as the last command left them
    QString scannedCount;
    QString scanMark;
    bool attention = false; // the mark wants the librarian's eyes
    bool beep = false;      // this command's scan wants to be heard
    std::vector<QStringList> problems;
    // The scans and the list; each revision grows when its rows were read again.
    const std::vector<AuditRow> *scans = nullptr;
    int scansRevision = 0;
    const AuditList *list = nullptr;
    int listRevision = 0;
    QString countText, sumText;
    AuditDesk::Commands commands;
    AuditDesk::Focus focus = AuditDesk::Focus::None;
};

} // namespace kodrix
