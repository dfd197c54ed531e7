#pragma once

#include "app_context.h"
#include "module_window.h"

#include <memory>
#include <vector>

class QTabWidget;

namespace kodrix {

class ListGrid;
class ReaderStatusLists;

// The reader status window "Olvasói státuszok beállítása": reader categories, occupations,
// workplaces and postal codes, one page each.
class Tolvstatus : public ModuleWindow {
    Q_OBJECT
public:
    explicit Tolvstatus(AppContext &context, QWidget *parent = nullptr);
    ~Tolvstatus() override;

private:
    AppContext &ctx_;
    std::unique_ptr<ReaderStatusLists> lists_;
    QTabWidget *pages_;
    std::vector<ListGrid *> grids_;
};

} // namespace kodrix
