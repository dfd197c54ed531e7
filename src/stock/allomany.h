#pragma once

#include "app_context.h"
#include "audit_model.h"
#include "module_window.h"
#include "stock_audit.h"

#include <memory>

namespace Ui {
class Talell;
}

namespace kodrix {

// The stock audit: barcodes scanned one after the other into the scan table, the audit year
// written into the scanned and the lent copies, the stock and missing lists with their
// printouts, and the missing list made into a discard list.
class Talell : public ModuleWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Állomány és hiánylista");

    explicit Talell(AppContext &context, QWidget *parent = nullptr);
    ~Talell() override;

public Q_SLOTS:
    void saveScan();
    void recordScanned();
    void recordLent();
    void startNewAudit();
    void showScans();
    void showStockList();
    void showMissingList();
    void makeDiscardList();
    void printList();

private:
    void pageChanged(int page);
    StockAudit::ListQuery listQuery() const;
    void showList(std::optional<AuditList> list);
    void showProblems(const StockAudit::Recording &recording);
    void showScannedCount();

    std::unique_ptr<Ui::Talell> ui;
    AppContext &ctx_;
    StockAudit audit_;
    StockAudit::Library library_;
    AuditModel *list_;
    AuditModel *scans_;
    TextRowModel *problems_;
    AuditList shown_;    // the stock or missing list in the grid
    qint64 scanned_ = 0; // barcodes scanned by the current librarian
};

} // namespace kodrix
