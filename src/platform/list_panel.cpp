/*
 * Lays out a ListGrid above a row of three buttons and connects them to addRow, saveRows and
 * deleteRow. Each of these runs its editor call through guarded with the panel's dialogs. Save and
 * delete then refresh the grid.
 */
#include "list_panel.h"

#include "command_guard.h"
#include "dialogs.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kodrix {

// The buttons take their captions from options_, not from the moved-from options, so options_ must
// stay declared before the buttons. value gives an empty caption for any of the three that is
// missing.
ListPanel::ListPanel(ListGrid *grid, Dialogs &dialogs, ListPanelOptions options, QWidget *parent)
    : QWidget(parent), grid_(grid), dialogs_(dialogs), options_(std::move(options)),
      add_(new QPushButton(options_.captions.value(0), this)),
      save_(new QPushButton(options_.captions.value(1), this)),
      delete_(new QPushButton(options_.captions.value(2), this)) {
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {add_, save_, delete_}) {
        // The caption loses its mnemonic ampersand and is joined to the grid's name: "&Mentés" on
        // a grid named "Tételek" gives "Mentés – Tételek".
        b->setAccessibleName(QString(b->text()).remove(QLatin1Char('&')).trimmed() +
                             QStringLiteral(" – ") + grid->accessibleName());
        buttons->addWidget(b);
    }
    if (!options_.name.isEmpty()) {
        add_->setObjectName(options_.name + QStringLiteral("NewButton"));
        save_->setObjectName(options_.name + QStringLiteral("SaveButton"));
        delete_->setObjectName(options_.name + QStringLiteral("DeleteButton"));
    } else {
        add_->setObjectName(QStringLiteral("addButton"));
        save_->setObjectName(QStringLiteral("saveButton"));
        delete_->setObjectName(QStringLiteral("deleteButton"));
    }
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    layout->addLayout(buttons);
    connect(add_, &QPushButton::clicked, this, &ListPanel::addRow);
    connect(save_, &QPushButton::clicked, this, &ListPanel::saveRows);
    connect(delete_, &QPushButton::clicked, this, &ListPanel::deleteRow);
}

void ListPanel::addRow() {
    // A canAdd that is set and answers false stops the add; when it is unset, adding is always
    // allowed.
    if (options_.canAdd && !options_.canAdd()) return;
    guarded(dialogs_, [&] {
        // With typed keys the new row starts with the editor's proposed key; otherwise it starts
        // without one.
        grid_->appendRow(options_.typedKeys ? QVariant(grid_->editor().proposeKey()) : QVariant());
    });
}

void ListPanel::saveRows() {
    guarded(dialogs_, [&] {
        // The stamp is set on pending rows before the save, so it is stored with them. saveAll is
        // asked to assign keys only when keys are not typed.
        if (!options_.stampColumn.isEmpty())
            grid_->editor().stampPending(options_.stampColumn, options_.stampValue);
        grid_->editor().saveAll(!options_.typedKeys);
    });
    // The refresh sits outside the guard, so it also runs after a failed save and the grid shows
    // the editor's rows as they now stand.
    grid_->refresh();
}

void ListPanel::deleteRow() {
    const int row = grid_->currentEditorRow();
    // No current row, or a row beyond the editor's rows, leaves the command with nothing to do.
    if (row < 0 || row >= grid_->editor().rowCount()) return;
    if (options_.confirmDelete && !dialogs_.confirmDelete()) return;
    // A refused deletion is reported through guarded, and the grid is refreshed either way.
    guarded(dialogs_, [&] { grid_->editor().removeRow(row); });
    grid_->refresh();
}

} // namespace kodrix
