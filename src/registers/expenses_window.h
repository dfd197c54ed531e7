/*
 * Declares the expenses register window, which owns an ExpenseStore and an ExpensesDesk through
 * unique_ptr and keeps raw pointers to its year field, grids, totals model and save button.
 */
#pragma once

#include "app_context.h"
#include "expenses_desk.h"
#include "module_window.h"
#include "row_model.h"

#include <memory>

class QPushButton;
class QSpinBox;

namespace kodrix {

class ExpenseStore;
class Grid;
class ListGrid;

// The expenses register "Dokumentum beszerzések számla- és kiadásnyilvántartása".
class Tkiadas : public ModuleWindow {
    Q_OBJECT
public:
    explicit Tkiadas(AppContext &context, QWidget *parent = nullptr);
    // The destructor has to be defined where ExpenseStore is a complete type, since a unique_ptr
    // cannot destroy a type that is only forward-declared.
    ~Tkiadas() override;

private:
    void run(const std::function<void()> &command);
    void showTotals();

    AppContext &ctx_;
    std::unique_ptr<ExpenseStore> store_;
    std::unique_ptr<ExpensesDesk> desk_;
    QSpinBox *year_;
    ListGrid *grid_;
    Grid *totalsGrid_;
    RowModel<ExpenseTotals> *totals_;
    QPushButton *saveButton_;
};

} // namespace kodrix
