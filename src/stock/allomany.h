#pragma once

#include "app_context.h"
#include "audit_desk.h"
#include "audit_model.h"
#include "module_window.h"

#include <memory>

namespace Ui {
class Talell;
}

namespace kodrix {

// The stock audit: barcodes scanned one after the other into the scan table, the audit year
// written into the scanned and the lent copies, the stock and missing lists with their
// printouts, and the missing list made into a discard list. The window shows what AuditDesk
// says and hands it what is typed and pressed.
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
    template <typename F> void run(F &&command);
    AuditInput typed() const;
    void render(const AuditView &view);
    void pageChanged(int page);
    void showProgress(int done, int total);

    std::unique_ptr<Ui::Talell> ui;
    AppContext &ctx_;
    std::unique_ptr<AuditDesk> desk_;
    AuditModel *list_;
    AuditModel *scans_;
    TextRowModel *problems_;
    int shownList_ = 0;  // the desk's list revision the grid shows
    int shownScans_ = 0; // the desk's scans revision the scan grid shows
};

} // namespace kodrix
