#pragma once

#include "app_context.h"
#include "module_window.h"
#include "register_desk.h"
#include "register_summary_model.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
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
// The page shows what its RegisterDesk says and hands it what is typed and pressed.
class CslkvPage : public QWidget {
    Q_OBJECT
public:
    ~CslkvPage() override;

    bool hasPendingRows() const { return desk_->hasPendingRows(); }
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
        QLineEdit *number = nullptr; // the number to import, where the page has one
        QTableView *summary = nullptr;
        QPushButton *print = nullptr; // enabled as the desk says
        QLabel *count = nullptr;
    };
    // The widgets every page's form names alike, with the page's grid.
    template <class PageForm> static Form formOf(const PageForm &ui, QTableView *grid) {
        return {ui.yearSpin,   ui.quarterSpin,  grid,         ui.listButton, ui.newButton,
                ui.saveButton, ui.deleteButton, ui.helpButton};
    }
    CslkvPage(AppContext &context, QWidget *parent);
    // Shows the desk's rows in the form's grid, sets the fields up and connects the commands;
    // called once the page's desk and form are made.
    void setUp(RegisterDesk &desk, const Form &form, const QList<int> &columnWidths);
    // Hands the desk what is typed, runs the command inside the guard and shows the result.
    template <typename F> void run(F &&command);
    RegisterInput typed() const;
    void render(const RegisterView &view);
    void preview(const std::optional<report::BandReport> &printout);

    AppContext &ctx_;

private:
    void commitEdit();

    RegisterDesk *desk_ = nullptr;
    ListModel *model_ = nullptr;
    RegisterSummaryModel *summary_ = nullptr;
    Form form_{};
    int shownRows_ = 0;
    int shownSummary_ = 0;
};

// The page "Gyarapodás": the accession register of a year or quarter, the import of an
// accession batch, the summary by document type and its printout.
class CslkvAccessionPage : public CslkvPage {
    Q_OBJECT
public:
    CslkvAccessionPage(AppContext &context, QWidget *parent = nullptr);
    ~CslkvAccessionPage() override;

public Q_SLOTS:
    void summarize();
    void printRegister();
    void importBatch();
    void printSummary();

private:
    std::unique_ptr<Ui::CslkvAccessions> ui;
    AccessionDesk desk_;
};

// The page "Törlés": the withdrawal register, the import of a discard list and the summary.
class CslkvWithdrawalPage : public CslkvPage {
    Q_OBJECT
public:
    CslkvWithdrawalPage(AppContext &context, QWidget *parent = nullptr);
    ~CslkvWithdrawalPage() override;

    QWidget *numberField() const;

public Q_SLOTS:
    void summarize();
    void importList();

private:
    std::unique_ptr<Ui::CslkvWithdrawals> ui;
    WithdrawalDesk desk_;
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
    BalanceDesk desk_;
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
