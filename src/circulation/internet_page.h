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

class InternetDesk;
struct InternetView;

// The "&Internet" page: recording who uses a public computer, and the uses of a day or a
// month for editing. The work is done by InternetDesk; the page shows its view.
class InternetPage : public CirculationPage {
    Q_OBJECT
public:
    InternetPage(AppContext &app, CirculationContext &ctx, ShownReader &reader,
                 QWidget *parent = nullptr);
    ~InternetPage() override;

    // The day's uses listed and the cursor waits in "Vonalkód:".
    void enter() override;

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
    void lineChosen();

private:
    void take() override;
    void render() override;
    void render(const InternetView &view);

    std::unique_ptr<Ui::InternetPage> ui;
    std::unique_ptr<InternetDesk> desk_;
    ListModel *model_ = nullptr;
    int shownRows_ = -1;
    bool rendering_ = false;
};

} // namespace kodrix::circulation
