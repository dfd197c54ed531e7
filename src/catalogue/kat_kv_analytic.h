#pragma once

#include "analytic_desk.h"
#include "app_context.h"
#include "daily_count_desk.h"
#include "row_model.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLineEdit;

namespace Ui {
class KatkvAnalytic;
} // namespace Ui

namespace kodrix {

class Grid;
class RecordForm;

// The analytic entries page of the cataloguing window: the parts of the record shown on the
// description page. AnalyticDesk does its work; the page shows what the desk says.
class KatkvAnalyticPage : public QWidget {
    Q_OBJECT
public:
    KatkvAnalyticPage(AppContext &context, AnalyticDesk &desk, QWidget *parent = nullptr);
    ~KatkvAnalyticPage() override;

    void render(const AnalyticView &view);

public Q_SLOTS:
    void newEntry();
    void saveEntry();
    void deleteEntry();
    void previousEntry();
    void nextEntry();
    void findByTitle();
    void countHoldings();

Q_SIGNALS:
    void closeRequested();

private:
    template <typename F> void run(F &&command);

    AppContext &ctx_;
    AnalyticDesk &desk_;
    std::unique_ptr<Ui::KatkvAnalytic> ui_;
    RecordForm *form_;
    int shownRevision_ = -1;
    bool rendering_ = false;
};

// The daily cataloguing count of the statistics page: the librarian's records day by day.
class DailyCountPanel : public QWidget {
    Q_OBJECT
public:
    DailyCountPanel(AppContext &context, QWidget *parent = nullptr);

    void list();

private:
    AppContext &ctx_;
    DailyCountDesk desk_;
    QLineEdit *year_;
    QComboBox *month_;
    RowModel<DailyCountDesk::Row> *model_;
};

} // namespace kodrix
