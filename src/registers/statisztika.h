#pragma once

#include "app_context.h"
#include "module_window.h"
#include "row_model.h"
#include "statistics_desk.h"

#include <memory>

namespace Ui {
class Tstatisztika;
}

namespace kodrix {

// The library's statistics: the day table of a month ("Forgalom"), the registration and use
// summary and the yearly traffic summary ("Éves stat"), and the readers by age and date
// ("Olvasók"). Reads only. The window shows what StatisticsDesk says and hands it what is
// typed and pressed.
class Tstatisztika : public ModuleWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Statisztika");

    explicit Tstatisztika(AppContext &context, QWidget *parent = nullptr);
    ~Tstatisztika() override;

public Q_SLOTS:
    void listDays();
    void printDays();
    void listUse();
    void saveUse();
    void listTraffic();
    void printTraffic();
    void countReaders();

private:
    template <typename F> void run(F &&command);
    StatisticsInput typed() const;
    void render(const StatisticsView &view);

    std::unique_ptr<Ui::Tstatisztika> ui;
    AppContext &ctx_;
    StatisticsDesk desk_;
    TextRowModel *days_;
    TextRowModel *use_;
    TextRowModel *traffic_;
    int shownRevision_ = -1;
};

} // namespace kodrix
