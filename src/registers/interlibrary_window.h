/*
 * Declares the inter-library loan window, which owns its store and desk and keeps pointers to the
 * widgets it reads years from and refreshes.
 */
#pragma once

#include "app_context.h"
#include "interlibrary_desk.h"
#include "module_window.h"
#include "row_model.h"

#include <memory>

class QSpinBox;

namespace kodrix {

class Grid;
class InterlibraryStore;
class ListGrid;

// The inter-library loan register "Könyvtárközi kölcsönzés": the entries and their summary.
class Tkvkozi : public ModuleWindow {
    Q_OBJECT
public:
    explicit Tkvkozi(AppContext &context, QWidget *parent = nullptr);
    ~Tkvkozi() override;

private:
    void run(const std::function<void()> &command);

    AppContext &ctx_;
    // store_ is declared before desk_, so it is built first and destroyed last. This matters
    // because desk_ holds a reference to it.
    std::unique_ptr<InterlibraryStore> store_;
    std::unique_ptr<InterlibraryDesk> desk_;
    QSpinBox *year_;
    QSpinBox *summaryYear_;
    ListGrid *grid_;
    Grid *summaryGrid_;
    RowModel<InterlibrarySummaryRow> *summary_;
};

} // namespace kodrix
