#pragma once

#include "circulation_page.h"

#include <memory>

namespace Ui {
class OverduePage;
}

namespace kodrix::circulation {

class OverdueNotices;
class OverdueSender;
struct OverdueRunSummary;

// The "Lejárt kölcsönzés" page: the overdue reminders prepared into the send queue, shown,
// saved, printed and sent by e-mail. The work is done by OverdueNotices and OverdueSender;
// sending runs in the background with its progress shown, and the window waits for it.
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

private:
    void writeFile();
    void showLines(const QStringList &lines);
    void setStatus(const QString &text);
    void setRunning(bool running);
    void runFinished(const OverdueRunSummary &summary);

    std::unique_ptr<Ui::OverduePage> ui;
    std::unique_ptr<OverdueNotices> notices_;
    OverdueSender *sender_;
    QStringList lines_;
    bool closeAfterRun_ = false;

protected:
    // Holds the window open while a run is on, asking whether to stop it.
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace kodrix::circulation
