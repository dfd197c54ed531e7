#pragma once

#include "app_context.h"

#include <QWidget>
#include <memory>

class QPushButton;

namespace Ui {
class InternetPage;
}

namespace kodrix::circulation {

struct CirculationContext;
class InternetLog;
class ShownReader;
class InternetModel;

// The "&Internet" page: recording who uses a public computer, and the uses of a day or a
// month for editing. The work is done by InternetLog.
class InternetPage : public QWidget {
    Q_OBJECT
public:
    InternetPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                 QWidget *parent = nullptr);
    ~InternetPage() override;

    // The page became the current one: the shown reader is let go, the day's uses listed
    // and the cursor waits in "Vonalkód:".
    void enter();

    InternetLog &logic() const { return *logic_; }
    QWidget *field(const QString &name) const;
    QString statusText() const;

public Q_SLOTS:
    void findByBarcode();
    void findByName();
    void nextReader();
    void recordUse();
    void newUse();
    void save();
    void dayList();
    void monthList();
    void removeLine();

private:
    template <typename F> void run(F &&command);
    void render();

    AppContext &app_;
    CirculationContext &ctx_;
    ShownReader &reader_;
    std::unique_ptr<Ui::InternetPage> ui;
    std::unique_ptr<InternetLog> logic_;
    InternetModel *model_ = nullptr;
};

} // namespace kodrix::circulation
