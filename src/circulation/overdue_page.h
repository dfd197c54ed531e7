#pragma once

#include "circulation_page.h"

#include <memory>

namespace Ui {
class OverduePage;
}

namespace kodrix::circulation {

class OverdueDesk;
class OverdueSender;
struct OverdueRunSummary;
struct OverdueView;

// The "Lejárt kölcsönzés" page: the overdue reminders prepared into the send queue, shown,
// saved, printed and sent by e-mail. The work is done by OverdueDesk; sending runs in the
// background with its progress shown, and the window waits for it.
class OverduePage : public CirculationPage {
    Q_OBJECT
public:
    OverduePage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                QWidget *parent = nullptr);
    ~OverduePage() override;

    // The page became the current one: the queue is shown as it stands.
    void enter() override;

    OverdueSender &sender() const { return *sender_; }

public Q_SLOTS:
    void prepare();
    void send();
    void stop();
    void saveToFile();
    void print();
    void printLetters();

private:
    void render() override;
    void render(const OverdueView &view);
    void runFinished(const OverdueRunSummary &summary);

    std::unique_ptr<Ui::OverduePage> ui;
    OverdueSender *sender_;
    std::unique_ptr<OverdueDesk> desk_;
    bool shownRunning_ = false;
    bool closeAfterRun_ = false;

protected:
    // Holds the window open while a run is on, asking whether to stop it.
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace kodrix::circulation
