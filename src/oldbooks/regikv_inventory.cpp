/*
 * Lists old-book copies on the inventory page: a seven-column grid of OldBookLists::Entry rows
 * filled in the chosen order, the accession count of a typed year and a print preview of the list.
 * Every action runs on OldInventoryDesk through run(), which always redraws. render() swaps the
 * grid's rows only when the desk's revision changed and sets the total on every call.
 */
#include "regikv_inventory.h"

#include "ui_regikv_inventory.h"

#include "command_guard.h"
#include "report_preview.h"

#include <QIntValidator>

namespace kodrix {

RegikvInventoryPage::RegikvInventoryPage(AppContext &context, QWidget *parent)
    : QWidget(parent), ctx_(context), desk_(context.db),
      ui_(std::make_unique<Ui::RegikvInventory>()) {
    using Entry = OldBookLists::Entry;
    model_ = new RowModel<Entry>(
        {{QStringLiteral("Szerző"), [](const Entry &e) { return e.szerzo; }, {}, 220},
         {QStringLiteral("Cím"), [](const Entry &e) { return e.fc; }, {}, 320},
         {QStringLiteral("Kiadás"), [](const Entry &e) { return e.kiadas; }, {}, 150},
         {QStringLiteral("L.betű"), [](const Entry &e) { return e.lbetu; }, {}, 50},
         {QStringLiteral("Lelt.sz."), [](const Entry &e) { return e.lszam; }, Qt::AlignRight, 70},
         {QStringLiteral("Lsz.2"), [](const Entry &e) { return e.lszam2; }, Qt::AlignRight, 50},
         {QStringLiteral("Köet."), [](const Entry &e) { return e.kotszam; }, {}, 60}},
        this);
    ui_->setupUi(this);
    setObjectName(QStringLiteral("inventoryPage"));
    ui_->orderChoice->addItems(OldBookLists::orderNames());
    // No order is chosen at first, so "list" passes -1 until one is picked.
    ui_->orderChoice->setCurrentIndex(-1);
    // A year of up to four digits, in a field about eight average characters wide.
    ui_->year->setValidator(new QIntValidator(0, 9999, ui_->year));
    ui_->year->setMaximumWidth(fontMetrics().averageCharWidth() * 8);
    ui_->inventoryGrid->setModel(model_);

    connect(ui_->listButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_.list(ui_->orderChoice->currentIndex()); }); });
    connect(ui_->accessionButton, &QPushButton::clicked, this,
            [this] { run([&] { desk_.countAccessions(ui_->year->text()); }); });
    // Return in the year field counts the accessions just like the button.
    connect(ui_->year, &QLineEdit::returnPressed, this,
            [this] { run([&] { desk_.countAccessions(ui_->year->text()); }); });
    connect(ui_->printButton, &QPushButton::clicked, this, [this] {
        run([&] { report::previewReport(desk_.printout(), ctx_.dialogs, ctx_.workDir, this); });
    });
    connect(ui_->closeButton, &QPushButton::clicked, this, &RegikvInventoryPage::closeRequested);
    // shownRevision_ starts at 0, so rows are set only once the desk's revision differs from 0.
    render();
}

RegikvInventoryPage::~RegikvInventoryPage() = default;

// render() sets nothing that feeds a connected signal, so no rendering flag is needed here.
template <typename F> void RegikvInventoryPage::run(F &&command) {
    guarded(ctx_.dialogs, std::forward<F>(command));
    render();
}

void RegikvInventoryPage::render() {
    const OldInventoryView v = desk_.view();
    if (v.revision != shownRevision_) {
        shownRevision_ = v.revision;
        model_->setRows(*v.entries);
    }
    ui_->total->setText(v.total);
}

} // namespace kodrix
