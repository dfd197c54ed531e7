#pragma once

#include "circulation_page.h"

#include <memory>

namespace Ui {
class InternetPage;
}

namespace kodrix {
class ListModel;
}

namespace kodrix::circulation {

class InternetLog;

// The "&Internet" page: recording who uses a public computer, and the uses of a day or a
// month for editing. The work is done by InternetLog.
class InternetPage : public CirculationPage {
    Q_OBJECT
public:
    InternetPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                 QWidget *parent = nullptr);
    ~InternetPage() override;

    // The shown reader is let go, the day's uses listed and the cursor waits in "Vonalkód:".
    void enter() override;

    InternetLog &logic() const { return *logic_; }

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
    // Recording a use and saving both store what the fields hold: a stored use is said in
    // the status bar and the reader fields are emptied.
    using StoreUse = bool (InternetLog::*)(const QString &barcode, const QString &computer,
                                           const QString &duration, const QDate &day);
    void store(StoreUse command);
    void render() override;

    std::unique_ptr<Ui::InternetPage> ui;
    std::unique_ptr<InternetLog> logic_;
    ListModel *model_ = nullptr;
};

} // namespace kodrix::circulation
