#pragma once

#include "accession_list.h"
#include "app_context.h"
#include "inventory_book.h"
#include "module_window.h"
#include "row_model.h"

#include <memory>

namespace Ui {
class Tleltkv;
}

namespace kodrix {

class InventoryModel;

// The inventory book: the register of copies by one criterion, its printout, and the yearly
// accession list with its counts. Writes nothing to the database.
class Tleltkv : public ModuleWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Leltárkönyv");

    explicit Tleltkv(AppContext &context, QWidget *parent = nullptr);
    ~Tleltkv() override;

public Q_SLOTS:
    void listRegister();
    void printRegister();
    void listAccessions();
    void saveAccessions();
    void countAccessions();

private:
    InventoryBook::Query query() const;
    void criterionChanged();

    std::unique_ptr<Ui::Tleltkv> ui;
    AppContext &ctx_;
    InventoryBook book_;
    AccessionList accessions_;
    InventoryModel *model_;
    TextRowModel *counts_;
};

} // namespace kodrix
