#pragma once

#include "app_context.h"
#include "inventory_desk.h"
#include "module_window.h"
#include "row_model.h"

#include <memory>

namespace Ui {
class Tleltkv;
}

namespace kodrix {

class InventoryModel;

// The inventory book: the register of copies by one criterion, its printout, and the yearly
// accession list with its counts. Writes nothing to the database. The window shows what
// InventoryDesk says and hands it what is typed and pressed.
class Tleltkv : public ModuleWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Leltárkönyv");

    explicit Tleltkv(AppContext &context, QWidget *parent = nullptr);
    ~Tleltkv() override;

public Q_SLOTS:
    void listRegister();
    void printRegister();
    // "Címkék": labels of every listed copy.
    void printLabels();
    void listAccessions();
    void saveAccessions();
    void countAccessions();

private:
    template <typename F> void run(F &&command);
    InventoryInput typed() const;
    void render(const InventoryView &view);

    std::unique_ptr<Ui::Tleltkv> ui;
    AppContext &ctx_;
    std::unique_ptr<InventoryDesk> desk_;
    InventoryModel *model_;
    TextRowModel *counts_;
    int shownKeys_ = 0; // the desk's keys revision the grid shows
};

} // namespace kodrix
