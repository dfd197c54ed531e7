#pragma once

#include "periodical_store.h"
#include "periodicals_context.h"

#include <QVariantMap>

namespace kodrix::periodicals {

// What the librarian has typed on the "Bibliográfia" page.
struct RecordInput {
    PeriodicalStore::SearchBy by = PeriodicalStore::SearchBy::Title;
    QString searchText;
    QVariantMap fields; // the record's texts by column
};

struct RecordView;

// The "Bibliográfia" page: finding periodicals and paging among them, a new one, saving the
// record with its searchable titles. The page shows view() after each command.
class RecordDesk {
public:
    enum class Focus { None, SearchText, RegisterCode, RegisterNumber, Price };
    struct Commands {
        bool previous = false;
        bool next = false;
        bool save = false;
    };

    explicit RecordDesk(PeriodicalsContext &ctx);

    // The choices of the supplier list, read as the window opens.
    QStringList supplierNames();

    void take(const RecordInput &typed);
    RecordView view() const;

    // Coming back to the page: a periodical deleted meanwhile is no longer shown.
    void enter();
    void search();        // "Keresés"
    void previous();      // "<<"
    void next();          // ">>"
    void newPeriodical(); // "Új folyóirat"
    void save();          // "Mentés"
    // The pause after a save is over: "Mentés" can be used again.
    void pauseOver();

private:
    void show(std::optional<qint64> id);
    void showResult(const std::vector<qint64> &ids);

    PeriodicalsContext &ctx_;
    PeriodicalStore store_;
    RecordInput input_;
    std::vector<qint64> found_;
    int at_ = -1;
    bool isNew_ = false;
    bool paused_ = false;
    int pauses_ = 0;
    QString count_;
    QVariantMap shownStamps_;
    Focus focus_ = Focus::SearchText;
};

// What the "Bibliográfia" page shows.
struct RecordView {
    QVariantMap fields;
    QString id, catalogued, modified; // "Sorszám:", "Katalogizálta:", "Ut. módosítás:"
    QString count;
    bool formEnabled = false;
    bool scrollToTop = false;
    int pauses = 0; // grows with each save: the page starts the pause anew
    RecordDesk::Commands commands;
    RecordDesk::Focus focus = RecordDesk::Focus::None;
};

} // namespace kodrix::periodicals
