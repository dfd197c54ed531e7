#pragma once

#include "periodicals_page.h"

#include <memory>

namespace Ui {
class RecordPage;
}

namespace kodrix {
class RecordForm;
}

namespace kodrix::periodicals {

class RecordDesk;

// The "Bibliográfia" page: the periodical record, found by title, register number, key or an
// issue's barcode, paged, started new and saved. RecordDesk does the work.
class RecordPage : public PeriodicalsPage {
    Q_OBJECT
public:
    RecordPage(AppContext &app, PeriodicalsContext &ctx, QWidget *parent = nullptr);
    ~RecordPage() override;

    void enter() override;

public Q_SLOTS:
    void search();
    void previous();
    void next();
    void newPeriodical();
    void save();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void take() override;
    void render() override;

    std::unique_ptr<Ui::RecordPage> ui;
    std::unique_ptr<RecordDesk> desk_;
    RecordForm *form_;
};

} // namespace kodrix::periodicals
