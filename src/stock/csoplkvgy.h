#pragma once

#include "app_context.h"
#include "group_registers.h"
#include "module_window.h"
#include "register_summary_model.h"
#include "stock_balance.h"

#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;

namespace Ui {
class CslkvAccessions;
class CslkvWithdrawals;
class CslkvBalance;
} // namespace Ui

namespace kodrix {

class ListModel;

// A page of the group registers: the year and quarter, the grid of a register table's rows of
// that period, and the commands on the grid ("Lista", "Új tétel", "Mentés", "Törlés", "Súgó").
class CslkvPage : public QWidget {
    Q_OBJECT
public:
    ~CslkvPage() override;

    bool hasPendingRows() { return table_->editor().hasPendingRows(); }
    bool save();

public Q_SLOTS:
    void listRows();
    void addRow();
    void saveRows();
    void deleteRow();
    void showHelp();

protected:
    // The widgets of the page's form the commands work on.
    struct Form {
        QSpinBox *year;
        QSpinBox *quarter;
        QTableView *grid;
        QPushButton *list, *add, *save, *remove, *help;
    };
    // The widgets every page's form names alike, with the page's grid.
    template <class PageForm> static Form formOf(const PageForm &ui, QTableView *grid) {
        return {ui.yearSpin,   ui.quarterSpin,  grid,         ui.listButton, ui.newButton,
                ui.saveButton, ui.deleteButton, ui.helpButton};
    }
    CslkvPage(AppContext &context, QWidget *parent);
    // Shows the table's rows in the form's grid, sets the fields up and connects the commands;
    // called once the page's table and form are made.
    void setUp(PeriodTable &table, const QString &helpText, const Form &form,
               const QList<int> &columnWidths);
    std::optional<Period> period();
    // Runs the command, then shows the rows the table lists; a failure is said.
    void listAfter(const std::function<void()> &command);
    // Lists the period again and makes its last row the current one.
    void showLastRow(const Period &period);
    void commitEdit();

    AppContext &ctx_;
    ListModel *model_ = nullptr;
    Form form_{};

private:
    PeriodTable *table_ = nullptr;
    QString helpText_;
};

// A page of one of the two registers: the grid, the import of a batch or list, and the summary
// by document type.
class CslkvRegisterPage : public CslkvPage {
    Q_OBJECT
public Q_SLOTS:
    void summarize();

protected:
    using CslkvPage::CslkvPage;
    // Sets the summary of the register up in the grid and connects its command.
    void setUpSummary(GroupRegister &groupRegister, QTableView *grid, QPushButton *summarize);

    GroupRegister *register_ = nullptr;
    RegisterSummaryModel *summary_ = nullptr;
};

// The page "Gyarapodás": the accession register of a year or quarter, the import of an
// accession batch, the summary by document type and its printout.
class CslkvAccessionPage : public CslkvRegisterPage {
    Q_OBJECT
public:
    CslkvAccessionPage(AppContext &context, QWidget *parent = nullptr);
    ~CslkvAccessionPage() override;

public Q_SLOTS:
    void printRegister();
    void importBatch();
    void printSummary();

private:
    std::unique_ptr<Ui::CslkvAccessions> ui;
    AccessionRegister accessions_;
};

// The page "Törlés": the withdrawal register, the import of a discard list and the summary.
class CslkvWithdrawalPage : public CslkvRegisterPage {
    Q_OBJECT
public:
    CslkvWithdrawalPage(AppContext &context, QWidget *parent = nullptr);
    ~CslkvWithdrawalPage() override;

    QWidget *numberField() const;

public Q_SLOTS:
    void importList();

private:
    std::unique_ptr<Ui::CslkvWithdrawals> ui;
    WithdrawalRegister withdrawals_;
};

// The page "Állománymérleg": the quarterly and annual closings, the stock summary and the
// printed balance.
class CslkvBalancePage : public CslkvPage {
    Q_OBJECT
public:
    CslkvBalancePage(AppContext &context, QWidget *parent = nullptr);
    ~CslkvBalancePage() override;

public Q_SLOTS:
    void closeQuarter();
    void closeYear();
    void summarizeStock();
    void print();

private:
    std::unique_ptr<Ui::CslkvBalance> ui;
    StockBalance balance_;
};

// The group registers ("Csoportos leltárkönyv"): accessions, withdrawals and the stock
// balance on three pages.
class Tcslkv : public ModuleWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Csoportos leltárkönyv");

    explicit Tcslkv(AppContext &context, QWidget *parent = nullptr);

private:
    QTabWidget *pages_;
    CslkvAccessionPage *accessions_;
    CslkvWithdrawalPage *withdrawals_;
    CslkvBalancePage *balance_;
};

} // namespace kodrix
