#pragma once

#include "band_report.h"
#include "overdue_notices.h"

namespace kodrix {
class Dialogs;
}

namespace kodrix::circulation {

struct CirculationContext;
struct OverdueView;

// The "Lejárt kölcsönzés" page's state: the queue's lines shown, whether a sending run is on
// and its progress, which commands can be used, where the cursor goes and what the status line
// says. OverdueNotices fills the queue and OverdueSender sends it; the page shows view() after
// each command and each step of a run.
class OverdueDesk {
public:
    enum class Focus { None, Prepare, Send, Stop };
    struct Commands {
        bool prepare = true;
        bool send = true;
        bool stop = false;
    };

    OverdueDesk(CirculationContext &ctx, OverdueSender &sender);

    OverdueView view() const;

    // Entering the page: the queue is shown as it stands.
    void enter();
    void prepare(); // "Felszólítók előkészítése"
    void send();    // "Küldés"
    void stop();    // "Leállítás"
    // A run's steps: the message on its way, and the end of the run.
    void sending(int number, int total, const QString &address);
    void finished(const OverdueRunSummary &summary);
    // "Mentés fájlba": the lines as a rich-text file of the name chosen.
    void saveToFile();
    // "Nyomtatás": the lines as a printed text.
    report::BandReport printout() const;
    // "Felszólítók nyomtatása": a letter to each reader reminded who has no e-mail address;
    // nothing, after saying so, when there is none.
    std::optional<report::BandReport> letters();

private:
    void begin();
    void showLines(const QStringList &lines);

    CirculationContext &ctx_;
    OverdueNotices notices_;
    OverdueSender &sender_;
    QStringList lines_;
    int progress_ = 0;
    int progressTotal_ = 0; // 0 while the size of the run is not known
    Focus focus_ = Focus::None;
    QString status_;
};

// What the "Lejárt kölcsönzés" page shows.
struct OverdueView {
    QString text; // the queue's lines
    bool running = false;
    int progress = 0;
    int progressTotal = 0;
    OverdueDesk::Commands commands;
    OverdueDesk::Focus focus = OverdueDesk::Focus::None;
    QString status;
};

} // namespace kodrix::circulation
