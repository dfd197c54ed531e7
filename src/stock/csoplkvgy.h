#pragma once

#include "app_context.h"
#include "group_registers.h"
#include "module_window.h"
#include "stock_balance.h"

#include <QWidget>
#include <memory>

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
class RegisterSummaryModel;

// The page "Gyarapodás": the accession register of a year or quarter, the import of an
// accession batch, the summary by document type and its printout.
class CslkvAccessionPage : public QWidget {
    Q_OBJECT
public:
    CslkvAccessionPage(AppContext &context, QWidget *parent = nullptr);
    ~CslkvAccessionPage() override;

    AccessionRegister &accessionRegister() { return register_; }
    bool save();

public Q_SLOTS:
    void listRows();
    void printRegister();
    void addRow();
    void saveRows();
    void deleteRow();
    void importBatch();
    void summarize();
    void printSummary();
    void showHelp();

private:
    std::optional<Period> period();

    std::unique_ptr<Ui::CslkvAccessions> ui;
    AppContext &ctx_;
    AccessionRegister register_;
    ListModel *model_;
    RegisterSummaryModel *summary_;
};

// The page "Törlés": the withdrawal register, the import of a discard list and the summary.
class CslkvWithdrawalPage : public QWidget {
    Q_OBJECT
public:
    CslkvWithdrawalPage(AppContext &context, QWidget *parent = nullptr);
    ~CslkvWithdrawalPage() override;

    WithdrawalRegister &withdrawalRegister() { return register_; }
    QWidget *numberField() const;
    bool save();

public Q_SLOTS:
    void listRows();
    void addRow();
    void saveRows();
    void deleteRow();
    void importList();
    void summarize();
    void showHelp();

private:
    std::optional<Period> period();

    std::unique_ptr<Ui::CslkvWithdrawals> ui;
    AppContext &ctx_;
    WithdrawalRegister register_;
    ListModel *model_;
    RegisterSummaryModel *summary_;
};

// The page "Állománymérleg": the quarterly and annual closings, the stock summary and the
// printed balance.
class CslkvBalancePage : public QWidget {
    Q_OBJECT
public:
    CslkvBalancePage(AppContext &context, QWidget *parent = nullptr);
    ~CslkvBalancePage() override;

    StockBalance &balance() { return balance_; }
    bool save();

public Q_SLOTS:
    void listRows();
    void closeQuarter();
    void closeYear();
    void summarizeStock();
    void print();
    void addRow();
    void saveRows();
    void deleteRow();
    void showHelp();

private:
    std::optional<Period> period();

    std::unique_ptr<Ui::CslkvBalance> ui;
    AppContext &ctx_;
    StockBalance balance_;
    ListModel *model_;
};

// The group registers ("Csoportos leltárkönyv"): accessions, withdrawals and the stock
// balance on three pages.
class Tcslkv : public ModuleWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Csoportos leltárkönyv");

    explicit Tcslkv(AppContext &context, QWidget *parent = nullptr);

    QTabWidget *pages() const { return pages_; }
    CslkvAccessionPage *accessionPage() const { return accessions_; }
    CslkvWithdrawalPage *withdrawalPage() const { return withdrawals_; }
    CslkvBalancePage *balancePage() const { return balance_; }

private:
    QTabWidget *pages_;
    CslkvAccessionPage *accessions_;
    CslkvWithdrawalPage *withdrawals_;
    CslkvBalancePage *balance_;
};

} // namespace kodrix
